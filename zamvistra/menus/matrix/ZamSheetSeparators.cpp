// The sheet's header separators: where the pointer may grab one, the
// resize cursor over it, and the drag that shows a ghost line and resizes
// the row or column when released.
#include "zamvistra/menus/matrix/ZamSheet.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/internal/ZamMatrixInteractor.h"
#include "zamvistra/menus/matrix/ZamInClosedRect.h"

#include <algorithm>

namespace {

// Within this distance of a cell edge the pointer grabs the separator.
constexpr std::int64_t kGrab = 4;
// The smallest height or width that a drag can leave.
constexpr std::uint32_t kLeast = 4;

// One pointer drags at a time in the whole program.
struct SeparatorDrag {
  bool dragging = false;
  ZamPoint press{0, 0}, current{0, 0};
  std::uint16_t column = 0, row = 0;
  bool rows = true;
  bool atEnd = false;  // the press was near the end of its cell
};
// Shared by all sheets: the press fills it, each drag moves the current point, and the release
// reads it to work out the new size. isDragging() is therefore true whichever sheet the drag began
// in.
SeparatorDrag drag;

bool isPointerEvent(std::uint32_t type) {
  return type == ZamPointerMoved || type == ZamButtonDown || type == ZamButtonUp || type == ZamButtonDragged ||
         type == ZamDoubleClick || type == ZamMultiClick;
}

}  // namespace

bool ZamSheet::isDragging() { return drag.dragging; }

void ZamSheet::updateZones(const ZamEvent& event) {
  ZamMatrixAreas areas;
  computeAreas(areas, getTransformer());
  ZamRect corner = areas.corner;
  // Inside the trimmed corner both zones are on, because separators of both kinds can be reached
  // there. A corner of 60 by 20 at 0, 0 becomes 52 by 12 at 9, 9. Sizes of 8 or less become 0, as
  // the unsigned subtraction would wrap.
  corner.x += 9;
  corner.y += 9;
  corner.width = corner.width > 8 ? corner.width - 8 : 0;
  corner.height = corner.height > 8 ? corner.height - 8 : 0;
  ZamRect rowBand = areas.fixedColumns, columnBand = areas.fixedRows;
  // Each band reaches 4 units past both its ends, the same distance as kGrab, so a separator at
  // the very end can be grabbed from either side.
  rowBand.y -= 4;
  rowBand.height += 8;
  columnBand.x -= 4;
  columnBand.width += 8;
  bool inCorner = ZamInClosedRect(corner, event.x, event.y);
  rowZone_ = ZamInClosedRect(rowBand, event.x, event.y) || inCorner;
  columnZone_ = ZamInClosedRect(columnBand, event.x, event.y) || inCorner;
}

bool ZamSheet::handleCellEvent(ZamEvent& event) {
  if (!isPointerEvent(event.type)) return ZamMatrix::handleCellEvent(event);
  // Zones change only on a plain move. Presses, drags and releases use the zones of the last move,
  // so a drag goes on when the pointer leaves the header.
  if (event.type == ZamPointerMoved) updateZones(event);
  ZamMatrixInteractor* interactor = ZamMatrixInteractor::of(this);
  // Rows are asked before columns, so where both zones are on and both kinds of edge are near, the
  // row separator wins. An event that neither takes goes on to the cells. An interactor, when
  // there is one, is called in place of the sheet's own operation at each step.
  if (rowZone_ && (interactor ? interactor->dragRowSeparator(this, event) : dragRowSeparator(event))) return true;
  if (columnZone_ && (interactor ? interactor->dragColumnSeparator(this, event) : dragColumnSeparator(event)))
    return true;
  return interactor ? interactor->handleSheetCells(this, event) : handleCells(event);
}

bool ZamSheet::handleCells(ZamEvent& event) { return ZamMatrix::handleCellEvent(event); }

bool ZamSheet::dragRowSeparator(ZamEvent& event) { return dragSeparator(true, event); }

bool ZamSheet::dragColumnSeparator(ZamEvent& event) { return dragSeparator(false, event); }

