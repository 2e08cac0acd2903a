// The scroll bar's keys and pointer: arrows and trough repeat while held
// (first after 250 ms, then every 50 ms), the thumb follows a drag while
// the pointer stays near the trough and snaps back when it leaves. One bar
// is interacted with at a time, so the press and the repeat are shared.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"

namespace {

constexpr std::uint32_t kRepeatDelay = 250;
constexpr std::uint32_t kRepeatPeriod = 50;

// The rectangles are those laid out when the button went down, so a whole drag is measured against
// the thumb's starting place. The timer is owned here: startRepeat creates it and stopRepeat
// deletes it. The bar pointer stays set after a release, until another press replaces it or that
// bar is destroyed.
struct Interaction {
  ZamScrollBarParts parts;
  ZamPoint press{0, 0};
  std::int32_t pressValue = 0;
  ZamTimer* timer = nullptr;
  ZamScrollBar* bar = nullptr;
  // The value under the press point, for the repeat's stop test.
  std::int32_t pointValue = 0;
};

Interaction interaction;

// Left, middle, or right when it stands in for the middle one: held for a
// drag, named by a release.
bool dragButton(const ZamEvent& event) {
  bool right = ZamRightButtonHasOwnCode();
  if (event.type == ZamButtonDragged)
    return (event.modifiers & (ZamLeftButtonMask | ZamMiddleButtonMask | (right ? ZamRightButtonMask : 0))) != 0;
  return event.detail == ZamLeftButton || event.detail == ZamMiddleButton ||
         (right && event.detail == ZamRightButtonOwnCode);
}

// Both far edges count as inside: x = 10 with width 5 accepts 10 to 15. An empty rectangle is
// never hit.
bool pressedIn(const ZamRect& rect, std::int32_t x, std::int32_t y) {
  return rect.width != 0 && rect.height != 0 && x >= rect.x && x <= rect.x + std::int32_t(rect.width) && y >= rect.y &&
         y <= rect.y + std::int32_t(rect.height);
}

}  // namespace

ZamTimer* ZamScrollBar::repeatTimer() { return interaction.timer; }

ZamScrollBar::~ZamScrollBar() {
  // The repeat reaches its bar through this shared pointer, so a bar destroyed while held must
  // stop the timer first. Another bar's repeat is left running.
  if (interaction.bar == this) {
    stopRepeat();
    interaction.bar = nullptr;
  }
  ZamWindowsScrollBarLFHandler::barDeleted(this);
}

bool ZamScrollBar::stepBy(std::int64_t delta) {
  // The sum is made in 64 bits and cut to the 32-bit range before it is narrowed: 2147483640 plus
  // 10 gives 2147483647 instead of wrapping to a negative number.
  std::int64_t target = std::int64_t(value_) + delta;
  target = std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(target, INT32_MAX));
  // When the value stays the same there is neither a notification nor a redraw; press and
  // pressArrow use the false answer to redraw for the new state themselves.
  if (!setValue(std::int32_t(target), false)) return false;
  dispatchValueChanged();
  reDraw();
  return true;
}

bool ZamScrollBar::handleEvent(ZamEvent& event) {
  bool mouseHeld = (event.modifiers & ZamLeftButtonMask) != 0;
  switch (event.type) {
    case ZamKeyDown:
      // Keys are refused while the left button is down, so paging by key cannot overwrite the
      // state of a press or a drag.
      return !mouseHeld && keyDown(event);
    case ZamKeyUp:
      if (mouseHeld) return false;
      if (state_ != kIdle) {
        state_ = kIdle;
        reDraw();
      }
      return event.detail != ZamKeyTab;
    case ZamButtonDown:
    case ZamDoubleClick:
    case ZamMultiClick:
      if (event.detail == ZamLeftButton) return press(event);
      // Neither look lets the middle button drag the thumb directly.
      return false;
    case ZamButtonDragged:
      if (!dragButton(event)) return false;
      return dragThumb(event);
    case ZamButtonUp:
      if (!dragButton(event)) return false;
      return release();
    case ZamFocusIn:
    case ZamFocusOut:
      return focusChange(event.type == ZamFocusIn);
    default:
      return false;
  }
}

