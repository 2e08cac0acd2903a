// The input's road inside the program: which input a look into the queue decides, in
// which order, and which window a key goes to; and the screen's focus changes put in
// order with the input. The rules it keeps:
// - Input is decided as the user made it, in order. A key goes to the window that has the
//   program's focus (else the active window) when a look takes the key from the queue;
//   no window that takes input: it is dropped, or held while a box has just left and its
//   owner is not enabled again yet (and the input behind it is held too).
// - A pointer input is decided as a look reaches it: its window is the one under it, or
//   the one holding the capture (the queue's cookMouse). But behind a key a look leaves
//   undecided, nothing that may change the activation or the keyboard is decided before
//   that key (readInput): a press that may activate a window and a screen's change wait.
// - The keyboard goes with every top-level window that becomes active, by one rule
//   (keyboardFollowsActivation) applied where every activation ends (setActiveWindow),
//   however it became active: shown, shown again or brought forward by the program, clicked,
//   focused by the window manager, or made active in place of a window that goes (hidden,
//   destroyed, minimized by the program or by the window manager, a message box answered).
//   Keys queued behind the command that brought a window forward reach it. A window hidden
//   or minimized keeps no keyboard; a box minimized alone comes back when the user goes
//   back to a window it disables (bringForwardWhatDisables).
// - A focus change the screen reports (the window manager's) is made when the queue
//   reaches it, in order with the input posted around it.
// - An activation the program makes of its own while nothing posted before such a change
//   was handled since it was posted is newer than the change: the change is told so.
// The queue (WindowSystemQueue.cpp) hands out what is decided here, and counts each entry
// it hands out or drops (noteHandled), as this file counts the changes it makes and the
// pointer input it decides. What the server is asked and told of the keyboard is the X
// back end's (x11/X11BackendFocus.cpp).
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>

