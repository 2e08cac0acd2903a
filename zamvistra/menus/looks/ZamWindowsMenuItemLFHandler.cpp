/*
 * Measures popup menus, converts between points and items, closes menus from the keyboard and
 * places cascading submenus. An item's band is itemHeight() plus itemSpacing(), and computeSize(),
 * whichItem() and itemBBox() all stack bands in item order, so a change to one has to be made in
 * the others. Virtual geometry hooks such as column() and overlap() supply the insets.
 * placeSubMenu() starts from itemBBox(), moves the result to screen coordinates and records the
 * chosen side in the submenu, where the next level reads it.
 */
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <algorithm>

namespace {

// 16 rows of 16 pixels, the leftmost pixel in the most significant bit.
constexpr std::uint16_t kCheckRows[16] = {0,      0,      0,      0x0010, 0x0010, 0x0030, 0x0020, 0x0060,
                                          0x0c40, 0x06c0, 0x0280, 0x0380, 0x0100, 0,      0,      0};
constexpr std::uint16_t kRadioRows[16] = {0,      0,      0,      0,      0x03c0, 0x07e0, 0x0ff0, 0x0ff0,
                                          0x0ff0, 0x0ff0, 0x07e0, 0x03c0, 0,      0,      0,      0};

// The mark's pixels are clear bits, drawn in the palette's foreground.
ZamBitmap* namedMark(ZamDisplay* display, const char* name, const std::uint16_t* rows) {
  // A bitmap already known under this name is reused, so the pixels are converted only when the
  // lookup fails.
  if (ZamBitmap* known = display->getBitmap(name)) return known;
  std::uint8_t data[32];
  for (int row = 0; row < 16; ++row)
    for (int half = 0; half < 2; ++half) {
      std::uint8_t byte = 0;
      // Turns the row round in two ways: the leftmost pixel goes from the highest bit to the
      // lowest bit of the first byte, and set bits become clear ones. A row of 0x8000 gives the
      // bytes 0xFE and 0xFF.
      for (int bit = 0; bit < 8; ++bit)
        if ((rows[row] & (0x8000u >> (half * 8 + bit))) == 0) byte = std::uint8_t(byte | (1u << bit));
      data[row * 2 + half] = byte;
    }
  auto* bitmap = new ZamBitmap(display, 16, 16, 1, data, 2);
  bitmap->setName(name);
  return bitmap;
}

}  // namespace

ZamLFHandler* ZamWindowsMenuItemLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsMenuItemLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsMenuItemLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

ZamBitmap* ZamWindowsMenuItemLFHandler::checkMark() const { return namedMark(getDisplay(), "ZamCheck", kCheckRows); }

ZamBitmap* ZamWindowsMenuItemLFHandler::radioMark() const {
  return namedMark(getDisplay(), "ZamRadioCheck", kRadioRows);
}

// Takes one pixel off each side, which is what the default extraHeight() of 2 pays for. Boxes of 2
// pixels or less give 0 instead of wrapping.
ZamRect ZamWindowsMenuItemLFHandler::column(const ZamRect& box) const {
  return ZamRect{box.x + 1, box.y + 1, box.width > 2 ? box.width - 2 : 0, box.height > 2 ? box.height - 2 : 0};
}

// The 16 pixels hold the mark that drawCheck() puts beside the content, and the 7 hold the submenu
// arrow. Together they make the 23 of contentNarrowing(), so changing one means changing the
// other.
std::int32_t ZamWindowsMenuItemLFHandler::contentLeft() const { return ZamMenuItem::isRightToLeft() ? 7 : 16; }

ZamRect ZamWindowsMenuItemLFHandler::contentOf(const ZamRect& band) const {
  std::uint32_t narrowing = contentNarrowing();
  return ZamRect{band.x + contentLeft(), band.y, band.width > narrowing ? band.width - narrowing : 0, band.height};
}

