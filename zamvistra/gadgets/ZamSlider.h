// A slider: a 10-pixel thumb on a groove shows an integer value that can
// reach both ends of its range; the orientation names the side of the
// minimum. The pointer drags the thumb or pages toward the press, repeating
// every 200 ms to the end of the range; the keys step it.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

class ZamTimer;
class ZamSliderLFHandler;

template <class Object>
class ZamPropertyTable;

class ZamSlider : public ZamGadget {
 public:
  // Sides of the minimum.
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kTop = 4;
  static constexpr std::uint32_t kBottom = 8;
  // Flag: the page step is stored in the panel file.
  static constexpr std::uint32_t kPageStored = 1;
  static constexpr std::uint32_t kPagingPeriod = 200;

  ZamSlider(ZamInputFile& input, ZamPalette* palette);
  ZamSlider(const ZamSlider& other);
  ~ZamSlider() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamSlider(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "Slider"; }
  bool defaultFocusable() const override { return true; }
  void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                     const ZamRegion* clip) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  bool handleEvent(ZamEvent& event) override;

  // Calls the generic callbacks and gives the value to the slider's value
  // attributes.
  void valueChanged() override;

  // Clamped to the range; answers whether the value changed.
  bool setValue(std::int32_t value, bool redraw);
  // The orientation as stored: 64 becomes the top, 32 the left.
  static std::uint32_t mapOrientation(std::uint32_t orientation);

  std::int32_t getMinValue() const { return minValue_; }
  std::int32_t getMaxValue() const { return maxValue_; }
  std::int32_t getValue() const { return value_; }
  std::uint32_t getSliderSize() const { return sliderSize_; }
  std::uint32_t getOrientation() const { return orientation_; }
  std::int32_t getPageIncrement() const { return pageIncrement_; }
  bool isPressed() const { return pressed_; }
  bool isVertical() const { return (orientation_ & (kTop | kBottom)) != 0; }
  // Whether the minimum shows at the bottom or, on screen, at the right.
  bool isReversed() const;
  // The paging timer while it runs, or none.
  static ZamTimer* pagingTimer();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The slider's properties, one row each.
  static const ZamPropertyTable<ZamSlider>& propertyTable();
  ZamSliderLFHandler* handler() const;
  void readContents(ZamInputFile& input);
  void normalise();
  void setPressed(bool pressed, bool redraw);
  bool keyDown(const ZamEvent& event);
  bool press(const ZamEvent& event, bool jump);
  bool dragTo(const ZamEvent& event);
  bool moveTo(std::int64_t value);
  static void stopPaging();
  static void pagingTick(ZamTimer* timer, void* argument);

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t value_ = 0;
  std::uint32_t sliderSize_ = 1;
  std::uint32_t orientation_ = kLeft;
  std::int32_t pageIncrement_ = 10;
  bool pressed_ = false;
};
