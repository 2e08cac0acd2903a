// Measuring and drawing an item's content; the menu's renderer draws the
// background, the highlight and the marks around it.
#include "zamvistra/menus/ZamMenuItem.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kSeparatorWidth = 10;
constexpr std::uint32_t kTearOffHeight = 6;

std::uint32_t textWidth(ZamPalette* palette, const char* text) {
  ZamFont* font = palette ? palette->font() : nullptr;
  // A negative width is raised to 0 before the conversion, which would otherwise turn it into a
  // huge unsigned number. No font or no text also measures 0.
  return font && text ? std::uint32_t(std::max(0, font->stringWidth(text))) : 0;
}

std::uint32_t separatorHeight(ZamDisplay* display) {
  auto* handler =
      display ? dynamic_cast<ZamWindowsMenuLFHandler*>(display->getLookFeelHandler(ZamAbstractMenu::classInfo()))
              : nullptr;
  // Without a display, or with a look whose handler is of another class, a separator is 3 pixels
  // high.
  return handler ? handler->separatorHeight() : 3;
}

}  // namespace

std::uint32_t ZamMenuItem::getAcceleratorWidth(ZamPalette* palette) const {
  return hasAccelerator_ ? textWidth(palette, acceleratorText_.c_str()) : 0;
}

void ZamMenuItem::computeSize(ZamPalette* palette, std::uint32_t& width, std::uint32_t& height,
                              bool withMargins) const {
  // Totals for both sides. A label 40 wide with ascent 10, descent 3 and a 25-wide accelerator
  // needs 40 + 10 + 25 + 10 = 85 by 13 + 2 = 15 pixels.
  std::uint32_t marginX = withMargins ? 10 : 0, marginY = withMargins ? 2 : 0;
  ZamDisplay* display = palette ? palette->getDisplay() : nullptr;
  width = height = 0;
  if (kind_ == kLabel) {
    ZamFont* font = palette ? palette->font() : nullptr;
    // Measures the translated label without its carets, since the markers take no room on screen.
    width = textWidth(palette, getDisplayedLabel(display).c_str()) + marginX;
    height = (font ? std::uint32_t(font->ascent() + font->descent()) : 0) + marginY;
  } else if (kind_ == kBitmap) {
    width = (bitmap_ ? bitmap_->width() : 0) + marginX;
    height = (bitmap_ ? bitmap_->height() : 0) + marginY;
  } else if (kind_ == kGraphic) {
    ZamRect box{0, 0, 0, 0};
    // The null transformer asks for the untransformed box, the same one draw() later stretches
    // into the item's rectangle.
    if (graphic_ != nullptr) graphic_->boundingBox(box, nullptr);
    width = box.width + marginX;
    height = box.height + marginY;
  } else if (kind_ == kSeparator) {
    width = kSeparatorWidth;
    height = separatorHeight(display);
  } else {
    width = kSeparatorWidth;
    // An insensitive tear-off line takes no height, and draw() skips it as well.
    height = sensitive_ ? kTearOffHeight : 0;
  }
  // The 10 pixels keep the accelerator apart from the content and are added even without margins.
  if (hasAccelerator_) width += getAcceleratorWidth(palette) + 10;
}

void ZamMenuItem::drawSeparator(ZamAbstractPort* port, ZamPalette* light, ZamPalette* dark, const ZamRect& rect,
                                bool dashed) const {
  std::int32_t y = rect.y + std::int32_t(rect.height / 2);
  // A plain line is one dash as wide as the rectangle, so the loop runs once. Dashed, a width of
  // 36 gives dashes at 0, 16 and 32 with lengths 8, 8 and 4, the last one cut at the edge. With a
  // width of 0 the loop never starts, so a step of 0 can't hang it.
  std::uint32_t step = dashed ? 16 : rect.width, dash = dashed ? 8 : rect.width;
  for (std::uint32_t x = 0; x < rect.width; x += step) {
    std::uint32_t length = std::min(dash, rect.width - x);
    // The dark row lies directly above the light one, which makes the line look engraved.
    port->fillRectangle(dark, ZamRect{rect.x + std::int32_t(x), y - 1, length, 1});
    port->fillRectangle(light, ZamRect{rect.x + std::int32_t(x), y, length, 1});
  }
}

