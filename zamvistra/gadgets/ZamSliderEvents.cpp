// The slider's keys and pointer. One slider is interacted with at a time:
// the press, the thumb at the press and the paging timer are shared.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"

#include <algorithm>

namespace {

// State of the current gesture. A drag is measured from the press point and the thumb box recorded
// with it, not from the previous event, so rounding in one step does not add up over the next.
struct SliderInteraction {
  ZamPoint press{0, 0};
  ZamRect thumb{0, 0, 0, 0};
  bool dragging = false;
  ZamTimer* timer = nullptr;
  ZamSlider* slider = nullptr;
  // +1 pages up, -1 down.
  int direction = 0;
};

SliderInteraction sliderInteraction;

bool dragButtonHeld(std::uint16_t modifiers) {
  return (modifiers &
          (ZamLeftButtonMask | ZamMiddleButtonMask | (ZamRightButtonHasOwnCode() ? ZamRightButtonMask : 0))) != 0;
}

bool isDragButton(std::uint16_t button) {
  return button == ZamLeftButton || button == ZamMiddleButton ||
         (button == ZamRightButtonOwnCode && ZamRightButtonHasOwnCode());
}

// Both edges count as inside: a thumb at x 20 with width 10 takes 20 through 30.
bool boxHolds(const ZamRect& rect, std::int32_t x, std::int32_t y) {
  return x >= rect.x && x <= rect.x + std::int32_t(rect.width) && y >= rect.y &&
         y <= rect.y + std::int32_t(rect.height);
}

}  // namespace

ZamTimer* ZamSlider::pagingTimer() { return sliderInteraction.timer; }

// Paging ticks reach the slider through the shared pointer, so a slider destroyed during its own
// gesture must end it here, or the next tick would use a dead object.
ZamSlider::~ZamSlider() {
  if (sliderInteraction.slider == this) {
    stopPaging();
    sliderInteraction.slider = nullptr;
    sliderInteraction.dragging = false;
  }
}

// Takes 64 bits so that callers can add a page to a value near the 32-bit limits; the clamp comes
// before the narrowing. With maximum 100, 95 plus a page of 10 becomes 105, then 100. False means
// the value stayed the same and nothing was activated, which pagingTick takes as the end of the
// range.
bool ZamSlider::moveTo(std::int64_t value) {
  value = std::max<std::int64_t>(minValue_, std::min<std::int64_t>(value, maxValue_));
  if (!setValue(std::int32_t(value), true)) return false;
  ZamGadget::activate(this);
  return true;
}

void ZamSlider::setPressed(bool pressed, bool redraw) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  if (redraw) reDraw();
}

bool ZamSlider::handleEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamKeyDown:
      return keyDown(event);
    case ZamButtonDown:
    case ZamDoubleClick:
    case ZamMultiClick:
      if (event.detail == ZamLeftButton) return press(event, false);
      if (event.detail != ZamLeftButton && isDragButton(event.detail)) return press(event, true);
      return false;
    case ZamButtonDragged:
      pressed_ = true;
      if (!dragButtonHeld(event.modifiers)) return false;
      return dragTo(event);
    case ZamButtonUp:
      setPressed(false, true);
      if (!isDragButton(event.detail)) return false;
      stopPaging();
      sliderInteraction.dragging = false;
      return true;
    default:
      return false;
  }
}

bool ZamSlider::keyDown(const ZamEvent& event) {
  bool vertical = isVertical();
  // Arrows follow the screen, not the number. With the minimum at the bottom the sign is -1, so Up
  // subtracts -1 and raises the value. Home and End ignore the sign.
  std::int64_t sign = isReversed() ? -1 : 1;
  std::int64_t value = value_;
  std::uint16_t key = event.detail;
  if (key == (vertical ? ZamKeyUpArrow : ZamKeyLeftArrow))
    value -= sign;
  else if (key == (vertical ? ZamKeyDownArrow : ZamKeyRightArrow))
    value += sign;
  else if (key == ZamKeyHome)
    value = minValue_;
  else if (key == ZamKeyEnd)
    value = maxValue_;
  else if (vertical && key == ZamKeyPageUp)
    value -= sign * pageIncrement_;
  else if (vertical && key == ZamKeyPageDown)
    value += sign * pageIncrement_;
  else
    return false;
  // The key counts as handled even when the value is already at its end.
  moveTo(value);
  return true;
}

bool ZamSlider::press(const ZamEvent& event, bool jump) {
  ZamSliderLFHandler* look = handler();
  if (look == nullptr) return false;
  const ZamTransformer* transformer = getTransformer();
  ZamPoint point{event.x, event.y};
  sliderInteraction.slider = this;
  if (jump) {
    // The move comes before thumbRect, so the recorded box is the thumb's new place and a
    // following drag starts from there.
    moveTo(look->pointToValue(this, point, transformer));
    sliderInteraction.dragging = true;
    sliderInteraction.thumb = look->thumbRect(this, transformer);
    sliderInteraction.press = point;
    return true;
  }
  ZamRect thumb = look->thumbRect(this, transformer);
  if (boxHolds(thumb, event.x, event.y)) {
    sliderInteraction.dragging = true;
    sliderInteraction.thumb = thumb;
    sliderInteraction.press = point;
    setPressed(true, true);
    return true;
  }
  sliderInteraction.dragging = false;
  // The direction is chosen once, at the press. At value 50, a press over 20 gives -1: a page of
  // 10 moves to 40 at once, and the ticks go on from there without looking at the pointer again.
  sliderInteraction.direction = look->pointToValue(this, point, transformer) < value_ ? -1 : 1;
  moveTo(std::int64_t(value_) + std::int64_t(sliderInteraction.direction) * pageIncrement_);
  if (sliderInteraction.timer == nullptr) {
    sliderInteraction.timer = new ZamTimer(getDisplay(), 0, kPagingPeriod, pagingTick, nullptr);
    sliderInteraction.timer->setName("_zamSl");
    sliderInteraction.timer->run();
  }
  return true;
}

bool ZamSlider::dragTo(const ZamEvent& event) {
  if (!sliderInteraction.dragging || sliderInteraction.slider != this) return true;
  ZamSliderLFHandler* look = handler();
  if (look == nullptr) return true;
  const ZamRect& thumb = sliderInteraction.thumb;
  // The thumb's old centre shifted by the pointer's travel, which keeps the grip point. For a
  // thumb at 40 of width 10 pressed at 43, a pointer at 63 gives 63 - 43 + 40 + 5 = 65.
  ZamPoint target{event.x - sliderInteraction.press.x + thumb.x + std::int32_t(thumb.width / 2),
                  event.y - sliderInteraction.press.y + thumb.y + std::int32_t(thumb.height / 2)};
  moveTo(look->pointToValue(this, target, getTransformer()));
  return true;
}

// Can be called with no timer running, since deleting null does nothing. The reset to null lets
// press start a new timer.
void ZamSlider::stopPaging() {
  delete sliderInteraction.timer;
  sliderInteraction.timer = nullptr;
}

void ZamSlider::pagingTick(ZamTimer* timer, void*) {
  ZamSlider* slider = sliderInteraction.slider;
  if (slider == nullptr || timer != sliderInteraction.timer) return;
  std::int64_t step = std::int64_t(sliderInteraction.direction) * slider->pageIncrement_;
  // At an end of the range the paging stops.
  if (!slider->moveTo(std::int64_t(slider->value_) + step) && sliderInteraction.timer == timer) stopPaging();
}
