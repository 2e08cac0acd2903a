/*
 * Holds the items of a menu and reads, copies, searches, redraws and writes them. The menu owns
 * its items, so copies of a menu get items of their own. Items are added with item notification
 * suspended while a menu is built or read. The highlight palette is fetched when first asked for
 * and locked until it is replaced or the menu goes. The last two functions tie a popup menu to a
 * graphic through a property.
 */
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

#include <cctype>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace {

// Reads past the rest of a damaged entry up to the brace that closes it,
// so that the panel file goes on with the next entry.
void skipToEntryEnd(std::istream& in) {
  // Braces inside quotes are not counted, and nested pairs cancel out. In "a}" {1} } the first
  // brace is quoted, the inner pair takes depth to 1 and back to 0, and reading stops before the
  // last one, which is left for the caller.
  int depth = 0;
  bool quoted = false;
  for (int c = in.peek(); c != EOF; c = in.peek()) {
    if (quoted) {
      in.get();
      // A backslash takes the next character with it, so an escaped quote does not end the string.
      if (c == '\\')
        in.get();
      else if (c == '"')
        quoted = false;
      continue;
    }
    if (c == '}' && depth == 0) return;
    in.get();
    if (c == '"') quoted = true;
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
}

}  // namespace

ZamAbstractMenu::ZamAbstractMenu(ZamDisplay* display, std::uint16_t count, const char* const* labels,
                                 std::uint16_t thickness, ZamPalette* palette)
    : ZamGadget(display, thickness, palette) {
  ZamMenuModuleInit();
  // The items are written with the menu.
  setFlag(kItemsRead, true);
  ZamMenuItem::suspendNotification();
  for (std::uint16_t i = 0; i < count; ++i) {
    auto item = std::make_unique<ZamMenuItem>();
    // A null entry leaves the item without a label, but it still takes its place, so item indexes
    // match those of labels.
    if (labels != nullptr && labels[i] != nullptr) item->setLabel(labels[i], true);
    items_.push_back(std::move(item));
  }
  ZamMenuItem::resumeNotification();
}

ZamAbstractMenu::ZamAbstractMenu(ZamInputFile& input, ZamPalette* palette, bool subclassReadsItems)
    : ZamGadget(input, palette) {
  ZamMenuModuleInit();
  if (!input.stream()) return;
  // The flag from the file tells whether the items stand at this point. If it is not set, a
  // subclass that asked for it reads them itself with readItems().
  if (subclassReadsItems && (getFlags() & kItemsRead) == 0) return;
  setFlag(kItemsRead, true);
  readItems(input);
}

void ZamAbstractMenu::readItems(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::uint32_t count = 0;
  if (!input.readUInt(count)) return;
  // Checked before any item is read, so a damaged count cannot start a long loop. The menu stays
  // without items and the rest of the entry is skipped.
  if (count > kMostItems) {
    ZamWarning("ZamAbstractMenu::ZamAbstractMenu: %s items are too many", std::to_string(count).c_str());
    skipToEntryEnd(in);
    return;
  }
  ZamMenuItem::suspendNotification();
  for (std::uint32_t i = 0; i < count; ++i) {
    // Each item is read into a temporary and copied only once the stream is known to be good, so a
    // half-read item never enters the menu.
    ZamMenuItem read(input, getPalette());
    if (!in) {
      // What was read before stays; the rest of the entry is passed over.
      ZamWarning("ZamAbstractMenu::ZamAbstractMenu: Bad menu item %s", std::to_string(i).c_str());
      if (in.eof()) break;
      // The failed state must be cleared first, since a failed stream yields no characters and
      // skipToEntryEnd() would stop at once. At the end of the file there is nothing left to skip.
      in.clear();
      skipToEntryEnd(in);
      break;
    }
    auto item = std::make_unique<ZamMenuItem>();
    item->copy(read);
    items_.push_back(std::move(item));
  }
  // The loop is left with break and not return, so that each suspendNotification() is matched
  // here.
  ZamMenuItem::resumeNotification();
}

ZamAbstractMenu::ZamAbstractMenu(const ZamAbstractMenu& other)
    : ZamGadget(other), selectedIndex_(other.selectedIndex_) {
  // The member starts as null, so this adds a lock of the copy's own for its destructor to
  // release.
  takeSelectionPalette(other.selectionPalette_);
  for (const auto& source : other.items_) {
    auto item = std::make_unique<ZamMenuItem>();
    item->copy(*source);
    items_.push_back(std::move(item));
  }
}

