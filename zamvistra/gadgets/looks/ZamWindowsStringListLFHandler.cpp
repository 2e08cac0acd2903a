/*
 * Lays out and paints the parts of a string list around its text. itemRect and innerRect derive
 * the rows and their area from the list's box, drawFrame paints what lies behind them, and
 * drawSelection and drawFocus mark an item. Lists that keep the default colours get the look's
 * background and text colours, others their own palettes. The make methods build the text palettes
 * that are later read back from the list, and setMode and setAttribute reach those along with the
 * look's.
 */
#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include <algorithm>

namespace {

// Only the two colours come from the given palette; font and line settings are read from the
// list's main palette, so the result reflects the font the list has at the time of the call.
ZamPalette* withColors(ZamStringList* list, ZamPalette* colours) {
  if (colours == nullptr) return nullptr;
  ZamPalette* main = list->getPalette();
  return list->getDisplay()->getPalette(colours->background(), colours->foreground(), nullptr, nullptr, main->font(),
                                        main->lineStyle(), main->lineWidth(), 0, 0, 0);
}

std::uint32_t shrunk(std::uint32_t size, std::int64_t by) {
  return std::uint32_t(std::max<std::int64_t>(std::int64_t(size) - by, 0));
}

}  // namespace

ZamLFHandler* ZamWindowsStringListLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsStringListLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsStringListLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

ZamPalette* ZamWindowsStringListLFHandler::fillPalette(ZamStringList* list) const {
  ZamWindowsLook* look = windowsLook();
  bool standard = ZamWindowsGadgetLFHandler::keepsDefaultColors(list);
  return look && standard ? look->inverseText() : list->getInversePalette();
}

ZamPalette* ZamWindowsStringListLFHandler::makeSelectionTextPalette(ZamStringList* list) {
  ZamWindowsLook* look = windowsLook();
  return look ? withColors(list, look->selection()) : nullptr;
}

ZamPalette* ZamWindowsStringListLFHandler::makeDefaultTextPalette(ZamStringList* list) {
  ZamWindowsLook* look = windowsLook();
  return look ? withColors(list, look->text()) : nullptr;
}

// Has to choose by the same test as fillPalette, or the look's text colour could land on a
// background of the list's own. The main palette also serves while there is no default text
// palette.
ZamPalette* ZamWindowsStringListLFHandler::textPalette(ZamStringList* list) {
  ZamPalette* standard = list->getDefaultTextPalette();
  if (standard != nullptr && ZamWindowsGadgetLFHandler::keepsDefaultColors(list)) return standard;
  return list->getPalette();
}

ZamRect ZamWindowsStringListLFHandler::frameBox(const ZamStringList*, const ZamRect& listBox,
                                                const ZamTransformer*) const {
  return listBox;
}

void ZamWindowsStringListLFHandler::drawFrame(ZamStringList* list, ZamAbstractPort* port, const ZamRect& box,
                                              const ZamRegion* clip) {
  ZamPalette* fill = fillPalette(list);
  ZamWindowsLook* look = windowsLook();
  std::uint16_t thickness = list->getThickness();
  ZamPalette* frame = thickness == 0 || look == nullptr ? fill : look->frame();
  // Transparency drops only the background; the frame depends on the thickness alone.
  if (!list->isTransparent()) {
    ZamClipGuard guard(fill, clip);
    port->fillRectangle(fill, box);
  }
  if (thickness != 0) port->drawReliefRectangle(nullptr, nullptr, frame, frame, box, thickness, clip);
}

ZamRect ZamWindowsStringListLFHandler::itemRect(const ZamStringList* list, std::uint16_t index,
                                                const ZamRect& box) const {
  std::int64_t row = list->itemHeight();
  // Rows start 3 pixels below the frame. With a box at 10, a thickness of 1, rows of 14 and item 3
  // first, item 5 lies at 10 + 1 + 3 + 28 = 42. Item 2 lies at 0, above the box, which needs the
  // signed arithmetic.
  std::int64_t top =
      std::int64_t(box.y) + list->getThickness() + 3 + (std::int64_t(index) - list->getFirstVisibleItem()) * row;
  std::int32_t margin = sideMargin();
  return ZamRect{box.x + margin, std::int32_t(top), shrunk(box.width, 2 * margin), std::uint32_t(row)};
}

ZamRect ZamWindowsStringListLFHandler::innerRect(const ZamStringList* list, const ZamRect& box) const {
  // Even a list of thickness 0 keeps one pixel free above and below: a box 100 high gives 98.
  std::int64_t t = std::max<std::int64_t>(list->getThickness(), 1);
  std::int32_t margin = sideMargin();
  return ZamRect{box.x + margin, std::int32_t(box.y + t), shrunk(box.width, 2 * margin), shrunk(box.height, 2 * t)};
}

ZamPalette* ZamWindowsStringListLFHandler::drawSelection(ZamStringList* list, ZamAbstractPort* port,
                                                         const ZamRect& item, const ZamRegion& clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = look ? look->inverseSelection() : list->getPalette();
  // The intersection changes the region, so it works on a copy of the caller's clip. When the row
  // lies outside the clip the fill is skipped, but a text palette is still answered.
  ZamRegion area(clip);
  area.intersection(item);
  if (!area.boundingBox().isEmpty()) {
    ZamClipGuard guard(fill, &area);
    port->fillRectangle(fill, item);
  }
  ZamPalette* text = list->getSelectionTextPalette();
  return text ? text : list->getInversePalette();
}

void ZamWindowsStringListLFHandler::drawFocus(ZamStringList* list, ZamAbstractPort* port, const ZamRect& item,
                                              bool selected, const ZamRegion& clip) {
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr || item.width < 2 || item.height < 2) return;
  ZamRect frame{item.x, item.y, item.width - 1, item.height - 1};
  ZamClipGuard guard({look->focus(), look->highlightXor()}, &clip);
  // A selected item gets the highlight first and the focus line over the same rectangle; in the
  // reverse order the highlight would be drawn over the focus line.
  if (selected) port->drawRectangle(look->highlightXor(), frame);
  port->drawRectangle(look->focus(), frame);
  (void)list;
}

// The look's palettes are changed in place, so a mode set for one list also reaches whatever else
// draws with them. The list's two text palettes may be absent and are then skipped.
template <typename Apply>
void ZamWindowsStringListLFHandler::forEachPalette(ZamStringList* list, Apply apply) const {
  if (ZamWindowsLook* look = windowsLook())
    for (ZamPalette* p :
         {look->inverseText(), look->text(), look->frame(), look->inverseSelection(), look->selection()})
      apply(p);
  for (ZamPalette* p : {list->getSelectionTextPalette(), list->getDefaultTextPalette()})
    if (p != nullptr) apply(p);
}

void ZamWindowsStringListLFHandler::setMode(ZamStringList* list, std::int32_t mode) {
  forEachPalette(list, [mode](ZamPalette* p) { p->setMode(mode); });
}

void ZamWindowsStringListLFHandler::setAttribute(ZamStringList* list, std::int32_t word) {
  forEachPalette(list, [word](ZamPalette* p) { p->setAttribute(word); });
}
