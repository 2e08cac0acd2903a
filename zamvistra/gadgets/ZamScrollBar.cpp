/*
 * Keeps the numbers of a scroll bar consistent and turns positions in its trough into values.
 * Range, value and thumb size pass through setValues(), and steps are then cut to the range by
 * limitStep(), so the range has to be set first. Drawing and the placing of the parts are left to
 * the look's handler, which is looked up for each use. Value changes and drags go to an interactor
 * when one is held, else to the bar's own methods. The thickness is either the bar's own or the
 * look's, with savedCrossSize_ remembering the former while the latter is shown.
 */
#include "zamvistra/gadgets/ZamScrollBar.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamGadgetInteractor.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readBar(ZamInputFile& input, ZamPalette* palette) { return new ZamScrollBar(input, palette); }

// Takes 64-bit values so that callers can compute past the 32-bit range before clamping. If the
// limits cross, the low one wins.
std::int32_t clampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
  return std::int32_t(std::max(low, std::min(value, high)));
}

}  // namespace

ZamScrollBar::ZamScrollBar(ZamDisplay* display, const ZamRect& rect, std::uint32_t orientation, std::uint16_t thickness,
                           ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette), orientation_(orientation) {
  // Read in the body, once orientation_ is set, because the orientation decides which side is the
  // thickness.
  savedCrossSize_ = crossSize();
  setFlag(kDecrementsStored, true);
}

ZamScrollBar::ZamScrollBar(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette, true) {
  savedCrossSize_ = crossSize();
  if (input.stream()) readContents(input);
  // Set only after readContents(), which uses the flag as read from the file to tell whether two
  // decrements follow. Set earlier, it would make a file without them ask for numbers that are not
  // there.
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

// Everything is read into locals first, so input that breaks off leaves the bar's own values
// untouched.
void ZamScrollBar::readContents(ZamInputFile& input) {
  std::int32_t min = 0, max = 0, value = 0, slider = 0, increment = 0, page = 0;
  std::uint32_t orientation = 0;
  if (!(input.readInt(min) && input.readInt(max) && input.readInt(value) && input.readInt(slider) &&
        input.readInt(increment) && input.readInt(page) && input.readUInt(orientation)))
    return;
  // Without stored decrements, both directions use the same steps.
  std::int32_t decrement = increment, pageDown = page;
  if ((getFlags() & kDecrementsStored) && !(input.readInt(decrement) && input.readInt(pageDown))) return;
  orientation_ = orientation;
  int negative = sizeReadNegative();
  // Bit 1 tells of a negative width and bit 2 of a negative height; the thickness is the width of
  // a vertical bar and the height of a horizontal one.
  bool crossNegative = (negative & (isVertical() ? 1 : 2)) != 0;
  // Taken again because the orientation just read may have switched the side that counts as the
  // thickness. It must come before the look's size replaces that side below.
  savedCrossSize_ = crossSize();
  // The range goes first, since setSteps() limits the steps by it.
  setValues(min, max, value, slider);
  setSteps(increment, decrement, page, pageDown);
  if (crossNegative) {
    setFlag(kFixedBreadth, true);
    setCrossSize(systemCrossSize(getDisplay(), orientation_));
  }
}

ZamClassInfo* ZamScrollBar::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScrollBar", ZamGadget::classInfo(), addOwnAccessors, readBar);
  return record;
}

ZamClassInfo* ZamScrollBar::getClassInfo() { return classInfo(); }

void ZamScrollBar::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  ZamRect rect = getRect();
  if (hasSystemThickness()) {
    // The bar's own thickness, negated, says that the look's one is shown.
    std::int64_t saved = -std::int64_t(savedCrossSize_);
    // A vertical bar at 10, 20 with its own thickness of 16 and a height of 200 starts with "10 20
    // -16 200". The width now on screen is not written, so a file does not depend on the look it
    // was saved under.
    out << rect.x << ' ' << rect.y << ' ' << (isVertical() ? saved : std::int64_t(rect.width)) << ' '
        << (isVertical() ? std::int64_t(rect.height) : saved);
    if (getFlags() != 0) out << " F" << getFlags();
    out << ' ' << getThickness();
  } else {
    ZamGadget::write(output);
  }
  // The two decrements stand last, after the orientation, where readContents() looks for them when
  // the flag is set.
  out << ' ' << minValue_ << ' ' << maxValue_ << ' ' << value_ << ' ' << sliderSize_ << ' ' << increment_ << ' '
      << pageIncrement_ << ' ' << orientation_ << ' ' << decrement_ << ' ' << pageDecrement_;
}

