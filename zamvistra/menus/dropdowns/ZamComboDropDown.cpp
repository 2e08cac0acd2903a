/*
 * Links a popup list to the combo box that owns it. Events go through the general popup handling
 * first; a chosen item comes back through activateItem(), which hands its label to the box. Once
 * the list is down, the box's record of an open menu is cleared and its arrow stops looking
 * pressed.
 */
#include "zamvistra/menus/internal/ZamComboDropDown.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

ZamComboDropDown::ZamComboDropDown(ZamComboBox* owner, const char* const* labels, std::uint16_t count)
    : ZamDropDownMenu(owner, owner->getDisplay(), count, labels, owner->getThickness(), owner->getPalette()) {
  // Called in this constructor because a call made from a base constructor would not reach this
  // class's leastWidth().
  recomputeSize();
}

ZamComboBox* ZamComboDropDown::combo() const { return static_cast<ZamComboBox*>(getOwner()); }

std::uint32_t ZamComboDropDown::leastWidth() const {
  ZamWindowsComboBoxLFHandler* look = combo()->handler();
  std::uint32_t offset = look ? look->dropDownOffset(combo()) : 0;
  std::uint32_t width = combo()->getRect().width;
  // A box 120 wide with offset 20 needs a list of at least 100. An offset as large as the box
  // gives 0 instead of wrapping round.
  return width > offset ? width - offset : 0;
}

bool ZamComboDropDown::overArrow(const ZamPoint& point) const { return rectHolds(combo()->arrowBox(), point); }

void ZamComboDropDown::setArrowPressed(bool pressed) { combo()->setPressed(pressed); }

bool ZamComboDropDown::handleEvent(ZamEvent& event) {
  if (isOpeningRelease(event)) {
    setArrowPressed(false);
    return true;
  }
  bool wasShown = isMapped();
  bool used = ZamPopupMenu::handleEvent(event);
  trackPointer(event);
  if (wasShown && !isMapped() && !activated_) setArrowPressed(false);
  if (!isMapped()) {
    if (ZamGetGadgetMenu(combo()) == this) ZamSetGadgetMenu(combo(), nullptr);
    afterClosing();
  }
  activated_ = false;
  return used;
}

void ZamComboDropDown::activateItem(std::int32_t index) {
  ZamComboBox* owner = combo();
  ZamSetGadgetMenu(owner, nullptr);
  ZamMenuItem* item = index < 0 ? nullptr : getItem(std::uint16_t(index));
  if (item != nullptr && item->getKind() == ZamMenuItem::kLabel)
    owner->choose(item->getLabel());
  else
    owner->reDraw();
  activated_ = true;
}
