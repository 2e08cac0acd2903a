// What the cells showing a decimal number share, over the number's type: a label
// that reads a decimal number as a user types it, with a point or a comma (text
// without one gives 0), and shows the number through the item's format, drawn as
// the cell's text.
#pragma once

#include "zamvistra/display/support/ZamTypedNumber.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <cstdio>

template <class Number>
class ZamDecimalMatrixItem : public ZamAbstractMatrixItem {
 public:
  explicit ZamDecimalMatrixItem(Number value) : value_(value) {}

  void setLabel(const char* text, bool copy = true) override {
    value_ = Number(ZamReadTypedNumber(text));
    if (!copy) delete[] text;
  }
  // One buffer for all items of the number's type, overwritten by the next call.
  const char* getLabel() const override {
    // Room for the widest number the format can print.
    static char buffer[512];
    std::snprintf(buffer, sizeof buffer, getFormat(), double(value_));
    return buffer;
  }
  void draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port, const ZamRect& rect,
            const ZamRegion* clip) override {
    drawText(matrix, column, row, port, textPaletteOf(matrix, column, row), rect, clip);
  }
  // A printf format of one double.
  virtual const char* getFormat() const = 0;

  Number getValue() const { return value_; }
  void setValue(Number value) { value_ = value; }

 protected:
  Number value_;
};
