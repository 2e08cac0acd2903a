/*
 * Gives popup lists the behaviour shared by gadgets that drop one down: a least width and an arrow
 * that follows the pointer until it first enters the list. Subclasses supply the width and the
 * arrow.
 */
#include "zamvistra/menus/internal/ZamDropDownMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"

ZamDropDownMenu::ZamDropDownMenu(ZamGadget* owner, ZamDisplay* display, std::uint16_t count, const char* const* labels,
                                 std::uint16_t thickness, ZamPalette* palette)
    : ZamPopupMenu(display, count, labels, thickness, palette), owner_(owner) {}

void ZamDropDownMenu::recomputeSize() {
  ZamPopupMenu::recomputeSize();
  if (owner_ == nullptr) return;
  std::uint32_t least = leastWidth();
  const ZamRect& rect = getRect();
  if (rect.width < least) resize(least, rect.height);
}

void ZamDropDownMenu::trackPointer(const ZamEvent& event) {
  // Once entered_ is set, drags leave the arrow alone until afterClosing() clears it.
  if (entered_ || event.type != ZamButtonDragged || !isMapped()) return;
  ZamRect box;
  boundingBox(box, getTransformer());
  if (rectHolds(box, ZamPoint{event.x, event.y})) {
    entered_ = true;
    setArrowPressed(false);
    return;
  }
  ZamPoint from = screenOrigin(this), to = screenOrigin(owner_);
  setArrowPressed(overArrow(ZamPoint{event.x + from.x - to.x, event.y + from.y - to.y}));
}

void ZamDropDownMenu::afterClosing() {
  entered_ = false;
  setArrowPressed(false);
}

bool ZamDropDownMenu::isOpeningRelease(const ZamEvent& event) const {
  // The unsigned difference stays right when the clock wraps: opened at 0xFFFFFFF0 and released at
  // 0x10 gives 32.
  return event.type == ZamButtonUp && std::uint32_t(event.time - openedAt_) < ZamGetDoubleClickTime();
}