ZamAbstractMenu::~ZamAbstractMenu() {
  // Comes first, so that an activation still running for this menu learns that it is going. The
  // items are then destroyed while the rest of the menu is intact.
  forgetActivations(this);
  items_.clear();
  takeSelectionPalette(nullptr);
}

// Null is allowed and just releases the present palette. The same palette again changes nothing,
// so the lock count stays at one per menu.
void ZamAbstractMenu::takeSelectionPalette(ZamPalette* palette) {
  if (palette == selectionPalette_) return;
  if (palette != nullptr) palette->lock();
  if (selectionPalette_ != nullptr) selectionPalette_->unLock();
  selectionPalette_ = palette;
}

ZamPalette* ZamAbstractMenu::getSelectionPalette() {
  if (selectionPalette_ == nullptr) {
    // Without a look handler of this kind the cast gives null, and the menu's inverse palette is
    // used.
    auto* handler = dynamic_cast<ZamWindowsMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
    takeSelectionPalette(handler ? handler->selectionPalette(this) : getInversePalette());
  }
  return selectionPalette_;
}

ZamMenuItem* ZamAbstractMenu::getItem(std::uint16_t index) const {
  return index < items_.size() ? items_[index].get() : nullptr;
}

// The pointers are those the items return, not copies, so they should not be kept across changes
// to the items.
std::vector<const char*> ZamAbstractMenu::getLabels() const {
  std::vector<const char*> labels;
  for (const auto& item : items_) labels.push_back(item->getLabel());
  return labels;
}

std::uint16_t ZamAbstractMenu::getIndex(const char* label) const {
  if (label == nullptr) return kNoItem;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const char* text = items_[i]->getLabel();
    // Items without a label are passed over, but still count in the index returned.
    if (text == nullptr) continue;
    const char* translated = getDisplay()->getMessage(text);
    if (std::strcmp(text, label) == 0 || (translated && std::strcmp(translated, label) == 0)) return std::uint16_t(i);
  }
  return kNoItem;
}

std::uint16_t ZamAbstractMenu::findMnemonic(int character) const {
  // Only codes 1 to 127 can match. Both sides are compared in upper case, so 'f' finds an item
  // whose mnemonic is 'F'.
  if (character <= 0 || character >= 128) return kNoItem;
  int wanted = std::toupper(character);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    char mnemonic = items_[i]->getMnemonic(getDisplay());
    if (mnemonic > 0 && std::toupper(static_cast<unsigned char>(mnemonic)) == wanted) return std::uint16_t(i);
  }
  return kNoItem;
}

ZamAbstractMenu* ZamAbstractMenu::getTopMenu() {
  ZamAbstractMenu* menu = this;
  while (ZamAbstractMenu* parent = menu->getParentMenu()) menu = parent;
  return menu;
}

void ZamAbstractMenu::reDrawItem(std::uint16_t index) {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr || index >= items_.size()) return;
  ZamRect rect;
  itemBBox(index, rect, holder->getTransformer());
  // Within a batch the item joins it; alone it is drawn at once.
  holder->initReDraws();
  holder->invalidateRegion(rect);
  holder->reDraw();
}

// The count precedes the items because readItems() needs it to know how many follow.
void ZamAbstractMenu::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  output.stream() << ' ' << items_.size();
  for (const auto& item : items_) item->write(output);
}

void ZamSetGadgetMenu(ZamGraphic* graphic, ZamPopupMenu* menu) {
  if (graphic == nullptr) return;
  // The setter and the getter must use the same symbol, as it is the only link between the graphic
  // and its menu.
  ZamSymbol* key = ZamGetSymbol("G_menu", 1);
  if (menu == nullptr)
    graphic->removeProperty(key);
  else
    graphic->setProperty(key, ZamToWord(menu));
}

ZamPopupMenu* ZamGetGadgetMenu(ZamGraphic* graphic) {
  return graphic ? ZamFromWord<ZamPopupMenu>(graphic->getProperty(ZamGetSymbol("G_menu", 1))) : nullptr;
}
