/*
 * Builds, loads, saves, measures and draws popup menus, and finds items by accelerator. Measuring,
 * drawing and hit testing are left to the item renderer of the display's current look, fetched
 * anew on each call; without one, drawing is skipped and sizes and rectangles come back zero.
 * Menus built from labels or copied are measured at once, those read from a file are not. The
 * callback is written in the form that readCallback() takes in again.
 */
#include "zamvistra/menus/ZamPopupMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/internal/ZamMenuCascade.h"
#include "zamvistra/menus/internal/ZamPopupMenuWindow.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

#include <istream>
#include <ostream>

namespace {

ZamGraphic* readPopupMenu(ZamInputFile& input, ZamPalette* palette) { return new ZamPopupMenu(input, palette); }

// Callback names of a panel are far shorter.
constexpr std::size_t kLongestMenuName = 511;

}  // namespace

ZamSymbol* ZamOpenMenuSymbol() {
  static ZamSymbol* symbol = ZamGetSymbol("__zamOpenMenu", 1);
  return symbol;
}

ZamPopupMenu::ZamPopupMenu(ZamDisplay* display, std::uint16_t count, const char* const* labels, std::uint16_t thickness,
                           ZamPalette* palette)
    : ZamAbstractMenu(display, count, labels, thickness, palette) {
  recomputeSize();
}

ZamPopupMenu::ZamPopupMenu(ZamInputFile& input, ZamPalette* palette) : ZamAbstractMenu(input, palette, false) {
  if (input.stream() && hasCallbackFlag()) readCallback(input);
}

// Reads a quoted name, then optionally an S followed by a quoted language. If a quoted part cannot
// be read, the method returns before setCallback, so the menu gets no half-read callback.
void ZamPopupMenu::readCallback(ZamInputFile& input) {
  std::string name, language;
  if (!input.readQuoted(name, kLongestMenuName)) return;
  std::istream& in = input.stream();
  if (ZamMenuItem::nextAfterBlanks(in) == 'S') {
    in.get();
    if (!input.readQuoted(language, kLongestMenuName)) return;
  }
  setCallback(ZamGraphicSymbols::get().genericCallback, ZamGetSymbol(name.c_str(), 1),
              language.empty() ? nullptr : ZamGetSymbol(language.c_str(), 1));
}

// Only the base part and the cascade side are copied. Windows, parent, grab and popup state start
// from their defaults, so the copy is unmapped and two menus never own the same window.
ZamPopupMenu::ZamPopupMenu(const ZamPopupMenu& other) : ZamAbstractMenu(other), cascadeSide_(other.cascadeSide_) {
  recomputeSize();
}

// The menu leaves the screen while its windows still exist, then the cascade drops its pointer to
// it, and only then are the windows disposed of.
ZamPopupMenu::~ZamPopupMenu() {
  unmap();
  ZamMenuCascade::get().forget(this);
  if (tearOffWindow_ != nullptr) ZamPopupMenuWindow::dispose(tearOffWindow_);
  if (window_ != nullptr) ZamPopupMenuWindow::dispose(window_);
}

// A holder belonging to the menu's own pop-up window does not count as a container.
bool ZamPopupMenu::liesInContainer() const {
  ZamGraphicHolder* holder = getHolder();
  return holder != nullptr && (window_ == nullptr || holder != window_->getHolder());
}

// Losing the holder also deletes the torn-off copies, which would otherwise stay on the screen.
void ZamPopupMenu::setHolder(ZamGraphicHolder* holder) {
  ZamAbstractMenu::setHolder(holder);
  if (holder == nullptr && tearOffWindow_ != nullptr) removeTearOff();
}

ZamClassInfo* ZamPopupMenu::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamPopupMenu", ZamAbstractMenu::classInfo(), nullptr, readPopupMenu);
  return record;
}

ZamClassInfo* ZamPopupMenu::getClassInfo() { return classInfo(); }

void ZamPopupMenu::write(ZamOutputFile& output) const {
  ZamAbstractMenu::write(output);
  if (!hasCallbackFlag()) return;
  const std::vector<ZamCallback*>* records = getCallbacks(ZamGraphicSymbols::get().genericCallback);
  // Only the first generic callback is saved. With the flag set but no record, an empty name is
  // still written, because the reader expects a name whenever the flag is set.
  ZamCallback* first = records && !records->empty() ? records->front() : nullptr;
  std::ostream& out = output.stream();
  out << ' ';
  output.writeQuoted(first && first->getName() ? first->getName()->getName() : "");
  if (first != nullptr && first->getLanguage() != nullptr) {
    out << " S";
    output.writeQuoted(first->getLanguage()->getName());
  }
}

