// The check box and radio button gadget: a square or round mark beside a
// text or a bitmap, on or off, with a third, indeterminate state when its
// indeterminate mode is on. Radio toggles only draw round: keeping one of a
// set on is the business of the gadget that groups them.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

#include <string>

class ZamBitmap;
template <class Object>
class ZamPropertyTable;

class ZamToggle : public ZamGadget {
 public:
  static constexpr std::uint32_t kAlignmentStored = 1;
  static constexpr std::uint32_t kIndeterminate = 2;
  static constexpr std::uint32_t kIndeterminateMode = 4;
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kCentre = 16;
  // The gap between the mark and the label.
  static constexpr std::int32_t kGap = 5;
  static constexpr std::size_t kLongestName = 511;

  ZamToggle(ZamDisplay* display, const char* label, const ZamRect& rect, bool radio = false,
            ZamPalette* palette = nullptr);
  ZamToggle(ZamInputFile& input, ZamPalette* palette);
  ZamToggle(const ZamToggle& other);
  ~ZamToggle() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setFont(ZamFont* font) override;
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamToggle(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "Toggle"; }
  bool defaultFocusable() const override { return true; }
  bool matchMnemonic(const ZamEvent& event) override;
  void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                     const ZamRegion* clip) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  void computeOutlineRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  bool handleEvent(ZamEvent& event) override;

  // The main callbacks, then the state to the toggle's value attributes.
  void valueChanged() override;

  bool getState() const { return isInverted(); }
  // No callback, no redraw.
  void setState(bool on);
  bool isIndeterminate() const { return (getFlags() & kIndeterminate) != 0; }
  void setIndeterminate(bool flag);
  bool getIndeterminateMode() const { return !radio_ && (getFlags() & kIndeterminateMode) != 0; }
  void setIndeterminateMode(bool flag);
  // The user's click: off, on (and indeterminate in indeterminate mode).
  void toggle();
  // Asks the holder to draw the mark again.
  void redrawMark();

  const char* getLabel() const { return label_.empty() ? nullptr : label_.c_str(); }
  void setLabel(const char* text);
  ZamBitmap* getBitmap() const { return bitmap_; }
  void setBitmap(ZamBitmap* bitmap);
  // The look's default when the stored size is 0.
  std::uint32_t getCheckSize() const;
  void setCheckSize(std::uint32_t size);
  bool isRadio() const { return radio_; }
  void setRadio(bool flag);
  std::uint32_t getPosition() const { return position_; }
  void setPosition(std::uint32_t position) { position_ = position; }
  std::uint32_t getAlignment() const { return alignment_; }
  void setAlignment(std::uint32_t alignment) { alignment_ = alignment; }
  char getMnemonic() const;
  // The label without its mnemonic marker.
  std::string shownLabel() const;

  // Layout in a box (view coordinates): the mark square and the label's.
  bool markOnLeft() const;
  ZamRect markRect(const ZamRect& box) const;
  ZamRect labelRect(const ZamRect& box) const;
  // The alignment the label is drawn with (swapped right to left).
  std::uint32_t drawnAlignment() const;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The toggle's properties, one row each.
  static const ZamPropertyTable<ZamToggle>& propertyTable();
  void readFields(ZamInputFile& input);
  ZamBitmap* findBitmap(const std::string& name);
  std::int32_t fontHeight() const;
  void setHeight(std::uint32_t height);
  void moveTo(const ZamRect& rect);
  void labelSize(std::int32_t& width, std::int32_t& height) const;

  std::string label_;
  ZamBitmap* bitmap_ = nullptr;
  std::uint32_t position_ = kRight;
  bool radio_ = true;
  std::uint32_t checkSize_ = 0;
  std::uint32_t alignment_ = kLeft;
};
