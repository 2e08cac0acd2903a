#include "zamvistra/gadgets/ZamScrollBar.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

struct BarSymbols {
  ZamSymbol* minValue = ZamGetSymbol("minValue", 1);
  ZamSymbol* maxValue = ZamGetSymbol("maxValue", 1);
  ZamSymbol* sliderSize = ZamGetSymbol("sliderSize", 1);
  ZamSymbol* value = ZamGetSymbol("value", 1);
  ZamSymbol* increment = ZamGetSymbol("increment", 1);
  ZamSymbol* decrement = ZamGetSymbol("decrement", 1);
  ZamSymbol* pageIncrement = ZamGetSymbol("pageIncrement", 1);
  ZamSymbol* pageDecrement = ZamGetSymbol("pageDecrement", 1);
  ZamSymbol* orientation = ZamGetSymbol("orientation", 1);
};

const BarSymbols& symbols() {
  static const BarSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  for (const char* name :
       {"minValue", "maxValue", "sliderSize", "value", "increment", "decrement", "pageIncrement", "pageDecrement"})
    accessors.add(name, ZamTypeCode::Int);
  accessors.add("orientation", ZamTypeCode::Direction);
}

ZamGraphic* readBar(ZamInputFile& input, ZamPalette* palette) { return new ZamScrollBar(input, palette); }

std::int32_t clampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
  return std::int32_t(std::max(low, std::min(value, high)));
}

}  // namespace

ZamScrollBar::ZamScrollBar(ZamDisplay* display, const ZamRect& rect, std::uint32_t orientation, std::uint16_t thickness,
                           ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette), orientation_(orientation) {
  savedCrossSize_ = crossSize();
  setFlag(kDecrementsStored, true);
}

ZamScrollBar::ZamScrollBar(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette, true) {
  savedCrossSize_ = crossSize();
  if (input.stream()) readContents(input);
  setFlag(kDecrementsStored, true);
}

ZamScrollBar::ZamScrollBar(const ZamScrollBar& other)
    : ZamGadget(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      value_(other.value_),
      sliderSize_(other.sliderSize_),
      increment_(other.increment_),
      pageIncrement_(other.pageIncrement_),
      pageDecrement_(other.pageDecrement_),
      decrement_(other.decrement_),
      orientation_(other.orientation_),
      savedCrossSize_(other.savedCrossSize_) {
  setFlag(kDecrementsStored, true);
}

void ZamScrollBar::readContents(ZamInputFile& input) {
  std::int32_t min = 0, max = 0, value = 0, slider = 0, increment = 0, page = 0;
  std::uint32_t orientation = 0;
  if (!(input.readInt(min) && input.readInt(max) && input.readInt(value) && input.readInt(slider) &&
        input.readInt(increment) && input.readInt(page) && input.readUInt(orientation)))
    return;
  std::int32_t decrement = increment, pageDown = page;
  if ((getFlags() & kDecrementsStored) && !(input.readInt(decrement) && input.readInt(pageDown))) return;
  orientation_ = orientation;
  int negative = sizeReadNegative();
  bool crossNegative = (negative & (isVertical() ? 1 : 2)) != 0;
  savedCrossSize_ = crossSize();
  setValues(min, max, value, slider);
  setSteps(increment, decrement, page, pageDown);
  if (crossNegative) {
    setFlag(kFixedBreadth, true);
    setCrossSize(systemCrossSize(getDisplay(), orientation_));
  }
}

ZamClassInfo* ZamScrollBar::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScrollBar", ZamGadget::classInfo(), addAccessors, readBar);
  return record;
}

ZamClassInfo* ZamScrollBar::getClassInfo() { return classInfo(); }

