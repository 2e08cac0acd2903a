/*
 * Draws an option menu in layers: the label background, the focus frame, the text of the selected
 * item and last the button box with its arrow. One pair of methods divides the gadget's box into
 * label area and button box, and the hit test asks the same method as the drawing, so a press
 * matches what is seen. The button takes its width from the look's vertical scroll bars, and both
 * parts change sides when the layout runs right to left. Most drawing steps check for a missing
 * look or palette and leave out their part.
 */
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWin95Look.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

namespace {

// The drop-down arrow, a set bit for each pixel of the glyph, leftmost
// pixel in the lowest bit: 7 by 9 for narrow scroll bars, else 9 by 12 in
// two bytes a row.
constexpr std::uint8_t kNarrowArrow[9] = {0x1C, 0x1C, 0x1C, 0x7F, 0x3E, 0x1C, 0x08, 0x00, 0x7F};
constexpr std::uint8_t kWideArrow[24] = {0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0xFF, 1,
                                         0xFE, 0, 0x7C, 0, 0x38, 0, 0x10, 0, 0x00, 0, 0xFF, 1};

// Equal sizes count as too small, so a 7 by 9 glyph needs a box of at least 8 by 10. With limits
// of 0 the test just asks whether the rectangle is empty.
bool tooSmall(const ZamRect& rect, std::uint32_t width, std::uint32_t height) {
  return rect.width <= width || rect.height <= height;
}

}  // namespace

ZamLFHandler* ZamWindowsOptionMenuLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsOptionMenuLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsOptionMenuLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

// The result may be wider than the gadget, so buttonBox and labelArea each cut it down to the box.
std::uint32_t ZamWindowsOptionMenuLFHandler::arrowWidth() const {
  ZamLookFeel* look = getLookFeel();
  return look ? look->vScrollWidth() : 16;
}

ZamBitmap* ZamWindowsOptionMenuLFHandler::arrowBitmap(const char* name) const {
  ZamDisplay* display = getDisplay();
  if (ZamBitmap* known = display->getBitmap(name)) return known;
  ZamLookFeel* look = getLookFeel();
  // A missing look counts as one with narrow scroll bars.
  bool narrow = look == nullptr || look->hasNarrowScrollBars();
  auto* made =
      narrow ? new ZamBitmap(display, 7, 9, 1, kNarrowArrow, 1) : new ZamBitmap(display, 9, 12, 1, kWideArrow, 2);
  // The name is the key that getBitmap is asked for at the top, so it must be set for later calls
  // to find this bitmap instead of making another.
  made->setName(name);
  return made;
}

// With box x 10, width 100 and an arrow width of 16, x is 110 - 16 = 94, or 92 once inset. The
// inset moves the box without narrowing it, so its inner edge reaches 2 pixels into the label
// area.
ZamRect ZamWindowsOptionMenuLFHandler::buttonBox(const ZamRect& box) const {
  std::uint32_t width = std::min(arrowWidth(), box.width);
  std::int32_t x = ZamMenuItem::isRightToLeft() ? box.x : std::int32_t(box.right()) - std::int32_t(width);
  // Very small boxes are not inset: the height is unsigned, and taking 4 from a smaller one would
  // wrap round to a huge value.
  if (!insetsButton() || width <= 2 || box.height <= 4) return ZamRect{x, box.y, width, box.height};
  x += ZamMenuItem::isRightToLeft() ? 2 : -2;
  return ZamRect{x, box.y + 2, width, box.height - 4};
}

ZamRect ZamWindowsOptionMenuLFHandler::labelArea(const ZamRect& box) const {
  // The minimum also keeps the unsigned subtraction below from wrapping; a gadget narrower than
  // the arrow gets a label area of width 0.
  std::uint32_t width = std::min(arrowWidth(), box.width);
  std::int32_t x = ZamMenuItem::isRightToLeft() ? box.x + std::int32_t(width) : box.x;
  return ZamRect{x, box.y, box.width - width, box.height};
}

// The box is in the coordinates of the gadget's view, so the view's origin on the screen is added
// to it.
ZamPoint ZamWindowsOptionMenuLFHandler::dropDownPosition(ZamOptionMenu* menu) const {
  ZamRect box;
  menu->boundingBox(box, menu->getTransformer());
  ZamPoint origin = ZamPopupMenu::screenOrigin(menu);
  return ZamPoint{origin.x + box.x, origin.y + std::int32_t(box.bottom())};
}

bool ZamWindowsOptionMenuLFHandler::overButton(ZamOptionMenu* menu, const ZamPoint& point) const {
  ZamRect box;
  menu->boundingBox(box, menu->getTransformer());
  return ZamAbstractMenu::rectHolds(buttonBox(box), point);
}

void ZamWindowsOptionMenuLFHandler::drawFocus(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) const {
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr || look->focus() == nullptr) return;
  ZamClipGuard guard(look->focus(), clip);
  port->drawRectangle(look->focus(), rect);
}

