// Where the text field's characters, selection and cursor go, and their
// drawing. A left-anchored text hides firstVisible characters at its start,
// a right-anchored one as many at its end.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/internal/ZamTextFieldState.h"
#include "zamvistra/gadgets/looks/ZamWindowsTextFieldLFHandler.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <cctype>
#include <limits>

namespace {

bool isSeparator(char c) {
  auto u = static_cast<unsigned char>(c);
  return std::isspace(u) || std::ispunct(u);
}

// The first of low..high at which a test that stays true once it is comes
// true (high when it never does before), in a number of steps that grows
// with the logarithm of the range.
template <class Test>
int firstWhere(int low, int high, Test holds) {
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (holds(middle))
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

int onScreen(std::int64_t x) {
  return int(std::clamp<std::int64_t>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ZamRect ZamTextField::textArea(const ZamTransformer* transformer) const {
  // A field with more parts than its text (a combo box's arrow) keeps its
  // text in its text box.
  ZamRect box;
  textBox(box);
  if (transformer != nullptr) transformer->apply(box);
  std::int64_t t = getThickness();
  std::int64_t w = std::int64_t(box.width) - 2 * t - 6, h = std::int64_t(box.height) - 2 * t;
  if (w <= 0 || h <= 0) return ZamRect{box.x, box.y, 0, 0};
  return ZamRect{box.x + std::int32_t(t + 3), box.y + std::int32_t(t), std::uint32_t(w), std::uint32_t(h)};
}

std::uint32_t ZamTextField::effectiveAlignment() const {
  if (ZamGetRightToLeft() && (alignment_ == kLeft || alignment_ == kRight)) return kLeft + kRight - alignment_;
  return alignment_;
}

bool ZamTextField::isRightAnchored() const {
  std::uint32_t effective = effectiveAlignment();
  if (effective == kLeft) return false;
  if (effective == kRight) return true;
  return ZamGetRightToLeft();
}

const ZamTextWidths& ZamTextField::widths() const {
  widths_.update(getPalette() ? getPalette()->font() : nullptr, shown_);
  return widths_;
}

void ZamTextField::visibleRangeAt(int firstVisible, int& first, int& count) const {
  int length = getLength();
  first = isRightAnchored() ? 0 : firstVisible;
  count = std::max(length - firstVisible, 0);
}

std::int64_t ZamTextField::cursorXAt(int firstVisible, int index, const ZamRect& area) const {
  const ZamTextWidths& w = widths();
  int first = 0, count = 0;
  visibleRangeAt(firstVisible, first, count);
  index = std::clamp(index, 0, getLength());
  std::int64_t start = area.x, areaWidth = area.width;
  std::uint32_t effective = effectiveAlignment();
  if (effective == kRight) {
    start = area.x + areaWidth - w.between(first, first + count);
  } else if (effective != kLeft) {
    std::int64_t width = w.between(first, first + count);
    if (width < areaWidth) start = area.x + (areaWidth - width) / 2;
  }
  return start + w.between(first, index);
}

int ZamTextField::cursorX(int index, const ZamRect& area) const {
  return onScreen(cursorXAt(firstVisible_, index, area));
}

// Moving firstVisible one character at a time, away from the side of the
// area the cursor lies beyond, moves the cursor towards the area and never
// past it: the first firstVisible that shows the cursor is found by halving
// the characters it may move over, not by measuring at each of them.
int ZamTextField::firstVisibleShowing(int index, const ZamRect& area) const {
  std::int64_t left = area.x, right = left + std::int64_t(area.width);
  std::int64_t x = cursorXAt(firstVisible_, index, area);
  if (x >= left && x <= right) return firstVisible_;
  bool beforeArea = x < left;
  int step = isRightAnchored() ? -1 : 1;
  int direction = beforeArea ? -step : step;
  int moves = direction > 0 ? getLength() - firstVisible_ : firstVisible_;
  if (moves == 0) return firstVisible_;
  auto shown = [&](int move) {
    std::int64_t at = cursorXAt(firstVisible_ + direction * move, index, area);
    return beforeArea ? at >= left : at <= right;
  };
  // At the end of the text the walk stops, the cursor shown or not.
  return firstVisible_ + direction * firstWhere(1, moves, shown);
}

void ZamTextField::ensureVisible(int index) {
  index = std::clamp(index, 0, getLength());
  ZamRect area = textArea(getTransformer());
  if (area.width > 0) firstVisible_ = firstVisibleShowing(index, area);
  tellInputMethod({"imPoint"});
}

// The boundary nearest to the point among those from 0 to the length: the
// cursor's x grows with the index, so the first at or past the point is
// found by halving.
int ZamTextField::positionToIndex(const ZamPoint& point) const {
  int length = getLength();
  ZamRect area = textArea(getTransformer());
  if (length == 0 || point.x <= cursorX(0, area)) return 0;
  int i = firstWhere(1, length + 1, [&](int index) { return cursorX(index, area) >= point.x; });
  if (i > length) return length;
  int x = cursorX(i, area), previous = cursorX(i - 1, area);
  return x - point.x < point.x - previous ? i : i - 1;
}

void ZamTextField::wordBounds(int index, int& start, int& end) const {
  int length = getLength();
  index = std::clamp(index, 0, length);
  // The end of the text belongs to the word before it.
  if (index == length && index > 0 && !isSeparator(shown_[std::size_t(index - 1)])) --index;
  start = end = index;
  if (index >= length) return;
  char c = shown_[std::size_t(index)];
  if (!isSeparator(c)) {
    while (start > 0 && !isSeparator(shown_[std::size_t(start - 1)])) --start;
    while (end < length && !isSeparator(shown_[std::size_t(end)])) ++end;
  } else if (std::ispunct(static_cast<unsigned char>(c))) {
    end = index + 1;
  } else {
    auto space = [&](int i) { return std::isspace(static_cast<unsigned char>(shown_[std::size_t(i)])) != 0; };
    while (start > 0 && space(start - 1)) --start;
    while (end < length && space(end)) ++end;
  }
}

ZamPoint ZamTextField::cursorPoint() const {
  ZamRect area = textArea(getTransformer());
  return ZamPoint{cursorX(cursor_, area), area.y + std::int32_t(area.height / 2)};
}

void ZamTextField::applyTransform(const ZamTransformer& transformer) {
  std::uint32_t before = getRect().width;
  ZamGadget::applyTransform(transformer);
  if (getRect().width > before) {
    // Grown wider: as much of the text before firstVisible as now fits
    // comes back into view.
    std::int64_t areaWidth = textArea(nullptr).width;
    const ZamTextWidths& w = widths();
    int length = getLength();
    firstVisible_ = firstWhere(0, firstVisible_, [&](int first) { return w.between(first, length) <= areaWidth; });
  }
  tellInputMethod({"imPoint"});
}

// Of a long text only the characters that reach into the area are drawn,
// with one more on each side for a glyph that overhangs its advance.
void ZamTextField::drawnRange(const ZamRect& area, int& from, int& to) const {
  int first = 0, count = 0;
  visibleRange(first, count);
  int end = first + count;
  std::int64_t left = area.x, right = left + std::int64_t(area.width);
  from = firstWhere(first, end, [&](int i) { return cursorXAt(firstVisible_, i + 1, area) > left; });
  to = firstWhere(from, end, [&](int i) { return cursorXAt(firstVisible_, i, area) >= right; });
  from = std::max(from - 1, first);
  to = std::min(to + 1, end);
}

void ZamTextField::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  ZamWindowsTextFieldLFHandler* handler = ZamWindowsTextFieldLFHandler::of(this);
  ZamRect box = getRect();
  if (transformer != nullptr) transformer->apply(box);
  if (handler != nullptr) handler->drawFrame(this, port, box, clip);
  ZamRect area = textArea(transformer);
  ZamFont* font = getPalette()->font();
  if (area.width == 0 || font == nullptr) return;
  int first = 0, last = 0;
  drawnRange(area, first, last);
  int height = font->ascent() + font->descent();
  int baseline = area.y + std::int32_t(area.height) / 2 + height / 2 - font->descent();
  int startX = cursorX(first, area);
  ZamRegion region = clip != nullptr ? ZamRegion(*clip) : ZamRegion(area);
  region.intersection(area);
  ZamPalette* text =
      !isSensitive() ? getInsensitivePalette() : (handler ? handler->getTextPalette(this) : getPalette());
  ZamPalette* selection = handler ? handler->getSelectionPalette(this) : getInversePalette();
  ZamPalette* background = handler ? handler->getSelectionBackgroundPalette(this) : getPalette();
  ZamClipGuard guard({text, selection, background}, &region);
  port->drawString(text, ZamPoint{startX, baseline}, shown_.c_str() + first, last - first, 1);
  int from = std::max(selectionStart_, first), to = std::min(selectionEnd_, last);
  if (selectionStart_ >= 0 && to > from) {
    int x0 = cursorX(from, area), x1 = cursorX(to, area);
    port->fillRectangle(background,
                        ZamRect{x0, baseline - font->ascent(), std::uint32_t(x1 - x0), std::uint32_t(height)});
    port->drawString(selection, ZamPoint{x0, baseline}, shown_.c_str() + from, to - from, 1);
  }
  int x = cursorX(cursor_, area);
  if (cursorShown_ && isEditable() && handler != nullptr && x >= area.x && x <= area.x + std::int32_t(area.width))
    handler->drawCursor(this, port, x, baseline - font->ascent(), std::uint32_t(height));
}
