/*
 * Links a popup list to its option menu. A release soon after opening is consumed; other events go
 * through the popup handling, then the arrow's look is brought up to date. A chosen item returns
 * through activateItem(), which selects it in the owner.
 */
#include "zamvistra/menus/internal/ZamOptionDropDown.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

ZamOptionDropDown::ZamOptionDropDown(ZamOptionMenu* owner, std::uint16_t count, const char* const* labels)
    : ZamDropDownMenu(owner, owner->getDisplay(), count, labels, owner->getThickness(), owner->getPalette()) {
  recomputeSize();
}

ZamOptionMenu* ZamOptionDropDown::option() const { return static_cast<ZamOptionMenu*>(getOwner()); }

std::uint32_t ZamOptionDropDown::leastWidth() const { return option()->getRect().width; }

bool ZamOptionDropDown::overArrow(const ZamPoint& point) const {
  ZamWindowsOptionMenuLFHandler* look = option()->handler();
  return look != nullptr && look->overButton(option(), point);
}

void ZamOptionDropDown::setArrowPressed(bool pressed) { option()->setPressed(pressed); }

bool ZamOptionDropDown::handleEvent(ZamEvent& event) {
  if (isOpeningRelease(event)) {
    // The release of the opening click: the list stays open.
    setArrowPressed(false);
    return true;
  }
  bool used = ZamPopupMenu::handleEvent(event);
  ZamWindowsOptionMenuLFHandler* look = option()->handler();
  // A look that does not track drags leaves the arrow as it is while the button is held. With no
  // look at all the tracking still runs.
  if (look == nullptr || look->tracksDrag()) trackPointer(event);
  if (!isMapped()) afterClosing();
  return used;
}

void ZamOptionDropDown::activateItem(std::int32_t index) {
  ZamOptionMenu* owner = option();
  ZamSetGadgetMenu(owner, nullptr);
  if (index < 0 || getItem(std::uint16_t(index)) == nullptr) {
    owner->reDraw();
    return;
  }
  // The index is set before activation, so whatever activate() runs finds the new selection.
  owner->setSelected(std::uint16_t(index), true);
  ZamGadget::activate(owner);
}