// Which edge of the cell under the point lies within grabbing distance:
// -1 its start, 1 its end, 0 none.
int ZamSheet::nearEdge(bool rows, const ZamPoint& point, std::uint16_t& column, std::uint16_t& row) const {
  ZamRect box;
  if (!pointToCell(point, column, row, getTransformer()) || !cellBBox(column, row, box, getTransformer())) return 0;
  std::int64_t at = rows ? point.y : point.x;
  std::int64_t start = rows ? box.y : box.x, end = rows ? box.bottom() : box.right();
  // The start is tested first and wins in a cell so small that both edges are near: in a cell from
  // 100 to 106, point 103 gives -1.
  if (at - start <= kGrab) return -1;
  return end - at <= kGrab ? 1 : 0;
}

void ZamSheet::drawGhost() {
  ZamAbstractPort* port = getPort();
  if (port == nullptr) return;
  ZamRect inner;
  innerRect(inner, getTransformer());
  ZamPalette* palette = getDisplay()->getDefaultPalette();
  std::int32_t mode = palette->mode();
  // Drawing in exclusive-or mode makes a second call at the same point erase the line, so calls
  // must come in pairs with drag.current unchanged between them. The display's default palette is
  // borrowed, hence its mode is put back afterwards.
  palette->setMode(ZamPalette::kXor);
  if (drag.rows)
    port->drawLine(palette, ZamPoint{inner.x, drag.current.y}, ZamPoint{std::int32_t(inner.right()), drag.current.y});
  else
    port->drawLine(palette, ZamPoint{drag.current.x, inner.y}, ZamPoint{drag.current.x, std::int32_t(inner.bottom())});
  palette->setMode(mode);
}

bool ZamSheet::dragSeparator(bool rows, ZamEvent& event) {
  ZamPoint point{event.x, event.y};
  std::uint16_t column = 0, row = 0;
  switch (event.type) {
    case ZamPointerMoved: {
      bool near = nearEdge(rows, point, column, row) != 0;
      if (ZamView* view = getView())
        getDisplay()->setCursor(view, near ? getDisplay()->getCursor(rows ? "vsizing" : "hsizing") : nullptr);
      // Away from an edge the answer is false, so the column separators or the cells still get the
      // move.
      return near;
    }
    case ZamButtonDown: {
      int edge = nearEdge(rows, point, column, row);
      if (edge == 0) return false;
      drag = SeparatorDrag{true, point, point, column, row, rows, edge == 1};
      drawGhost();
      return true;
    }
    case ZamButtonDragged:
      // Where both zones are on, the row operation also sees the events of a column drag and must
      // leave them alone.
      if (!drag.dragging || drag.rows != rows) return false;
      // The first call erases the line at the old point and the second draws it at the new one.
      drawGhost();
      drag.current = point;
      drawGhost();
      return true;
    case ZamButtonUp:
      if (!drag.dragging || drag.rows != rows) return false;
      // The line is erased while drag.current still holds the point where it was drawn; the new
      // point is then stored for releaseSeparator to measure.
      drawGhost();
      drag.dragging = false;
      drag.current = point;
      releaseSeparator();
      return true;
    default:
      return false;
  }
}

void ZamSheet::releaseSeparator() {
  // Counts separators, not rows: a press near the end of row 3 or the start of row 4 gives 4
  // either way, and the size read below is row 3's. The start of the very first row has nothing
  // before it, so it is treated as separator 1.
  std::uint32_t index = (drag.rows ? drag.row : drag.column) + (drag.atEnd ? 1u : 0u);
  if (index == 0) index = 1;
  std::int64_t moved = drag.rows ? drag.current.y - drag.press.y : drag.current.x - drag.press.x;
  std::int64_t size =
      std::int64_t(drag.rows ? rowSize(std::uint16_t(index - 1)) : columnSize(std::uint16_t(index - 1)));
  // Signed arithmetic lets the sum go below zero before the limit applies: a size of 20 moved by
  // -30 gives -10 and then 4.
  auto newSize = std::uint32_t(std::max<std::int64_t>(size + moved, kLeast));
  if (drag.rows)
    resizeRow(std::uint16_t(index), newSize);
  else
    resizeColumn(std::uint16_t(index), newSize);
  updateLayout();
  reDraw();
}