// An insensitive tear-off gets no spacing, just as drawItem() paints nothing for it, though its
// itemHeight() still counts.
std::uint32_t ZamWindowsMenuItemLFHandler::itemSpacing(const ZamMenuItem& item) const {
  if (item.getKind() == ZamMenuItem::kSeparator) return 0;
  if (item.getKind() == ZamMenuItem::kTearOff && !item.isSensitive()) return 0;
  return 2;
}

std::uint32_t ZamWindowsMenuItemLFHandler::itemHeight(ZamPopupMenu* menu, const ZamMenuItem& item) const {
  std::uint32_t width = 0, height = 0;
  item.computeSize(menu->getPalette(), width, height, true);
  return height;
}

std::uint32_t ZamWindowsMenuItemLFHandler::widestAccelerator(ZamPopupMenu* menu) const {
  std::uint32_t widest = 0;
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i)
    widest = std::max(widest, menu->getItem(i)->getAcceleratorWidth(menu->getPalette()));
  return widest;
}

ZamRect ZamWindowsMenuItemLFHandler::boxOf(ZamPopupMenu* menu, const ZamTransformer* transformer) const {
  ZamRect box;
  menu->boundingBox(box, transformer);
  return box;
}

// Accelerators share one column, so each item's own is taken out of its width and the widest is
// added once at the end. An item 90 wide with an accelerator of 30 counts as 90 - 40 = 50; beside
// a plain item of 70 the menu is 70 + 30 + 4 = 104 wide.
void ZamWindowsMenuItemLFHandler::computeSize(ZamPopupMenu* menu, std::uint32_t& width, std::uint32_t& height) {
  std::uint32_t widest = 0, sum = 0;
  ZamPalette* palette = menu->getPalette();
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    const ZamMenuItem& item = *menu->getItem(i);
    std::uint32_t w = 0, h = 0;
    item.computeSize(palette, w, h, true);
    std::uint32_t accelerator = item.getAcceleratorText() ? item.getAcceleratorWidth(palette) + 10 : 0;
    // Unsigned, so w must already include the accelerator and the 10 pixels taken off with it.
    widest = std::max(widest, w - accelerator);
    sum += h + itemSpacing(item);
  }
  width = widest + widestAccelerator(menu) + extraWidth();
  height = sum + extraHeight();
}

// Adds the room for marks and arrow that computeSize() leaves out, so its 104 becomes 127 here.
void ZamWindowsMenuItemLFHandler::layoutSize(ZamPopupMenu* menu, std::uint32_t& width, std::uint32_t& height) {
  computeSize(menu, width, height);
  width += contentNarrowing();
}

// Only point.y decides. A point above the menu gives the first item, and kNoItem comes back only
// for an empty menu.
std::uint16_t ZamWindowsMenuItemLFHandler::whichItem(ZamPopupMenu* menu, const ZamPoint& point,
                                                     const ZamTransformer* transformer) {
  std::uint16_t count = menu->getItemsCount();
  if (count == 0) return ZamAbstractMenu::kNoItem;
  std::int64_t y = column(boxOf(menu, transformer)).y;
  for (std::uint16_t i = 0; i < count; ++i) {
    const ZamMenuItem& item = *menu->getItem(i);
    // The band holds its rows up to, not including, its end.
    y += itemHeight(menu, item) + itemSpacing(item);
    // With two bands of 20 starting at 1, the ends are 21 and 41, so a point at 21 belongs to the
    // second item.
    if (y > point.y) return i;
  }
  return std::uint16_t(count - 1);
}

void ZamWindowsMenuItemLFHandler::itemBBox(ZamPopupMenu* menu, std::uint16_t index, ZamRect& rect,
                                           const ZamTransformer* transformer) {
  ZamRect inset = column(boxOf(menu, transformer));
  std::int32_t y = inset.y;
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    const ZamMenuItem& item = *menu->getItem(i);
    std::uint32_t band = itemHeight(menu, item) + itemSpacing(item);
    if (i == index) {
      rect = ZamRect{inset.x, y, inset.width, band};
      return;
    }
    y += std::int32_t(band);
  }
  // An index past the end gives an empty rectangle just under the last band.
  rect = ZamRect{inset.x, y, 0, 0};
}

