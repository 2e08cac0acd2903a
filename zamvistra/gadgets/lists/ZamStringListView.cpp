// Where the string list's rows go, how it scrolls and how it draws them.
// Row i's top is y + t + 3 + (i - firstVisible) * H.
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Rounds up for a positive a, with b above 0: 33 by 16 gives 3, 32 by 16 gives 2.
std::int64_t divideUp(std::int64_t a, std::int64_t b) { return a <= 0 ? a / b : (a + b - 1) / b; }

}  // namespace

std::uint16_t ZamStringList::lastVisibleItem(const ZamTransformer* transformer) const {
  std::int64_t last = std::int64_t(firstVisible_) + std::int64_t(visibleRows(transformer)) - 1;
  // With no row visible the first item still counts as the last, and the result is not capped here
  // at the item count.
  return std::uint16_t(std::clamp<std::int64_t>(last, firstVisible_, 0xFFFF));
}

// The result can be negative or past the last item, so callers check it. With rows 16 high from
// 103 and item 5 first, y 140 gives 7, y 90 gives 5 and y 80 gives 4.
std::int32_t ZamStringList::pointToIndex(const ZamPoint& point, const ZamTransformer* transformer) const {
  ZamRect box = listBox(transformer);
  std::int64_t top = std::int64_t(box.y) + getThickness() + 3;
  // Division truncates toward zero: a point just above the first row
  // stands for it.
  return std::int32_t(firstVisible_ + (std::int64_t(point.y) - top) / std::int64_t(itemHeight()));
}

ZamRect ZamStringList::itemBBox(std::uint16_t index, const ZamTransformer* transformer) const {
  ZamRect box = listBox(transformer);
  if (ZamWindowsStringListLFHandler* look = handler()) return look->itemRect(this, index, box);
  // Without a look the rectangle is empty, which addItemArea and drawFocusItem skip.
  return ZamRect{box.x, box.y, 0, 0};
}

void ZamStringList::setFirstVisibleItem(std::uint16_t index, bool redraw) {
  // An empty list takes any index as it is, since there is no last item to cap it to.
  if (labels_.empty() || index == firstVisible_) {
    firstVisible_ = index;
    return;
  }
  index = std::min<std::uint16_t>(index, count() - 1);
  if (index == firstVisible_) return;
  std::uint16_t from = firstVisible_;
  firstVisible_ = index;
  if (redraw && getHolder() != nullptr) scrollRows(from);
}

void ZamStringList::scrollRows(std::uint16_t from) {
  ZamGraphicHolder* holder = getHolder();
  ZamWindowsStringListLFHandler* look = handler();
  ZamPort* port = getPort();
  ZamRect inner = look != nullptr ? look->innerRect(this, listBox(getTransformer())) : ZamRect{};
  const std::int64_t distance = std::abs(std::int64_t(firstVisible_) - std::int64_t(from)) * std::int64_t(itemHeight());
  // Moving pixels works only when some rows stay in view and the background does not show through;
  // a transparent list would carry it along.
  if (isTransparent() || port == nullptr || inner.isEmpty() || distance >= std::int64_t(inner.height)) {
    reDraw();
    return;
  }
  const auto moved = std::uint32_t(distance);
  const bool up = firstVisible_ > from;
  // Going from item 4 to 6 with rows 16 high moves 32 pixels: the source starts 32 lower, is 32
  // shorter and lands at the top.
  ZamRect source{inner.x, up ? inner.y + std::int32_t(moved) : inner.y, inner.width, inner.height - moved};
  ZamPoint to{inner.x, up ? inner.y : inner.y + std::int32_t(moved)};
  const ZamCopyLimits limits{getPalette()};
  // Rows partly hidden (under another window, outside a parent) are not the
  // list's pixels to move: the whole list is drawn again.
  if (!port->copyArea(source, to, limits)) {
    reDraw();
    return;
  }
  // The buffer gets the same move as the screen, so that both keep showing the same rows.
  if (ZamBitmap* buffer = holder->getBitmap()) buffer->copyArea(source, to, limits);
  // The uncovered strip, with a margin into the moved rows for a row cut in
  // half by the edge.
  const std::uint32_t strip = std::min(inner.height, moved + 6);
  holder->reDrawRect(ZamRect{inner.x, up ? std::int32_t(inner.bottom() - strip) : inner.y, inner.width, strip});
}

void ZamStringList::ensureVisible(std::uint16_t index, bool redraw) {
  if (labels_.empty()) return;
  index = std::min<std::uint16_t>(index, count() - 1);
  if (index < firstVisible_) {
    setFirstVisibleItem(index, redraw);
    return;
  }
  std::uint16_t last = lastVisibleItem(getTransformer());
  // Scrolls just enough to make the item the last in view: with rows 4 to 11 shown, index 14 moves
  // the first to 7.
  if (index > last) setFirstVisibleItem(std::uint16_t(firstVisible_ + (index - last)), redraw);
}