void ZamMenuItem::drawAccelerator(ZamAbstractPort* port, ZamPalette* text, const ZamRect& rect,
                                  std::uint32_t acceleratorWidth, const ZamRegion* clip) const {
  if (!hasAccelerator_ || acceleratorWidth == 0) return;
  std::uint32_t width = std::min(acceleratorWidth, rect.width);
  // The accelerator sits at the end of the reading direction: in a rectangle from 0 to 100, a
  // 30-wide column starts at 70, or at 0 when reading right to left.
  std::int32_t x = isRightToLeft() ? rect.x : rect.x + std::int32_t(rect.width - width);
  port->drawLabelString(text, acceleratorText_.c_str(), 0, ZamRect{x, rect.y, width, rect.height}, clip, 1);
}

void ZamMenuItem::draw(ZamAbstractPort* port, ZamPalette* text, ZamPalette* light, ZamPalette* dark,
                       const ZamRect& rect, std::uint32_t acceleratorWidth, const ZamRegion* clip) const {
  // drawSeparator() is given no clip of its own, so its lines rely on this guard over the
  // palettes.
  ZamClipGuard guard({text, light, dark}, clip);
  bool rightToLeft = isRightToLeft();
  // Tested before subtracting, because a column wider than the rectangle would wrap the unsigned
  // result.
  std::uint32_t contentWidth = rect.width > acceleratorWidth ? rect.width - acceleratorWidth : 0;
  std::int32_t contentX = rightToLeft ? rect.x + std::int32_t(acceleratorWidth) : rect.x;
  if (kind_ == kSeparator || kind_ == kTearOff) {
    if (kind_ == kSeparator || sensitive_) drawSeparator(port, light, dark, rect, kind_ == kTearOff);
    // Lines span the whole rectangle and never show an accelerator, so they leave before that
    // step.
    return;
  }
  ZamDisplay* display = text ? text->getDisplay() : nullptr;
  if (kind_ == kLabel && label_ != nullptr) {
    // A label without a translation is shown as it was set. The carets stay in, unlike in the
    // measured text, as drawLabel() gets the marked label.
    const char* shown = display ? display->getMessage(label_) : label_;
    port->drawLabel(text, shown ? shown : label_, ZamRect{contentX, rect.y, contentWidth, rect.height}, clip,
                    rightToLeft ? 2 : 1);
  } else if (kind_ == kBitmap && bitmap_ != nullptr) {
    // A bitmap that is too large is cut to the space, not scaled. A smaller one is centred
    // vertically: 12 high in a 20-high rectangle starts 4 pixels down.
    std::uint32_t w = std::min(bitmap_->width(), contentWidth), h = std::min(bitmap_->height(), rect.height);
    std::int32_t x = rightToLeft ? contentX + std::int32_t(contentWidth - w) : contentX;
    port->drawBitmapInRect(text, bitmap_, ZamRect{x, rect.y + std::int32_t(rect.height - h) / 2, w, h}, clip);
  } else if (kind_ == kGraphic && graphic_ != nullptr) {
    ZamRect box{0, 0, 0, 0};
    graphic_->boundingBox(box, nullptr);
    // An empty box is skipped, as the scales below divide by its sides.
    if (box.width > 0 && box.height > 0) {
      // Each axis is scaled on its own, so proportions may change. With a box at x 10, 50 wide,
      // and content at 20, 100 wide, sx is 2 and the offset 20 - 10 * 2 = 0, so 10 maps to 20 and
      // 60 to 120.
      double sx = double(contentWidth) / box.width, sy = double(rect.height) / box.height;
      ZamTransformer fit(sx, 0, 0, sy, contentX - box.x * sx, rect.y - box.y * sy);
      graphic_->draw(port, &fit, clip);
    }
  }
  // The label's drawing takes its clip off the palette as it ends: the shortcut is given the
  // clip itself, or redrawing one item would draw every other item's shortcut over itself.
  drawAccelerator(port, text, rect, acceleratorWidth, clip);
}
