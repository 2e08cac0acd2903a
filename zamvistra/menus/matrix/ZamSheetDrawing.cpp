// The sheet's drawing: the four areas framed in relief, the header cells
// inside their relief, and the places of the scroll bars beside the
// scrolled cells.
#include "zamvistra/menus/matrix/ZamSheet.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"
#include "zamvistra/menus/matrix/ZamShrunkSize.h"

#include <algorithm>
#include <array>

namespace {

// The size is signed so that a header larger than the sheet arrives as a negative number, which
// becomes 1 instead of wrapping to a huge width or height.
std::uint32_t atLeastOne(std::int64_t size) { return size < 1 ? 1u : std::uint32_t(size); }

}  // namespace

std::uint16_t ZamSheet::reliefThickness() const {
  // Without a look handler the relief is one unit thick.
  ZamWindowsMatrixLFHandler* look = lookHandler();
  return look ? look->reliefThickness() : 1;
}

void ZamSheet::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  // The matrix draws first, so that the frames lie over the cells at the borders of the areas.
  ZamMatrix::draw(port, transformer, clip);
  if (!getUseRelief()) return;
  ZamMatrixAreas areas;
  computeAreas(areas, transformer);
  std::uint16_t t = reliefThickness();
  for (const ZamRect& area : {areas.corner, areas.fixedRows, areas.fixedColumns, areas.scrolled}) {
    // A null clip means no limit, so then only empty areas are skipped.
    if (area.isEmpty() || (clip != nullptr && !clip->intersects(area))) continue;
    port->drawReliefRectangle(nullptr, nullptr, getReliefPalette1(), getReliefPalette2(), area, t, clip);
  }
}

namespace {

// How far a scroll from one first index to another moved the pixels of an area.
std::int32_t shiftOf(std::uint16_t from, std::uint16_t to, std::uint32_t distance) {
  // Going from index 2 to 5 over 60 pixels gives -60, as the contents move left or up; going back
  // gives 60. With equal indexes the distance is 0 and the sign does not matter.
  return to > from ? -std::int32_t(distance) : std::int32_t(distance);
}

// The four edges of a frame of thickness t around the box.
std::array<ZamRect, 4> frameEdges(const ZamRect& box, std::uint32_t t) {
  // The thickness is held to the box's own size, so in a box one unit high both horizontal edges
  // are one unit high and stay inside it.
  const std::uint32_t w = std::min(t, box.width), h = std::min(t, box.height);
  return {ZamRect{box.x, box.y, box.width, h}, ZamRect{box.x, std::int32_t(box.bottom() - h), box.width, h},
          ZamRect{box.x, box.y, w, box.height}, ZamRect{std::int32_t(box.right() - w), box.y, w, box.height}};
}

}  // namespace

// Must run after the matrix has scrolled: the arguments are the old first cell and
// getFirstColumn() and getFirstRow() give the new one.
void ZamSheet::reDrawMovedFrames(std::uint16_t column, std::uint16_t row) {
  if (!getUseRelief() || getPort() == nullptr) return;
  std::int32_t dx = shiftOf(column, getFirstColumn(),
                            columnsWidth(std::min(column, getFirstColumn()), std::max(column, getFirstColumn())));
  const std::int32_t dy =
      shiftOf(row, getFirstRow(), rowsHeight(std::min(row, getFirstRow()), std::max(row, getFirstRow())));
  // Right to left, columns going forward move the pixels right.
  if (ZamGetRightToLeft()) dx = -dx;
  ZamMatrixAreas areas;
  computeAreas(areas, getTransformer());
  // The fixed rows move only sideways, the fixed columns only up or down, the scrolled cells both
  // ways. The corner is left out because it never moves.
  const struct {
    const ZamRect& area;
    std::int32_t dx, dy;
  } moved[] = {{areas.fixedRows, dx, 0}, {areas.fixedColumns, 0, dy}, {areas.scrolled, dx, dy}};
  const std::uint32_t t = reliefThickness();
  for (const auto& m : moved) {
    if (m.area.isEmpty() || (m.dx == 0 && m.dy == 0)) continue;
    // The frame where it belongs, covered by moved pixels, and where the copy took its lines.
    const ZamRect dragged{m.area.x + m.dx, m.area.y + m.dy, m.area.width, m.area.height};
    // Take an area at x 50, 200 wide, with relief 2 and dx -60. Its right edge at 248 was copied
    // to 188, so both strips are repainted. The left edge would land at -10, outside the area, and
    // the intersection removes it.
    for (const ZamRect& frame : {m.area, dragged})
      for (ZamRect edge : frameEdges(frame, t)) {
        edge.intersection(m.area);
        if (!edge.isEmpty()) reDrawRect(edge);
      }
  }
}

