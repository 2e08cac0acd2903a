// The string list's keys and pointer in its non-exclusive modes: several
// items may be selected, by toggling (multiple), by sweeping (multiple
// browse) or by ranges from an anchor (extended).
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"
#include "zamvistra/gadgets/internal/ZamStringListInteractor.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint16_t kMoreModifiers = ZamAltLikeMask | ZamAltMask;

// The button of a drag or press: 1 left, 2 the middle (or the right one
// standing in for it).
std::uint16_t buttonOf(const ZamEvent& event) {
  std::uint16_t button = event.detail;
  // A drag is read from the held-button masks, not from detail, and left wins when several buttons
  // are down.
  if (event.type == ZamButtonDragged || button == 0) {
    if (event.modifiers & ZamLeftButtonMask) return ZamLeftButton;
    if ((event.modifiers & ZamMiddleButtonMask) ||
        (ZamRightButtonHasOwnCode() && (event.modifiers & ZamRightButtonMask)))
      return ZamMiddleButton;
    return 0;
  }
  return button == ZamRightButtonOwnCode && ZamRightButtonHasOwnCode() ? ZamMiddleButton : button;
}

int upper(int c) { return std::toupper(static_cast<unsigned char>(c)); }

}  // namespace

// An interactor found for the list gets the notice in place of the list; its own select hands it
// back to itemSelected.
void ZamStringList::notifySelect(std::uint16_t index) {
  if (ZamStringListInteractor* interactor = ZamStringListInteractor::of(this))
    interactor->select(this, index);
  else
    itemSelected(index);
}

void ZamStringList::notifyDeselect(std::uint16_t index) {
  if (ZamStringListInteractor* interactor = ZamStringListInteractor::of(this))
    interactor->deselect(this, index);
  else
    itemDeselected(index);
}

void ZamStringList::notifyActivate() {
  if (ZamStringListInteractor* interactor = ZamStringListInteractor::of(this))
    interactor->activate(this);
  else
    itemActivated();
}

void ZamStringList::itemActivated() { callCallbacks(ZamGraphicSymbols::get().genericCallback); }

void ZamStringList::selectionChanged() { callCallbacks(ZamGraphicSymbols::get().secondaryCallback); }

void ZamStringList::stopAutoScroll() { ZamStringListAutoScroll::stop(); }

// The old mark is drawn off before focusItem_ changes, because drawFocusItem works on the item
// focusItem_ names at that moment. An index out of range or already focused does nothing.
void ZamStringList::focusItem(std::uint16_t index, bool redraw) {
  if (index >= count() || index == focusItem_) return;
  if (redraw) drawFocusItem(false);
  focusItem_ = std::int16_t(index);
  if (redraw) drawFocusItem(true);
}

void ZamStringList::markItem(std::uint16_t index) { focusItem(index, true); }

// Clears the marks extendDrag leaves, even when the index is out of range and the anchor stays, so
// the next sweep starts with nothing to restore.
void ZamStringList::setAnchor(std::uint16_t index) {
  if (index < count()) anchor_ = index;
  for (std::uint32_t& f : flags_) f &= ~kMarked;
}

void ZamStringList::deselectOthers(std::int32_t keep) {
  for (std::size_t i = 0; i < flags_.size(); ++i) {
    if (std::int32_t(i) == keep || !(flags_[i] & kSelected)) continue;
    notifyDeselect(std::uint16_t(i));
    selectionChanged();
  }
}

void ZamStringList::toggleItem(std::uint16_t index) {
  if (isSelected(index)) {
    notifyDeselect(index);
    selectionChanged();
  } else if (!selectionLimitReached()) {
    notifySelect(index);
    selectionChanged();
  }
}

