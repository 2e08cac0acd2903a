// The string list's keys and pointer in its exclusive modes: one item at
// most is selected. In single mode a click on the selected item clears the
// selection; in browse mode it keeps it. The selection callbacks of a
// press and drag run once, at the release.
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint16_t kAltModifiers = ZamAltLikeMask | ZamAltMask;

// One list is pressed at a time.
bool exclusiveChanged = false;
// The item of the last press, or -1 for a press beside the items; a double click goes back to it.
std::int32_t pressedItem = -1;

// Auto-scroll ticks send ordinary arrow keys, and this tells them from typed ones.
bool timerFiring() {
  ZamStringListAutoScroll* timer = ZamStringListAutoScroll::current();
  return timer != nullptr && timer->isFiring();
}

}  // namespace

bool ZamStringList::handleExclusiveEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamKeyDown:
      return exclusiveKey(event);
    case ZamButtonDown:
      return exclusivePress(event);
    case ZamButtonUp:
      stopAutoScroll();
      if (exclusiveChanged) selectionChanged();
      exclusiveChanged = false;
      return true;
    case ZamButtonDragged:
      return exclusiveDrag(event);
    case ZamFocusIn:
    case ZamFocusOut:
      return focusChange(event.type == ZamFocusIn);
    case ZamDoubleClick:
      return exclusiveDoubleClick(event);
    default:
      return false;
  }
}

// The old item is given up before the new one is taken, so the notices come in that order. A
// current of -1 means nothing was selected; target must be a valid index.
void ZamStringList::moveExclusive(std::int32_t current, std::int32_t target, bool notify) {
  if (current >= 0) notifyDeselect(std::uint16_t(current));
  notifySelect(std::uint16_t(target));
  if (notify) selectionChanged();
}

bool ZamStringList::exclusiveKey(ZamEvent& event) {
  std::uint16_t key = event.detail;
  std::int32_t n = count(), current = getFirstSelectedItem() == kNoItem ? -1 : getFirstSelectedItem();
  if (key == ZamKeyReturn) {
    notifyActivate();
    return true;
  }
  if (key == ZamKeyTab) return false;
  std::int32_t first = firstVisible_, last = lastVisibleItem(getTransformer());
  std::int32_t page = last - first;
  std::int32_t target = -1, newFirst = first;
  if (key == ZamKeyUpArrow || key == ZamKeyDownArrow) {
    if (n == 0) return true;
    // With nothing selected either arrow picks item 0.
    target = current < 0 ? 0 : std::clamp(current + (key == ZamKeyUpArrow ? -1 : 1), 0, n - 1);
    if (target == current) return true;
    // Moves made by the auto-scroll are told once, at the release.
    bool scrolling = timerFiring();
    if (scrolling) exclusiveChanged = true;
    moveExclusive(current, target, !scrolling);
    if (target > lastVisibleItem(getTransformer())) setFirstVisibleItem(std::uint16_t(firstVisible_ + 1), true);
    if (target < firstVisible_) setFirstVisibleItem(std::uint16_t(firstVisible_ - 1), true);
    return true;
  }
  if (key == ZamKeyPageUp || key == ZamKeyPageDown) {
    bool up = key == ZamKeyPageUp;
    // Paging stops once the view is at the end, even when the selection could still move within
    // it.
    if (n == 0 || (up && first == 0) || (!up && last >= n - 1)) return true;
    std::int32_t from = current < 0 ? first : current;
    target = std::clamp(from + (up ? -page : page), 0, n - 1);
    // The old and new views share one row. With rows 10 to 17 in view, 50 items and 12 selected,
    // page is 7: page down selects 19 and shows from 17, page up selects 5 and shows from 3. The
    // upper bound, 42, keeps the last view full.
    newFirst = std::clamp(up ? first - page : last, 0, std::max(n - page - 1, 0));
  } else if (key == ZamKeyHome || key == ZamKeyEnd) {
    if (n == 0) return true;
    bool home = key == ZamKeyHome;
    target = home ? 0 : n - 1;
    std::int32_t rows = last - first + 1;
    // End fills the view with the last rows: 30 items in 8 rows start at 22. A list that fits
    // keeps its first row.
    newFirst = home ? 0 : (n > rows ? n - rows : first);
  } else {
    if (key >= 0x100 || !std::isprint(key) || (event.modifiers & kAltModifiers)) return false;
    if (n == 0) return true;
    // The search starts after the selected item, so the same key again goes to the next match.
    target = searchLabel(key, current + 1);
    if (target < 0 || target == current) return true;
    ensureVisible(std::uint16_t(target), true);
    moveExclusive(current, target, true);
    return true;
  }
  if (target != current) moveExclusive(current, target, true);
  if (newFirst != first) setFirstVisibleItem(std::uint16_t(newFirst), true);
  return true;
}

