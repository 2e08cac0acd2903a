// The abstract matrix's drawing, redrawing, pixel copies for scrolling and
// the routing of events between its scroll bars and its cells.
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/internal/ZamMatrixTable.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

#include <algorithm>

namespace {

// Works on a copy, as the intersection changes its rectangle. Rectangles that share no area do not
// meet.
bool meets(const ZamRect& a, const ZamRect& b) {
  ZamRect both = a;
  both.intersection(b);
  return !both.isEmpty();
}

bool within(const ZamRect& rect, std::int32_t x, std::int32_t y) {
  return x >= rect.x && x <= rect.right() && y >= rect.y && y <= rect.bottom();
}

}  // namespace

// The cells are drawn once for each rectangle of the clip, because drawCells and the table take a
// single rectangle. The bars come afterwards and take the whole region, and a bar outside it is
// skipped.
void ZamAbstractMatrix::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (clip != nullptr) {
    for (int i = 0; i < clip->count(); ++i) drawCells(clip->member(i), port, transformer);
  } else {
    ZamRect box;
    boundingBox(box, transformer);
    drawCells(box, port, transformer);
  }
  for (ZamScrollBar* bar : {horizontalBar_, verticalBar_}) {
    if (bar == nullptr) continue;
    ZamRect rect;
    bar->boundingBox(rect, transformer);
    if (clip == nullptr || clip->intersects(rect)) bar->draw(port, transformer, clip);
  }
}

void ZamAbstractMatrix::drawCells(const ZamRect& clip, ZamAbstractPort* port, const ZamTransformer* transformer) {
  if (clip.isEmpty()) return;
  ZamWindowsMatrixLFHandler* look = lookHandler();
  ZamRect inner;
  innerRect(inner, transformer);
  ZamRegion region(clip);
  // The relief frame goes before the plain fill: with useRelief_ set and a look handler present,
  // fillBackground_ is not consulted. With neither, the cells are drawn over whatever is already
  // there.
  if (useRelief_ && look != nullptr) {
    look->drawFrame(this, port, transformer, &region);
  } else if (fillBackground_) {
    ZamPalette* fill = look ? look->framePalette(this) : getInversePalette();
    ZamRect area = inner;
    area.intersection(clip);
    ZamClipGuard guard(fill, &region);
    if (!area.isEmpty()) port->fillRectangle(fill, area);
  }
  // A clip that touches only the frame needs no cells, so the areas are not worked out.
  if (!meets(inner, clip)) return;
  ZamMatrixAreas areas;
  computeAreas(areas, transformer);
  ZamPalette* grid = gridPalette();
  std::uint16_t columns = columnCount(), rows = rowCount();
  // The numbers are first column, first row, end column and end row, the ends not included. With 2
  // fixed columns, 1 fixed row and the first cell at column 5, row 8, the corner shows columns 0
  // and 1 of row 0, the fixed rows start at column 5, the fixed columns at row 8 and the scrolled
  // area at both.
  table_->draw(port, 0, 0, fixedColumnCount_, fixedRowCount_, grid, areas.corner, clip);
  table_->draw(port, firstColumn_, 0, columns, fixedRowCount_, grid, areas.fixedRows, clip);
  table_->draw(port, 0, firstRow_, fixedColumnCount_, rows, grid, areas.fixedColumns, clip);
  table_->draw(port, firstColumn_, firstRow_, columns, rows, grid, areas.scrolled, clip);
}

// Goes one of three ways: into the holder's bitmap and from there to the port, straight to the
// port, or, with neither, by marking the rectangle invalid for a later drawing. With a bitmap, it
// is brought up to date even if there is no port.
void ZamAbstractMatrix::reDrawRect(const ZamRect& rect) {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr || rect.isEmpty()) return;
  ZamPort* port = getPort();
  ZamRegion region(rect);
  ZamBitmap* bitmap = holder->getBitmap();
  // A matrix that does not fill its background shows the view's through its
  // cells: the old cells must go before the new ones are drawn over them.
  ZamView* view = fillBackground_ ? nullptr : holder->getView();
  ZamColor* behind = view != nullptr ? view->getBackground() : nullptr;
  if (bitmap != nullptr) {
    if (behind != nullptr) {
      // Both colours are the same, so the fill gives the view's background whichever of them it
      // uses. The lock is held just for the fill and must be matched by the unLock.
      ZamPalette* clear = getDisplay()->getPalette(behind, behind, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
      clear->lock();
      bitmap->fillRectangle(clear, rect);
      clear->unLock();
    }
    draw(bitmap, getTransformer(), &region);
    if (port != nullptr) port->drawBitmap(getPalette(), bitmap, rect, ZamPoint{rect.x, rect.y});
  } else if (port != nullptr) {
    if (view != nullptr) view->clearArea(rect, 0);
    draw(port, getTransformer(), &region);
  } else {
    holder->invalidateRegion(rect);
  }
}

