/*
 * Draws a check box or radio button with its label, and turns pointer and key events into changes
 * of its state. draw guards the palettes with the clip, then hands the mark and label rectangles,
 * both worked out by the toggle, to drawMark and drawLabel. handleEvent sets the toggle's
 * highlight on a press, which thickens the mark, and release clears it, flips the state and
 * reports the new value. One flag for the whole program carries the pointer's press from button
 * down through dragging to button up.
 */
#include "zamvistra/gadgets/looks/ZamWindowsToggleLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamToggle.h"

#include <cctype>

namespace {

// The radio marks of the two sizes, rows least significant bit first.
const std::uint16_t kDotLarge[] = {0x3c, 0x7e, 0xff, 0xff, 0xff, 0xff, 0x7e, 0x3c};
// Thick rings show a highlighted toggle, thin ones a toggle at rest. In the top row 0x03c0 sets
// bits 6 to 9, four pixels centred in sixteen.
const std::uint16_t kRingLargeThick[] = {0x03c0, 0x0ff0, 0x3ffc, 0x3c3c, 0x700e, 0x700e, 0xe007, 0xe007,
                                         0xe007, 0xe007, 0x700e, 0x700e, 0x3c3c, 0x3ffc, 0x0ff0, 0x03c0};
const std::uint16_t kRingLargeThin[] = {0x03c0, 0x0e70, 0x381c, 0x2004, 0x6006, 0x4002, 0xc003, 0x8001,
                                        0x8001, 0xc003, 0x4002, 0x6006, 0x2004, 0x381c, 0x0e70, 0x03c0};
// Drawn with a size of 7, so columns 0 to 6 are read and the top bit of 0xff never shows.
const std::uint16_t kDotSmall[] = {0x1c, 0x3e, 0xff, 0xff, 0xff, 0x3e, 0x1c};
const std::uint16_t kRingSmallThick[] = {0x00e0, 0x03f8, 0x071c, 0x0e0e, 0x0c06, 0x1803, 0x1803,
                                         0x1803, 0x0c06, 0x0e0e, 0x071c, 0x03f8, 0x00e0};
const std::uint16_t kRingSmallThin[] = {0x00e0, 0x0318, 0x0404, 0x0802, 0x0802, 0x1001, 0x1001,
                                        0x1001, 0x0802, 0x0802, 0x0404, 0x0318, 0x00e0};

// Only one toggle at a time is pressed by the pointer.
bool pressed = false;

constexpr std::uint16_t kSpaceKey = 32;

// The left and top edges count as inside, the right and bottom ones do not: x 10 and width 5 take
// in 10 to 14. The sizes are cast to signed so that negative coordinates compare correctly.
bool inside(const ZamRect& box, std::int32_t x, std::int32_t y) {
  return x >= box.x && x < box.x + std::int32_t(box.width) && y >= box.y && y < box.y + std::int32_t(box.height);
}

}  // namespace

ZamLFHandler* ZamWindowsToggleLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsToggleLFHandler(display, look);
}

// Null when the display's handler for toggles is of another kind.
ZamWindowsToggleLFHandler* ZamWindowsToggleLFHandler::of(const ZamToggle* toggle) {
  return dynamic_cast<ZamWindowsToggleLFHandler*>(toggle->getDisplay()->getLookFeelHandler(ZamToggle::classInfo()));
}

// Null when the look is no windows look; the drawing methods then fall back on the toggle's own
// palettes.
ZamWindowsLook* ZamWindowsToggleLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

// With no look the answer is 13. Both sizes are ones drawRadio has images for; at other sizes it
// draws arcs.
std::uint32_t ZamWindowsToggleLFHandler::defaultCheckSize() const {
  ZamLookFeel* look = getLookFeel();
  return look != nullptr && !look->hasNarrowScrollBars() ? 16 : 13;
}

ZamPalette* ZamWindowsToggleLFHandler::textPalette(ZamToggle* toggle) {
  return toggle->isSensitive() ? toggle->getPalette() : toggle->getInsensitivePalette();
}

// Bits that are not set leave the background as it was. A row holds 16 bits, so size must not
// exceed 16.
void ZamWindowsToggleLFHandler::drawBits(ZamAbstractPort* port, ZamPalette* palette, const std::uint16_t* rows,
                                         int size, std::int32_t x, std::int32_t y) {
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      if (rows[row] & (1u << column)) port->fillRectangle(palette, ZamRect{x + column, y + row, 1, 1});
}

