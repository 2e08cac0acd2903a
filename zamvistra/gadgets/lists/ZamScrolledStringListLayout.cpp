// Where the scrolled list's bars go, when they show, and how they and the
// list follow each other.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>

namespace {

// Unsigned subtraction that cannot wrap and never answers 0: 120 less 16 is 104, but 16 less 16
// gives 1.
std::uint32_t lessOrOne(std::uint32_t size, std::uint32_t taken) { return taken < size ? size - taken : 1; }

}  // namespace

void ZamScrolledStringList::adjustScrollBars() {
  // This may create or drop a bar or change the list's height, so it runs before the rows are
  // counted and the bar pointers are tested.
  updateAsNeeded();
  auto rows = std::int32_t(visibleRows(nullptr));
  if (verticalBar_ != nullptr) {
    verticalBar_->setValues(0, count(), getFirstVisibleItem(), rows);
    // The last two steps are one less than the rows shown, so 10 rows give 9 and a row of the old
    // page stays in view; with no rows they stop at 0.
    verticalBar_->setSteps(1, 1, std::max(rows - 1, 0), std::max(rows - 1, 0));
  }
  if (horizontalBar_ != nullptr) {
    std::int64_t width = getRect().width;
    // The extent less the width equals maxHorizontalOffset(): label width 200, thickness 2 and
    // width 110 give 210 - 110 = 100. The sum is made in 64 bits and capped, because the bar takes
    // 32-bit signed values.
    std::int64_t extent = std::int64_t(getMaxLabelWidth()) + 2 * std::int64_t(getThickness()) + 6;
    horizontalBar_->setValues(0, std::int32_t(std::min<std::int64_t>(extent, INT32_MAX)),
                              std::int32_t(getHorizontalOffset()), std::int32_t(width));
    // A range below 11 moves by single pixels, since a step of 10 would cross nearly all of it at
    // once.
    std::int32_t step = horizontalBar_->getMaxValue() < 11 ? 1 : 10;
    horizontalBar_->setSteps(step, step, std::int32_t(width / 2), std::int32_t(width / 2));
  }
}

// Creates or drops one bar while the outer box stays put, and answers true only when the bar's
// presence changed. Only the measure across the bar is touched, so the other bar's share of the
// box is kept.
bool ZamScrolledStringList::updateOne(std::uint32_t direction, bool needed) {
  bool vertical = direction == ZamScrollBar::kVertical;
  std::unique_ptr<ZamScrollBar>& bar = barOf(direction);
  if (needed == (bar != nullptr)) return false;
  // The outer box is taken while the old set of bars still stands; after makeBar() or reset() it
  // would no longer describe the space to be shared out.
  ZamRect outer;
  boundingBox(outer, nullptr);
  ZamRect rect = getRect();
  if (needed) {
    makeBar(direction, getDisplay()->getDefaultPalette());
    std::uint32_t cross = vertical ? bar->getRect().width : bar->getRect().height;
    if (vertical) {
      // With an outer width of 120 and a bar 16 wide the items keep 104; a bar on the left also
      // moves them 16 to the right.
      rect.width = lessOrOne(outer.width, cross);
      if (verticalBarOnLeft()) rect.x = outer.x + std::int32_t(cross);
    } else {
      rect.height = lessOrOne(outer.height, cross);
      if (horizontalBarOnTop()) rect.y = outer.y + std::int32_t(cross);
    }
  } else {
    bar.reset();
    if (vertical) {
      rect.width = outer.width;
      rect.x = outer.x;
    } else {
      rect.height = outer.height;
      rect.y = outer.y;
    }
  }
  setRect(rect);
  return true;
}

