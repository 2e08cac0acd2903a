// The sheet's construction, registration and scrolling.
#include "zamvistra/menus/matrix/ZamSheet.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <algorithm>

namespace {

ZamGraphic* readSheet(ZamInputFile& input, ZamPalette* palette) { return new ZamSheet(input, palette); }

}  // namespace

ZamSheet::ZamSheet(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
                   std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, bool vertical,
                   bool horizontal, ZamPalette* palette)
    : ZamMatrix(display, rect, columns, rows, columnWidth, rowHeight, thickness, palette) {
  addBars(vertical, horizontal);
  // One header row and one header column are set before the layout is updated, as they decide
  // where the bars start.
  setFixedRowCount(1);
  setFixedColumnCount(1);
  updateLayout();
}

ZamSheet::ZamSheet(ZamInputFile& input, ZamPalette* palette) : ZamMatrix(input, palette, true) {
  // Counts that were stored with the matrix are kept; the defaults apply only when the flag says
  // that none were.
  if ((getFlags() & kFixedCountsStored) == 0) {
    setFixedRowCount(1);
    setFixedColumnCount(1);
  }
  // The bars were placed while the matrix was read, before the sheet's own
  // places for them applied.
  moveBars();
  updateLayout();
}

ZamSheet::ZamSheet(const ZamSheet& other) : ZamMatrix(other) {}

ZamClassInfo* ZamSheet::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo("ZamSheet", ZamMatrix::classInfo(), nullptr, readSheet);
  return record;
}

ZamClassInfo* ZamSheet::getClassInfo() { return classInfo(); }

void ZamSheet::scrollTo(std::uint16_t column, std::uint16_t row) {
  // The fixed count is applied last, so a header never becomes the first scrolled column. With 10
  // columns and 1 fixed, a request for 12 gives 9 and a request for 0 gives 1.
  column = std::max(std::min<std::uint16_t>(column, columnCount() - 1), getFixedColumnCount());
  row = std::max(std::min<std::uint16_t>(row, rowCount() - 1), getFixedRowCount());
  // A request that changes nothing after the limits returns before the hooks are called.
  if (column == getFirstColumn() && row == getFirstRow()) return;
  callHooks();
  // The old first cell must be read before the matrix scrolls, since reDrawMovedFrames works out
  // the distance from it and the new one.
  const std::uint16_t fromColumn = getFirstColumn(), fromRow = getFirstRow();
  ZamMatrix::scrollTo(column, row);
  reDrawMovedFrames(fromColumn, fromRow);
}
