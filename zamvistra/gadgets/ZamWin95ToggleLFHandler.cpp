/*
 * Draws the box or circle of a toggle in the Windows 95 style, with its mark inside. Colours come
 * from the Windows look when there is one, else from the toggle's own palettes. drawMark paints
 * from the back forward: inside, sunken edge, then dot, gray patch or check. The mode and
 * attribute setters work on the look's two shared edge palettes, not on palettes of one toggle.
 */
#include "zamvistra/gadgets/ZamWin95ToggleLFHandler.h"

#include "zamvistra/display/ZamAbstractPort.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamPalette.h"
#include "zamvistra/display/ZamWindowsLook.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/ZamWindowsGadgetLFHandler.h"

ZamLFHandler* ZamWin95ToggleLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ToggleLFHandler(display, look);
}

void ZamWin95ToggleLFHandler::setMode(ZamToggle*, std::int32_t mode) {
  // Both edge palettes change together, so the two halves of an edge are always drawn in the same
  // mode. Without a Windows look nothing happens.
  if (ZamWindowsLook* look = windowsLook())
    for (ZamPalette* p : {look->buttonHighlight(), look->buttonShadow()}) p->setMode(mode);
}

void ZamWin95ToggleLFHandler::setAttribute(ZamToggle*, std::int32_t word) {
  if (ZamWindowsLook* look = windowsLook())
    for (ZamPalette* p : {look->buttonHighlight(), look->buttonShadow()}) p->setAttribute(word);
}

ZamPalette* ZamWin95ToggleLFHandler::insidePalette(ZamToggle* toggle) const {
  // Null tells drawMark to leave the inside unfilled, as for an insensitive toggle.
  if (!toggle->isSensitive()) return nullptr;
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr) return toggle->getInversePalette();
  if (toggle->isHighlighted()) return look->inverseButton();
  // The look's text colours apply only while the toggle keeps its default colours; otherwise its
  // own inverse palette is used.
  return ZamWindowsGadgetLFHandler::keepsDefaultColors(toggle) ? look->inverseText() : toggle->getInversePalette();
}

void ZamWin95ToggleLFHandler::drawMark(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& square) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = textPalette(toggle);
  ZamPalette* light = look ? look->buttonHighlight() : toggle->getReliefPalette1();
  ZamPalette* dark = look ? look->buttonShadow() : toggle->getReliefPalette2();
  ZamPalette* fill = insidePalette(toggle);
  ZamRect m = square;
  // An even side is made odd so that the marks sit in the middle.
  if (m.width % 2 == 0 && m.width > 0) m.width = m.height = m.width - 1;
  // An even side of 14 has become 13 by now, for the height as well, while x and y are unchanged.
  std::int32_t x = m.x, y = m.y, w = std::int32_t(m.width), h = std::int32_t(m.height);
  if (toggle->isRadio()) {
    if (fill) port->fillArc(fill, m, 0.0f, 360.0f);
    // Two half circles meet at 45 and 225 degrees and together close the ring, one dark and one
    // light.
    port->drawArc(dark, m, 45.0f, 180.0f);
    port->drawArc(light, m, 225.0f, 180.0f);
    // With a side of 13 the dot covers offsets 4 to 8, centred on 6. At 8 or less there is no dot.
    if (toggle->getState() && w > 8) port->fillArc(palette, ZamRect{x + w / 2 - 2, y + h / 2 - 2, 5, 5}, 0.0f, 360.0f);
    return;
  }
  if (fill) port->fillRectangle(fill, m);
  port->drawReliefRectangle(nullptr, nullptr, dark, light, m, 2, nullptr);
  // The indeterminate state is tested first and so hides the on or off state.
  if (toggle->isIndeterminate()) {
    // The patch keeps 3 free on each side, 7 by 7 for a side of 13. The test on w also keeps the
    // subtraction from wrapping in unsigned arithmetic.
    if (w > 6) fillGray(port, palette, ZamRect{x + 3, y + 3, std::uint32_t(w - 6), std::uint32_t(h - 6)});
  } else if (toggle->getState()) {
    // The corners run round the check mark. For a side of 13 they are (5,9), (9,5), (9,3), (5,7),
    // (3,5) and (3,7), relative to the corner of the square.
    const ZamPoint check[6] = {{x + w / 2 - 1, y + h - 4},
                               {x + w - 4, y + h / 2 - 1},
                               {x + w - 4, y + 3},
                               {x + w / 2 - 1, y + h / 2 + 1},
                               {x + 3, y + 5},
                               {x + 3, y + h / 2 + 1}};
    port->fillPolygon(palette, 6, check);
    port->drawPolyLine(palette, 6, check);
  }
}
