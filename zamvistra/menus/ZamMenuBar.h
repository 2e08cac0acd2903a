// The row of menu titles at the top of a panel. Each title is an item of
// the bar and may carry a popup menu that drops down under it; the last
// title may stand against the far edge. The bar runs the whole keyboard and
// pointer dialogue of a menu bar: opening and closing the drop-downs,
// arrows between titles, Alt with mnemonics, F10, Escape, and the
// activation of the chosen item once every menu has closed.
#pragma once

#include "zamvistra/menus/ZamAbstractMenu.h"

#include <vector>

class ZamPopupMenu;
class ZamWindowsMenuBarLFHandler;
template <class Object>
class ZamPropertyTable;

class ZamMenuBar : public ZamAbstractMenu {
 public:
  // Flag set: the last title is not pushed to the far edge.
  static constexpr std::uint32_t kNotFlushRight = 0x1;

  // Reads both forms of panel files: the menu item form, and the older
  // labels followed by marked popup menu entries.
  ZamMenuBar(ZamInputFile& input, ZamPalette* palette);
  ZamMenuBar(const ZamMenuBar& other);
  ~ZamMenuBar() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamMenuBar(*this); }
  const char* getDefaultInteractor() const override { return "MenuBar"; }
  // F10, a title's mnemonic with Alt, or an item's accelerator.
  bool matchMnemonic(const ZamEvent& event) override;
  void drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) override {}
  bool handleEvent(ZamEvent& event) override;

  void itemBBox(std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) override;
  std::uint16_t whichItem(const ZamPoint& point, const ZamTransformer* transformer) override;
  void recomputeSize() override {}
  // Opens the title's drop-down under it.
  void attachSubMenu(std::uint16_t index) override;

  bool isFlushRight() const { return (getFlags() & kNotFlushRight) == 0; }
  void setFlushRight(bool flag) { setFlag(kNotFlushRight, !flag); }
  bool isSelectable(const ZamMenuItem* item) const { return item != nullptr && item->isSelectable(); }
  // Closes the title's drop-down.
  void unpostItemMenu(std::uint16_t index);
  std::uint16_t selectNext();
  std::uint16_t selectPrevious();
  // The drop-down open under the highlighted title, or none.
  ZamPopupMenu* openMenu();
  // The matching item of the drop-downs, in item order and depth first.
  ZamMenuItem* findAccelerator(const ZamEvent& event, ZamPopupMenu*& menu, std::uint16_t& index);

  // The keyboard focus of the bar's view.
  void takeFocus();
  void releaseFocus();
  // Highlights the title and opens its drop-down (a press, Alt with its mnemonic).
  bool selectItem(std::uint16_t index);
  // Moves the highlight, opening the new title's drop-down; with no title left
  // lit, the bar gives the keyboard back.
  void changeSelection(std::uint16_t index);
  // A release over the bar, or Alt with a mnemonic.
  void confirm();
  // The look handler of the display's current look, or none.
  ZamWindowsMenuBarLFHandler* handler() const;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The bar's own properties, one row each.
  static const ZamPropertyTable<ZamMenuBar>& propertyTable();
  void readOlderItems(ZamInputFile& input);
  bool keyReleased(ZamEvent& event);
  bool keyPressed(ZamEvent& event);
  bool arrowPressed(std::uint16_t key);
  bool acceleratorPressed(ZamEvent& event);
  // Highlights the title, opens its drop-down and highlights its first item.
  void openWithFirstItem(std::uint16_t index);
  // Moves the highlight; going to no title, gives the keyboard back unless it is
  // already leaving the bar.
  void moveSelection(std::uint16_t index, bool giveKeyboardBack);
  // Closes everything, then runs the item waiting for activation.
  void closeAll();
};
