// A cell showing a single-precision number on a fill of its own colours.
#pragma once

#include "zamvistra/menus/ZamFloatMatrixItem.h"
#include "zamvistra/menus/ZamMatrixItemFill.h"

// The number and its text come from the base class, while colours and font are kept in fill_
// alone. The setters below therefore change what the next draw uses without touching the value.
class ZamFilledFloatMatrixItem : public ZamFloatMatrixItem {
 public:
  ZamFilledFloatMatrixItem(ZamPalette* palette, float value);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  bool applyValue(ZamValue& value) override;
  std::uint16_t getType() const override { return kFilledFloat; }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override;
  void setForeground(ZamColor* color) override { fill_.setForeground(color); }
  void setBackground(ZamColor* color) override { fill_.setBackground(color); }
  void setFont(ZamFont* font) override { fill_.setFont(font); }
  void write(ZamOutputFile& output) const override;
  // Uses the copy constructor, so the new cell has the same value and fill. The caller receives a
  // new heap object.
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledFloatMatrixItem(*this); }
  const ZamMatrixItemFill& fill() const { return fill_; }

 private:
  // Held by value, so it is made, copied and destroyed with the cell.
  ZamMatrixItemFill fill_;
};