namespace plat {

// The generic key of a left or right modifier key.
int genericKey(int key) {
  switch (key) {
    case kKeyLeftShift:
    case kKeyRightShift:
      return kKeyShift;
    case kKeyLeftControl:
    case kKeyRightControl:
      return kKeyControl;
    case kKeyLeftMenu:
    case kKeyRightMenu:
      return kKeyMenu;
    default:
      return key;
  }
}

void WindowSystem::postScreenChange(std::function<void(bool activatedSince)> change) {
  auto entry = std::make_unique<QueueEntry>();
  entry->input = true;
  entry->change = std::move(change);
  entry->handledBefore = handled_;
  queue_.push_back(std::move(entry));
}

// What a look makes of an input entry not decided yet: a screen's change is made when
// reached, a key is looked at (lookAtKey), a pointer input is decided; input behind input
// held back waits with it. Behind a key the look leaves undecided, nothing that changes the
// activation or the keyboard is decided before that key: the key goes where the keyboard
// is when a later look takes it, and a click or a window manager's focus the user made
// after typing it must not have moved the keyboard by then. So the keys behind it, a
// screen's change and a press that may activate a window wait (with everything behind
// them); other pointer input is decided, so that a click on a window a box disables is
// dropped as it comes, and not taken by the window once the box is gone.
WindowSystem::InputStep WindowSystem::readInput(std::size_t at, const Look& look, InputOrder& order, Message& seen) {
  QueueEntry& entry = *queue_[at];
  if (order.held) return InputStep::kWaits;
  if (entry.change) {
    if (order.keyUndecided) {
      order.held = true;
      return InputStep::kWaits;
    }
    makeChange(at);
    return InputStep::kChangeMade;
  }
  if (isKey(entry)) {
    if (order.keyUndecided) return InputStep::kWaits;
    switch (lookAtKey(entry, look, seen)) {
      case KeyLook::kHeld:
        order.held = true;
        return InputStep::kWaits;
      case KeyLook::kPassed:
        order.keyUndecided = true;
        return InputStep::kWaits;
      case KeyLook::kSeen:
        return InputStep::kSeen;
      case KeyLook::kTaken:
        return InputStep::kDecided;  // counted as the queue hands it out
      case KeyLook::kDropped:
        return InputStep::kDropped;
    }
  }
  if (order.keyUndecided && pressMayActivate(entry)) {
    order.held = true;
    return InputStep::kWaits;
  }
  noteHandled();  // first: an activation the click makes answers the user, not the program
  switch (cookInput(entry)) {
    case InputFate::kHeld:
      order.held = true;
      return InputStep::kWaits;
    case InputFate::kDropped:
      return InputStep::kDropped;
    case InputFate::kCooked:
      break;
  }
  return InputStep::kDecided;
}

// Made once, out of the queue first: it may send messages, whose procedures may look
// through the queue.
void WindowSystem::makeChange(std::size_t at) {
  const std::function<void(bool)> change = std::move(queue_[at]->change);
  const bool activatedSince = queue_[at]->activatedSince;
  queue_.erase(queue_.begin() + long(at));
  noteHandled();
  change(activatedSince);
}

// An activation made while an entry posted before a change is handled (a click cooked, a
// key dispatched) answers what the user did before the change; one made with none of them
// handled since the change was posted (by the code that was running as it was read, or
// after) is the program's own, and newer.
void WindowSystem::tellChangesOfActivation() {
  for (const std::unique_ptr<QueueEntry>& entry : queue_)
    if (entry->change && entry->handledBefore == handled_) entry->activatedSince = true;
}

// The keyboard goes with a top-level window that becomes active, however it became active,
// to where the window last had it: the keys typed after the command that brought a window
// forward, and taken before the window manager's report of it, reach that window, and so do
// the keys typed as a box closes. It stays where it is when it is in the window already or
// in a window the window owns (its open list), and nothing moves once the window is no
// longer the active one after its activation messages (a window that never takes the
// activation gives it back in answer to them), nor into a window hidden, minimized or taking
// no input, nor where setFocus is giving a window of it the keyboard. With the keyboard in
// no window, the window takes it all the same: keys would otherwise reach it only as the
// system's keys, past its fields and its shortcuts.
void WindowSystem::keyboardFollowsActivation(WindowHandle top) {
  if (top == 0 || active_ != top || !isVisible(top) || !isEnabled(top) || isIconic(top)) return;
  if (focusArriving_ != 0 && root(focusArriving_) == top) return;
  const WindowHandle keyboardTop = root(focus_);
  if (keyboardTop == top || (keyboardTop != 0 && owner(keyboardTop) == top)) return;
  setFocus(focusToReturn(top));
}

void WindowSystem::followScreenFocus(WindowHandle top) {
  noteUserAt(top);
  if (!isVisible(top)) return;
  if (isEnabled(top))
    setActiveWindow(top);
  else
    bringForwardWhatDisables(top);
}

bool WindowSystem::isKey(const QueueEntry& entry) {
  return entry.input && !entry.change &&
         (entry.event.kind == InputEvent::kKeyDown || entry.event.kind == InputEvent::kKeyUp);
}

// A key's window is decided as a look takes the key, never as one passes over it (a look
// for a timer, a paint or one window's messages, made while the program is still busy with
// the input before the key): the focus a shortcut moves before the keys typed after it are
// taken is the one they find. A key no window takes now is dropped only by a look that
// would take any key; another look leaves it for the focus it may find later.
WindowSystem::KeyLook WindowSystem::lookAtKey(QueueEntry& entry, const Look& look, Message& seen) {
  QueueEntry decided = entry;
  switch (cookInput(decided)) {
    case InputFate::kHeld:
      return KeyLook::kHeld;
    case InputFate::kDropped:
      if (!look.remove || look.window != 0 || !inMessageRange(kMsgKeyDown, look.first, look.last))
        return KeyLook::kPassed;
      entry = decided;
      return KeyLook::kDropped;
    case InputFate::kCooked:
      break;
  }
  if (!matches(decided.message, look.window, look.first, look.last)) return KeyLook::kPassed;
  if (!look.remove) {
    seen = decided.message;
    return KeyLook::kSeen;
  }
  entry = decided;
  return KeyLook::kTaken;
}

// Input no window takes is dropped, unless no window of the program takes any as it is
// read while one is shown: a box has left and its owner is not enabled again yet. The
// user made it on a window that takes input again in a moment, so it is kept for then.
WindowSystem::InputFate WindowSystem::cookInput(QueueEntry& entry) {
  const QueueEntry raw = entry;
  entry.cooked = true;
  Message& m = entry.message;
  std::uint32_t time = m.time;
  bool wasDown = m.wParam != 0;
  m = Message{};
  m.time = time;
  m.point = pointer_;
  bool keep = false;
  switch (entry.event.kind) {
    case InputEvent::kKeyDown:
    case InputEvent::kKeyUp:
      m.wParam = wasDown;
      keep = cookKey(entry);
      break;
    default:
      keep = cookMouse(entry);
      break;
  }
  if (keep) return InputFate::kCooked;
  if (!noShownWindowTakesInput()) return InputFate::kDropped;
  entry = raw;
  return InputFate::kHeld;
}

bool WindowSystem::noShownWindowTakesInput() const {
  bool shown = false;
  for (WindowHandle top : topLevels_) {
    if (!isVisible(top)) continue;
    if (isEnabled(top)) return false;
    shown = true;
  }
  return shown;
}

bool WindowSystem::popupHoldsCapture() const {
  const WindowHandle top = capture_ ? root(capture_) : 0;
  return top != 0 && (style(top) & kStylePopup) && isVisible(top);
}

bool WindowSystem::cookKey(QueueEntry& entry) {
  const InputEvent& event = entry.event;
  Message& m = entry.message;
  WindowHandle target = focus_ ? focus_ : active_;
  if (target == 0 || !isEnabled(target) || !isEnabled(root(target))) return false;
  if (event.byHold && !popupHoldsCapture()) return false;
  bool up = event.kind == InputEvent::kKeyUp;
  bool alt = (entry.keys[kKeyMenu] & 0x80) != 0;
  bool control = (entry.keys[kKeyControl] & 0x80) != 0;
  int key = event.key & 255;
  bool system = focus_ == 0 || key == kKeyF10 || (alt && !control) || (up && genericKey(key) == kKeyMenu && !control);
  m.window = target;
  m.number = system ? (up ? kMsgSysKeyUp : kMsgSysKeyDown) : (up ? kMsgKeyUp : kMsgKeyDown);
  std::intptr_t bits = 1;
  if (alt) bits |= std::intptr_t(1) << 29;
  if (m.wParam || up) bits |= std::intptr_t(1) << 30;
  if (up) bits |= std::intptr_t(1) << 31;
  // The layout's character rides where a scan code would.
  if (!up && event.character > 0 && event.character < 256) bits |= std::intptr_t(event.character) << 16;
  m.lParam = bits;
  m.wParam = std::uintptr_t(genericKey(key));
  return true;
}

}  // namespace plat
