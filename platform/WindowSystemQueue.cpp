// The message queue: posted and input messages, quit, paint and timers; what a pointer
// input becomes (its window, the activation a press makes, double clicks); key messages
// translated into characters. Which input a look decides, in which order, and where a key
// goes, are the input's road: WindowSystemKeyboard.cpp.
#include "platform/WindowSystem.h"

#include "platform/Text.h"
#include "platform/WindowSystemImpl.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

constexpr int kDoubleClickDistance = 2;  // pixels either way

// The index is not checked here, so the caller clamps the button to 0..2 first. The order left,
// right, middle is the one buttonKey uses too.
unsigned buttonMessage(int button, bool down) {
  static const unsigned kDown[] = {kMsgLeftButtonDown, kMsgRightButtonDown, kMsgMiddleButtonDown};
  static const unsigned kUp[] = {kMsgLeftButtonUp, kMsgRightButtonUp, kMsgMiddleButtonUp};
  return down ? kDown[button] : kUp[button];
}

int buttonKey(int button) {
  static const int kKeys[] = {kKeyLeftButton, kKeyRightButton, kKeyMiddleButton};
  return kKeys[button];
}

}  // namespace

// The entry counts as cooked from the start, so retrieve matches it as it stands and it can pass
// input that waits. Window 0 is accepted, while a handle that is not found is refused and nothing
// is queued.
bool WindowSystem::postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window != 0 && find(window) == nullptr) return false;
  auto entry = std::make_unique<QueueEntry>();
  entry->message = Message{window, message, wParam, lParam, std::uint32_t(nowMs()), pointer_};
  entry->cooked = true;
  entry->keys = asyncKeys_;
  queue_.push_back(std::move(entry));
  return true;
}

// Nothing enters the queue: retrieve makes the quit message from this flag once no posted entry is
// left. A second call before then replaces the code.
void WindowSystem::postQuitMessage(int code) {
  quitPosted_ = true;
  quitCode_ = code;
}

// asyncKeys_ changes as the event arrives, while keys_ follows only as entries leave the queue.
// The target window and message number stay open until a look decides the entry.
void WindowSystem::postInput(const InputEvent& event) {
  auto entry = std::make_unique<QueueEntry>();
  entry->input = true;
  entry->event = event;
  entry->message.time = event.time ? *event.time : std::uint32_t(nowMs());
  if (event.held) followHeld(*event.held);
  switch (event.kind) {
    case InputEvent::kMouseMove:
    case InputEvent::kWheel:
      break;
    case InputEvent::kButtonDown:
    case InputEvent::kButtonUp: {
      int key = buttonKey(std::clamp(event.button, 0, 2));
      if (event.kind == InputEvent::kButtonDown)
        asyncKeys_[key] |= 0x80;
      else
        asyncKeys_[key] &= 0x7F;
      break;
    }
    case InputEvent::kKeyDown:
    case InputEvent::kKeyUp: {
      int key = event.key & 255;
      // wParam is borrowed to carry this to cookKey, which turns it into bit 30 of lParam and then
      // puts the key code in its place. It has to be read before the loop below sets the down bit.
      entry->message.wParam = (asyncKeys_[key] & 0x80) ? 1 : 0;  // was down before
      // A key without a generic form goes round twice on the same slot. The second pass finds it
      // down already and leaves the toggle alone: 0x00 becomes 0x81 and stays so, the release
      // leaves 0x01, and the next press gives 0x80.
      for (int k : {key, genericKey(key)}) {
        if (event.kind == InputEvent::kKeyDown) {
          if (!(asyncKeys_[k] & 0x80)) asyncKeys_[k] ^= 1;  // toggles on each press
          asyncKeys_[k] |= 0x80;
        } else {
          asyncKeys_[k] &= 0x7F;
        }
      }
      break;
    }
  }
  // Taken after the change, so a button's own press is in its snapshot and its own release is not.
  entry->keys = asyncKeys_;
  queue_.push_back(std::move(entry));
}

// Window 0 lets every window through; any other handle must be equal, so a message for a child
// does not match its parent.
bool WindowSystem::matches(const Message& message, WindowHandle window, unsigned first, unsigned last) const {
  if (window != 0 && message.window != window) return false;
  return inMessageRange(message.number, first, last);
}

