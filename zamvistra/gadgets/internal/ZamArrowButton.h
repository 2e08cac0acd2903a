// A push button that shows a filled arrow instead of a label: the small
// buttons that scroll a notebook's tabs or step a value. It behaves as a
// button in every respect; it adds a direction and an optional own box.
#pragma once

#include "zamvistra/gadgets/ZamButton.h"

template <class Object>
class ZamPropertyTable;

class ZamArrowButton : public ZamButton {
 public:
  // Directions: 1 left, 2 right, 4 up, 8 down.
  ZamArrowButton(ZamDisplay* display, std::uint32_t direction, const ZamRect& rect, std::uint16_t thickness,
                 ZamPalette* palette = nullptr);
  ZamArrowButton(ZamInputFile& input, ZamPalette* palette);
  ZamArrowButton(const ZamArrowButton& other) = default;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  // Flips the pressed state only.
  void invert(int) override { setFlag(kInverted, !isInverted()); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamArrowButton(*this); }
  void write(ZamOutputFile& output) const override;

  std::uint32_t getArrowDirection() const { return direction_; }
  void setArrowDirection(std::uint32_t direction) { direction_ = direction; }
  // The direction drawn: left and right exchanged right to left.
  std::uint32_t drawnDirection() const;
  bool isBoxed() const { return boxed_; }
  void setBoxed(bool flag) { boxed_ = flag; }

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The arrow button's own properties, one row each.
  static const ZamPropertyTable<ZamArrowButton>& propertyTable();

  std::uint32_t direction_ = 2;
  bool boxed_ = false;
};