void ZamScrollBar::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  ZamRect rect = getRect();
  if (hasSystemThickness()) {
    // The bar's own thickness, negated, says that the look's one is shown.
    std::int64_t saved = -std::int64_t(savedCrossSize_);
    out << rect.x << ' ' << rect.y << ' ' << (isVertical() ? saved : std::int64_t(rect.width)) << ' '
        << (isVertical() ? std::int64_t(rect.height) : saved);
    if (getFlags() != 0) out << " F" << getFlags();
    out << ' ' << getThickness();
  } else {
    ZamGadget::write(output);
  }
  out << ' ' << minValue_ << ' ' << maxValue_ << ' ' << value_ << ' ' << sliderSize_ << ' ' << increment_ << ' '
      << pageIncrement_ << ' ' << orientation_ << ' ' << decrement_ << ' ' << pageDecrement_;
}

void ZamScrollBar::setValues(std::int32_t min, std::int32_t max, std::int32_t value, std::int32_t sliderSize) {
  if (min > max) std::swap(min, max);
  // An empty range gets one unit; at the top of the integers it grows down.
  if (min == max) {
    if (max < INT32_MAX)
      ++max;
    else
      --min;
  }
  minValue_ = min;
  maxValue_ = max;
  std::int64_t range = std::int64_t(max) - min;
  std::int64_t slider = std::min<std::int64_t>(sliderSize, range);
  sliderSize_ = slider < 2 ? 1 : std::int32_t(std::min<std::int64_t>(slider, INT32_MAX));
  value_ = clampTo(value, minValue_, std::int64_t(maxValue_) - sliderSize_);
}

bool ZamScrollBar::setValue(std::int32_t value, bool redraw) {
  std::int32_t clamped = clampTo(value, minValue_, topValue());
  if (clamped == value_) return false;
  value_ = clamped;
  if (redraw) reDraw();
  return true;
}

std::int32_t ZamScrollBar::limitStep(std::int32_t step) const {
  return std::int32_t(std::min<std::int64_t>(step, std::int64_t(topValue()) - minValue_));
}

void ZamScrollBar::setSteps(std::int32_t increment, std::int32_t decrement, std::int32_t pageIncrement,
                            std::int32_t pageDecrement) {
  increment_ = limitStep(increment);
  decrement_ = limitStep(decrement);
  pageIncrement_ = limitStep(pageIncrement);
  pageDecrement_ = limitStep(pageDecrement);
}

bool ZamScrollBar::firstArrowDecrements() const { return isVertical() || !ZamGetRightToLeft(); }

void ZamScrollBar::queryValue(ZamValue& value) {
  const BarSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.orientation) {
    value = ZamDirection(orientation_);
    return;
  }
  const std::pair<ZamSymbol*, std::int32_t> fields[] = {
      {s.minValue, minValue_},           {s.maxValue, maxValue_},
      {s.sliderSize, sliderSize_},       {s.value, value_},
      {s.increment, increment_},         {s.decrement, decrement_},
      {s.pageIncrement, pageIncrement_}, {s.pageDecrement, pageDecrement_}};
  for (const auto& field : fields)
    if (name == field.first) {
      value = field.second;
      return;
    }
  ZamGadget::queryValue(value);
}

bool ZamScrollBar::applyValue(ZamValue& value) {
  const BarSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.orientation) {
    orientation_ = std::uint32_t(value.toDirection());
    return true;
  }
  if (name != s.minValue && name != s.maxValue && name != s.value && name != s.sliderSize && name != s.increment &&
      name != s.decrement && name != s.pageIncrement && name != s.pageDecrement)
    return ZamGadget::applyValue(value);
  std::int32_t number = value.toInt();
  if (name == s.minValue) setValues(number, maxValue_, value_, sliderSize_);
  if (name == s.maxValue) setValues(minValue_, number, value_, sliderSize_);
  if (name == s.value) setValues(minValue_, maxValue_, number, sliderSize_);
  if (name == s.sliderSize) setValues(minValue_, maxValue_, value_, number);
  if (name == s.increment) increment_ = decrement_ = limitStep(number);
  if (name == s.decrement) decrement_ = limitStep(number);
  if (name == s.pageIncrement) pageIncrement_ = pageDecrement_ = limitStep(number);
  if (name == s.pageDecrement) pageDecrement_ = limitStep(number);
  return true;
}

