// The hold of an open popup (a menu, a drop-down list): while a shown popup holds the
// capture, the program holds the server's pointer and keyboard, so that a press anywhere on
// the screen reaches it (and closes a menu) and the keys reach it wherever the pointer is,
// as other toolkits' menus take them.
//
// Both devices are grabbed asynchronously: the server never holds a key back for the
// program. A device held frozen waits on the program's pace, and a program busy for longer
// than the server's autorepeat delay leaves a key the server then repeats for good; and a
// frozen keyboard behind a window being destroyed is a path X servers in the field have
// been seen to crash on. So the pass keeps to an order:
// - the hold is taken in the same requests as the popup's map, before anything that waits
//   on the server's answer flushes the map alone, so that a key typed as soon as the popup
//   shows finds it held;
// - from one popup to the next (a menu to its submenu, a title's drop-down to the next
//   title's), the grab moves to the new popup without being let go, and the popup left is
//   taken off the screen only then: a key typed in between never falls to the window under
//   the pointer;
// - once no popup holds the capture, the hold is let go in the same requests as the
//   popup's unmap, before any of its windows is unmapped or destroyed.
// The keys the server gave the program only by the hold (typed with the pointer on another
// program's window) and that the program reads once the popup closed are none of its own:
// the window system drops them (InputEvent::byHold). Those typed once the release reached
// the server go where they go with no popup.
#include "platform/x11/X11Backend.h"

#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11WindowRules.h"

namespace plat {

// The popup that holds the capture (0: none), shown or not yet.
WindowHandle X11Backend::popupHolding(WindowSystem& system) const {
  const WindowHandle capture = system.capture();
  const WindowHandle top = capture ? system.root(capture) : 0;
  return top && (system.style(top) & kStylePopup) ? top : 0;
}

// At the start of a pass: with no popup holding the capture any more, the hold is let go
// before any window leaves the screen. A popup still holding it keeps the grab where it is
// until the popup that takes over is on the screen (holdInput).
void X11Backend::letGoOfHold(WindowSystem& system) {
  if (state_->grabbing == 0 || popupHolding(system) != 0) return;
  releaseHold();
}

void X11Backend::releaseHold() {
  Display* display = state_->display;
  XUngrabKeyboard(display, CurrentTime);
  XUngrabPointer(display, CurrentTime);
  state_->grabbing = 0;
}

// Whether an X window stays on the screen for now: the popup the hold is still on while
// another popup takes over (the pass takes it off once the grab moved).
bool X11Backend::keptForHold(unsigned long xWindow) const { return xWindow != 0 && xWindow == state_->grabbing; }

// Once the windows are mapped: the shown popup holding the capture holds the pointer and
// keyboard, asked in the time of the user's input that opened it (a grab of another client
// since makes that time too old: the server's own time serves then). A grab the program
// holds already moves to it. Another program holding either (its own grab) refuses them:
// the popup is told, once, and closes.
void X11Backend::holdInput(WindowSystem& system) {
  const WindowHandle popup = popupHolding(system);
  const Window wanted = popup ? Window(xWindowOf(popup)) : 0;
  if (wanted != state_->holdRefused) state_->holdRefused = 0;
  if (wanted == state_->grabbing) return;
  if (wanted == 0 || wanted == state_->holdRefused) {
    // The popup left is about to go: its grab goes first.
    if (state_->grabbing != 0) releaseHold();
    return;
  }
  int answer = grabInput(wanted, state_->userTime);
  if (answer == GrabInvalidTime) answer = grabInput(wanted, CurrentTime);
  if (answer == GrabSuccess) {
    state_->grabbing = wanted;
    state_->windows[popup].held = true;
    return;
  }
  if (state_->grabbing != 0) releaseHold();
  // A popup not on the screen yet is held at a later pass.
  if (!X11WindowRules::holdIsRefused(answer)) return;
  state_->holdRefused = wanted;
  system.holdRefused(system.capture());
}

// The keyboard then the pointer, both or neither: the answer of the one refused. The
// keyboard first: each grab waits for the server's answer, and the first goes in the same
// requests as the popup's map, so that a key typed as soon as the popup shows finds it held.
// A grab the program holds already is moved by the new one, never let go in between.
int X11Backend::grabInput(unsigned long window, unsigned long time) {
  Display* display = state_->display;
  const int keyboard = XGrabKeyboard(display, window, True, GrabModeAsync, GrabModeAsync, time);
  if (keyboard != GrabSuccess) return keyboard;
  const int pointer = XGrabPointer(display, window, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                   GrabModeAsync, GrabModeAsync, None, None, time);
  if (pointer != GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  return pointer;
}

// Whether the server gave a key to the program only by a hold: it names the window of a
// popup that held the keyboard (which the server's focus never reaches), and was typed with
// the pointer on none of the program's windows. With the pointer on the popup itself, or on
// another window of the program, the key was the program's with no hold too.
bool X11Backend::keyByHold(const XEvent& event) const {
  const XKeyEvent& key = event.xkey;
  const WindowHandle window = state_->handleOf(key.window);
  if (window == 0 || !state_->windows.at(window).held) return false;
  int x = 0, y = 0;
  Window child = None;
  if (!XTranslateCoordinates(state_->display, state_->root, state_->root, key.x_root, key.y_root, &x, &y, &child))
    return true;
  return child == None || state_->handleOfFrame(child) == 0;
}

}  // namespace plat