// Limits given in the wrong order are swapped. With a range of 0 to 100, a thumb of 20 and a value
// of 95, the value becomes 80, the highest that leaves room for the thumb.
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
  // A full 32-bit range does not fit in 32 bits, so it is worked out in 64. The thumb is kept
  // between 1 and the range, and within what its field can hold.
  std::int64_t range = std::int64_t(max) - min;
  std::int64_t slider = std::min<std::int64_t>(sliderSize, range);
  sliderSize_ = slider < 2 ? 1 : std::int32_t(std::min<std::int64_t>(slider, INT32_MAX));
  value_ = clampTo(value, minValue_, std::int64_t(maxValue_) - sliderSize_);
}

// Tells whether the value changed after clamping. No callbacks are called from here; that is up to
// the caller, through dispatchValueChanged().
bool ZamScrollBar::setValue(std::int32_t value, bool redraw) {
  std::int32_t clamped = clampTo(value, minValue_, topValue());
  if (clamped == value_) return false;
  value_ = clamped;
  if (redraw) reDraw();
  return true;
}

// Cuts a step down to the whole travel of the value: with a minimum of 0 and a topValue() of 80, a
// step of 200 becomes 80. A later setValues() does not cut the steps again.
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

// Only a horizontal bar under right-to-left has its arrows exchanged; a vertical one keeps the
// first arrow as the decrement.
bool ZamScrollBar::firstArrowDecrements() const { return isVertical() || !ZamGetRightToLeft(); }

const ZamPropertyTable<ZamScrollBar>& ZamScrollBar::propertyTable() {
  using S = ZamScrollBar;
  using V = ZamValue;
  // Each setter applies at once against the other current numbers, so order matters when several
  // are set. To go from 0..100 to a value of 150, raise "maxValue" first; otherwise the value is
  // cut to the old range.
  static const ZamPropertyTable<ZamScrollBar> table{
      // The range, the value and the thumb's size are set together, each kept within the others.
      {"minValue", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.minValue_; },
       [](S& s, V& v) { s.setValues(v.toInt(), s.maxValue_, s.value_, s.sliderSize_); }},
      {"maxValue", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.maxValue_; },
       [](S& s, V& v) { s.setValues(s.minValue_, v.toInt(), s.value_, s.sliderSize_); }},
      {"sliderSize", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.sliderSize_; },
       [](S& s, V& v) { s.setValues(s.minValue_, s.maxValue_, s.value_, v.toInt()); }},
      {"value", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.value_; },
       [](S& s, V& v) { s.setValues(s.minValue_, s.maxValue_, v.toInt(), s.sliderSize_); }},
      // An increment sets the decrement too; a decrement only itself.
      {"increment", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.increment_; },
       [](S& s, V& v) { s.increment_ = s.decrement_ = s.limitStep(v.toInt()); }},
      {"decrement", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.decrement_; },
       [](S& s, V& v) { s.decrement_ = s.limitStep(v.toInt()); }},
      {"pageIncrement", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.pageIncrement_; },
       [](S& s, V& v) { s.pageIncrement_ = s.pageDecrement_ = s.limitStep(v.toInt()); }},
      {"pageDecrement", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.pageDecrement_; },
       [](S& s, V& v) { s.pageDecrement_ = s.limitStep(v.toInt()); }},
      {"orientation", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.orientation_); },
       [](S& s, V& v) { s.orientation_ = std::uint32_t(v.toDirection()); }},
  };
  return table;
}

void ZamScrollBar::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamScrollBar, ZamGadget)

ZamWindowsScrollBarLFHandler* ZamScrollBar::handler() const {
  return dynamic_cast<ZamWindowsScrollBarLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

// Prefers the handler's size for the orientation and falls back on the display's look settings
// when the handler is of another kind.
std::uint16_t ZamScrollBar::systemCrossSize(ZamDisplay* display, std::uint32_t orientation) {
  if (auto* look = dynamic_cast<ZamWindowsScrollBarLFHandler*>(display->getLookFeelHandler(classInfo())))
    return look->systemCross(orientation);
  ZamLookFeel* feel = display->getLookFeel();
  return orientation == kVertical ? feel->vScrollWidth() : feel->hScrollHeight();
}

void ZamScrollBar::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  // The handler is looked up by class and display, not by bar, so the word is not kept apart for
  // this one bar.
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->setAttribute(word);
}

void ZamScrollBar::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->setMode(mode);
}

// Toggles, so a second call restores the first state. The argument has no effect.
void ZamScrollBar::invert(int) { setFlag(kInverted, !isInverted()); }

void ZamScrollBar::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->draw(this, port, transformer, clip);
}

// The highlight is shown by drawing the trough and thumb again; the palette passed in is not used.
void ZamScrollBar::drawHighlight(ZamAbstractPort* port, ZamPalette*, const ZamTransformer* transformer,
                                 const ZamRegion* clip) {
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->drawTroughAndThumb(this, port, transformer, clip);
}