// A row that is scrolled out of view has no box, and nothing is drawn for it.
void ZamAbstractMatrix::reDrawRow(std::uint16_t row) {
  ZamRect rect;
  if (getHolder() != nullptr && rowBBox(row, rect, getTransformer())) reDrawRect(rect);
}

void ZamAbstractMatrix::reDrawColumn(std::uint16_t column) {
  ZamRect rect;
  if (getHolder() != nullptr && columnBBox(column, rect, getTransformer())) reDrawRect(rect);
}

bool ZamAbstractMatrix::copyArea(const ZamRect& source, const ZamPoint& destination) {
  ZamGraphicHolder* holder = getHolder();
  ZamPalette* palette = getPalette();
  ZamPort* port = getPort();
  if (holder == nullptr || palette == nullptr || port == nullptr) return false;
  const ZamCopyLimits limits{palette};
  // False tells the caller that no pixels were moved. The bitmap is copied only after the port
  // succeeded, so that the two do not drift apart.
  if (!port->copyArea(source, destination, limits)) return false;
  if (ZamBitmap* bitmap = holder->getBitmap()) bitmap->copyArea(source, destination, limits);
  return true;
}

// Returns whether a bar took the event, while handled carries the bar's own answer. A press inside
// a bar grabs the events that follow, so a drag that leaves the bar still reaches it. Focus events
// never go to a bar, and events without a grab are left to the cells.
bool ZamAbstractMatrix::routeToBars(ZamEvent& event, bool& handled) {
  if (event.type == ZamFocusIn || event.type == ZamFocusOut) return false;
  if (event.type == ZamButtonDown || event.type == ZamDoubleClick || event.type == ZamMultiClick) {
    // Each press starts afresh, so a grab whose release never arrived cannot draw in a press on
    // the cells.
    verticalGrab_ = horizontalGrab_ = false;
    ZamRect rect;
    // The comma operator fills rect before it is tested. The vertical bar is asked first and wins
    // where both would match.
    if (verticalBar_ && (verticalScrollBarRect(rect, getTransformer()), within(rect, event.x, event.y)))
      verticalGrab_ = true;
    else if (horizontalBar_ && (horizontalScrollBarRect(rect, getTransformer()), within(rect, event.x, event.y)))
      horizontalGrab_ = true;
  }
  // If the grabbed bar has been removed meanwhile, the pointer is null and the event goes to the
  // cells.
  ZamScrollBar* bar = verticalGrab_ ? verticalBar_ : horizontalGrab_ ? horizontalBar_ : nullptr;
  if (bar == nullptr) return false;
  // The grab ends here, but bar is already chosen, so it still gets the release.
  if (event.type == ZamButtonUp) verticalGrab_ = horizontalGrab_ = false;
  handled = bar->handleEvent(event);
  return true;
}

// The last rows fill the scrolled area at the furthest.
bool ZamAbstractMatrix::turnWheel(const ZamEvent& event) {
  const std::uint16_t rows = rowCount();
  if (rows <= fixedRowCount_) return true;
  ZamRect inner;
  innerRect(inner, getTransformer());
  // Signed, because fixed rows taller than the matrix make the room negative; the loop below then
  // takes no row.
  const std::int64_t room = std::int64_t(inner.height) - std::int64_t(rowsHeight(0, fixedRowCount_));
  std::uint16_t last = rows;
  std::int64_t used = 0;
  // Counts back from the end while whole rows fit. With 10 rows of 20 pixels, 1 of them fixed, and
  // an inner height of 100, the room is 80 and holds 4 rows, so last ends at 6.
  while (last > fixedRowCount_ && used + std::int64_t(rowHeight(std::uint16_t(last - 1))) <= room)
    used += rowHeight(--last);
  // A last row taller than the room would leave last at the row count, one past the end, so it is
  // held to a real row.
  last = std::max<std::uint16_t>(std::min<std::uint16_t>(last, std::uint16_t(rows - 1)), fixedRowCount_);
  // The upper limit is firstRow_ if the matrix already stands beyond last, so turning further
  // never jumps backwards. With last 6 and firstRow_ 5, three rows forward end at 6.
  const std::int64_t row = std::clamp<std::int64_t>(std::int64_t(firstRow_) + ZamWheelRows(event), fixedRowCount_,
                                                    std::max(last, firstRow_));
  if (row != firstRow_) scrollToRow(std::uint16_t(row));
  return true;
}

bool ZamAbstractMatrix::handleEvent(ZamEvent& event) {
  // Wheel events are taken before the bars are asked, so the wheel scrolls by rows even with the
  // pointer over a bar.
  if (event.type == ZamWheelTurned) return turnWheel(event);
  bool handled = false;
  if (routeToBars(event, handled)) return handled;
  return handleCellEvent(event);
}
