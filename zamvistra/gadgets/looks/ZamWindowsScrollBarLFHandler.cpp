/*
 * Supplies the arrow bitmaps, part geometry, repeat rules and blinking of scroll bars in the
 * Windows look. computeParts splits a bar into arrows, trough and thumb and leaves the thumb's
 * position to placeThumb; inDragZone and stopRepeat answer questions while the mouse is held. One
 * handler serves many bars but blinks one at a time, through blinkTimer_, blinkBar_ and blinkOn_.
 * Handlers list themselves in liveHandlers, so that barDeleted can clear a dying bar from
 * whichever of them still points to it.
 */
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ZamWindowsScrollBarLFHandler*>& liveHandlers() {
  // The vector is made at the first call and not destroyed, so handlers deleted late in the
  // program's exit can still take themselves off it.
  static auto* handlers = new std::vector<ZamWindowsScrollBarLFHandler*>;  // see ZamAtExit.h
  return *handlers;
}

struct ArrowImage {
  const char* name;
  std::uint16_t width, height;
  // Two bytes a row: ten rows fill the 20 bytes, while the images nine rows high leave the last
  // two unused.
  std::uint8_t rows[20];
  // The 7 by 7 form for looks with narrow scroll bars, one byte a row.
  std::uint8_t narrowRows[7];
};

// Up, down, left, right; wide rows take two bytes each.
const ArrowImage kArrows[4] = {
    {"wscrlubm",
     9,
     10,
     {0x10, 0, 0x38, 0, 0x7C, 0, 0xFE, 0, 0xFF, 1, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0},
     {0x08, 0x1C, 0x3E, 0x7F, 0x1C, 0x1C, 0x1C}},
    {"wscrldbm",
     9,
     10,
     {0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0xFF, 1, 0xFE, 0, 0x7C, 0, 0x38, 0, 0x10, 0},
     {0x1C, 0x1C, 0x1C, 0x7F, 0x3E, 0x1C, 0x08}},
    {"wscrllbm",
     10,
     9,
     {0x10, 0, 0x18, 0, 0x1C, 0, 0xFE, 3, 0xFF, 3, 0xFE, 3, 0x1C, 0, 0x18, 0, 0x10, 0, 0, 0},
     {0x08, 0x0C, 0x7E, 0x7F, 0x7E, 0x0C, 0x08}},
    {"wscrlrbm",
     10,
     9,
     {0x20, 0, 0x60, 0, 0xE0, 0, 0xFF, 1, 0xFF, 3, 0xFF, 1, 0xE0, 0, 0x60, 0, 0x20, 0, 0, 0},
     {0x08, 0x18, 0x3F, 0x7F, 0x3F, 0x18, 0x08}},
};

