// A table of cells described only by what its operations answer: counts are
// passed in, sizes are asked row by row and column by column. On that it
// builds the geometry a grid gadget needs for any rectangular area of cells:
// runs of sizes, the index at an offset, the visible range, the rectangle of
// a cell, the cell under a point, scrolling by copying pixels, and drawing
// the grid and the cells.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"

#include <cstdint>

class ZamAbstractPort;
class ZamPalette;
class ZamRegion;

class ZamTable {
 public:
  ZamTable() = default;
  virtual ~ZamTable() = default;
  ZamTable(const ZamTable&) = delete;
  ZamTable& operator=(const ZamTable&) = delete;

  virtual bool showGrid() const = 0;
  virtual bool sameRowHeights() const = 0;
  virtual bool sameColumnWidths() const = 0;
  virtual std::uint32_t rowHeight(std::uint16_t row) const = 0;
  virtual std::uint32_t columnWidth(std::uint16_t column) const = 0;
  // Sizes of the runs [from, to); 0 when from >= to.
  virtual std::uint32_t columnsWidth(std::uint16_t from, std::uint16_t to) const;
  virtual std::uint32_t rowsHeight(std::uint16_t from, std::uint16_t to) const;
  // Whether cells may span several rows and columns.
  virtual bool cellMode() const = 0;
  virtual void cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn, std::uint16_t& firstRow,
                        std::uint16_t& columnSpan, std::uint16_t& rowSpan) const;
  virtual void drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                        const ZamRegion* clip) = 0;
  virtual void reDrawRect(ZamAbstractPort*, const ZamRect&) {}
  // Whether the pixels were moved: when not, scrolling draws the whole area.
  virtual bool copyArea(ZamAbstractPort*, const ZamRect&, const ZamPoint&) { return false; }
  virtual bool isRightToLeft() const { return false; }

  // The size of the run [from, to) of sizes size(i); 0 when from >= to.
  // Same sizes: size(0) times the count.
  template <class Size>
  static std::uint32_t runSize(bool same, std::uint16_t from, std::uint16_t to, Size size) {
    if (from >= to) return 0;
    if (same) return size(std::uint16_t(0)) * std::uint32_t(to - from);
    std::uint32_t sum = 0;
    for (std::uint32_t i = from; i < to; ++i) sum += size(std::uint16_t(i));
    return sum;
  }

  // The index at an offset from the start of an area whose first shown
  // index is from; to when the offset lies past every index below to (with
  // same sizes, the quotient, not limited by to).
  std::uint16_t columnAt(std::int64_t offset, std::uint16_t from, std::uint16_t to) const;
  std::uint16_t rowAt(std::int64_t offset, std::uint16_t from, std::uint16_t to) const;
  // The cells of the area that are at least partly visible.
  void visibleRange(const ZamRect& area, std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t columnCount,
                    std::uint16_t rowCount, std::uint16_t& fromColumn, std::uint16_t& toColumn, std::uint16_t& fromRow,
                    std::uint16_t& toRow) const;
  // False when the cell lies before the first shown cell or past the area.
  bool cellRect(const ZamRect& area, std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t column,
                std::uint16_t row, ZamRect& rect) const;
  // The cell under the point (edges of the area included); column and row
  // are written even when the answer is false.
  bool pointToCell(const ZamRect& area, const ZamPoint& point, std::uint16_t firstColumn, std::uint16_t firstRow,
                   std::uint16_t columnCount, std::uint16_t rowCount, std::uint16_t& column, std::uint16_t& row) const;
  // Scrolls the area's contents by whole rows and columns: copies what stays
  // visible and asks for the redraw of the exposed strips, or of the whole
  // area when the copy is refused.
  void scrollTo(ZamAbstractPort* port, std::uint16_t oldRow, std::uint16_t oldColumn, std::uint16_t newRow,
                std::uint16_t newColumn, const ZamRect& area);
  // The grid and the cells of the area that meet the clip; the end values
  // are exclusive.
  void draw(ZamAbstractPort* port, std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t endColumn,
            std::uint16_t endRow, ZamPalette* gridPalette, const ZamRect& area, const ZamRect& clip);

 private:
  struct Range {
    std::uint16_t firstColumn, lastColumn, firstRow, lastRow;
  };
  std::uint32_t sizeOf(bool rows, std::uint16_t index) const { return rows ? rowHeight(index) : columnWidth(index); }
  std::uint32_t runOf(bool rows, std::uint16_t from, std::uint16_t to) const {
    return rows ? rowsHeight(from, to) : columnsWidth(from, to);
  }
  bool sameSizes(bool rows) const { return rows ? sameRowHeights() : sameColumnWidths(); }
  std::uint16_t indexAt(bool rows, std::int64_t offset, std::uint16_t from, std::uint16_t to) const;
  std::int32_t lastVisible(bool rows, std::uint16_t first, std::uint32_t extent, std::uint16_t count) const;
  // Offset of a point's x from the area's start (its right edge right to left).
  std::int64_t xOffset(const ZamRect& area, std::int64_t x) const;
  // Left edge of a run of width w that starts offset units into the area.
  std::int64_t xOf(const ZamRect& area, std::int64_t offset, std::int64_t width) const;
  void exposeStrips(ZamAbstractPort* port, const ZamRect& area, std::int32_t dx, std::int32_t dy, bool rowsForward,
                    bool columnsForward);
  void drawGrid(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& area, const ZamRect& clip,
                std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t endColumn, std::uint16_t endRow,
                const Range& range) const;
  void drawCells(ZamAbstractPort* port, const ZamRect& area, const ZamRect& clip, std::uint16_t firstColumn,
                 std::uint16_t firstRow, const Range& range);
};