// Names and types are filled in parallel, so both vectors must grow together. The result counts
// the base class entries too.
int ZamPopupMenu::getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) {
  ZamAbstractMenu::getCallbackTypes(names, types);
  names.push_back("Open Menu");
  types.push_back(ZamOpenMenuSymbol());
  return int(names.size());
}

// Gives null both when the look has no handler and when the handler is of another type; callers
// must test for it.
ZamWindowsMenuItemLFHandler* ZamPopupMenu::renderer() const {
  return dynamic_cast<ZamWindowsMenuItemLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

void ZamPopupMenu::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsMenuItemLFHandler* handler = renderer()) handler->drawMenu(this, port, transformer, clip, true);
}

void ZamPopupMenu::itemBBox(std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) {
  rect = ZamRect{0, 0, 0, 0};
  if (ZamWindowsMenuItemLFHandler* handler = renderer()) handler->itemBBox(this, index, rect, transformer);
}

std::uint16_t ZamPopupMenu::whichItem(const ZamPoint& point, const ZamTransformer* transformer) {
  ZamWindowsMenuItemLFHandler* handler = renderer();
  return handler ? handler->whichItem(this, point, transformer) : kNoItem;
}

void ZamPopupMenu::computeSize(std::uint32_t& width, std::uint32_t& height) {
  width = height = 0;
  if (ZamWindowsMenuItemLFHandler* handler = renderer()) handler->computeSize(this, width, height);
}

// Resizes by scaling about the top left corner. With x 10, width 50 and a measured width of 100,
// sx is 2 and the shift is 10 * (1 - 2) = -10: the left edge stays at 2 * 10 - 10 = 10 and the
// width becomes 100. A measured size of 0 counts as 1, so the rectangle never collapses to
// nothing.
void ZamPopupMenu::recomputeSize() {
  ZamWindowsMenuItemLFHandler* handler = renderer();
  if (handler == nullptr) return;
  std::uint32_t width = 0, height = 0;
  handler->layoutSize(this, width, height);
  const ZamRect& rect = getRect();
  // The origin stays; the size becomes the measured one.
  double sx = double(width == 0 ? 1 : width) / rect.width, sy = double(height == 0 ? 1 : height) / rect.height;
  applyTransform(ZamTransformer(sx, 0, 0, sy, rect.x * (1 - sx), rect.y * (1 - sy)));
}

std::int32_t ZamPopupMenu::selectNext() {
  std::uint16_t at = stepSelection(true);
  return at == kNoItem ? -1 : at;
}

std::int32_t ZamPopupMenu::selectPrevious() {
  std::uint16_t at = stepSelection(false);
  return at == kNoItem ? -1 : at;
}

namespace {

// A control character (Ctrl+N is 14) reaches the panel without the Control bit, which
// the character itself stands for: an accelerator held with Control takes it so.
bool acceleratorMatches(const ZamMenuItem& item, const ZamEvent& event) {
  const std::uint16_t key = item.getAcceleratorKey();
  const std::uint16_t modifiers = item.getAcceleratorModifiers();
  if (key == 0 || key != event.detail) return false;
  if (modifiers == event.modifiers) return true;
  // Ctrl+N arrives as detail 14 with no modifiers: an item with key 14 and Control matches, since
  // removing Control leaves 0. Further modifiers, such as Shift, must still agree exactly.
  return key < 0x20 && (modifiers & ZamControlMask) != 0 && (modifiers & ~ZamControlMask) == event.modifiers;
}

}  // namespace

// An item is tested before its own submenu, and that submenu before the next item, so the first
// match in this order wins. The menu and index arguments are set only on a match and name the
// submenu that holds the item.
ZamMenuItem* ZamPopupMenu::findAcceleratorItem(const ZamEvent& event, ZamPopupMenu*& menu, std::uint16_t& index) {
  if (event.type != ZamKeyDown) return nullptr;
  for (std::uint16_t i = 0; i < getItemsCount(); ++i) {
    ZamMenuItem* item = getItem(i);
    if (acceleratorMatches(*item, event)) {
      menu = this;
      index = i;
      return item;
    }
    if (ZamPopupMenu* sub = item->getSubMenu())
      if (ZamMenuItem* found = sub->findAcceleratorItem(event, menu, index)) return found;
  }
  return nullptr;
}