void ZamWindowsOptionMenuLFHandler::drawArrowBox(ZamGadget* gadget, ZamAbstractPort* port, const ZamRect& box,
                                                 bool pressed, const char* name, const ZamRegion* clip) const {
  // The box is filled first, then framed, then given its glyph, so each layer lies over the one
  // before.
  if (box.width == 0 || box.height == 0) return;
  ZamWindowsLook* look = windowsLook();
  // The relief is borrowed from the handler registered for plain gadgets. If that one is of
  // another type, the cast gives null and the box goes without relief.
  auto* gadgets = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(ZamGadget::classInfo()));
  if (look != nullptr && !gadget->isTransparent()) {
    ZamClipGuard guard(look->inverseButton(), clip);
    port->fillRectangle(look->inverseButton(), box);
  }
  // The flag is true when exactly one of pressed and inverted holds; an inverted gadget that is
  // pressed passes false again.
  if (gadgets != nullptr) gadgets->drawRelief(gadget, port, box, 2, pressed != gadget->isInverted(), clip);
  ZamBitmap* arrow = arrowBitmap(name);
  // Besides skipping a glyph that does not fit, this keeps the unsigned differences below from
  // wrapping. A 7 by 9 glyph in a 16 by 20 box goes 4 pixels across and 5 down, or 5 and 6 while
  // pressed.
  if (look == nullptr || arrow == nullptr || tooSmall(box, arrow->width(), arrow->height())) return;
  std::int32_t shift = pressed ? 1 : 0;
  ZamPoint at{box.x + std::int32_t(box.width - arrow->width()) / 2 + shift,
              box.y + std::int32_t(box.height - arrow->height()) / 2 + shift};
  // The glyph's set bits take the palette's background: the button text.
  ZamClipGuard guard(look->inverseButton(), clip);
  port->drawBitmap(look->inverseButton(), arrow, ZamRect{0, 0, arrow->width(), arrow->height()}, at);
}

void ZamWindowsOptionMenuLFHandler::draw(ZamOptionMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer,
                                         const ZamRegion* clip) {
  ZamRect box;
  menu->boundingBox(box, transformer);
  ZamRect label = labelArea(box);
  ZamWindowsLook* look = windowsLook();
  bool defaults = ZamWindowsGadgetLFHandler::keepsDefaultColors(menu);
  // The look's colours apply only while keepsDefaultColors holds for the menu; otherwise the
  // menu's own palette is used. The text below follows the same rule.
  ZamPalette* fill = look && defaults ? look->inverseText() : menu->getInversePalette();
  if (!menu->isTransparent()) {
    ZamClipGuard guard(fill, clip);
    port->fillRectangle(fill, label);
  }
  // The unsigned sizes stop at 0 for areas of 4 pixels or less, and the tooSmall checks below then
  // skip the focus frame and the text.
  ZamRect inset{label.x + 2, label.y + 2, label.width > 4 ? label.width - 4 : 0,
                label.height > 4 ? label.height - 4 : 0};
  ZamMenuItem* item = menu->getDropDown()->getItem(menu->getSelected());
  if (menu->hasFocusFlag() && !tooSmall(inset, 0, 0)) drawFocus(port, inset, clip);
  // There may be no selected item, and only label items are written as text. The label area must
  // be at least 15 by 9 pixels, since 4 are already gone for the inset and the rest must exceed 10
  // by 4.
  if (item != nullptr && item->getKind() == ZamMenuItem::kLabel && !tooSmall(inset, 10, 4)) {
    // An insensitive menu keeps its insensitive palette even with default colours. A sensitive one
    // may take the look's colours, but the font stays the menu's.
    ZamPalette* ink = !menu->isSensitive() ? menu->getInsensitivePalette() : menu->getPalette();
    if (look != nullptr && defaults && menu->isSensitive())
      ink = inLookColors(look->text(), menu->getPalette()->font());
    drawText(port, ink, inset, getDisplay()->getMessage(item->getLabel()), clip);
  }
  // Drawn last, so that an inset button covers the strip where it overlaps the label area.
  drawArrowBox(menu, port, buttonBox(box), menu->isPressed(), "woptionbm", clip);
}

// Only the two colours and the font are carried over; pattern, line and fill settings are passed
// as null or 0.
ZamPalette* ZamWindowsOptionMenuLFHandler::inLookColors(ZamPalette* colors, ZamFont* font) const {
  return getDisplay()->getPalette(colors->background(), colors->foreground(), nullptr, nullptr, font, nullptr, 0, 0, 0,
                                  0);
}

void ZamWindowsOptionMenuLFHandler::drawText(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& area,
                                             const char* text, const ZamRegion* clip) const {
  ZamFont* font = ink->font();
  if (font == nullptr || text == nullptr) return;
  // Works on a copy because the intersection changes the region, and the caller's clip must stay
  // as it is.
  ZamRegion region = clip != nullptr ? ZamRegion(*clip) : ZamRegion(area);
  region.intersection(area);
  int height = font->ascent() + font->descent();
  // Centres the line of text and then steps up from its lower edge by the descent. For an area at
  // y 0 of height 20 and a font with ascent 10 and descent 3, the baseline is 10 + 6 - 3 = 13, so
  // the text spans 3 to 16.
  int baseline = area.y + std::int32_t(area.height) / 2 + height / 2 - font->descent();
  int x = area.x + 3;
  if (ZamMenuItem::isRightToLeft()) x = std::int32_t(area.right()) - 3 - font->stringWidth(text);
  ZamClipGuard guard(ink, &region);
  port->drawString(ink, ZamPoint{x, baseline}, text, -1, 1);
}

void ZamWindowsOptionMenuLFHandler::drawSunkenFrame(ZamGadget* gadget, ZamAbstractPort* port,
                                                    const ZamTransformer* transformer, const ZamRegion* clip) const {
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr) return;
  ZamRect box;
  gadget->boundingBox(box, transformer);
  // A look of this subclass draws its own relief frame; the others get one made from their shadow
  // and highlight palettes.
  if (auto* win95 = dynamic_cast<ZamWin95Look*>(look))
    win95->drawReliefFrame(port, box, clip);
  else
    port->drawReliefRectangle(nullptr, nullptr, look->buttonShadow(), look->buttonHighlight(), box, 2, clip);
}