void ZamScrolledStringList::updateAsNeeded() {
  if (!(scrollFlags_ & (kVerticalAsNeeded | kHorizontalAsNeeded))) return;
  // The vertical bar is settled first because it narrows the box that the horizontal test then
  // measures. A second pass follows only when the horizontal bar was dropped, and the limit of two
  // keeps the bars from switching back and forth without end.
  for (int pass = 0; pass < 2; ++pass) {
    std::int64_t t2 = 2 * std::int64_t(getThickness());
    if (scrollFlags_ & kVerticalAsNeeded)
      updateOne(ZamScrollBar::kVertical, std::int64_t(visibleRows(nullptr)) < count());
    bool dropped = false;
    if (scrollFlags_ & kHorizontalAsNeeded) {
      // The same 6 pixels and double thickness as in maxHorizontalOffset(), so the bar is needed
      // exactly when that offset is above 0.
      bool needed = std::int64_t(getRect().width) < std::int64_t(getMaxLabelWidth()) + t2 + 6;
      dropped = updateOne(ZamScrollBar::kHorizontal, needed) && !needed;
    }
    // A box no taller than its own frame is left alone, since snapHeight() would enlarge it to
    // twice the thickness plus 3.
    if (std::int64_t(getRect().height) > t2) snapHeight();
    placeBars();
    // The height a dropped horizontal bar gives back may make the vertical
    // one unnecessary.
    if (!dropped) break;
  }
}

// Transforms the outer box and then takes the bars off at their present size, so they are not
// scaled with the items: an outer width of 120 doubled to 240 with a bar of 16 leaves 224.
void ZamScrolledStringList::applyTransform(const ZamTransformer& transformer) {
  ZamRect outer;
  boundingBox(outer, nullptr);
  transformer.apply(outer);
  ZamRect rect = outer;
  if (verticalBar_ != nullptr) {
    std::uint32_t width = verticalBar_->getRect().width;
    rect.width = lessOrOne(outer.width, width);
    if (verticalBarOnLeft()) rect.x += std::int32_t(width);
  }
  if (horizontalBar_ != nullptr) {
    std::uint32_t height = horizontalBar_->getRect().height;
    rect.height = lessOrOne(outer.height, height);
    if (horizontalBarOnTop()) rect.y += std::int32_t(height);
  }
  setRect(rect);
  // Order matters from here: the bars are placed against the snapped height, and both scroll
  // positions are brought back into range before adjustScrollBars() copies them into the bars.
  snapHeight();
  placeBars();
  clampHorizontalOffset();
  pullBackFirstVisible();
  adjustScrollBars();
}

void ZamScrolledStringList::setThickness(std::uint16_t thickness) {
  ZamStringList::setThickness(thickness);
  for (ZamScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()})
    if (bar != nullptr) bar->setThickness(thickness);
  // The base call may have snapped the list to a new height, so the bars are placed again before
  // their values are refreshed.
  placeBars();
  adjustScrollBars();
}

void ZamScrolledStringList::recomputeGeometry() {
  ZamStringList::recomputeGeometry();
  adjustScrollBars();
  // updateAsNeeded() returns before placing anything when neither as-needed flag is set, so bars
  // that are always shown get their place here.
  placeBars();
}

void ZamScrolledStringList::setFirstVisibleItem(std::uint16_t index, bool redraw) {
  std::uint16_t before = getFirstVisibleItem();
  ZamStringList::setFirstVisibleItem(index, redraw);
  // The stored index is compared, not the argument, so a request that leaves the position as it
  // was sends no notification.
  if (getFirstVisibleItem() == before) return;
  adjustScrollBars();
  // Tested only now because adjustScrollBars() may just have created or dropped the bar. By the
  // time the bar notifies, it has been given the list's new position, so a verticalMoved() call
  // finds no difference and the exchange ends.
  if (verticalBar_ == nullptr) return;
  if (redraw && getHolder() != nullptr) verticalBar_->reDraw();
  verticalBar_->dispatchValueChanged();
}

void ZamScrolledStringList::setHorizontalOffset(std::uint32_t offset, bool redraw) {
  std::uint32_t before = getHorizontalOffset();
  ZamStringList::setHorizontalOffset(offset, redraw);
  // Runs even when the offset did not change, unlike the vertical case; only the redraw and the
  // notification depend on a change.
  adjustScrollBars();
  if (getHorizontalOffset() == before || horizontalBar_ == nullptr) return;
  if (redraw && getHolder() != nullptr) horizontalBar_->reDraw();
  horizontalBar_->dispatchValueChanged();
}

void ZamScrolledStringList::verticalMoved(ZamGraphic* bar, ZamWord data) {
  // The callback's data word carries the address of the list.
  auto* list = reinterpret_cast<ZamScrolledStringList*>(data);
  auto* scrollBar = static_cast<ZamScrollBar*>(bar);
  // Clamped before narrowing to a 16-bit index; 70000 would otherwise turn into 4464.
  std::int32_t value = std::clamp(scrollBar->getValue(), 0, 0xFFFF);
  if (value != list->getFirstVisibleItem()) list->setFirstVisibleItem(std::uint16_t(value), true);
}