ZamWindowsScrollBarLFHandler* ZamScrollBar::handler() const {
  return dynamic_cast<ZamWindowsScrollBarLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

std::uint16_t ZamScrollBar::systemCrossSize(ZamDisplay* display, std::uint32_t orientation) {
  if (auto* look = dynamic_cast<ZamWindowsScrollBarLFHandler*>(display->getLookFeelHandler(classInfo())))
    return look->systemCross(orientation);
  ZamLookFeel* feel = display->getLookFeel();
  return orientation == kVertical ? feel->vScrollWidth() : feel->hScrollHeight();
}

void ZamScrollBar::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->setAttribute(word);
}

void ZamScrollBar::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->setMode(mode);
}

void ZamScrollBar::invert(int) { setFlag(kInverted, !isInverted()); }

void ZamScrollBar::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->draw(this, port, transformer, clip);
}

void ZamScrollBar::drawHighlight(ZamAbstractPort* port, ZamPalette*, const ZamTransformer* transformer,
                                 const ZamRegion* clip) {
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->drawTroughAndThumb(this, port, transformer, clip);
}

void ZamScrollBar::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamScrollBarParts parts;
  computeBBoxes(parts, transformer);
  if (parts.thumb.width != 0 && parts.thumb.height != 0) region.add(parts.thumb);
}

void ZamScrollBar::computeBBoxes(ZamScrollBarParts& parts, const ZamTransformer* transformer) {
  parts = ZamScrollBarParts{};
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->computeParts(this, parts, transformer);
}

std::int32_t ZamScrollBar::pixelToValue(const ZamPoint& point, const ZamTransformer* transformer) {
  ZamScrollBarParts parts;
  computeBBoxes(parts, transformer);
  bool vertical = isVertical();
  std::int64_t start = vertical ? parts.trough.y : parts.trough.x;
  std::int64_t troughLength = vertical ? parts.trough.height : parts.trough.width;
  std::int64_t thumbLength = vertical ? parts.thumb.height : parts.thumb.width;
  std::int64_t pos = vertical ? point.y - start : point.x - start;
  if (!vertical && ZamGetRightToLeft()) pos = start + troughLength - point.x;
  std::int64_t span = troughLength - thumbLength;
  if (span <= 0) return 0;
  pos = std::max<std::int64_t>(pos, 0);
  double travel = double(std::int64_t(topValue()) - minValue_);
  return clampTo(std::int64_t(minValue_) + std::int64_t(double(pos) * travel / double(span)), INT32_MIN, INT32_MAX);
}

void ZamScrollBar::valueChanged() {
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  propagateAttribute("ZamScrollBarValueAttribute", value_, nullptr);
}

std::uint32_t ZamScrollBar::crossSize() const { return isVertical() ? getRect().width : getRect().height; }

void ZamScrollBar::setCrossSize(std::uint32_t size) {
  ZamRect rect = getRect();
  (isVertical() ? rect.width : rect.height) = size;
  setRect(rect);
}

void ZamScrollBar::applySystemCross(bool redraw) {
  ZamGraphicHolder* holder = getHolder();
  // Old and new areas are both drawn again.
  if (holder != nullptr && redraw) {
    holder->initReDraws();
    holder->invalidate(this);
  }
  setCrossSize(hasSystemThickness() ? systemCrossSize(getDisplay(), orientation_) : savedCrossSize_);
  if (holder != nullptr && redraw) {
    holder->invalidate(this);
    holder->reDraw();
  }
}

void ZamScrollBar::setFixedBreadth(bool flag) {
  if (flag == hasSystemThickness()) return;
  if (flag) savedCrossSize_ = crossSize();
  setFlag(kFixedBreadth, flag);
  applySystemCross(true);
}

void ZamScrollBar::lookChanged() {
  ZamGadget::lookChanged();
  if (hasSystemThickness()) applySystemCross(false);
}

void ZamScrollBar::applyTransform(const ZamTransformer& transformer) {
  std::uint32_t before = crossSize();
  ZamGadget::applyTransform(transformer);
  if (hasSystemThickness() && crossSize() != before) {
    setFlag(kFixedBreadth, false);
    setCrossSize(savedCrossSize_);
  }
}
