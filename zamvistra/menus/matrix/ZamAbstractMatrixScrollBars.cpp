// The abstract matrix's scroll bars: their places, their coming and going
// as the contents need them, and their values kept in step with the first
// shown row and column.
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

#include <algorithm>

namespace {

using Bar = ZamScrollBar;

// Subtracts without unsigned wrap and never gives zero: less(100, 15) is 85, less(10, 15) is 1.
std::uint32_t less(std::uint32_t size, std::uint32_t part) { return size > part ? size - part : 1; }

}  // namespace

// Subclasses that place their bars elsewhere override the two operations
// below, so every placement goes through them.
void ZamAbstractMatrix::barRect(std::uint32_t direction, ZamRect& rect, const ZamTransformer* transformer) const {
  if (direction == Bar::kVertical)
    verticalScrollBarRect(rect, transformer);
  else
    horizontalScrollBarRect(rect, transformer);
}

void ZamAbstractMatrix::lookBarRect(std::uint32_t direction, ZamRect& rect, const ZamTransformer* transformer) const {
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) {
    look->scrollBarRect(this, direction, rect, transformer);
    return;
  }
  // Without a look handler, a temporary one, gone after this statement, works out the same
  // rectangle.
  ZamWindowsMatrixLFHandler(getDisplay(), nullptr).scrollBarRect(this, direction, rect, transformer);
}

void ZamAbstractMatrix::verticalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const {
  lookBarRect(Bar::kVertical, rect, transformer);
}

void ZamAbstractMatrix::horizontalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const {
  lookBarRect(Bar::kHorizontal, rect, transformer);
}

// Grows the gadget's box by the bars present. Bar sizes are added as they stand, not passed
// through the transformer. Right to left the vertical bar lies on the left: a base box at x 50,
// 100 wide, with a bar of 15 becomes x 35, 115 wide.
void ZamAbstractMatrix::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamGadget::boundingBox(rect, transformer);
  if (verticalBar_ != nullptr) {
    std::uint32_t width = verticalBar_->getRect().width;
    rect.width += width;
    if (ZamGetRightToLeft()) rect.x -= std::int32_t(width);
  }
  if (horizontalBar_ != nullptr) rect.height += horizontalBar_->getRect().height;
}

// Puts the bars present where the current rectangle wants them, so call it after setRect, not
// before.
void ZamAbstractMatrix::moveBars() {
  for (std::uint32_t direction : {Bar::kVertical, Bar::kHorizontal}) {
    ZamScrollBar* bar = getScrollBar(direction);
    if (bar == nullptr) continue;
    ZamRect rect;
    barRect(direction, rect, nullptr);
    bar->reshape(rect);
  }
}

// Only makes the bar and hooks its callback; the caller must store it in the right field and give
// it the holder.
ZamScrollBar* ZamAbstractMatrix::createScrollBar(std::uint32_t direction) {
  ZamRect rect;
  barRect(direction, rect, nullptr);
  ZamWindowsMatrixLFHandler* look = lookHandler();
  ZamPalette* palette = look && look->barsUseMatrixPalette() ? getPalette() : getDisplay()->getDefaultPalette();
  auto* bar = new ZamScrollBar(getDisplay(), rect, direction, 2, palette);
  adoptBar(bar);
  return bar;
}

void ZamAbstractMatrix::adoptBar(ZamScrollBar* bar) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  // Earlier generic callbacks go first, so barMoved is the one left. The matrix passes itself as
  // the data word, which barMoved casts back, so it must still exist whenever the bar calls.
  bar->removeCallbacks(s.genericCallback, true);
  bar->setCallback(s.genericCallback, barMoved, ZamWord(this));
}

// Returns false when the bar is already there, which lets addScrollBar skip the adjustment.
bool ZamAbstractMatrix::attachScrollBar(std::uint32_t direction) {
  ZamScrollBar*& field = direction == Bar::kVertical ? verticalBar_ : horizontalBar_;
  if (field != nullptr) return false;
  field = createScrollBar(direction);
  field->setHolder(getHolder());
  return true;
}

void ZamAbstractMatrix::addScrollBar(std::uint32_t direction) {
  if (attachScrollBar(direction)) adjustScrollBars();
}

void ZamAbstractMatrix::removeScrollBar(std::uint32_t direction) {
  ZamScrollBar*& field = direction == Bar::kVertical ? verticalBar_ : horizontalBar_;
  if (field == nullptr) return;
  delete field;
  // Cleared before the adjustment, which tests this field; with as-needed flags set, that
  // adjustment may create a bar again.
  field = nullptr;
  adjustScrollBars();
}

void ZamAbstractMatrix::barMoved(ZamGraphic* bar, ZamWord data) {
  reinterpret_cast<ZamAbstractMatrix*>(data)->scrollBarMoved(static_cast<ZamScrollBar*>(bar));
}

