// A matrix made with its scroll bars: the vertical one at its side scrolls
// the rows, the horizontal one below it the columns. Its panel form is the
// matrix's, with the scroll-bar field always present.
#pragma once

#include "zamvistra/menus/matrix/ZamMatrix.h"

class ZamScrolledMatrix : public ZamMatrix {
 public:
  ZamScrolledMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
                    std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, bool vertical,
                    bool horizontal, ZamPalette* palette);
  ZamScrolledMatrix(ZamInputFile& input, ZamPalette* palette);
  ZamScrolledMatrix(const ZamScrolledMatrix& other);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamScrolledMatrix(*this); }
  const char* getDefaultInteractor() const override { return "ScrolledMatrix"; }
};
