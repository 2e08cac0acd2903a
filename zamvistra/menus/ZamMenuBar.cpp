/*
 * Builds a menu bar from a panel file, offers its property to scripts, and opens and closes the
 * drop-downs under its titles. Drawing and hit testing are passed to the look handler of the
 * display. The open drop-down is recorded as the bar's gadget menu: attachSubMenu sets it,
 * unpostItemMenu clears it and openMenu reads it. Keyboard focus is taken and given back through
 * the panel that contains the bar.
 */
#include "zamvistra/menus/ZamMenuBar.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamMenuCascade.h"
#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"

#include <istream>
#include <string>

namespace {

ZamGraphic* readMenuBar(ZamInputFile& input, ZamPalette* palette) { return new ZamMenuBar(input, palette); }

}  // namespace

ZamMenuBar::ZamMenuBar(ZamInputFile& input, ZamPalette* palette) : ZamAbstractMenu(input, palette, true) {
  ZamMenuModuleInit();
  // The older form is read only if the stream is still good and the base constructor has left
  // kItemsRead unset; otherwise the items would be read twice.
  if (input.stream() && (getFlags() & kItemsRead) == 0) readOlderItems(input);
  setFlag(kItemsRead, true);
}

// The older form is a count, that many quoted labels, then one mark per item, with a menu after
// each Y. With 3 items and the marks N Y N, one menu is read and goes to item 1.
void ZamMenuBar::readOlderItems(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::uint32_t count = 0;
  if (!input.readUInt(count)) return;
  // Checked before the labels are allocated, so a damaged count cannot ask for a huge vector.
  if (count > kMostItems) {
    ZamWarning("ZamMenuBar::ZamMenuBar: %s items are too many", std::to_string(count).c_str());
    return;
  }
  std::vector<const char*> pointers;
  // Given its full size before any c_str() is taken: growing it later could move the strings and
  // leave the pointers dangling.
  std::vector<std::string> labels(count);
  for (std::string& label : labels) {
    // Stopping here sets no labels at all, while running out of input in the loop below keeps the
    // labels and the menus attached so far.
    if (!input.readQuoted(label)) return;
    pointers.push_back(label.c_str());
  }
  setLabels(pointers.data(), std::uint16_t(count), true);
  for (std::uint16_t i = 0; i < count; ++i) {
    int mark = ZamMenuItem::nextAfterBlanks(in);
    if (mark == EOF) return;
    in.get();
    if (mark != 'Y') continue;
    ZamGraphic* read = input.readNext();
    // The cast gives null both when nothing was read and when the graphic is not a popup menu.
    // That item then stays without a menu and the loop goes on.
    auto* menu = dynamic_cast<ZamPopupMenu*>(read);
    if (menu == nullptr) {
      delete read;
      ZamWarning("ZamMenuBar::ZamMenuBar: Couldn't read the menu of item %s", std::to_string(i).c_str());
      continue;
    }
    getItem(i)->setSubMenu(menu, false);
    menu->recomputeSize();
  }
}

ZamMenuBar::ZamMenuBar(const ZamMenuBar& other) : ZamAbstractMenu(other) {}

ZamMenuBar::~ZamMenuBar() {
  // This runs before the base destructor, while the items can still be reached, so no drop-down
  // stays on screen after its bar.
  for (std::uint16_t i = 0; i < getItemsCount(); ++i)
    if (ZamPopupMenu* menu = getItem(i)->getSubMenu()) menu->unmap();
}

ZamClassInfo* ZamMenuBar::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamMenuBar", ZamAbstractMenu::classInfo(), addOwnAccessors, readMenuBar);
  return record;
}

ZamClassInfo* ZamMenuBar::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamMenuBar>& ZamMenuBar::propertyTable() {
  using M = ZamMenuBar;
  using V = ZamValue;
  // The flag behind this property is inverted: with kNotFlushRight unset, flushRight reads as
  // true.
  static const ZamPropertyTable<ZamMenuBar> table{
      {"flushRight", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.isFlushRight(); },
       [](M& m, V& v) { m.setFlushRight(v.toBoolean()); }},
  };
  return table;
}

void ZamMenuBar::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamMenuBar, ZamAbstractMenu)

ZamWindowsMenuBarLFHandler* ZamMenuBar::handler() const {
  // Null when the current look's handler is of another class. Then draw paints nothing, itemBBox
  // gives an empty rectangle and whichItem gives kNoItem.
  return dynamic_cast<ZamWindowsMenuBarLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

void ZamMenuBar::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsMenuBarLFHandler* look = handler()) look->draw(this, port, transformer, clip);
}

void ZamMenuBar::itemBBox(std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) {
  rect = ZamRect{0, 0, 0, 0};
  if (ZamWindowsMenuBarLFHandler* look = handler()) look->itemBBox(this, index, rect, transformer);
}

std::uint16_t ZamMenuBar::whichItem(const ZamPoint& point, const ZamTransformer* transformer) {
  ZamWindowsMenuBarLFHandler* look = handler();
  return look ? look->whichItem(this, point, transformer) : kNoItem;
}

