// The keyboard's road inside the program: which window a key goes to, and the screen's
// focus changes put in order with the input. The rules it keeps:
// - A key goes to the window that has the program's focus (else the active window) when
//   the key is taken from the queue; no window that takes input: it is dropped, or held
//   while a box has just left and its owner is not enabled again yet.
// - The focus goes with a window the program brings forward, as with one the window
//   manager focuses: keys queued behind the command that brought it reach it.
// - A focus change the screen reports (the window manager's) is made when the queue
//   reaches it, in order with the input posted around it.
// - An activation the program makes of its own while nothing posted before such a change
//   was handled since it was posted is newer than the change: the change is told so.
// What the server is asked and told of the keyboard is the X back end's
// (x11/X11BackendFocus.cpp).
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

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

// An activation made while an entry posted before a change is handled (a click cooked, a
// key dispatched) answers what the user did before the change; one made with none of them
// handled since the change was posted (by the code that was running as it was read, or
// after) is the program's own, and newer.
void WindowSystem::tellChangesOfActivation() {
  for (const std::unique_ptr<QueueEntry>& entry : queue_)
    if (entry->change && entry->handledBefore == handled_) entry->activatedSince = true;
}

// The keyboard goes with a shown window the program brings forward, to where the window
// last had it, as it goes with a window the window manager focuses: the keys typed after
// the command that brought it forward, and taken before the window manager's report of
// it, reach that window. A window the one brought forward owns keeps the keyboard (its
// open list), and a window that takes no input takes no keyboard.
void WindowSystem::keyboardFollowsActivation(WindowHandle top) {
  if (focus_ == 0 || !find(top) || !isVisible(top) || !isEnabled(top)) return;
  const WindowHandle keyboardTop = root(focus_);
  if (keyboardTop == top || owner(keyboardTop) == top) return;
  setFocus(focusToReturn(top));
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
WindowSystem::KeyLook WindowSystem::lookAtKey(QueueEntry& entry, WindowHandle window, unsigned first, unsigned last,
                                              bool remove, Message& seen) {
  QueueEntry decided = entry;
  switch (cookInput(decided)) {
    case InputFate::kHeld:
      return KeyLook::kHeld;
    case InputFate::kDropped:
      if (!remove || window != 0 || !inMessageRange(kMsgKeyDown, first, last)) return KeyLook::kPassed;
      entry = decided;
      return KeyLook::kDropped;
    case InputFate::kCooked:
      break;
  }
  if (!matches(decided.message, window, first, last)) return KeyLook::kPassed;
  if (!remove) {
    seen = decided.message;
    return KeyLook::kSeen;
  }
  entry = decided;
  return KeyLook::kTaken;
}

bool WindowSystem::cookKey(QueueEntry& entry) {
  const InputEvent& event = entry.event;
  Message& m = entry.message;
  WindowHandle target = focus_ ? focus_ : active_;
  if (target == 0 || !isEnabled(target) || !isEnabled(root(target))) return false;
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