bool ZamScrollBar::keyDown(ZamEvent& event) {
  bool vertical = isVertical();
  // Only the arrow keys swap in a horizontal right-to-left bar, where the right arrow lowers the
  // value. The page keys, Home and End act the same in both layouts.
  bool mirrored = !vertical && ZamGetRightToLeft();
  std::uint16_t key = event.detail;
  std::uint16_t back = vertical ? ZamKeyUpArrow : (mirrored ? ZamKeyRightArrow : ZamKeyLeftArrow);
  std::uint16_t forth = vertical ? ZamKeyDownArrow : (mirrored ? ZamKeyLeftArrow : ZamKeyRightArrow);
  std::int64_t target;
  if (key == back)
    target = std::int64_t(value_) - decrement_;
  else if (key == forth)
    target = std::int64_t(value_) + increment_;
  else if (key == ZamKeyHome)
    target = minValue_;
  else if (key == ZamKeyEnd)
    target = maxValue_;
  else if (key == ZamKeyPageUp) {
    target = std::int64_t(value_) - pageDecrement_;
    // The state names the way the value moves, not the key: Page Up lowers the value. It lasts
    // until the key is released.
    state_ = kPagingDown;
  } else if (key == ZamKeyPageDown) {
    target = std::int64_t(value_) + pageIncrement_;
    state_ = kPagingUp;
  } else {
    return false;
  }
  stepBy(target - value_);
  return true;
}

bool ZamScrollBar::press(ZamEvent& event) {
  state_ = kIdle;
  ZamWindowsScrollBarLFHandler* look = handler();
  if (hasFocusFlag() && look != nullptr) look->stopBlink(this);
  interaction.bar = this;
  computeBBoxes(interaction.parts, getTransformer());
  const ZamScrollBarParts& parts = interaction.parts;
  ZamPoint point{event.x, event.y};
  // Touching parts share an edge because pressedIn includes both ends, so the order of these tests
  // decides: arrows win over the thumb, and what is left counts as trough.
  if (pressedIn(parts.firstArrow, event.x, event.y)) {
    state_ = kFirstArrow;
    return pressArrow(true);
  }
  if (pressedIn(parts.secondArrow, event.x, event.y)) {
    state_ = kSecondArrow;
    return pressArrow(false);
  }
  if (pressedIn(parts.thumb, event.x, event.y)) {
    state_ = kThumb;
    interaction.press = point;
    interaction.pressValue = value_;
    return true;
  }
  interaction.pointValue = pixelToValue(point, getTransformer());
  // With value 50, page decrement 10 and a press that maps to 20, the bar pages down to 40 at
  // once. The repeat goes on from there until the look, given pointValue, ends it.
  bool down = interaction.pointValue < value_;
  state_ = down ? kPagingDown : kPagingUp;
  if (!stepBy(down ? -std::int64_t(pageDecrement_) : std::int64_t(pageIncrement_))) reDraw();
  startRepeat(point);
  return true;
}

bool ZamScrollBar::pressArrow(bool first) {
  // True for the first arrow of a normal bar and for the second arrow of a mirrored one, where
  // both sides of the comparison are false.
  bool decrementing = first == firstArrowDecrements();
  std::int32_t step = decrementing ? decrement_ : increment_;
  // At the end of the travel no timer is started. The upper end is topValue(), the maximum less
  // the thumb's size: 90 for a maximum of 100 and a size of 10.
  bool atEnd = decrementing ? (step > 0 && value_ == minValue_) : (step > 0 && value_ == topValue());
  if (atEnd) return true;
  if (!stepBy(decrementing ? -std::int64_t(step) : std::int64_t(step))) reDraw();
  startRepeat(interaction.press);
  return true;
}