bool ZamSheet::isHeaderCell(std::uint16_t column, std::uint16_t row) const {
  // With no fixed rows or columns nothing matches, since the left sides are at least 1. When
  // several rows are fixed, only the last one counts, as it borders the scrolled cells.
  return column + 1u == getFixedColumnCount() || row + 1u == getFixedRowCount();
}

void ZamSheet::headerRect(std::uint16_t column, std::uint16_t row, ZamRect& rect) const {
  // Without relief a header cell keeps its full box.
  if (!getUseRelief()) return;
  // Two thicknesses come off the side that faces the scrolled cells, and the spacing comes off
  // both ends along the header. With spacing 1 and relief 2, a cell of the last fixed row at x
  // 100, 80 by 20, becomes 78 by 16 at x 101.
  std::uint32_t t2 = 2u * reliefThickness(), s = getSpacing();
  bool lastRow = row + 1u == getFixedRowCount(), lastColumn = column + 1u == getFixedColumnCount();
  bool rtl = ZamGetRightToLeft();
  if (lastRow && lastColumn) {
    rect.width = ZamShrunkSize(rect.width, t2);
    rect.height = ZamShrunkSize(rect.height, t2);
    // Right to left, the scrolled cells lie to the left, so the left side moves in while the right
    // side stays.
    if (rtl) rect.x += std::int32_t(t2);
  } else if (lastRow) {
    rect.x += std::int32_t(s);
    rect.width = ZamShrunkSize(rect.width, 2 * s);
    rect.height = ZamShrunkSize(rect.height, t2);
  } else {
    rect.y += std::int32_t(s);
    rect.width = ZamShrunkSize(rect.width, t2);
    rect.height = ZamShrunkSize(rect.height, 2 * s);
    if (rtl) rect.x += std::int32_t(t2);
  }
}

bool ZamSheet::itemBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                        const ZamTransformer* transformer) const {
  if (!isHeaderCell(column, row)) return ZamMatrix::itemBBox(column, row, rect, transformer);
  // Starts from the whole cell, so the box returned here matches the one drawCell uses for the
  // same header cell.
  if (!cellBBox(column, row, rect, transformer)) return false;
  headerRect(column, row, rect);
  return true;
}

void ZamSheet::drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& cell,
                        const ZamRegion* clip) {
  if (!isHeaderCell(column, row)) {
    ZamMatrix::drawCell(port, column, row, cell, clip);
    return;
  }
  // The matrix's cell drawing takes the spacing off again.
  ZamRect rect = cell;
  // Adding the spacing on each side cancels what the matrix removes. With spacing 1, a header box
  // of 78 by 16 at x 101 is passed on as 80 by 18 at x 100.
  headerRect(column, row, rect);
  std::int32_t s = getSpacing();
  ZamMatrix::drawCell(port, column, row, ZamRect{rect.x - s, rect.y - s, rect.width + 2u * s, rect.height + 2u * s},
                      clip);
}

// The bar's own width (height), or the display's standard one before it exists.
std::uint32_t ZamSheet::barThickness(std::uint32_t direction) const {
  ZamScrollBar* bar = getScrollBar(direction);
  if (bar == nullptr) return ZamScrollBar::systemCrossSize(getDisplay(), direction);
  return direction == ZamScrollBar::kVertical ? bar->getRect().width : bar->getRect().height;
}

void ZamSheet::verticalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamRect box;
  ZamGadget::boundingBox(box, transformer);
  std::uint32_t width = barThickness(ZamScrollBar::kVertical);
  // The bar lies outside the sheet's box: against its right side, or against its left side when
  // reading right to left.
  std::int32_t x = ZamGetRightToLeft() ? box.x - std::int32_t(width) : std::int32_t(box.right());
  // The bar starts below the header rows. With a header 20 high and a box at y 10, 200 high, it
  // runs from y 30 and is 180 high.
  std::uint32_t top = rowsHeight(getFixedRowCount());
  rect = ZamRect{x, box.y + std::int32_t(top), width, atLeastOne(std::int64_t(box.height) - top)};
}

void ZamSheet::horizontalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamRect box;
  ZamGadget::boundingBox(box, transformer);
  std::uint32_t height = barThickness(ZamScrollBar::kHorizontal);
  std::uint32_t left = columnsWidth(getFixedColumnCount());
  // Right to left, the fixed columns are at the right end, so the bar starts at the box's left and
  // is only made shorter.
  std::int32_t x = ZamGetRightToLeft() ? box.x : box.x + std::int32_t(left);
  rect = ZamRect{x, std::int32_t(box.bottom()), atLeastOne(std::int64_t(box.width) - left), height};
}