// Makes the selection the range between anchor and index. Items outside go first, so that their
// places count as free under the limit. With limit 3, anchor 2, index 5 and item 9 selected, 9 is
// dropped, then 2, 3 and 4 are selected and 5 is left out.
void ZamStringList::extendSelection(std::uint16_t index) {
  if (index >= count()) return;
  std::uint16_t low = std::min(anchor_, index), high = std::max(anchor_, index);
  for (std::size_t i = 0; i < flags_.size(); ++i) {
    if ((i >= low && i <= high) || !(flags_[i] & kSelected)) continue;
    notifyDeselect(std::uint16_t(i));
    selectionChanged();
  }
  for (std::uint32_t i = low; i <= high && !selectionLimitReached(); ++i) {
    if (flags_[i] & kSelected) continue;
    notifySelect(std::uint16_t(i));
    selectionChanged();
  }
  markItem(index);
}

// Sweeps from the anchor, giving the items the anchor's own state, and undoes the part the pointer
// has left. kMarked is set on items the sweep changed. With anchor 3 selected and 5 selected
// before, a drag to 7 marks 4, 6 and 7; going back to 4 deselects 6 and 7 but leaves 5.
void ZamStringList::extendDrag(std::uint16_t index) {
  if (labels_.empty()) return;
  std::uint16_t last = count() - 1;
  index = std::min(index, last);
  anchor_ = std::min(anchor_, last);
  if (lastChanged_ == kNoItem) lastChanged_ = index;
  std::uint16_t previous = std::min(lastChanged_, last);
  bool target = isSelected(anchor_);
  auto within = [this](std::uint32_t i, std::uint16_t end) {
    return i >= std::min(anchor_, end) && i <= std::max(anchor_, end);
  };
  auto change = [this](std::uint16_t i, bool selected) {
    if (selected)
      notifySelect(i);
    else
      notifyDeselect(i);
    selectionChanged();
  };
  for (std::uint32_t i = std::min(anchor_, previous); i <= std::max(anchor_, previous); ++i) {
    if (within(i, index) || !(flags_[i] & kMarked)) continue;
    flags_[i] &= ~kMarked;
    if (isSelected(std::uint16_t(i)) != !target) change(std::uint16_t(i), !target);
  }
  for (std::uint32_t i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) {
    if (isSelected(std::uint16_t(i)) == target) continue;
    if (target && selectionLimitReached()) break;
    change(std::uint16_t(i), target);
    flags_[i] |= kMarked;
  }
  lastChanged_ = index;
  markItem(index);
}

// Looks at each item once, starting at from and wrapping round: with 5 items and from 5 the order
// is 0 to 4. Callers pass the current item plus one, so the current item comes last and a repeated
// key steps through the matches.
std::int32_t ZamStringList::searchLabel(std::uint16_t key, std::int32_t from) const {
  std::int32_t n = count();
  for (std::int32_t step = 0; step < n; ++step) {
    std::int32_t i = ((from < 0 ? 0 : from) + step) % n;
    const char* shown = shownLabel(std::uint16_t(i));
    if (shown != nullptr && *shown != '\0' && upper(*shown) == upper(key)) return i;
  }
  return -1;
}

bool ZamStringList::handleEvent(ZamEvent& event) {
  if (event.type == ZamWheelTurned) return turnWheel(event);
  if (exclusive_) return handleExclusiveEvent(event);
  switch (event.type) {
    case ZamKeyDown:
      return keyDown(event);
    case ZamButtonDown:
      return press(event);
    case ZamButtonUp:
      stopAutoScroll();
      return true;
    case ZamButtonDragged:
      return drag(event);
    case ZamFocusIn:
    case ZamFocusOut:
      return focusChange(event.type == ZamFocusIn);
    case ZamDoubleClick:
      return doubleClick(event);
    default:
      return false;
  }
}

bool ZamStringList::turnWheel(const ZamEvent& event) {
  // The last allowed first row leaves the view full: 20 items in 8 rows give 12, so three rows
  // down from 10 stops at 12. Signed 64-bit values keep a turn up from row 0 from wrapping.
  const std::int64_t last = std::max<std::int64_t>(0, std::int64_t(count()) - visibleRows(getTransformer()));
  const std::int64_t first = std::clamp<std::int64_t>(std::int64_t(firstVisible_) + ZamWheelRows(event), 0, last);
  if (first != firstVisible_) setFirstVisibleItem(std::uint16_t(first), true);
  return true;
}