bool ZamStringList::exclusivePress(ZamEvent& event) {
  if (event.detail != ZamLeftButton) return false;
  exclusiveChanged = true;
  std::int32_t p = pointToIndex(ZamPoint{event.x, event.y}, getTransformer());
  if (p < firstVisible_ || p >= count()) {
    // A press beside the items changes nothing and tells nobody.
    pressedItem = -1;
    exclusiveChanged = false;
    return true;
  }
  pressedItem = p;
  auto item = std::uint16_t(p);
  if (isSelected(item)) {
    // In browse mode nothing changes, so the flag set above is taken back and the release runs no
    // callback.
    if (selectionMode_ == ZamStringListSingle)
      notifyDeselect(item);
    else
      exclusiveChanged = false;
    return true;
  }
  std::uint16_t current = getFirstSelectedItem();
  // No callback yet: the flag set at the top leaves it to the release.
  moveExclusive(current == kNoItem ? -1 : current, p, false);
  return true;
}

bool ZamStringList::exclusiveDrag(ZamEvent& event) {
  if (!(event.modifiers & ZamLeftButtonMask) && event.detail != ZamLeftButton) return false;
  ZamRect box = listBox(getTransformer());
  std::uint32_t directions = ZamStringListAutoScroll::directionsOf(box, event.x, event.y, ZamGetRightToLeft());
  // Outside the box the ticks move the selection, so the pointer's row is not used.
  if (directions != 0) {
    ZamStringListAutoScroll::start(this, directions, 1);
    return true;
  }
  stopAutoScroll();
  std::int32_t p = pointToIndex(ZamPoint{event.x, event.y}, getTransformer());
  std::uint16_t selected = getFirstSelectedItem();
  std::int32_t current = selected == kNoItem ? -1 : selected;
  if (p != current) {
    exclusiveChanged = true;
    if (p >= firstVisible_ && p < count()) {
      if (!isSelected(std::uint16_t(p)))
        moveExclusive(current, p, false);
      else if (selectionMode_ == ZamStringListSingle)
        notifyDeselect(std::uint16_t(p));
    }
  }
  // A point above the first item can give a negative p, so it is raised to 0 before the unsigned
  // cast.
  if (p < count()) ensureVisible(std::uint16_t(std::max(p, 0)), true);
  return true;
}

// Works on the pressed item, not the pointer. Clearing exclusiveChanged keeps the next release
// from running the selection callback. In single mode a press may have cleared the item, so it is
// selected again before the activation.
bool ZamStringList::exclusiveDoubleClick(ZamEvent& event) {
  if (event.detail != ZamLeftButton) return false;
  exclusiveChanged = false;
  if (pressedItem < firstVisible_ || pressedItem >= count()) return true;
  if (selectionMode_ == ZamStringListSingle && getFirstSelectedItem() == kNoItem)
    notifySelect(std::uint16_t(pressedItem));
  notifyActivate();
  return true;
}