void ZamScrollBar::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamScrollBarParts parts;
  computeBBoxes(parts, transformer);
  // A thumb without area adds nothing, which includes the case of no handler to place it.
  if (parts.thumb.width != 0 && parts.thumb.height != 0) region.add(parts.thumb);
}

void ZamScrollBar::computeBBoxes(ZamScrollBarParts& parts, const ZamTransformer* transformer) {
  // Cleared first, so that without a handler all parts are empty rather than left over from the
  // caller.
  parts = ZamScrollBarParts{};
  if (ZamWindowsScrollBarLFHandler* look = handler()) look->computeParts(this, parts, transformer);
}

// Scales the distance along the trough to the value's travel. With a trough at 20 of length 100, a
// thumb of 20, a minimum of 0 and a topValue() of 160, a point at 60 is 40 of 80 pixels along and
// gives 80.
std::int32_t ZamScrollBar::pixelToValue(const ZamPoint& point, const ZamTransformer* transformer) {
  ZamScrollBarParts parts;
  computeBBoxes(parts, transformer);
  bool vertical = isVertical();
  std::int64_t start = vertical ? parts.trough.y : parts.trough.x;
  std::int64_t troughLength = vertical ? parts.trough.height : parts.trough.width;
  std::int64_t thumbLength = vertical ? parts.thumb.height : parts.thumb.width;
  std::int64_t pos = vertical ? point.y - start : point.x - start;
  // Under right-to-left the distance runs from the right end: in a trough at 20 of length 100, an
  // x of 30 is 90 along.
  if (!vertical && ZamGetRightToLeft()) pos = start + troughLength - point.x;
  std::int64_t span = troughLength - thumbLength;
  // A thumb as long as the trough, or no parts at all, leaves no travel to divide by.
  if (span <= 0) return 0;
  pos = std::max<std::int64_t>(pos, 0);
  double travel = double(std::int64_t(topValue()) - minValue_);
  // A point before the trough counts as its start, but one past the end can give more than
  // topValue(). Only the integer range is enforced here; setValue() does the rest.
  return clampTo(std::int64_t(minValue_) + std::int64_t(double(pos) * travel / double(span)), INT32_MIN, INT32_MAX);
}

void ZamScrollBar::valueChanged() {
  // Callbacks run before value_ is read for the attribute, so a value changed by a callback is the
  // one passed on.
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  propagateAttribute("ZamScrollBarValueAttribute", value_, nullptr);
}

// An interactor that is held replaces the direct call; valueChanged() is then not called from
// here. dispatchDrag() chooses in the same way.
void ZamScrollBar::dispatchValueChanged() {
  if (ZamGadgetInteractor* interactor = heldInteractor(this))
    interactor->valueChanged(this);
  else
    valueChanged();
}

void ZamScrollBar::dispatchDrag() {
  if (ZamGadgetInteractor* interactor = heldInteractor(this))
    interactor->drag(this);
  else
    drag();
}

// The thickness is measured across the direction of travel: the width of a vertical bar, the
// height of a horizontal one.
std::uint32_t ZamScrollBar::crossSize() const { return isVertical() ? getRect().width : getRect().height; }

void ZamScrollBar::setCrossSize(std::uint32_t size) {
  ZamRect rect = getRect();
  (isVertical() ? rect.width : rect.height) = size;
  setRect(rect);
}

// The flag must already have its new value, as it picks the look's size or the saved one. Without
// a holder, or with redraw off, only the size changes.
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
  // Saved before the flag and the size change. A bar 24 wide that takes a look's 17 remembers 24
  // and gets it back when the flag is turned off.
  if (flag) savedCrossSize_ = crossSize();
  setFlag(kFixedBreadth, flag);
  applySystemCross(true);
}

void ZamScrollBar::lookChanged() {
  ZamGadget::lookChanged();
  // The new look may have another thickness, so it is fetched again. The saved one is left alone,
  // and no redraw is made here.
  if (hasSystemThickness()) applySystemCross(false);
}

void ZamScrollBar::applyTransform(const ZamTransformer& transformer) {
  std::uint32_t before = crossSize();
  ZamGadget::applyTransform(transformer);
  // A transform that only moves the bar or changes its length keeps the look's thickness. One that
  // changes the thickness ends it, and the bar takes its saved size, not the transformed one:
  // shown at 17, saved as 24 and stretched to 34, it becomes 24.
  if (hasSystemThickness() && crossSize() != before) {
    setFlag(kFixedBreadth, false);
    setCrossSize(savedCrossSize_);
  }
}