// The bar's value is a position along the rows or columns, not an index. A move that stays within
// the first shown cell only refreshes the bar's values; one that reaches another cell scrolls to
// it.
void ZamAbstractMatrix::scrollBarMoved(ZamScrollBar* bar) {
  bool rows = bar->isVertical();
  std::uint16_t index = indexAtPosition(rows, bar->getValue());
  if (index == (rows ? firstRow_ : firstColumn_))
    adjustScrollBars();
  else if (rows)
    scrollToRow(index);
  else
    scrollToColumn(index);
}

// One pass of the as-needed rule; true when the horizontal bar came or went.
bool ZamAbstractMatrix::adjustAsNeeded() {
  bool vertical = false, horizontal = false;
  getScrollBarsAsNeeded(vertical, horizontal);
  ZamRect box, inner, rect = getRect();
  // The box covers matrix and bars together and is the fixed room of this pass: a bar that comes
  // takes its size from the matrix, and one that goes gives it back.
  boundingBox(box, nullptr);
  innerRect(inner, nullptr);
  std::int64_t totalHeight = rowsHeight(rowCount()), totalWidth = columnsWidth(columnCount());
  bool rtl = ZamGetRightToLeft();
  // With an inner area of 190 by 190, bars of 15 and contents of 195 by 195, each bar is needed
  // only because the other takes room: 195 is below 205 both ways, so both go.
  if (vertical && horizontal && verticalBar_ && horizontalBar_ &&
      totalHeight < std::int64_t(inner.height) + horizontalBar_->getRect().height &&
      totalWidth < std::int64_t(inner.width) + verticalBar_->getRect().width) {
    // Both fit once both bars are gone, though each alone would be needed.
    setRect(box);
    delete verticalBar_;
    delete horizontalBar_;
    verticalBar_ = horizontalBar_ = nullptr;
    return false;
  }
  if (vertical) {
    // Contents that fill the height exactly still get a bar: 199 in 200 drops it, 200 in 200
    // creates it. The two tests are exact opposites, so one pass cannot do both.
    if (std::int64_t(inner.height) > totalHeight && verticalBar_) {
      delete verticalBar_;
      verticalBar_ = nullptr;
      setRect(ZamRect{box.x, rect.y, box.width, rect.height});
    } else if (std::int64_t(inner.height) <= totalHeight && !verticalBar_) {
      verticalBar_ = createScrollBar(Bar::kVertical);
      verticalBar_->setHolder(getHolder());
      std::uint32_t width = verticalBar_->getRect().width;
      // Right to left the matrix starts after the bar: a box at x 0, 200 wide, with a bar of 15
      // gives x 15, width 185.
      setRect(ZamRect{rtl ? box.x + std::int32_t(width) : box.x, rect.y, less(box.width, width), rect.height});
    }
  }
  bool changed = false;
  if (horizontal) {
    // Measured again because a vertical bar that just came or went changed the width. That is also
    // why a vertical change alone asks for no further pass.
    innerRect(inner, nullptr);
    rect = getRect();
    if (std::int64_t(inner.width) > totalWidth && horizontalBar_) {
      delete horizontalBar_;
      horizontalBar_ = nullptr;
      setRect(ZamRect{rect.x, rect.y, rect.width, box.height});
      changed = true;
    } else if (std::int64_t(inner.width) <= totalWidth && !horizontalBar_) {
      horizontalBar_ = createScrollBar(Bar::kHorizontal);
      horizontalBar_->setHolder(getHolder());
      setRect(ZamRect{rect.x, rect.y, rect.width, less(box.height, horizontalBar_->getRect().height)});
      changed = true;
    }
  }
  moveBars();
  return changed;
}

void ZamAbstractMatrix::adjustScrollBars() {
  if (getFlags() & (kVerticalAsNeeded | kHorizontalAsNeeded)) {
    // A horizontal bar that came or went changes the height: decide again
    // (a few passes settle any contents).
    for (int pass = 0; pass < 4 && adjustAsNeeded(); ++pass) {}
  }
  // Skipped when the first row lies past the count, since adjustBar adds up sizes from 0 to the
  // first row.
  if (verticalBar_ && firstRow_ <= rowCount()) adjustBar(verticalBar_, true);
  if (horizontalBar_ && firstColumn_ <= columnCount()) adjustBar(horizontalBar_, false);
}

