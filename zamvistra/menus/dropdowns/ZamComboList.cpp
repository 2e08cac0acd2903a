/*
 * Sets up the single-selection list of a scrolled combo box and passes the activated label on to
 * the box.
 */
#include "zamvistra/menus/dropdowns/ZamComboList.h"

#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"

ZamComboList::ZamComboList(ZamScrolledComboBox* combo, const ZamRect& rect, const char* const* labels,
                           std::uint16_t count)
    : ZamScrolledStringList(combo->getDisplay(), rect, labels, count, combo->getThickness(), combo->getPalette()),
      combo_(combo) {
  setAsNeeded(true, false);
  removeScrollBar(ZamScrollBar::kHorizontal);
  setExclusive(true);
  setSelectionMode(ZamStringListBrowse);
}

void ZamComboList::itemSelected(std::uint16_t index) {
  ZamScrolledStringList::itemSelected(index);
  // ZamComboListWindow reads this flag when a button is released outside the list: the list then
  // closes only if something was picked.
  picked_ = true;
}

void ZamComboList::itemActivated() {
  std::uint16_t index = getFirstSelectedItem();
  if (combo_->isListShown() && index != kNoItem) combo_->listChose(index);
}
