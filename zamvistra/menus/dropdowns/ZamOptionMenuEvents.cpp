// The option menu's dialogue: keys act when released, a press opens the
// list.
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/internal/ZamOptionDropDown.h"
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

bool ZamOptionMenu::handleEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamKeyUp:
      if (event.detail == ' ') {
        open(event);
        return true;
      }
      if (event.detail == ZamKeyDownArrow || event.detail == ZamKeyUpArrow) {
        step(event.detail == ZamKeyDownArrow);
        return true;
      }
      return false;
    case ZamButtonDown:
      open(event);
      return true;
    case ZamButtonUp:
    case ZamButtonDragged:
      return true;
    case ZamFocusIn:
    case ZamFocusOut:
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
  if (dropDown_->isMapped()) return;
  ZamWindowsOptionMenuLFHandler* look = handler();
  ZamPoint at = look ? look->dropDownPosition(this) : ZamPoint{0, 0};
  std::uint16_t selection = selected_;
  setPressed(true);
  dropDown_->show(at, true, getView());
  if (selection != kNoItem) dropDown_->select(selection);
  dropDown_->setOpeningTime(event.time);
  ZamSetGadgetMenu(this, dropDown_);
}