void ZamWindowsMenuItemLFHandler::setDefaultCursor(ZamAbstractView* view) {
  getDisplay()->setCursor(view, getDisplay()->getCursor("default"));
}

// A parent that is itself a popup does not get the event, so one key press takes away one level.
void ZamWindowsMenuItemLFHandler::closeFromMenuBar(ZamPopupMenu* menu, ZamEvent& event) {
  menu->unmap();
  ZamAbstractMenu* parent = menu->getParentMenu();
  if (ZamGadgetContainer::isMenuBar(parent)) menu->forwardTo(parent, event);
}

// Here the parent gets the event whatever its kind, after this menu has been unmapped.
void ZamWindowsMenuItemLFHandler::close(ZamPopupMenu* menu, ZamEvent& event) {
  menu->unmap();
  menu->forwardTo(menu->getParentMenu(), event);
}

bool ZamWindowsMenuItemLFHandler::hasDefaultBackground(ZamPopupMenu* menu) const {
  return menu->getPalette()->background() == getDisplay()->getDefaultBackground();
}

ZamPalette* ZamWindowsMenuItemLFHandler::menuBackground(ZamPopupMenu* menu) const {
  ZamWindowsLook* look = windowsLook();
  // The look's colour replaces only the display's default background; a menu given another
  // background keeps it.
  if (look != nullptr && hasDefaultBackground(menu)) return look->inverseMenu();
  return menu->getInversePalette();
}

// Takes just the foreground and the font from the ink; the pattern is solid whatever the ink's own
// is.
ZamPalette* ZamWindowsMenuItemLFHandler::inkOn(ZamPalette* ink, ZamColor* background) const {
  ZamDisplay* display = getDisplay();
  return display->getPalette(background, ink->foreground(), display->getPattern("solid"), nullptr, ink->font(), nullptr,
                             0, 0, 0, 0);
}

void ZamWindowsMenuItemLFHandler::placeSubMenu(ZamPopupMenu* menu, std::int32_t index, ZamPoint& point) {
  placeSubMenu(menu, index, point, getDisplay()->getScreenWidth());
}

void ZamWindowsMenuItemLFHandler::placeSubMenu(ZamPopupMenu* menu, std::int32_t index, ZamPoint& point,
                                               std::int32_t screen) {
  // A negative index means no item, and has to be tested before the cast would turn it into a
  // large position.
  ZamMenuItem* item = index < 0 ? nullptr : menu->getItem(std::uint16_t(index));
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  // In these cases point keeps the value the caller gave it.
  if (sub == nullptr || sub->getPopupState() != 0) return;
  // Must come before the width is read below, since the side is chosen from it.
  sub->recomputeSize();
  ZamRect rect;
  itemBBox(menu, std::uint16_t(index), rect, menu->getTransformer());
  if (ZamView* view = menu->getView()) {
    ZamPoint origin = view->position();
    // itemBBox() answers in the view's coordinates, while the screen edge test needs screen ones.
    rect.x += origin.x;
    rect.y += origin.y;
  }
  std::int32_t width = std::int32_t(sub->getRect().width);
  std::int32_t right = std::int32_t(rect.right());
  point.y = rect.y;
  if (!ZamMenuItem::isRightToLeft()) {
    std::int32_t x = right - overlap();
    // A menu that was itself flipped has side 1, so its submenus go on in that direction rather
    // than back over their parents. With the item ending at 200, an overlap of 7 and a submenu 100
    // wide, x is 193 and the submenu ends at 293: it fits a screen of 1000, but on one of 250 it
    // opens left of the item.
    bool fits = menu->getCascadeSide() == 0 && x + width <= screen;
    point.x = fits ? x : rect.x - width;
    sub->setCascadeSide(fits ? 0 : 1);
  } else {
    std::int32_t x = rect.x - width + overlap();
    bool fits = menu->getCascadeSide() == 0 && x >= 0;
    // The flipped position starts right at the item's edge, without the overlap.
    point.x = fits ? x : right;
    sub->setCascadeSide(fits ? 0 : 1);
  }
}