bool ZamStringList::focusChange(bool in) {
  if (in && (labels_.empty() || focusItem_ < 0)) focusItem_ = std::int16_t(firstVisible_);
  // The flag is set before the drawing, since drawFocusItem(true) returns at once without it.
  setFocusFlag(in);
  drawFocusItem(in);
  return true;
}

// Moves the extended selection to target: with shift it stretches from the unmoved anchor, without
// shift the target replaces the selection and becomes the new anchor. A target off the list is
// swallowed.
bool ZamStringList::extendedKey(ZamEvent& event, std::int32_t target, bool shift) {
  if (target < 0 || target >= count()) return true;
  auto item = std::uint16_t(target);
  if (shift) {
    extendSelection(item);
  } else {
    deselectOthers(target);
    if (!isSelected(item) && !selectionLimitReached()) {
      notifySelect(item);
      selectionChanged();
    }
    setAnchor(item);
  }
  ensureVisible(item, true);
  (void)event;
  return true;
}

bool ZamStringList::keyDown(ZamEvent& event) {
  std::uint16_t key = event.detail;
  std::int32_t focus = focusItem_, n = count();
  bool shift = (event.modifiers & ZamShiftMask) != 0;
  bool extended = selectionMode_ == ZamStringListExtended;
  std::int32_t page = std::int32_t(lastVisibleItem(getTransformer())) - firstVisible_;
  std::int32_t target = -1;
  switch (key) {
    case ZamKeyReturn:
      notifyActivate();
      return true;
    case ZamKeyTab:
      return false;
    case ZamKeyUpArrow:
    case ZamKeyDownArrow: {
      bool up = key == ZamKeyUpArrow;
      bool moves = up ? focus > 0 : focus < n - 1;
      // In extended mode an arrow changes the selection; in the other modes handled here it moves
      // only the focus.
      if (extended) return moves ? extendedKey(event, focus + (up ? -1 : 1), shift) : true;
      std::int32_t moved = moves ? focus + (up ? -1 : 1) : focus;
      if (moved >= 0) focusItem(std::uint16_t(moved), true);
      if (up && moved >= 0 && firstVisible_ > moved) setFirstVisibleItem(std::uint16_t(firstVisible_ - 1), true);
      if (!up && moved > lastVisibleItem(getTransformer())) setFirstVisibleItem(std::uint16_t(firstVisible_ + 1), true);
      return true;
    }
    case ZamKeyPageUp:
    case ZamKeyPageDown:
      target = focus + (key == ZamKeyPageUp ? -page : page);
      break;
    case ZamKeyHome:
      target = 0;
      break;
    case ZamKeyEnd:
      target = n - 1;
      break;
    case ' ':
      // Space toggles the focused item but still reports the key as not handled.
      if (n > 0 && focus >= 0 && focus < n) toggleItem(std::uint16_t(focus));
      return false;
    default: {
      // The range test comes first because isprint is defined only for unsigned char values and
      // EOF.
      if (key >= 0x100 || !std::isprint(key) || (event.modifiers & kMoreModifiers)) return false;
      if (n == 0) return true;
      target = searchLabel(key, focus + 1);
      if (target < 0 || (!extended && target == focus)) return true;
      // A character equal to its upper case acts like shift: 'B' extends to the match, 'b' moves
      // to it.
      if (extended) return extendedKey(event, target, key == upper(key));
      ensureVisible(std::uint16_t(target), true);
      focusItem(std::uint16_t(target), true);
      return true;
    }
  }
  // An empty list leaves here, as clamp needs its upper bound, n - 1, not to be below 0.
  if (n == 0) return true;
  target = std::clamp(target, 0, n - 1);
  if (extended) return extendedKey(event, target, shift);
  focusItem(std::uint16_t(target), true);
  ensureVisible(std::uint16_t(target), true);
  return true;
}

