// A horizontal or vertical scroll bar: an arrow at each end, a trough and a
// thumb showing an integer value within a range. Its geometry and drawing
// belong to the handler of the display's current look; the bar keeps the
// value model, the panel-file fields, the pointer and keys with their
// auto-repeat, and tells its users of changes.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

class ZamTimer;
class ZamWindowsScrollBarLFHandler;

// The four parts of a bar, as a look lays them out.
struct ZamScrollBarParts {
  ZamRect firstArrow{0, 0, 0, 0};
  ZamRect trough{0, 0, 0, 0};
  ZamRect secondArrow{0, 0, 0, 0};
  ZamRect thumb{0, 0, 0, 0};
};

template <class Object>
class ZamPropertyTable;

class ZamScrollBar : public ZamGadget {
 public:
  static constexpr std::uint32_t kHorizontal = 32;
  static constexpr std::uint32_t kVertical = 64;
  // Flag: the decrement steps are stored in the panel file.
  static constexpr std::uint32_t kDecrementsStored = 1;
  enum State : std::int32_t { kIdle, kFirstArrow, kSecondArrow, kThumb, kPagingUp, kPagingDown };

  ZamScrollBar(ZamDisplay* display, const ZamRect& rect, std::uint32_t orientation, std::uint16_t thickness,
               ZamPalette* palette = nullptr);
  ZamScrollBar(ZamInputFile& input, ZamPalette* palette);
  ZamScrollBar(const ZamScrollBar& other);
  ~ZamScrollBar() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void invert(int flag) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamScrollBar(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "ScrollBar"; }
  bool defaultFocusable() const override { return true; }
  void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                     const ZamRegion* clip) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  bool handleEvent(ZamEvent& event) override;
  void setFixedBreadth(bool flag) override;
  void lookChanged() override;

  virtual void computeBBoxes(ZamScrollBarParts& parts, const ZamTransformer* transformer);
  virtual std::int32_t pixelToValue(const ZamPoint& point, const ZamTransformer* transformer);
  // Calls the generic callbacks and gives the value to the bar's value
  // attributes.
  void valueChanged() override;
  // A drag is a value change: it goes on through the value-changed dispatch.
  virtual void drag() { dispatchValueChanged(); }
  // A change the user made, to the gadget interactor the holder keeps for
  // the bar when there is one, else to the bar's own valueChanged or drag.
  void dispatchValueChanged();
  void dispatchDrag();

  // Orders and clamps the four numbers; no redraw, no notification.
  void setValues(std::int32_t min, std::int32_t max, std::int32_t value, std::int32_t sliderSize);
  // Clamped to the range; answers whether the value changed.
  bool setValue(std::int32_t value, bool redraw);
  // The look's thickness of a bar of that orientation on the display.
  static std::uint16_t systemCrossSize(ZamDisplay* display, std::uint32_t orientation);

  std::int32_t getMinValue() const { return minValue_; }
  std::int32_t getMaxValue() const { return maxValue_; }
  std::int32_t getValue() const { return value_; }
  std::int32_t getSliderSize() const { return sliderSize_; }
  std::int32_t getIncrement() const { return increment_; }
  std::int32_t getDecrement() const { return decrement_; }
  std::int32_t getPageIncrement() const { return pageIncrement_; }
  std::int32_t getPageDecrement() const { return pageDecrement_; }
  std::uint32_t getOrientation() const { return orientation_; }
  bool isVertical() const { return orientation_ == kVertical; }
  std::uint32_t getSavedCrossSize() const { return savedCrossSize_; }
  std::int32_t getState() const { return state_; }
  bool hasSystemThickness() const { return (getFlags() & kFixedBreadth) != 0; }
  // The highest value the bar can show.
  std::int32_t topValue() const { return maxValue_ - sliderSize_; }
  // The steps, each limited to the distance the value can travel.
  void setSteps(std::int32_t increment, std::int32_t decrement, std::int32_t pageIncrement, std::int32_t pageDecrement);
  // Whether the first arrow moves the value down (not so in a horizontal
  // bar laid out right to left).
  bool firstArrowDecrements() const;
  // The running repeat's timer, or none.
  static ZamTimer* repeatTimer();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The scroll bar's properties, one row each.
  static const ZamPropertyTable<ZamScrollBar>& propertyTable();
  ZamWindowsScrollBarLFHandler* handler() const;
  void readContents(ZamInputFile& input);
  std::uint32_t crossSize() const;
  void setCrossSize(std::uint32_t size);
  void applySystemCross(bool redraw);
  std::int32_t limitStep(std::int32_t step) const;
  bool stepBy(std::int64_t delta);
  bool keyDown(ZamEvent& event);
  bool press(ZamEvent& event);
  bool pressArrow(bool first);
  bool dragThumb(ZamEvent& event);
  bool release();
  bool focusChange(bool in);
  void startRepeat(const ZamPoint& point);
  static void stopRepeat();
  static void repeatTick(ZamTimer* timer, void* argument);

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t value_ = 50;
  std::int32_t sliderSize_ = 10;
  std::int32_t increment_ = 1;
  std::int32_t pageIncrement_ = 10;
  std::int32_t pageDecrement_ = 10;
  std::int32_t decrement_ = 1;
  std::uint32_t orientation_ = kHorizontal;
  std::uint32_t savedCrossSize_ = 0;
  std::int32_t state_ = kIdle;
};