// Index of a direction among up, down, left, right.
int arrowIndex(int direction) {
  // Any value other than 4, 8 and 1 gives the last index, so the result stays within the four
  // arrows.
  switch (direction) {
    case 4:
      return 0;
    case 8:
      return 1;
    case 1:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

ZamWindowsScrollBarLFHandler::ZamWindowsScrollBarLFHandler(ZamDisplay* display, ZamLookFeel* look)
    : ZamLFHandler(display, look) {
  bool narrow = look->hasNarrowScrollBars();
  for (int i = 0; i < 4; ++i) {
    const ArrowImage& image = kArrows[i];
    // A bitmap the display already has under this name is used before the built-in image, whatever
    // its size.
    ZamBitmap* bitmap = display->getBitmap(image.name);
    if (bitmap == nullptr) {
      bitmap = narrow ? new ZamBitmap(display, 7, 7, 1, image.narrowRows, 1)
                      : new ZamBitmap(display, image.width, image.height, 1, image.rows, 2);
      bitmap->setName(image.name);
    }
    // Found or newly made, the bitmap is locked once here, which lets the destructor unlock all
    // four alike.
    bitmap->lock();
    arrows_[i] = bitmap;
  }
  if (ZamWindowsLook* windows = windowsLook()) {
    // A set bit of an arrow bitmap is drawn in the background: the text colour.
    ZamPalette* button = windows->button();
    // Foreground and background of the button palette are swapped on purpose. Without a
    // ZamWindowsLook no arrow palette is made, hence the null tests where it is used.
    arrowPalette_ =
        display->getPalette(button->foreground(), button->background(), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    arrowPalette_->lock();
  }
  liveHandlers().push_back(this);
}

ZamWindowsScrollBarLFHandler::~ZamWindowsScrollBarLFHandler() {
  auto& handlers = liveHandlers();
  // The handler leaves the list first, so barDeleted can no longer reach it while its timer and
  // resources go.
  handlers.erase(std::remove(handlers.begin(), handlers.end(), this), handlers.end());
  delete blinkTimer_;
  for (ZamPalette* palette : {arrowPalette_, blinkPalette_})
    if (palette) palette->unLock();
  for (ZamBitmap* bitmap : arrows_) bitmap->unLock();
}

ZamLFHandler* ZamWindowsScrollBarLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsScrollBarLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsScrollBarLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

ZamBitmap* ZamWindowsScrollBarLFHandler::arrowBitmap(int direction) const { return arrows_[arrowIndex(direction)]; }

std::uint16_t ZamWindowsScrollBarLFHandler::arrowLength(const ZamScrollBar* bar) const {
  ZamLookFeel* look = getLookFeel();
  return bar->isVertical() ? look->vScrollArrowHeight() : look->hScrollArrowWidth();
}

std::uint16_t ZamWindowsScrollBarLFHandler::thumbMetric(const ZamScrollBar* bar) const {
  ZamLookFeel* look = getLookFeel();
  return bar->isVertical() ? look->vThumbHeight() : look->hThumbWidth();
}

std::uint16_t ZamWindowsScrollBarLFHandler::systemCross(const ZamScrollBar* bar) const {
  return systemCross(bar->getOrientation());
}

std::uint16_t ZamWindowsScrollBarLFHandler::systemCross(std::uint32_t orientation) const {
  ZamLookFeel* look = getLookFeel();
  return orientation == ZamScrollBar::kVertical ? look->vScrollWidth() : look->hScrollHeight();
}

void ZamWindowsScrollBarLFHandler::computeParts(ZamScrollBar* bar, ZamScrollBarParts& parts,
                                                const ZamTransformer* transformer) {
  ZamRect box;
  bar->boundingBox(box, transformer);
  bool vertical = bar->isVertical();
  std::int32_t start = vertical ? box.y : box.x;
  std::int32_t length = std::int32_t(vertical ? box.height : box.width);
  std::int32_t crossStart = vertical ? box.x : box.y;
  // With system thickness the parts take the look's measure across the bar, even if the bar's box
  // is wider or narrower.
  std::uint32_t cross = bar->hasSystemThickness() ? systemCross(bar) : (vertical ? box.width : box.height);
  // Builds a rectangle from a position and extent along the bar, so the code below serves both
  // orientations. A negative extent becomes 0 instead of a huge unsigned size.
  auto along = [&](std::int32_t from, std::int32_t extent) {
    std::uint32_t size = std::uint32_t(std::max(extent, 0));
    return vertical ? ZamRect{crossStart, from, cross, size} : ZamRect{from, crossStart, size, cross};
  };
  std::int32_t arrow = arrowLength(bar);
  parts = ZamScrollBarParts{};
  // No room for a trough: the arrows share the bar and the trough stays empty from the reset
  // above. With arrows of 16 and a length of 25 each gets 12 pixels, the second starting at 13,
  // and the odd pixel between them stays free.
  if (2 * arrow >= length) {
    parts.firstArrow = along(start, length / 2);
    parts.secondArrow = along(start + (length + 1) / 2, length / 2);
    parts.thumb = box;
    return;
  }
  parts.firstArrow = along(start, arrow);
  parts.secondArrow = along(start + length - arrow, arrow);
  // With a length of 100 and arrows of 16 the trough starts at 16 and is 68 long, and the second
  // arrow starts at 84.
  parts.trough = along(start + arrow, length - 2 * arrow);
  std::int32_t thumbStart = start + arrow, thumbLength = 0;
  placeThumb(bar, start + arrow, length - 2 * arrow, length, thumbStart, thumbLength);
  parts.thumb = along(thumbStart, thumbLength);
}

void ZamWindowsScrollBarLFHandler::placeThumb(const ZamScrollBar* bar, std::int32_t troughStart,
                                              std::int32_t troughLength, std::int32_t barLength,
                                              std::int32_t& thumbStart, std::int32_t& thumbLength) const {
  std::int32_t metric = thumbMetric(bar), arrow = arrowLength(bar);
  thumbStart = troughStart;
  thumbLength = 0;
  // When the trough is no longer than the thumb there is nowhere to move it, so the thumb keeps
  // length 0.
  if (barLength <= metric + 2 * arrow) return;
  thumbLength = metric;
  // 64-bit arithmetic, since the difference of two 32-bit values and its product with the free
  // length can exceed 32 bits.
  std::int64_t span = std::int64_t(bar->topValue()) - bar->getMinValue();
  // The value's share of the free length: trough 68, thumb 16, range 0 to 100 and value 25 give 52
  // * 25 / 100 = 13. At the top value the offset is 52 and the thumb ends flush with the trough.
  // An empty range would divide by zero, so it puts the thumb at the minimum end.
  std::int64_t offset =
      span == 0 ? 0 : std::int64_t(troughLength - metric) * (std::int64_t(bar->getValue()) - bar->getMinValue()) / span;
  // Only horizontal bars are mirrored: the offset of 13 above then becomes 68 - 16 - 13 = 39 from
  // the trough's start.
  bool mirrored = !bar->isVertical() && ZamGetRightToLeft();
  thumbStart =
      mirrored ? troughStart + troughLength - metric - std::int32_t(offset) : troughStart + std::int32_t(offset);
}

bool ZamWindowsScrollBarLFHandler::inDragZone(ZamScrollBar* bar, const ZamPoint& point,
                                              const ZamTransformer* transformer) {
  ZamScrollBarParts parts;
  bar->computeBBoxes(parts, transformer);
  const ZamRect& trough = parts.trough;
  // An empty trough has nothing to drag along, and the margin alone must not make a zone of it.
  if ((bar->isVertical() ? trough.height : trough.width) == 0) return false;
  // The margin widens the trough in both directions, so a drag may stray a little from the bar;
  // the limits themselves count as inside.
  return point.x >= trough.x - kDragMargin && point.x <= trough.x + std::int32_t(trough.width) + kDragMargin &&
         point.y >= trough.y - kDragMargin && point.y <= trough.y + std::int32_t(trough.height) + kDragMargin;
}

bool ZamWindowsScrollBarLFHandler::stopRepeat(const ZamScrollBar* bar, std::int32_t pressValue) const {
  std::int32_t value = bar->getValue();
  switch (bar->getState()) {
    case ZamScrollBar::kFirstArrow:
      // The limit depends on which way the arrow moves the value, and the second arrow has the
      // opposite one.
      return value == (bar->firstArrowDecrements() ? bar->getMinValue() : bar->topValue());
    case ZamScrollBar::kSecondArrow:
      return value == (bar->firstArrowDecrements() ? bar->topValue() : bar->getMinValue());
    // Pages may step past the pressed value, so the test is not for equality: with pages of 15
    // from 0 and a press at 40 the repeat stops at 45.
    case ZamScrollBar::kPagingUp:
      // The thumb has reached the value under the press.
      return value == bar->topValue() || value >= pressValue;
    case ZamScrollBar::kPagingDown:
      return value == bar->getMinValue() || value <= pressValue;
    default:
      return false;
  }
}

void ZamWindowsScrollBarLFHandler::startBlink(ZamScrollBar* bar) {
  // The timer is made at the first blink and then reused; it carries the handler as its argument
  // for blinkTick.
  if (blinkTimer_ == nullptr) blinkTimer_ = new ZamTimer(getDisplay(), 0, kBlinkPeriod, blinkTick, this);
  blinkBar_ = bar;
  // Starting from off, the first tick shows the blink colour.
  blinkOn_ = false;
  blinkTimer_->run();
}

void ZamWindowsScrollBarLFHandler::stopBlink(ZamScrollBar*) {
  // The timer is only suspended, ready for the next startBlink. With blinkBar_ cleared, a tick
  // that still arrives does nothing.
  if (blinkTimer_ != nullptr) blinkTimer_->suspend();
  blinkBar_ = nullptr;
  blinkOn_ = false;
}

void ZamWindowsScrollBarLFHandler::blinkTick(ZamTimer*, void* argument) {
  auto* handler = static_cast<ZamWindowsScrollBarLFHandler*>(argument);
  if (handler->blinkBar_ == nullptr) return;
  handler->blinkOn_ = !handler->blinkOn_;
  handler->blinkBar_->reDraw();
}

void ZamWindowsScrollBarLFHandler::barDeleted(ZamScrollBar* bar) {
  // The bar may be blinking under the handler of another display or look, so the whole list is
  // searched. The pointer is only compared, not followed, and startBlink makes a new timer when
  // one is needed again.
  for (ZamWindowsScrollBarLFHandler* handler : liveHandlers())
    if (handler->blinkBar_ == bar) {
      delete handler->blinkTimer_;
      handler->blinkTimer_ = nullptr;
      handler->blinkBar_ = nullptr;
      handler->blinkOn_ = false;
    }
}

void ZamWindowsScrollBarLFHandler::setMode(std::int32_t mode) {
  // Either palette may be missing: the arrow palette depends on the look, the blink palette is
  // made on first use.
  for (ZamPalette* palette : {arrowPalette_, blinkPalette_})
    if (palette) palette->setMode(mode);
}

void ZamWindowsScrollBarLFHandler::setAttribute(std::int32_t word) {
  for (ZamPalette* palette : {arrowPalette_, blinkPalette_})
    if (palette) palette->setAttribute(word);
}

ZamPalette* ZamWindowsScrollBarLFHandler::blinkPalette(ZamScrollBar* bar) {
  ZamColor* ink = bar->getPalette()->foreground();
  // The palette is kept as long as the bar's text colour is the same object, so bars of one colour
  // share it.
  if (blinkPalette_ != nullptr && blinkPalette_->foreground() == ink) return blinkPalette_;
  // Foreground and background are both the ink, so the two draw alike.
  ZamPalette* made = getDisplay()->getPalette(ink, ink, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  made->lock();
  // The old palette is let go only once its successor is locked. The handler keeps that lock until
  // the colour changes or it is destroyed, so callers do not unlock the result.
  if (blinkPalette_ != nullptr) blinkPalette_->unLock();
  blinkPalette_ = made;
  return made;
}