bool ZamStringList::press(ZamEvent& event) {
  std::int32_t p = pointToIndex(ZamPoint{event.x, event.y}, getTransformer());
  std::uint16_t button = buttonOf(event);
  // The middle button only sets the anchor; a middle drag then deselects from it.
  if (selectionMode_ == ZamStringListMultiple && button == ZamMiddleButton) {
    if (p >= 0) setAnchor(std::uint16_t(p));
    return true;
  }
  if (button != ZamLeftButton) return false;
  if (p < 0 || p >= count() || p < firstVisible_) return true;
  auto item = std::uint16_t(p);
  bool control = (event.modifiers & ZamControlMask) != 0, shift = (event.modifiers & ZamShiftMask) != 0;
  if (selectionMode_ != ZamStringListExtended || (control && !shift)) {
    toggleItem(item);
    setAnchor(item);
  } else if (shift) {
    // The anchor keeps its place; the call is made to clear the marks.
    setAnchor(anchor_);
    extendSelection(item);
  } else {
    deselectOthers(p);
    if (!isSelected(item)) {
      notifySelect(item);
      selectionChanged();
    } else {
      // No notice is sent for an item already selected, so the focus is moved here.
      markItem(item);
    }
    setAnchor(item);
  }
  return true;
}

void ZamStringList::autoScrollOutside(const ZamEvent& event, bool mirrored) {
  ZamRect box = listBox(getTransformer());
  std::uint32_t directions = ZamStringListAutoScroll::directionsOf(box, event.x, event.y, mirrored);
  ZamStringListAutoScroll* timer = ZamStringListAutoScroll::current();
  // Calling start again for the same list just refreshes the directions, so this can run on each
  // drag event. Back inside, the timer stops, unless a tick is under way.
  if (directions != 0)
    ZamStringListAutoScroll::start(this, directions, buttonOf(event));
  else if (timer != nullptr && !timer->isFiring())
    stopAutoScroll();
}

bool ZamStringList::drag(ZamEvent& event) {
  autoScrollOutside(event, false);
  std::int32_t p = pointToIndex(ZamPoint{event.x, event.y}, getTransformer());
  if (p < firstVisible_ || p >= count()) return true;
  auto item = std::uint16_t(p);
  std::uint16_t button = buttonOf(event);
  if (selectionMode_ == ZamStringListMultiple) {
    // In multiple mode left selects and middle deselects from anchor to pointer. Nothing is
    // restored when the pointer turns back: after a left drag from 4 to 8 and back to 6, items 7
    // and 8 stay selected. The selection callback runs once for each drag event, not for each
    // item.
    std::uint16_t low = std::min(anchor_, item), high = std::max(anchor_, item);
    bool adding = button == ZamLeftButton;
    if (button == ZamLeftButton || button == ZamMiddleButton) {
      for (std::uint32_t i = low; i <= high && i < count(); ++i) {
        if (adding && selectionLimitReached()) break;
        if (isSelected(std::uint16_t(i)) == adding) continue;
        if (adding)
          notifySelect(std::uint16_t(i));
        else
          notifyDeselect(std::uint16_t(i));
      }
      selectionChanged();
    }
    ensureVisible(item, true);
  } else if (selectionMode_ == ZamStringListMultipleBrowse) {
    focusItem(item, true);
  } else if (selectionMode_ == ZamStringListExtended && button == ZamLeftButton) {
    extendDrag(item);
  }
  return true;
}

bool ZamStringList::doubleClick(ZamEvent& event) {
  std::int32_t p = pointToIndex(ZamPoint{event.x, event.y}, getTransformer());
  if (p < firstVisible_ || p >= count()) return true;
  // A press toggles in this mode and may have cleared the item, so it is selected again before the
  // activation.
  if (selectionMode_ == ZamStringListMultiple && !selectionLimitReached()) notifySelect(std::uint16_t(p));
  notifyActivate();
  return true;
}