// Sets range, value and steps of one bar, for rows or columns alike. All of them are sizes
// measured from the start of cell 0, fixed cells included, so the range begins at fixedSize and
// cells of different sizes scroll in proportion.
void ZamAbstractMatrix::adjustBar(ZamScrollBar* bar, bool rows) {
  auto size = [&](std::uint32_t i) { return rows ? rowHeight(std::uint16_t(i)) : columnWidth(std::uint16_t(i)); };
  auto run = [&](std::uint16_t a, std::uint16_t b) { return rows ? rowsHeight(a, b) : columnsWidth(a, b); };
  std::uint16_t count = rows ? rowCount() : columnCount();
  std::uint16_t fixed = rows ? fixedRowCount_ : fixedColumnCount_;
  std::uint16_t first = rows ? firstRow_ : firstColumn_;
  ZamRect inner;
  innerRect(inner, nullptr);
  std::int64_t fixedSize = run(0, fixed), total = run(0, count);
  std::int64_t visible = std::int64_t(rows ? inner.height : inner.width) - fixedSize;
  std::int64_t rem = visible;
  // Fits cells from the last one backwards and leaves in rem the room they do not fill. With ten
  // rows of 30, none fixed, and 100 visible, three rows fit and rem is 10. The range then ends at
  // 310, and 310 less 100 is 210, exactly where row 7 starts.
  for (std::int64_t i = std::int64_t(count) - 1; i >= first && rem > std::int64_t(size(std::uint32_t(i))); --i)
    rem -= size(std::uint32_t(i));
  std::int64_t start = run(0, first), value = bar->getValue(), offset = 0;
  // A value inside the first cell is kept, with offset as the part already scrolled past; any
  // other value snaps to the cell's start.
  if (indexAtPosition(rows, value) == first)
    offset = value - start;
  else
    value = start;
  bar->setValues(std::int32_t(fixedSize), std::int32_t(total + rem), std::int32_t(value), std::int32_t(visible));
  // Rows of no size are stepped over.
  std::int64_t increment = 0, decrement = 0;
  for (std::uint32_t i = first; i < count && increment == 0; ++i) increment = size(i);
  // Steps land on cell starts. With rows of 30, first row 3 and value 100, offset is 10: the step
  // forward is 20, to 120, and the step back is 30 + 10, to 60, where row 2 starts.
  increment -= offset;
  decrement = increment;
  if (first > fixed) {
    std::int64_t before = 0;
    // The index is signed so that the loop can run past cell 0 and end.
    for (std::int64_t i = std::int64_t(first) - 1; i >= 0 && before == 0; --i) before = size(std::uint32_t(i));
    decrement = before + offset;
  }
  auto page = std::int32_t(visible / 2);
  bar->setSteps(std::int32_t(increment), std::int32_t(decrement), page, page);
  ZamDisplay* display = getDisplay();
  ZamPort* drawing = display->getCurrentPort();
  // The hook runs with no drawing open; a port that was open before is opened again afterwards.
  if (drawing) display->closeDrawing();
  scrollBarAdjusted(first, rows ? Bar::kVertical : Bar::kHorizontal);
  if (drawing) display->openDrawing(drawing);
}

// Transforms the box of matrix and bars together, then takes the bars' unchanged sizes off it, so
// only the matrix is scaled. Afterwards it uses any room gained to show earlier cells again.
void ZamAbstractMatrix::applyTransform(const ZamTransformer& transformer) {
  ZamRect box, old = getRect();
  boundingBox(box, nullptr);
  transformer.apply(box);
  if (box.width == 0) box.width = 1;
  if (box.height == 0) box.height = 1;
  std::uint32_t barWidth = verticalBar_ ? verticalBar_->getRect().width : 0;
  std::uint32_t barHeight = horizontalBar_ ? horizontalBar_->getRect().height : 0;
  std::int32_t x = ZamGetRightToLeft() ? box.x + std::int32_t(barWidth) : box.x;
  setRect(ZamRect{x, box.y, std::max<std::uint32_t>(less(box.width, barWidth), 1),
                  std::max<std::uint32_t>(less(box.height, barHeight), 1)});
  moveBars();
  ZamRect inner;
  innerRect(inner, nullptr);
  // Moves the first cell back while whole earlier cells fit in the free room at the end, but not
  // into the fixed ones. With eight rows of 30, none fixed, first row 5 and an inner height of
  // 150, 60 is free, so the first row becomes 3.
  auto bringBack = [&](bool rows, bool grew) {
    std::uint16_t first = rows ? firstRow_ : firstColumn_, fixed = rows ? fixedRowCount_ : fixedColumnCount_;
    if (!grew || first <= fixed) return first;
    std::uint16_t count = rows ? rowCount() : columnCount();
    auto run = [&](std::uint16_t a, std::uint16_t b) { return rows ? rowsHeight(a, b) : columnsWidth(a, b); };
    std::int64_t free = std::int64_t(rows ? inner.height : inner.width) - run(first, count) - run(0, fixed);
    while (free > 0 && first > fixed) {
      std::int64_t size = rows ? rowHeight(std::uint16_t(first - 1)) : columnWidth(std::uint16_t(first - 1));
      if (size > free) break;
      free -= size;
      --first;
    }
    return first;
  };
  std::uint16_t column = bringBack(false, getRect().width > old.width);
  std::uint16_t row = bringBack(true, getRect().height > old.height);
  // An empty matrix, or a first cell past the end, has nothing to bring into view.
  if (column >= columnCount() || row >= rowCount()) return;
  setFirstCell(column < fixedColumnCount_ ? firstColumn_ : column, row < fixedRowCount_ ? firstRow_ : row);
  // Comes last, because the bars' values depend on both the new size and the new first cell.
  adjustScrollBars();
}
