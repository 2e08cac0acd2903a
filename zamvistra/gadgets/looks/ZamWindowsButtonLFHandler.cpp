/*
 * Draws a push button in layers. draw computes the box once, then drawFrame paints the relief with
 * its filled inside through the gadget handler, and drawContents puts bitmap, label and focus
 * rectangle over it, so the frame must come first. innerMargin insets both the contents and the
 * focus rectangle, so an override moves the two together. drawOutline stands apart: draw does not
 * call it, and it paints outside the box.
 */
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"

#include <algorithm>

namespace {

std::uint32_t even(std::uint32_t n) { return n + (n & 1); }

}  // namespace

ZamLFHandler* ZamWindowsButtonLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsButtonLFHandler(display, look);
}

// Null under a look that is not a windows one; the focus rectangle and the outline then fall back
// on the button's own palette.
ZamWindowsLook* ZamWindowsButtonLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

void ZamWindowsButtonLFHandler::draw(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                                     const ZamRegion* clip) {
  ZamRect rect = ZamBoundingBoxOf(*button, transformer);
  drawFrame(button, port, rect, clip);
  drawContents(button, port, rect, clip);
}

void ZamWindowsButtonLFHandler::drawFrame(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect,
                                          const ZamRegion* clip) {
  auto* gadgets = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(ZamGadget::classInfo()));
  if (gadgets != nullptr) gadgets->drawRelief(button, port, rect, button->getThickness(), button->isInverted(), clip);
}

ZamRect ZamWindowsButtonLFHandler::focusRectangle(ZamButton* button, const ZamRect& rect) const {
  std::int32_t margin = innerMargin();
  // With a margin of 3 an inverted button shrinks by 4 instead of 6, which moves the centre by one
  // pixel and matches the shift in drawContents.
  std::int32_t shrink = 2 * margin - (button->isInverted() ? 2 : 0);
  // The subtraction is done in 64 bits and held at 0, since a box smaller than the margins would
  // wrap as unsigned.
  ZamRect inner{rect.x + margin, rect.y + margin,
                std::uint32_t(std::max<std::int64_t>(0, std::int64_t(rect.width) - shrink)),
                std::uint32_t(std::max<std::int64_t>(0, std::int64_t(rect.height) - shrink))};
  std::uint32_t width = 0, height = 0;
  const char* text = button->getLabel();
  // The label alone decides the size when there is also a bitmap; with neither, the result is 0 by
  // 0 and drawFocusRectangle draws nothing.
  if (text != nullptr && *text != '\0') {
    button->getLabelString().getSize(button->getPalette(), &width, &height);
    width += 4;
    height += 2;
  } else if (ZamBitmap* bitmap = button->getBitmap()) {
    width = bitmap->width() + 4;
    height = bitmap->height() + 4;
  }
  // An 80 by 24 box leaves 74 by 18. A 31 by 13 label grows to 35 by 15, is rounded up to 36 by 16
  // and, when centred, lands at (22, 4) from the box's corner.
  width = std::min(even(width), inner.width);
  height = std::min(even(height), inner.height);
  std::int32_t y = inner.y + std::int32_t(inner.height - height) / 2;
  std::int32_t x = inner.x;
  std::uint32_t alignment = button->drawnAlignment();
  if (alignment == ZamMessageLabel::kCentre)
    x += std::int32_t(inner.width - width) / 2;
  else if (alignment == ZamMessageLabel::kRight)
    x += std::int32_t(inner.width - width);
  return ZamRect{x, y, width, height};
}

void ZamWindowsButtonLFHandler::drawFocusRectangle(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect,
                                                   const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = look ? look->focus() : button->getPalette();
  ZamRect focus = focusRectangle(button, rect);
  if (focus.width < 2 || focus.height < 2) return;
  ZamClipGuard guard(palette, clip);
  port->drawRectangle(palette, focus);
}

void ZamWindowsButtonLFHandler::drawContents(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect,
                                             const ZamRegion* clip) {
  std::int32_t margin = innerMargin();
  // The contents move one pixel right and down while the button is held.
  std::int32_t shift = button->isInverted() ? 1 : 0;
  // This must come before the unsigned subtractions below. With a margin of 3, a side of 6 or less
  // shows no contents and no focus rectangle.
  if (rect.width <= std::uint32_t(2 * margin) || rect.height <= std::uint32_t(2 * margin)) return;
  ZamRect inner{rect.x + margin + shift, rect.y + margin + shift, rect.width - std::uint32_t(2 * margin),
                rect.height - std::uint32_t(2 * margin)};
  const char* text = button->getLabel();
  bool hasText = text != nullptr && *text != '\0';
  if (ZamBitmap* bitmap = button->getBitmap()) {
    std::uint32_t w = std::min(bitmap->width(), inner.width), h = std::min(bitmap->height(), inner.height);
    std::int32_t x = hasText ? inner.x : inner.x + std::int32_t(inner.width - w) / 2;
    ZamRect area{x, inner.y + std::int32_t(inner.height - h) / 2, w, h};
    port->drawBitmapInRect(button->isSensitive() ? button->getPalette() : button->getInsensitivePalette(), bitmap, area,
                           clip);
    if (hasText) {
      // Two pixels separate bitmap and label: with 74 inside and a bitmap 16 wide, the label has
      // 56 left.
      inner.x += std::int32_t(w) + 2;
      inner.width = inner.width > w + 2 ? inner.width - w - 2 : 0;
    }
  }
  if (hasText) {
    auto* labels =
        dynamic_cast<ZamWindowsMessageLabelLFHandler*>(getDisplay()->getLookFeelHandler(ZamMessageLabel::classInfo()));
    if (labels != nullptr) labels->drawLabel(button, port, inner, nullptr, clip);
  }
  // The unshifted box is passed, because focusRectangle allows for the inverted state itself.
  if (button->isHighlighted()) drawFocusRectangle(button, port, rect, clip);
}

void ZamWindowsButtonLFHandler::drawOutline(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                                            const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = look ? look->frame() : button->getPalette();
  ZamRect box = ZamBoundingBoxOf(*button, transformer);
  ZamClipGuard guard(palette, clip);
  // Three nested rectangles at distances 1 to 3: an 80 by 24 box gets 82 by 26, 84 by 28 and 86 by
  // 30. They lie outside the bounding box, so a redraw limited to the box does not reach them.
  for (std::int32_t i = 1; i <= 3; ++i)
    port->drawRectangle(
        palette, ZamRect{box.x - i, box.y - i, box.width + std::uint32_t(2 * i), box.height + std::uint32_t(2 * i)});
}