// Odd rows start one pixel further right: a 3 by 3 rectangle gets its corners and its centre. The
// pattern counts from the rectangle's corner, so it moves with the mark.
void ZamWindowsToggleLFHandler::fillGray(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& rect) {
  for (std::int32_t y = 0; y < std::int32_t(rect.height); ++y)
    for (std::int32_t x = (y & 1); x < std::int32_t(rect.width); x += 2)
      port->fillRectangle(palette, ZamRect{rect.x + x, rect.y + y, 1, 1});
}

void ZamWindowsToggleLFHandler::draw(ZamToggle* toggle, ZamAbstractPort* port, const ZamTransformer* transformer,
                                     const ZamRegion* clip) {
  ZamRect box;
  toggle->boundingBox(box, transformer);
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = textPalette(toggle);
  // drawMark is virtual, so the guard also covers look palettes that this class does not draw the
  // mark with. It has to live until both the mark and the label are drawn.
  ZamClipGuard guard(
      {palette, look ? look->buttonShadow() : palette, look ? look->buttonHighlight() : palette,
       look ? look->inverseText() : palette, look ? look->inverseButton() : palette, toggle->getInversePalette()},
      clip);
  drawMark(toggle, port, toggle->markRect(box));
  drawLabel(toggle, port, box, clip);
}

void ZamWindowsToggleLFHandler::drawMark(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& mark) {
  ZamPalette* palette = textPalette(toggle);
  if (toggle->isRadio())
    drawRadio(toggle, port, palette, mark);
  else
    drawCheckBox(toggle, port, palette, mark);
}

void ZamWindowsToggleLFHandler::drawCheckBox(ZamToggle* toggle, ZamAbstractPort* port, ZamPalette* palette,
                                             const ZamRect& m) {
  port->drawRectangle(palette, m);
  std::int32_t s = std::int32_t(m.width);
  // No room is left inside the outline, and s - 2 would wrap round as an unsigned width when s is
  // 1.
  if (s < 3) return;
  ZamRect inner{m.x + 1, m.y + 1, std::uint32_t(s - 2), std::uint32_t(s - 2)};
  // The indeterminate grey takes precedence over the state, so a toggle never shows grey and cross
  // together.
  if (toggle->isIndeterminate()) {
    fillGray(port, palette, inner);
  } else if (toggle->getState()) {
    // The cross stays inside the outline: with s 13 it runs from offset 1 to offset 11 both ways.
    port->drawLine(palette, ZamPoint{m.x + 1, m.y + 1}, ZamPoint{m.x + s - 2, m.y + s - 2});
    port->drawLine(palette, ZamPoint{m.x + 1, m.y + s - 2}, ZamPoint{m.x + s - 2, m.y + 1});
  }
  // A second outline just inside the first makes the frame two pixels wide.
  if (toggle->isHighlighted()) port->drawRectangle(palette, inner);
}

void ZamWindowsToggleLFHandler::drawRadio(ZamToggle* toggle, ZamAbstractPort* port, ZamPalette* palette,
                                          const ZamRect& m) {
  std::int32_t s = std::int32_t(m.width);
  bool thick = toggle->isHighlighted();
  if (s == 13 || s == 16) {
    drawBits(port, palette,
             s == 16 ? (thick ? kRingLargeThick : kRingLargeThin) : (thick ? kRingSmallThick : kRingSmallThin), s, m.x,
             m.y);
    // The dot is centred in the ring: (16 - 8) / 2 gives 4, (13 - 7) / 2 gives 3.
    int dot = s == 16 ? 8 : 7;
    if (toggle->getState())
      drawBits(port, palette, s == 16 ? kDotLarge : kDotSmall, dot, m.x + (s - dot) / 2, m.y + (s - dot) / 2);
    return;
  }
  port->drawArc(palette, m, 0.0f, 360.0f);
  // Pressed: a circle two pixels wide.
  if (thick && s > 2)
    port->drawArc(palette, ZamRect{m.x + 1, m.y + 1, std::uint32_t(s - 2), std::uint32_t(s - 2)}, 0.0f, 360.0f);
  // The dot shrinks by the inset on both sides: s 12 gives a dot of 8, s 20 one of 14. The test
  // below keeps its width above zero.
  std::int32_t inset = s < 14 ? 2 : 3;
  if (toggle->getState() && s > 4 && s > 2 * inset)
    port->fillArc(palette,
                  ZamRect{m.x + inset, m.y + inset, std::uint32_t(s - 2 * inset), std::uint32_t(s - 2 * inset)}, 0.0f,
                  360.0f);
}