// The capture wins over the position. A window the event names limits the search to that window's
// top-level tree, and without one the whole screen is searched. event.screen must be worked out by
// then.
WindowHandle WindowSystem::pointerTarget(const InputEvent& event) const {
  if (capture_ != 0) return capture_;
  return find(event.window) ? windowAtWithin(root(event.window), event.screen) : windowAt(event.screen);
}

// Asks without deciding anything: it works on a copy of the event and sends no message. The answer
// is only "may", since the window can still refuse when cookMouse sends kMsgMouseActivate.
bool WindowSystem::pressMayActivate(const QueueEntry& entry) const {
  if (entry.event.kind != InputEvent::kButtonDown) return false;
  InputEvent event = entry.event;
  if (event.client && find(event.window)) event.screen = clientToScreen(event.window, *event.client);
  const WindowHandle target = pointerTarget(event);
  return target != 0 && isEnabled(target) && isEnabled(root(target)) && root(target) != active_;
}

// Fills in the message, or returns false and leaves cookInput to drop or hold the entry. It sends
// messages on the way, and their procedures may destroy the target, hence the repeated find
// checks.
bool WindowSystem::cookMouse(QueueEntry& entry) {
  // Converted as the press is decided, not as it was posted, so a window that has moved meanwhile
  // is still hit at the same client point.
  if (entry.event.client && find(entry.event.window))
    entry.event.screen = clientToScreen(entry.event.window, *entry.event.client);
  const InputEvent& event = entry.event;
  Message& m = entry.message;
  // Set before any of the returns below, so input that is dropped moves the pointer as well.
  pointer_ = event.screen;
  m.point = event.screen;
  WindowHandle target = pointerTarget(event);
  bool client = true;
  // Under a capture, client stays true wherever the pointer is: a drag that leaves the window goes
  // on as client messages with coordinates outside its area.
  if (capture_ == 0) {
    if (target == 0) return false;
    Point local = screenToClient(target, event.screen);
    Box area = clientRect(target);
    client = local.x >= area.left && local.x < area.right && local.y >= area.top && local.y < area.bottom;
  }
  // Only the user's own press says where the user is: one another program sent (a script's
  // click on a window, the user in that program) moves nothing, and brings no box back over it.
  const bool userPress = event.kind == InputEvent::kButtonDown && !event.sent;
  // Noted before the enabled check, so a press on a window that a box disables counts as well.
  if (userPress) noteUserAt(root(target));
  if (!isEnabled(target) || !isEnabled(root(target))) {
    if (userPress) bringForwardWhatDisables(root(target));
    return false;
  }
  int button = std::clamp(event.button, 0, 2);
  unsigned number = kMsgMouseMove;
  if (event.kind == InputEvent::kButtonDown)
    number = buttonMessage(button, true);
  else if (event.kind == InputEvent::kButtonUp)
    number = buttonMessage(button, false);
  else if (event.kind == InputEvent::kWheel)
    number = kMsgMouseWheel;
  // This needs the non-client messages to follow their move message in the same order and spacing
  // as the client ones. The wheel has no such twin and keeps its number.
  if (!client && number != kMsgMouseWheel) number = number - kMsgMouseMove + kMsgNcMouseMove;
  int hit = client ? kHitClient : kHitCaption;
  sendMessage(target, kMsgSetCursor, target, std::intptr_t(hit | (number << 16)));
  if (!find(target)) return false;
  if (event.kind == InputEvent::kButtonDown && root(target) != active_) {
    // The answer settles two things apart: whether the window is activated, and whether the press
    // is eaten. An eaten press returns before the double-click code, so it cannot be the first
    // half of a pair.
    std::intptr_t answer = sendMessage(target, kMsgMouseActivate, root(target), std::intptr_t(hit | (number << 16)));
    if (!find(target)) return false;
    if (answer == kMouseActivate || answer == kMouseActivateAndEat) setActiveWindow(target);
    if (answer == kMouseActivateAndEat || answer == kMouseNoActivateAndEat) return false;
  }
  if (client && event.kind == InputEvent::kButtonDown && (classStyle(target) & kClassDoubleClicks)) {
    // The times wrap at 32 bits: a press pairs with the last one when it came at most
    // the double-click time after it; one timed before it never does.
    const std::uint32_t time = m.time;
    // The unsigned difference handles the wrap: from 0xFFFFFFF0 to 0x10 is 32 ms. A press timed
    // 100 after one timed 150 gives a huge value and fails the test.
    bool isDouble = lastClick_.window == target && lastClick_.button == button &&
                    std::uint32_t(time - lastClick_.time) < doubleClickMs_ &&
                    std::abs(lastClick_.screen.x - event.screen.x) <= kDoubleClickDistance &&
                    std::abs(lastClick_.screen.y - event.screen.y) <= kDoubleClickDistance;
    if (isDouble) {
      number += 2;  // the double-click message follows button up
      // Forgotten, so that a third quick press starts a new pair: single, double, single, double.
      lastClick_ = LastClick{};
    } else {
      lastClick_ = LastClick{target, button, time, event.screen};
    }
  } else if (event.kind == InputEvent::kButtonDown) {
    // A press outside the client area, or on a class without double clicks, breaks the pair, so
    // the presses before and after it do not join.
    lastClick_ = LastClick{};
  }
  m.window = target;
  m.number = number;
  if (number == kMsgMouseWheel) {
    m.lParam = packPoint(event.screen.x, event.screen.y);
  } else if (client) {
    // Worked out anew, because the procedures called above may have moved the window.
    Point local = screenToClient(target, event.screen);
    m.lParam = packPoint(local.x, local.y);
  } else {
    m.lParam = packPoint(event.screen.x, event.screen.y);
  }
  // Read from the entry's snapshot, not from asyncKeys_, so the flags tell what was down when the
  // input was made, however late it is decided.
  unsigned keys = 0;
  if (entry.keys[kKeyLeftButton] & 0x80) keys |= kMouseKeyLeft;
  if (entry.keys[kKeyRightButton] & 0x80) keys |= kMouseKeyRight;
  if (entry.keys[kKeyMiddleButton] & 0x80) keys |= kMouseKeyMiddle;
  if (entry.keys[kKeyShift] & 0x80) keys |= kMouseKeyShift;
  if (entry.keys[kKeyControl] & 0x80) keys |= kMouseKeyControl;
  // The mask keeps a negative delta within the high word: -120 becomes 0xFF88 there, and the key
  // flags below it stay untouched.
  if (number == kMsgMouseWheel) keys |= unsigned(event.wheelDelta & 0xFFFF) << 16;
  m.wParam = client ? keys : unsigned(hit);
  return true;
}