bool ZamScrollBar::dragThumb(ZamEvent& event) {
  if (state_ != kThumb || interaction.bar != this) return true;
  ZamWindowsScrollBarLFHandler* look = handler();
  ZamPoint point{event.x, event.y};
  // Outside the look's drag zone this target stands, which snaps the thumb back. The state stays
  // kThumb, so the drag resumes when the pointer returns.
  std::int32_t target = interaction.pressValue;
  if (look != nullptr && look->inDragZone(this, point, getTransformer())) {
    // The pointer keeps the offset it had from the thumb's leading edge.
    const ZamRect& thumb = interaction.parts.thumb;
    // With a thumb at y = 100 pressed at 108, a pointer at 130 is looked up as 122. Right to left,
    // the leading edge is the right one: a thumb from 40 to 60 pressed at 55 adds 5 to x.
    bool vertical = isVertical();
    ZamPoint shifted = point;
    if (vertical)
      shifted.y -= interaction.press.y - thumb.y;
    else if (ZamGetRightToLeft())
      shifted.x += thumb.x + std::int32_t(thumb.width) - interaction.press.x;
    else
      shifted.x -= interaction.press.x - thumb.x;
    target = pixelToValue(shifted, getTransformer());
  }
  if (target == value_) return true;
  setValue(target, false);
  dispatchDrag();
  reDraw();
  return true;
}

bool ZamScrollBar::release() {
  stopRepeat();
  if (state_ != kIdle) {
    state_ = kIdle;
    reDraw();
  }
  ZamWindowsScrollBarLFHandler* look = handler();
  if (hasFocusFlag() && look != nullptr) look->startBlink(this);
  return true;
}

bool ZamScrollBar::focusChange(bool in) {
  ZamWindowsScrollBarLFHandler* look = handler();
  if (in) {
    setFocusFlag(true);
    if (look != nullptr) look->startBlink(this);
    return true;
  }
  if (look != nullptr) look->stopBlink(this);
  // The timer is shared, so a bar losing the focus may stop it only if the press was its own.
  if (interaction.bar == this) stopRepeat();
  setFocusFlag(false);
  if (state_ != kIdle) {
    state_ = kIdle;
    reDraw();
  }
  return true;
}

void ZamScrollBar::startRepeat(const ZamPoint&) {
  if (interaction.timer != nullptr) return;
  interaction.bar = this;
  interaction.timer = new ZamTimer(getDisplay(), 0, kRepeatDelay, repeatTick, nullptr);
  interaction.timer->setName("_zamSb");
  // The timer fires once after the first delay; repeatTick then arms it again with the shorter
  // period after each step, so steps cannot pile up behind a slow callback.
  interaction.timer->setOneShot(true);
  interaction.timer->run();
}

void ZamScrollBar::stopRepeat() {
  delete interaction.timer;
  interaction.timer = nullptr;
}

void ZamScrollBar::repeatTick(ZamTimer* timer, void*) {
  ZamScrollBar* bar = interaction.bar;
  // A tick from a timer that is no longer the current one is ignored.
  if (bar == nullptr || timer != interaction.timer) return;
  bool swapped = !bar->firstArrowDecrements();
  std::int64_t step = 0;
  switch (bar->state_) {
    case kFirstArrow:
      step = swapped ? bar->increment_ : -std::int64_t(bar->decrement_);
      break;
    case kSecondArrow:
      step = swapped ? -std::int64_t(bar->decrement_) : bar->increment_;
      break;
    case kPagingUp:
      step = bar->pageIncrement_;
      break;
    case kPagingDown:
      step = -std::int64_t(bar->pageDecrement_);
      break;
    default:
      break;
  }
  bar->stepBy(step);
  // A callback may have released or destroyed the bar.
  if (interaction.bar != bar || interaction.timer != timer) return;
  ZamWindowsScrollBarLFHandler* look = bar->handler();
  if (look != nullptr && look->stopRepeat(bar, interaction.pointValue)) {
    // This deletes the very timer that was passed in, so the method must return before runPeriod.
    stopRepeat();
    return;
  }
  timer->runPeriod(0, kRepeatPeriod);
}