void ZamScrolledStringList::horizontalMoved(ZamGraphic* bar, ZamWord data) {
  auto* list = reinterpret_cast<ZamScrolledStringList*>(data);
  auto value = std::uint32_t(std::max(static_cast<ZamScrollBar*>(bar)->getValue(), 0));
  value = std::min(value, list->maxHorizontalOffset());
  if (value == list->getHorizontalOffset()) return;
  // The qualified call bypasses this class's override, so the bar that has just moved is neither
  // adjusted nor made to notify again. The redraw is then done here, for the items' box alone.
  list->ZamStringList::setHorizontalOffset(value, false);
  if (ZamGraphicHolder* holder = list->getHolder()) {
    ZamRect box = list->getRect();
    if (const ZamTransformer* transformer = list->getTransformer()) transformer->apply(box);
    holder->reDrawRect(box);
  }
}

// Switching a direction off leaves its bar as it stands: updateAsNeeded() stops deciding for it,
// and addScrollBar() and removeScrollBar() take effect again.
void ZamScrolledStringList::setAsNeeded(bool vertical, bool horizontal) {
  std::uint16_t flags = std::uint16_t((scrollFlags_ & ~(kVerticalAsNeeded | kHorizontalAsNeeded)) |
                                      (vertical ? kVerticalAsNeeded : 0) | (horizontal ? kHorizontalAsNeeded : 0));
  if (flags == scrollFlags_) return;
  scrollFlags_ = flags;
  adjustScrollBars();
}

void ZamScrolledStringList::addScrollBar(std::uint32_t direction) {
  bool vertical = direction == ZamScrollBar::kVertical;
  // An as-needed direction is refused because updateAsNeeded() alone decides whether that bar
  // exists.
  if ((scrollFlags_ & (vertical ? kVerticalAsNeeded : kHorizontalAsNeeded)) || barOf(direction) != nullptr) return;
  makeBar(direction, getDisplay()->getDefaultPalette());
  adjustScrollBars();
}

void ZamScrolledStringList::removeScrollBar(std::uint32_t direction) {
  bool vertical = direction == ZamScrollBar::kVertical;
  if (scrollFlags_ & (vertical ? kVerticalAsNeeded : kHorizontalAsNeeded)) return;
  barOf(direction).reset();
}

std::uint32_t ZamScrolledStringList::getScrollBarPosition(std::uint32_t direction) const {
  if (direction == ZamScrollBar::kVertical) return (scrollFlags_ & kVerticalAlternative) ? kLeft : kRight;
  return (scrollFlags_ & kHorizontalOnTop) ? kTop : kBottom;
}

void ZamScrolledStringList::setScrollBarPosition(std::uint32_t direction, std::uint32_t position) {
  bool vertical = direction == ZamScrollBar::kVertical;
  // A position belonging to the other direction, such as kTop for the vertical bar, is ignored.
  if (position != (vertical ? kLeft : kTop) && position != (vertical ? kRight : kBottom)) return;
  std::uint16_t bit = vertical ? kVerticalAlternative : kHorizontalOnTop;
  bool on = position == (vertical ? kLeft : kTop);
  if (((scrollFlags_ & bit) != 0) == on) return;
  scrollFlags_ = std::uint16_t(on ? (scrollFlags_ | bit) : (scrollFlags_ & ~bit));
  std::unique_ptr<ZamScrollBar>& bar = barOf(direction);
  // Without a bar only the flag is kept, and nothing has to move.
  if (bar == nullptr) return;
  // The outer box stays where it is: the items move by the bar.
  ZamRect rect = getRect();
  std::int32_t size = std::int32_t(vertical ? bar->getRect().width : bar->getRect().height);
  // The side actually used comes from verticalBarOnLeft(), not from the flag just set. Moving a
  // bar 16 wide from right to left takes the items from x 10 to x 26; moving it back subtracts 16.
  bool first = vertical ? verticalBarOnLeft() : on;
  (vertical ? rect.x : rect.y) += first ? size : -size;
  setRect(rect);
  placeBars();
}

void ZamScrolledStringList::setListGrab(bool on) {
  grab_ = std::uint16_t(on ? (grab_ | kGrabList) : (grab_ & ~kGrabList));
}