std::uint16_t ZamMenuBar::selectNext() { return stepSelection(true); }
std::uint16_t ZamMenuBar::selectPrevious() { return stepSelection(false); }

ZamPopupMenu* ZamMenuBar::openMenu() { return ZamGetGadgetMenu(this); }

void ZamMenuBar::unpostItemMenu(std::uint16_t index) {
  // The record is cleared before the menu is unmapped, so openMenu no longer reports it while it
  // closes.
  ZamSetGadgetMenu(this, nullptr);
  ZamMenuItem* item = getItem(index);
  if (ZamPopupMenu* menu = item ? item->getSubMenu() : nullptr) menu->unmap();
}

ZamMenuItem* ZamMenuBar::findAccelerator(const ZamEvent& event, ZamPopupMenu*& menu, std::uint16_t& index) {
  for (std::uint16_t i = 0; i < getItemsCount(); ++i)
    if (ZamPopupMenu* sub = getItem(i)->getSubMenu())
      if (ZamMenuItem* found = sub->findAcceleratorItem(event, menu, index)) return found;
  return nullptr;
}

// Decides whether the bar claims the key; the action follows in keyPressed.
bool ZamMenuBar::matchMnemonic(const ZamEvent& event) {
  if (event.type != ZamKeyDown) return false;
  // keyPressed starts navigation on detail 0, whereas an unchanged F10 there clears the selection.
  // An event that already carries 0 is claimed as well.
  if (event.detail == ZamKeyF10 || event.detail == 0) {
    // The bar takes F10 as the key that starts keyboard navigation; the
    // container hands it the same event record next.
    const_cast<ZamEvent&>(event).detail = 0;
    return true;
  }
  if ((event.modifiers & ZamAltMask) && event.detail < 256 && findMnemonic(event.detail) != kNoItem) return true;
  ZamPopupMenu* menu = nullptr;
  std::uint16_t index = 0;
  return findAccelerator(event, menu, index) != nullptr;
}

void ZamMenuBar::attachSubMenu(std::uint16_t index) {
  ZamMenuCascade::get().flushUnmap();
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* menu = item ? item->getSubMenu() : nullptr;
  // A title without a drop-down still takes the keyboard, so the arrow keys can move on from it.
  if (menu == nullptr) {
    takeFocus();
    return;
  }
  ZamRect cell;
  itemBBox(index, cell, getTransformer());
  // The cell is relative to the view; adding the view's global origin gives the screen position
  // that the height test and show work with.
  if (ZamGraphicHolder* holder = getHolder()) {
    ZamRect view{0, 0, 0, 0};
    holder->getGlobalBBox(view);
    cell.x += view.x;
    cell.y += view.y;
  }
  ZamSetGadgetMenu(this, menu);
  // The qualified call reaches the base version; an unqualified one would call this method again
  // without end.
  ZamAbstractMenu::attachSubMenu(index);
  // The size must be current before boundingBox, since the placement below depends on the box's
  // width and height.
  menu->recomputeSize();
  ZamRect box;
  menu->boundingBox(box, nullptr);
  // Right to left, the right edges line up: a title ending at 300 with a menu 120 wide gives x =
  // 180.
  std::int32_t x = ZamMenuItem::isRightToLeft() ? std::int32_t(cell.right()) - std::int32_t(box.width) : cell.x;
  std::int32_t y = std::int32_t(cell.bottom());
  // A menu that would pass the bottom of the screen opens above the title. On a screen 768 high, a
  // title from 700 to 720 with a menu 100 high would reach 820, so y becomes 600. The sum is made
  // in 64 bits so that it cannot overflow.
  if (y + std::int64_t(box.height) > getDisplay()->getScreenHeight()) y = cell.y - std::int32_t(box.height);
  menu->show(ZamPoint{x, y}, true, getView());
}

void ZamMenuBar::takeFocus() {
  ZamView* view = getView();
  if (view == nullptr) return;
  ZamRect rect = getRect();
  ZamEvent event;
  event.type = ZamFocusIn;
  // The made-up focus event points at the middle of the bar: x 10 and width 101 give 60.
  event.x = rect.x + std::int32_t(rect.width / 2);
  event.y = rect.y + std::int32_t(rect.height / 2);
  view->setFocus(event);
  // The keys of the panel then come to the bar.
  if (auto* panel = dynamic_cast<ZamGadgetContainer*>(getContainer())) panel->setFocus(this, true);
}

void ZamMenuBar::releaseFocus() {
  // The panel's keyboard focus goes back to the object that had it before
  // the bar took it.
  auto* panel = dynamic_cast<ZamGadgetContainer*>(getContainer());
  // Focus is handed back only while the bar holds it. closeAll comes here twice, through
  // changeSelection and directly, and the test keeps a later call from taking focus away from
  // another object.
  if (panel != nullptr && panel->getFocus() == this) panel->setFocus(panel->getRestoreFocus(), true);
}
