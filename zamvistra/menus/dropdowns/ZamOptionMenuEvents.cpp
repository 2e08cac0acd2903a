// The option menu's dialogue: keys act when released (pressed in the gadget),
// a press opens the list.
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/internal/ZamOptionDropDown.h"
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

namespace {

// The bit of a key that acts on its release; 0 for the others.
std::uint8_t keyBit(std::uint16_t key) {
  // Separate bits let several keys be held at once: Space and Down together give 3, and releasing
  // Space leaves 2.
  return key == ' ' ? 1 : key == ZamKeyDownArrow ? 2 : key == ZamKeyUpArrow ? 4 : 0;
}

}  // namespace

bool ZamOptionMenu::handleEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamKeyDown:
      pressedKeys_ = std::uint8_t(pressedKeys_ | keyBit(event.detail));
      return false;
    case ZamKeyUp: {
      const std::uint8_t bit = keyBit(event.detail);
      // A release acts only if its press came here too. Keys without a bit give 0 and so never
      // count as pressed.
      const bool pressedHere = (pressedKeys_ & bit) != 0;
      pressedKeys_ = std::uint8_t(pressedKeys_ & ~bit);
      if (event.detail == ' ') {
        if (pressedHere) open(event);
        return true;
      }
      if (event.detail == ZamKeyDownArrow || event.detail == ZamKeyUpArrow) {
        if (pressedHere) step(event.detail == ZamKeyDownArrow);
        return true;
      }
      return false;
    }
    case ZamButtonDown:
      open(event);
      return true;
    case ZamButtonUp:
    case ZamButtonDragged:
      return true;
    case ZamFocusIn:
    case ZamFocusOut:
      // Keys held across a focus change are forgotten, so their later release does not open the
      // list or step.
      pressedKeys_ = 0;
      setFocusFlag(event.type == ZamFocusIn);
      reDraw();
      return true;
    default:
      return false;
  }
}

void ZamOptionMenu::step(bool forward) {
  std::uint16_t count = getCount();
  if (count == 0) return;
  std::uint16_t at = selected_;
  if (forward)
    at = at == kNoItem || at + 1 >= count ? 0 : std::uint16_t(at + 1);
  else
    at = at == kNoItem || at == 0 || at >= count ? std::uint16_t(count - 1) : std::uint16_t(at - 1);
  dropDown_->setSelectedItemIndex(at);
  if (dropDown_->getItem(at)->getKind() == ZamMenuItem::kLabel) setSelected(at, true);
  ZamGadget::activate(this);
}

void ZamOptionMenu::open(const ZamEvent& event) {
  // A second call while the list is up changes nothing, not even the opening time.
  if (dropDown_->isMapped()) return;
  ZamWindowsOptionMenuLFHandler* look = handler();
  ZamPoint at = look ? look->dropDownPosition(this) : ZamPoint{0, 0};
  std::uint16_t selection = selected_;
  setPressed(true);
  dropDown_->show(at, true, getView());
  if (selection != kNoItem) dropDown_->select(selection);
  // ZamOptionDropDown compares the next button release with this time: one that comes within the
  // double-click time belongs to the opening click and leaves the list open.
  dropDown_->setOpeningTime(event.time);
  ZamSetGadgetMenu(this, dropDown_);
}