void ZamStringList::setHorizontalOffset(std::uint32_t offset, bool redraw) {
  offset = std::min(offset, maxHorizontalOffset());
  if (offset == horizontalOffset_) return;
  horizontalOffset_ = offset;
  if (redraw) reDraw();
}

void ZamStringList::drawFocusItem(bool on) {
  if (on && !hasFocusFlag()) return;
  // A focus item outside the list moves to the first visible row, or to -1 when the list is empty.
  if (!labels_.empty() && (focusItem_ < 0 || focusItem_ >= count()))
    focusItem_ = std::int16_t(firstVisible_);
  else if (focusItem_ >= count())
    focusItem_ = -1;
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr || focusItem_ < 0) return;
  ZamRect rect = itemBBox(std::uint16_t(focusItem_), getTransformer());
  if (rect.isEmpty()) return;
  std::int16_t kept = focusItem_;
  // To wipe the mark, the row is drawn with no focus item set. The drawing must happen now, not
  // later, because the value is put back right after.
  if (!on) focusItem_ = -1;
  holder->reDrawRegionNow(ZamRegion(rect));
  focusItem_ = kept;
}

void ZamStringList::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  ZamWindowsStringListLFHandler* look = handler();
  if (look == nullptr) return;
  ZamRect box = listBox(transformer);
  look->drawFrame(this, port, look->frameBox(this, box, transformer), clip);
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  if (labels_.empty() || font == nullptr) return;
  std::int64_t t = getThickness();
  ZamRect inner{std::int32_t(box.x + t), std::int32_t(box.y + t),
                std::uint32_t(std::max<std::int64_t>(std::int64_t(box.width) - 2 * t, 0)),
                std::uint32_t(std::max<std::int64_t>(std::int64_t(box.height) - 2 * t, 0))};
  // The clip's own rectangles, not their bounding box: the strips of a frame redrawn
  // around the list hold no row, and text drawn between them would fall on the text
  // already there, over a background no one filled again.
  ZamRegion area = clip != nullptr ? *clip : ZamRegion(inner);
  area.intersection(inner);
  if (area.boundingBox().isEmpty()) return;
  std::int64_t row = itemHeight(), top = box.y + t + 3;
  std::int64_t clipTop = area.boundingBox().y, clipBottom = area.boundingBox().bottom();
  // Only rows within the clip's height are drawn. With rows 16 high from 103, a clip from 103 to
  // 150 spans 47 pixels, rounded up to 3 rows, so the last is two after the first.
  std::int64_t first = firstVisible_ + std::max<std::int64_t>(clipTop - top, 0) / row;
  std::int64_t last = std::min<std::int64_t>(firstVisible_ + divideUp(clipBottom - top, row) - 1, count() - 1);
  ZamPalette* text = !isSensitive() ? getInsensitivePalette() : look->textPalette(this);
  bool rtl = ZamGetRightToLeft();
  std::int32_t textHeight = font->ascent() + font->descent();
  for (std::int64_t i = first; i <= last; ++i) {
    std::int32_t rowTop = std::int32_t(top + (i - firstVisible_) * row);
    ZamPalette* palette = text;
    if (flags_[std::size_t(i)] & kSelected) {
      ZamRect item = look->itemRect(this, std::uint16_t(i), box);
      palette = look->drawSelection(this, port, item, area);
      // An insensitive list keeps its insensitive text palette on selected rows too.
      if (!isSensitive()) palette = text;
    }
    ZamRect textRect{std::int32_t(box.x + t + 3), rowTop, std::uint32_t(std::max<std::int64_t>(inner.width - 6, 0)),
                     std::uint32_t(std::max(textHeight, 0))};
    // The selection is already drawn by now, as it can reach into the clip where the text does
    // not.
    if (!area.intersects(textRect)) continue;
    ZamRegion textClip(area);
    textClip.intersection(textRect);
    // The guard lives for one pass of the loop, so each row's text is held to its own rectangle.
    ZamClipGuard guard(palette, &textClip);
    // Text is placed 3 pixels inside the left edge, or inside the right edge in right-to-left
    // order; a growing offset moves it left in the first case and right in the second.
    std::int32_t x = rtl ? std::int32_t(box.x + t + std::int64_t(inner.width) + horizontalOffset_ - 3)
                         : std::int32_t(box.x + t + 3 - std::int64_t(horizontalOffset_));
    port->drawString(palette, ZamPoint{x, rowTop + font->ascent()}, shownLabel(std::uint16_t(i)), -1, rtl ? 2 : 1);
  }
  // The focus mark comes last so that no selection or text covers it.
  if (focusItem_ >= 0 && focusItem_ < count() && hasFocusFlag()) {
    ZamRect item = look->itemRect(this, std::uint16_t(focusItem_), box);
    look->drawFocus(this, port, item, isSelected(std::uint16_t(focusItem_)), area);
  }
}
