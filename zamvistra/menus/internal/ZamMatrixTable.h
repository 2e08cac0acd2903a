// The cell table of a matrix: answers each question of the table
// algorithms by asking the matrix that owns it.
#pragma once

#include "zamvistra/menus/internal/ZamTable.h"

class ZamAbstractMatrix;

class ZamMatrixTable : public ZamTable {
 public:
  explicit ZamMatrixTable(ZamAbstractMatrix* matrix) : matrix_(matrix) {}

  bool showGrid() const override;
  bool sameRowHeights() const override;
  bool sameColumnWidths() const override;
  std::uint32_t rowHeight(std::uint16_t row) const override;
  std::uint32_t columnWidth(std::uint16_t column) const override;
  std::uint32_t columnsWidth(std::uint16_t from, std::uint16_t to) const override;
  std::uint32_t rowsHeight(std::uint16_t from, std::uint16_t to) const override;
  bool cellMode() const override;
  void cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn, std::uint16_t& firstRow,
                std::uint16_t& columnSpan, std::uint16_t& rowSpan) const override;
  void drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                const ZamRegion* clip) override;
  // The matrix finds its own port.
  void reDrawRect(ZamAbstractPort* port, const ZamRect& rect) override;
  bool copyArea(ZamAbstractPort* port, const ZamRect& source, const ZamPoint& destination) override;
  bool isRightToLeft() const override;

 private:
  ZamAbstractMatrix* matrix_;
};