// Timers are never queued; the one longest overdue is turned into a message on the spot. When
// remove is false it stays due, and the next look finds it again.
bool WindowSystem::findTimer(WindowHandle within, Message& message, bool remove) {
  std::uint64_t now = nowMs();
  Timer* due = nullptr;
  for (Timer& timer : timers_) {
    if (timer.dueMs > now || (within != 0 && timer.window != within)) continue;
    if (due == nullptr || timer.dueMs < due->dueMs) due = &timer;
  }
  if (due == nullptr) return false;
  message = Message{due->window, kMsgTimer, due->id, 0, std::uint32_t(now), pointer_};
  // Counted from now, so missed periods are skipped: with a period of 100, due at 1000 and taken
  // at 1350, it gives one message and is next due at 1450.
  if (remove) due->dueMs = now + due->periodMs;
  return true;
}

// Looks in a fixed order: queue entries, then quit, then paint, then timers. Even a look that
// removes nothing decides the pointer input it reaches, and that entry then stays cooked in the
// queue.
bool WindowSystem::retrieve(Message& message, WindowHandle window, unsigned first, unsigned last, bool remove) {
  const Look look{window, first, last, remove};
  // Lives for one look only, so input held back now is examined afresh by the next.
  InputOrder order;
  for (std::size_t i = 0; i < queue_.size();) {
    QueueEntry& entry = *queue_[i];
    if (entry.input && !entry.cooked) {
      Message seen;
      switch (readInput(i, look, order, seen)) {
        case InputStep::kWaits:
          // Stepping past waiting input lets a posted message behind it still be found.
          ++i;
          continue;
        case InputStep::kChangeMade:
          i = 0;  // its messages' procedures may have looked through the queue
          order = InputOrder{};
          continue;
        case InputStep::kSeen:
          // The message comes from a copy; the key itself stays undecided in the queue, and a
          // later look may give it to another window.
          message = seen;
          lastTime_ = message.time;
          lastPoint_ = message.point;
          return true;
        case InputStep::kDropped:
          // Dropped input updates keys_ too; without this a dropped release would leave its key
          // down there.
          keys_ = entry.keys;
          queue_.erase(queue_.begin() + long(i));
          noteHandled();
          continue;
        case InputStep::kDecided:
          break;
      }
    }
    if (matches(entry.message, window, first, last)) {
      // Copied before the erase, which destroys what entry refers to.
      message = entry.message;
      if (remove) {
        // A posted message may be taken ahead of waiting input, and its snapshot would then show
        // keys the program has not been given yet.
        if (entry.input) keys_ = entry.keys;
        queue_.erase(queue_.begin() + long(i));
        noteHandled();
      }
      lastTime_ = message.time;
      lastPoint_ = message.point;
      return true;
    }
    ++i;
  }
  // Any posted entry delays the quit, even one this look's filter passes over; input still waiting
  // does not.
  bool postedLeft =
      std::any_of(queue_.begin(), queue_.end(), [](const std::unique_ptr<QueueEntry>& e) { return !e->input; });
  if (quitPosted_ && !postedLeft && inMessageRange(kMsgQuit, first, last)) {
    message = Message{0, kMsgQuit, std::uintptr_t(quitCode_), 0, std::uint32_t(nowMs()), pointer_};
    if (remove) quitPosted_ = false;
    return true;
  }
  // Taking a paint message removes nothing: it is found again until the window's update region is
  // emptied, by beginPaint for instance.
  if (inMessageRange(kMsgPaint, first, last) && findPaint(window, message)) {
    message.time = std::uint32_t(nowMs());
    message.point = pointer_;
    return true;
  }
  if (inMessageRange(kMsgTimer, first, last) && findTimer(window, message, remove)) return true;
  return false;
}

