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

namespace {

int widthOf(const ZamFont* font, const std::string& text, int from, int count) {
  if (font == nullptr || count <= 0) return 0;
  return font->stringWidth(text.c_str() + from, count);
}

bool isSeparator(char c) {
  auto u = static_cast<unsigned char>(c);
  return std::isspace(u) || std::ispunct(u);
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

bool ZamTextField::isRightAnchored() const {
  bool rtl = ZamGetRightToLeft();
  std::uint32_t effective = alignment_;
  if (rtl && (effective == kLeft || effective == kRight)) effective = kLeft + kRight - effective;
  if (effective == kLeft) return false;
  if (effective == kRight) return true;
  return rtl;
}

void ZamTextField::visibleRange(int& first, int& count) const {
  int length = getLength();
  if (isRightAnchored()) {
    first = 0;
    count = length - firstVisible_;
  } else {
    first = firstVisible_;
    count = length - firstVisible_;
  }
  count = std::max(count, 0);
}

int ZamTextField::cursorX(int index, const ZamRect& area) const {
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  int first = 0, count = 0;
  visibleRange(first, count);
  int width = widthOf(font, shown_, first, count);
  int start = area.x;
  std::uint32_t effective = alignment_;
  if (ZamGetRightToLeft() && (effective == kLeft || effective == kRight)) effective = kLeft + kRight - effective;
  if (effective == kRight)
    start = area.x + std::int32_t(area.width) - width;
  else if (effective != kLeft && width < std::int32_t(area.width))
    start = area.x + (std::int32_t(area.width) - width) / 2;
  if (index >= first) return start + widthOf(font, shown_, first, index - first);
  return start - widthOf(font, shown_, index, first - index);
}

void ZamTextField::ensureVisible(int index) {
  int length = getLength();
  index = std::clamp(index, 0, length);
  ZamRect area = textArea(getTransformer());
  int step = isRightAnchored() ? -1 : 1;
  for (int tries = 0; area.width > 0 && tries <= length; ++tries) {
    int x = cursorX(index, area);
    int next = firstVisible_;
    if (x < area.x)
      next -= step;
    else if (x > area.x + std::int32_t(area.width))
      next += step;
    else
      break;
    if (next < 0 || next > length) break;
    firstVisible_ = std::int16_t(next);
  }
  tellInputMethod({"imPoint"});
}

int ZamTextField::positionToIndex(const ZamPoint& point) const {
  int length = getLength();
  ZamRect area = textArea(getTransformer());
  if (length == 0 || point.x <= cursorX(0, area)) return 0;
  int previous = cursorX(0, area);
  for (int i = 1; i <= length; ++i) {
    int x = cursorX(i, area);
    if (x >= point.x) return x - point.x < point.x - previous ? i : i - 1;
    previous = x;
  }
  return length;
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
    ZamRect area = textArea(nullptr);
    const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
    while (firstVisible_ > 0 &&
           widthOf(font, shown_, firstVisible_ - 1, getLength() - firstVisible_ + 1) <= std::int32_t(area.width))
      --firstVisible_;
  }
  tellInputMethod({"imPoint"});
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
  int first = 0, count = 0;
  visibleRange(first, count);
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
  port->drawString(text, ZamPoint{startX, baseline}, shown_.c_str() + first, count, 1);
  int from = std::max<int>(selectionStart_, first), to = std::min<int>(selectionEnd_, first + count);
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
