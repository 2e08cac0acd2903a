// The push button's pointer and keys, and its repeat while held. One
// button at a time repeats; the timer is the button's to stop: releasing
// it, making it insensitive or destroying it (or its panel) ends the repeat.
#include "zamvistra/gadgets/ZamButton.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/display/views/ZamView.h"

#include <cctype>

namespace {

// One record serves all buttons, which is what limits the repeat to one at a time. fired tells
// whether the timer has already activated the button during this press.
struct Repeat {
  ZamTimer* timer = nullptr;
  ZamButton* button = nullptr;
  bool fired = false;
};

Repeat repeat;

constexpr std::uint16_t kSpace = 32;

}  // namespace

ZamButton* ZamButton::repeatingButton() { return repeat.button; }

void ZamButton::startRepeat() {
  // Deletes a timer left from an earlier repeat before its pointer is overwritten.
  stopRepeat();
  repeat.button = this;
  repeat.fired = false;
  repeat.timer = new ZamTimer(getDisplay(), 0, autoRepeatPeriod_, tick, nullptr);
  repeat.timer->setName("_zamBut");
  // tick itself asks for the next shot, after the callback has returned and only if this button is
  // still the repeating one.
  repeat.timer->setOneShot(true);
  repeat.timer->run();
}

void ZamButton::stopRepeat() {
  delete repeat.timer;
  repeat.timer = nullptr;
  repeat.button = nullptr;
  repeat.fired = false;
}

void ZamButton::tick(ZamTimer*, void*) {
  ZamButton* button = repeat.button;
  if (button == nullptr) return;
  // Set before the callback, so that a release handled inside it does not activate the button once
  // more.
  repeat.fired = true;
  if (!button->isSensitive() || button->isInactive()) {
    // This clears repeat.button, so the button is reached through the local pointer below.
    stopRepeat();
    button->showReleased();
    return;
  }
  button->activate();
  // The callback may have released, stopped or destroyed the button.
  if (repeat.button == button && repeat.timer != nullptr) repeat.timer->run();
}

void ZamButton::showPressed() {
  // invert toggles, so without this test the second press of a double click could turn a pressed
  // button back.
  if (isInverted()) return;
  invert(0);
  reDraw();
}

void ZamButton::showReleased() {
  if (!isInverted()) return;
  invert(0);
  reDraw();
}

bool ZamButton::handleEvent(ZamEvent& event) {
  if (!isSensitive() || isInactive()) {
    if (repeatingButton() == this) stopRepeat();
    showReleased();
    return false;
  }
  switch (event.type) {
    case ZamFocusIn:
    case ZamFocusOut:
      setHighlight(event.type == ZamFocusIn);
      return true;
    case ZamButtonDown:
    case ZamDoubleClick:
    case ZamMultiClick:
    case ZamButtonDragged:
    case ZamButtonUp:
      return pointerEvent(event);
    case ZamKeyDown:
    case ZamKeyUp:
      return keyEvent(event);
    default:
      return false;
  }
}

bool ZamButton::pointerEvent(ZamEvent& event) {
  if (event.type == ZamButtonDragged) {
    // A repeating button stays pressed when the pointer leaves it.
    if (isAutoRepeat()) return true;
    if ((event.modifiers & ZamLeftButtonMask) == 0) return true;
    ZamRect box;
    boundingBox(box, getTransformer());
    bool inside = event.x >= box.x && event.x <= std::int32_t(box.right()) && event.y >= box.y &&
                  event.y <= std::int32_t(box.bottom());
    // Toggles only when the pointer crosses the edge. A button left this way is no longer
    // inverted, so letting go outside does not activate it.
    if (inside != isInverted()) {
      invert(0);
      reDraw();
    }
    return true;
  }
  if (event.detail != ZamLeftButton) return false;
  if (event.type != ZamButtonUp) {
    showPressed();
    if (isAutoRepeat() && repeat.timer == nullptr) startRepeat();
    return true;
  }
  // Both values are read before stopRepeat clears them. A repeating button released before its
  // first tick activates once below; after three ticks the release adds nothing.
  bool timed = repeatingButton() == this;
  bool fired = repeat.fired;
  if (timed) stopRepeat();
  bool pressed = isInverted();
  showReleased();
  // Last: the callback may destroy the button and its panel.
  if ((timed && !fired) || (pressed && !isAutoRepeat())) activate();
  return true;
}

bool ZamButton::keyEvent(ZamEvent& event) {
  bool mouseHeld = (event.modifiers & ZamButtonsMask) != 0;
  if (event.detail == ZamKeyTab) return isInverted();
  if (event.type == ZamKeyUp) {
    // While a mouse button is held, the pointer's release decides, not the key's.
    if (!isInverted() || mouseHeld) return true;
    showReleased();
    activate();
    return true;
  }
  ZamView* view = getView();
  if (view != nullptr && !view->isVisible()) return false;
  if (mouseHeld) return false;
  if (event.detail == kSpace || event.detail == ZamKeyReturn) {
    // The first key down inverts the button and the key up activates it. A second key down with no
    // key up between turns it back and activates at once.
    invert(0);
    reDraw();
    if (!isInverted()) activate();
    return true;
  }
  if (!matchMnemonic(event)) return false;
  // Inverting twice shows a short press and leaves the state as it was.
  invert(0);
  reDraw();
  invert(0);
  reDraw();
  activate();
  return true;
}