bool WindowSystem::peekMessage(Message& message, WindowHandle window, unsigned first, unsigned last, bool remove) {
  return retrieve(message, window, first, last, remove);
}

// Looks again after each wait, since what arrived may not match the filter. Taking the quit uses
// it up, so a later call does not see it again.
bool WindowSystem::getMessage(Message& message, WindowHandle window, unsigned first, unsigned last) {
  while (!retrieve(message, window, first, last, true)) {
    if (!waitForInput(std::nullopt)) {
      // Nothing will ever come: the loop is told to end.
      message = Message{0, kMsgQuit, 0, 0, std::uint32_t(nowMs()), pointer_};
      return false;
    }
  }
  return message.number != kMsgQuit;
}

bool WindowSystem::waitForInput(std::optional<std::uint64_t> untilMs) {
  // Presented first, so that what was drawn is on the screen while the program waits.
  backend_->present(*this);
  return backend_->waitForEvents(*this, untilMs);
}

// Queues the character a key press stands for and returns whether there was one. The key message
// itself is left as it is.
bool WindowSystem::translateMessage(const Message& message) {
  if (message.number != kMsgKeyDown && message.number != kMsgSysKeyDown) return false;
  int key = int(message.wParam);
  bool shift = keyState(kKeyShift) < 0;
  bool control = keyState(kKeyControl) < 0;
  bool caps = (keyState(kKeyCapital) & 1) != 0;
  int character = 0;
  static const char kShiftedDigits[] = ")!@#$%^&*(";
  struct Oem {
    int key;
    char plain, shifted;
  };
  static const Oem kOem[] = {{0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
                             {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
                             {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
  // The character cookKey put in bits 16 to 23, or 0. When printable it wins over the tables
  // below, which then serve only as a fallback, and for presses with Control.
  int layout = int((message.lParam >> 16) & 0xFF);
  if (isPrintableByte(layout) && !control) {
    character = layout;
  } else if (key >= 'A' && key <= 'Z') {
    // Control+C gives 67 - 65 + 1 = 3. Without Control, Shift and Caps Lock cancel each other, so
    // both together give a small letter.
    if (control)
      character = key - 'A' + 1;
    else
      character = (shift != caps) ? key : key - 'A' + 'a';
  } else if (key >= '0' && key <= '9' && !control) {
    // Indexed by the digit: Shift with 2 takes entry 2, which is '@'.
    character = shift ? kShiftedDigits[key - '0'] : key;
  } else if (key >= kKeyNumpad0 && key <= kKeyNumpad0 + 9) {
    character = '0' + key - kKeyNumpad0;
  } else if (key == kKeySpace || key == kKeyBack || key == kKeyTab || key == kKeyReturn || key == kKeyEscape) {
    character = key == kKeyReturn && control ? 10 : key;
  } else if (key == 0xDB && control) {
    // Control with the '[' key gives the escape character.
    character = 27;
  } else if (!control) {
    for (const Oem& oem : kOem)
      if (oem.key == key) character = shift ? oem.shifted : oem.plain;
  }
  if (character == 0) return false;
  auto entry = std::make_unique<QueueEntry>();
  entry->cooked = true;
  entry->keys = keys_;
  entry->message = message;
  entry->message.number = message.number == kMsgSysKeyDown ? kMsgSysChar : kMsgChar;
  entry->message.wParam = std::uintptr_t(character);
  // Put in front, so with the keys A and B both waiting, A's character is read before B's key
  // press.
  queue_.push_front(std::move(entry));
  return true;
}

std::intptr_t WindowSystem::dispatchMessage(const Message& message) {
  // The window may have been destroyed between taking the message and dispatching it.
  if (message.window == 0 || find(message.window) == nullptr) return 0;
  return sendMessage(message.window, message.number, message.wParam, message.lParam);
}

// Handles what is ready without waiting, and returns how many messages were dispatched, not
// counting a quit.
int WindowSystem::dispatchPending() {
  constexpr int kLimit = 100000;  // a window that never validates must not hang the caller
  int count = 0;
  Message message;
  while (count < kLimit && retrieve(message, 0, 0, 0, true)) {
    if (message.number == kMsgQuit) {
      // retrieve has just cleared the flag; quitCode_ still holds the code.
      quitPosted_ = true;  // left for the loop that waits for it
      break;
    }
    translateMessage(message);
    dispatchMessage(message);
    ++count;
  }
  return count;
}

// One timer exists for each window and id, and setting it again restarts it. With window 0 the
// given id is ignored and a new one made, which killTimer needs later. 0 means failure.
std::uintptr_t WindowSystem::setTimer(WindowHandle window, std::uintptr_t id, unsigned periodMs) {
  if (window != 0 && find(window) == nullptr) return 0;
  if (window == 0) id = nextTimerId_++;
  if (id == 0) return 0;
  std::uint64_t due = nowMs() + std::max(1u, periodMs);
  for (Timer& timer : timers_)
    if (timer.window == window && timer.id == id) {
      // At least 1 ms: with 0 the timer would be due again at once, and dispatchPending would run
      // on to its limit.
      timer.periodMs = std::max(1u, periodMs);
      timer.dueMs = due;
      return id;
    }
  timers_.push_back(Timer{window, id, std::max(1u, periodMs), due});
  return id;
}

// Covers the timers of all windows. The time may already be past, and there is none without
// timers.
std::optional<std::uint64_t> WindowSystem::nextTimerDue() const {
  std::optional<std::uint64_t> next;
  for (const Timer& timer : timers_)
    if (!next || timer.dueMs < *next) next = timer.dueMs;
  return next;
}

// No queued message needs clearing, since findTimer makes them on demand; one already taken by the
// caller can still be dispatched.
bool WindowSystem::killTimer(WindowHandle window, std::uintptr_t id) {
  auto found =
      std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
  if (found == timers_.end()) return false;
  timers_.erase(found);
  return true;
}

}  // namespace plat
