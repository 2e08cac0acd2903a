// The look of a tool tip: its palette, its size and its drawing.
#include "zamvistra/gadgets/ZamToolTip.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

// Falls back to the given RGB value when the resource is missing, is empty or names a colour the
// display cannot supply.
ZamColor* resourceColor(ZamDisplay* display, const char* key, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  const char* name = display->getResource(key, nullptr);
  ZamColor* color = name && *name ? display->getColor(name) : nullptr;
  return color ? color : display->getColorByRGB(r, g, b);
}

}  // namespace

ZamPalette* ZamToolTip::getPalette(ZamDisplay* display, ZamGraphic* gadget) const {
  // An own palette replaces the resources completely; nothing is merged from them.
  if (palette_ != nullptr) return palette_;
  ZamColor* foreground = resourceColor(display, "toolTipForeground", 0, 0, 0);
  ZamColor* background = resourceColor(display, "toolTipBackground", 65535, 65535, 56000);
  const char* fontName = display->getResource("toolTipFont", nullptr);
  ZamFont* font = fontName && *fontName ? display->getFont(fontName) : nullptr;
  if (font == nullptr) font = display->getFont("normal");
  ZamPalette* palette = display->getPalette(background, foreground, nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  // The gadget's palette is the last resort, used only when the display returns no palette for the
  // resources.
  if (palette == nullptr && gadget != nullptr) palette = gadget->getPalette();
  return palette;
}

ZamRect ZamToolTip::boundingBox(ZamDisplay* display, ZamGraphic* gadget) const {
  // An empty box is the signal for show not to open a window.
  if (text_.empty()) return ZamRect{0, 0, 0, 0};
  ZamPalette* palette = getPalette(display, gadget);
  ZamFont* font = palette ? palette->font() : nullptr;
  if (font == nullptr) return ZamRect{0, 0, 0, 0};
  const char* shown = display->getMessage(text_.c_str());
  // Each margin counts twice, once per side: a text 60 wide with margin 4 gives 68. Negative font
  // measures are raised to 0 before the cast, which would otherwise turn them into huge sizes.
  std::uint32_t width = std::uint32_t(std::max(0, font->stringWidth(shown))) + 2u * horizontalMargin_;
  std::uint32_t height = std::uint32_t(std::max(0, font->ascent() + font->descent())) + 2u * verticalMargin_;
  return ZamRect{0, 0, width, height};
}

void ZamToolTip::draw(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip, ZamDisplay* display) const {
  ZamPalette* palette = getPalette(display, nullptr);
  if (palette == nullptr || text_.empty()) return;
  // This palette has the background as both of its colours, so the fill comes out in the
  // background colour while the frame and the text use the normal palette.
  ZamPalette* fill = display->getPalette(palette->background(), palette->background(), nullptr, nullptr,
                                         palette->font(), nullptr, 0, 0, 0, 0);
  ZamClipGuard guard({palette, fill}, clip);
  port->fillRectangle(fill, rect);
  port->drawRectangle(palette, rect);
  std::int32_t descent = palette->font() ? palette->font()->descent() : 0;
  // The baseline is measured up from the bottom edge: at y 0, height 17, margin 2 and descent 3 it
  // lies at 12. The text goes through getMessage just as in boundingBox, so what is drawn is what
  // was measured.
  ZamPoint baseline{rect.x + std::int32_t(rect.width / 2),
                    rect.y + std::int32_t(rect.height) - verticalMargin_ - descent};
  port->drawString(palette, baseline, display->getMessage(text_.c_str()), -1, 16);
}