void ZamWindowsToggleLFHandler::drawLabel(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& box,
                                          const ZamRegion* clip) {
  ZamRect rect = toggle->labelRect(box);
  if (rect.width == 0 || rect.height == 0) return;
  ZamPalette* palette = textPalette(toggle);
  // Bitmap and text share one rectangle; the text comes second and so lies on top.
  if (ZamBitmap* bitmap = toggle->getBitmap()) port->drawBitmapInRect(palette, bitmap, rect, clip);
  if (const char* label = toggle->getLabel())
    port->drawLabel(palette, label, rect, clip, int(toggle->drawnAlignment()));
}

void ZamWindowsToggleLFHandler::drawHighlight(ZamToggle* toggle, ZamAbstractPort* port,
                                              const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect box;
  toggle->boundingBox(box, transformer);
  ZamRect rect = toggle->labelRect(box);
  if (rect.width == 0 || rect.height == 0) return;
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = look ? look->focus() : toggle->getPalette();
  ZamClipGuard guard(palette, clip);
  port->drawRectangle(palette, rect);
}

// Must use the same rectangle as drawHighlight, or the region would not match the frame drawn.
void ZamWindowsToggleLFHandler::computeHighlightRegion(ZamToggle* toggle, ZamRegion& region,
                                                       const ZamTransformer* transformer) {
  ZamRect box;
  toggle->boundingBox(box, transformer);
  ZamRect rect = toggle->labelRect(box);
  if (rect.width != 0 && rect.height != 0) region.add(rect);
}

// Leaves out the one-pixel outline: a mark of 13 adds 11 by 11. A width of 2 or less adds nothing.
void ZamWindowsToggleLFHandler::markRegion(ZamToggle* toggle, ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  toggle->boundingBox(box, transformer);
  ZamRect m = toggle->markRect(box);
  if (m.width > 2) region.add(ZamRect{m.x + 1, m.y + 1, m.width - 2, m.height - 2});
}

void ZamWindowsToggleLFHandler::release(ZamToggle* toggle) {
  // Highlight and state both change before the redraw, so one redraw shows the two.
  toggle->setHighlight(false);
  toggle->toggle();
  toggle->redrawMark();
  // Last: the callback may destroy the toggle.
  toggle->valueChanged();
}

bool ZamWindowsToggleLFHandler::handleEvent(ZamToggle* toggle, ZamEvent& event) {
  switch (event.type) {
    case ZamKeyDown:
    case ZamKeyUp: {
      // Tab counts as used only while the toggle is highlighted.
      if (event.detail == ZamKeyTab) return toggle->isHighlighted();
      // On key up the bare letter is enough, in either case, even if matchMnemonic refuses the
      // event. The limit of 128 and the cast to unsigned char keep the arguments of tolower in
      // range.
      bool mnemonic = toggle->matchMnemonic(event) ||
                      (event.type == ZamKeyUp && event.detail < 128 && toggle->getMnemonic() != 0 &&
                       std::tolower(static_cast<unsigned char>(toggle->getMnemonic())) == std::tolower(event.detail));
      bool space = event.detail == kSpaceKey, enter = event.detail == ZamKeyReturn;
      if (!mnemonic && !space && !enter) return false;
      if (event.type == ZamKeyDown) {
        if (mnemonic)
          if (auto* container = dynamic_cast<ZamGadgetContainer*>(toggle->getContainer()))
            container->setFocus(toggle, true);
        // A repeated space key down changes nothing and needs no redraw.
        if (space && toggle->isHighlighted() && !mnemonic && !enter) return true;
        toggle->setHighlight(true);
        toggle->redrawMark();
        return true;
      }
      // A key up with no press before it is used up but does not flip the toggle.
      if (!toggle->isHighlighted()) return true;
      release(toggle);
      return true;
    }
    case ZamButtonDown:
      toggle->setHighlight(true);
      toggle->reDraw();
      pressed = true;
      return true;
    case ZamButtonUp:
      if (pressed) {
        // Cleared before release, because nothing may be relied on after its callback.
        pressed = false;
        release(toggle);
      }
      return true;
    case ZamButtonDragged: {
      ZamRect box;
      toggle->boundingBox(box, toggle->getTransformer());
      // Leaving the box takes the press back and coming in again renews it, so button up flips the
      // toggle only if the last drag ended inside.
      bool in = inside(box, event.x, event.y);
      if (pressed && !in) {
        pressed = false;
        toggle->setHighlight(false);
        toggle->redrawMark();
      } else if (!pressed && in) {
        pressed = true;
        toggle->setHighlight(true);
        toggle->redrawMark();
      }
      return true;
    }
    default:
      return false;
  }
}
