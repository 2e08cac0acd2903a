// The events the X back end reads from the server: pointer and key input (through the
// window's input context), the places, sizes, stacking, mapping and focus the server or
// the window manager gives the windows, exposures, keymaps and the window manager's close
// and iconify requests (ICCCM's WM_DELETE_WINDOW protocol and WM_CHANGE_STATE), each
// turned into what the window system expects, in the order the server sent them. An event
// another client sent is trusted for nothing the server alone may tell. The focus reports,
// the times of the user's input, and with no window manager its clicks and the pointer's
// leaving, are the keyboard's road: X11BackendFocus.cpp.
#include "platform/x11/X11Backend.h"

#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11KeyInput.h"
#include "platform/x11/X11KeyTables.h"
#include "platform/x11/X11WindowRules.h"

#include <algorithm>

namespace plat {

namespace {

// The window manager's request that a window close (its close button): ICCCM's
// WM_PROTOCOLS message, in 32-bit items, naming WM_DELETE_WINDOW first. The atom first in
// a message of another type is another conversation's item, which closes nothing.
bool isCloseRequest(const XClientMessageEvent& message, Atom protocols, Atom deleteWindow) {
  return message.message_type == protocols && message.format == 32 && Atom(message.data.l[0]) == deleteWindow;
}

}  // namespace

void X11Backend::takeEvents(WindowSystem& system) {
  Display* display = state_->display;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    // Keys of a sequence not yet finished belong to the input method.
    if (state_->inputMethod->filter(event)) continue;
    takeEvent(system, event);
  }
  keysGoAsWindowManagerGoes();
  followServer(system);
  showExposed(system);
}

void X11Backend::takeEventsAfterSync(WindowSystem& system) {
  XSync(state_->display, False);
  takeEvents(system);
}

// Pointer events are taken where the server saw them: in the window they
// arrived on, at their place in it, whatever the program thinks of where its
// windows are.
void X11Backend::takePointer(WindowSystem& system, const XEvent& event) {
  WindowHandle window = state_->handleOf(event.xany.window);
  int x = event.type == MotionNotify ? event.xmotion.x : event.xbutton.x;
  int y = event.type == MotionNotify ? event.xmotion.y : event.xbutton.y;
  InputEvent input;
  input.window = window;
  input.time = std::uint32_t(event.type == MotionNotify ? event.xmotion.time : event.xbutton.time);
  // The server marks what another client sent (send_event); all else is the user's own input.
  input.sent = event.xany.send_event;
  input.held =
      heldOf(event.type == MotionNotify ? event.xmotion.state : event.xbutton.state, input.sent, state_->altMask);
  if (window != 0) {
    input.client = Point{x, y};
    input.screen = system.clientToScreen(window, Point{x, y});
  } else if (event.type == MotionNotify)
    input.screen = Point{event.xmotion.x_root, event.xmotion.y_root};
  else
    input.screen = Point{event.xbutton.x_root, event.xbutton.y_root};
  if (event.type == MotionNotify) {
    input.kind = InputEvent::kMouseMove;
    system.postInput(input);
    return;
  }
  int button = int(event.xbutton.button);
  // A press another client sent is no action of the user's: its time is whatever that
  // client wrote.
  if (event.type == ButtonPress && !event.xbutton.send_event) {
    noteUserInput(event.xbutton.time);
    keysBackOnClick(event);
  }
  if (button == 4 || button == 5) {
    if (event.type == ButtonRelease) return;
    input.kind = InputEvent::kWheel;
    input.wheelDelta = button == 4 ? 120 : -120;
  } else if (button >= 1 && button <= 3) {
    input.kind = event.type == ButtonPress ? InputEvent::kButtonDown : InputEvent::kButtonUp;
    input.button = button == 1 ? 0 : button == 3 ? 1 : 2;
  } else {
    return;
  }
  system.postInput(input);
}

void X11Backend::takeEvent(WindowSystem& system, XEvent& event) {
  if (state_->clipboard->take(event)) return;
  WindowHandle window = state_->handleOf(event.xany.window);
  switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
      takePointer(system, event);
      break;
    case KeyPress:
    case KeyRelease:
      takeKey(system, event);
      break;
    case LeaveNotify:
      // The pointer leaving a window of the program: with no window manager, a focus left on
      // it may go with the pointer (X11BackendFocus.cpp).
      keysGoWithPointer(event);
      break;
    case ConfigureNotify:
      if (event.xconfigure.event == state_->root) {
        // A window of the screen moved or changed place in the stacking.
        if (X11WindowRules::stackingIsNews(event.xconfigure.serial, state_->restackedAt))
          state_->stackingChanged = true;
      } else if (window != 0) {
        State::Shown& x = state_->windows[window];
        if (X11WindowRules::placeIsStale(event.xconfigure.serial, x.placedAt)) break;
        // A report another client sent (a window manager's, once it moved the frame)
        // tells only that the window may stand elsewhere: its size is the server's alone
        // to tell, and the place is asked of the server.
        if (!event.xconfigure.send_event) {
          x.width = event.xconfigure.width;
          x.height = event.xconfigure.height;
        } else if (!x.moved) {
          x.width = x.rect.right - x.rect.left;
          x.height = x.rect.bottom - x.rect.top;
        }
        x.moved = true;
      }
      break;
    case ReparentNotify:
      if (window != 0 && event.xreparent.window == event.xreparent.event) {
        // Framed by a window manager (or let go): the frame is what the stacking shows.
        State::Shown& x = state_->windows[window];
        x.frame = frameOf(x.xWindow);
        x.moved = true;
        x.width = x.rect.right - x.rect.left;
        x.height = x.rect.bottom - x.rect.top;
      }
      state_->stackingChanged = true;
      break;
    case MapNotify:
    case UnmapNotify:
      // Whether a window is mapped, the server alone tells: an unmap another client sends
      // unmapped nothing, and would leave the window undrawn until the server exposed it.
      if (event.xany.send_event) break;
      if (event.xany.window == state_->root) state_->stackingChanged = true;
      takeMapping(system, event);
      break;
    case Expose:
      if (window != 0) takeExpose(window, event);
      break;
    case DestroyNotify:
      // Another client's word that a window is gone is no destruction.
      if (event.xany.send_event) break;
      if (WindowHandle gone = state_->handleOf(event.xdestroywindow.window))
        loseWindow(system, gone, ScreenLoss::kDestroyed);
      else if (event.xdestroywindow.event == state_->root &&
               (event.xdestroywindow.window & state_->clientBits) != (state_->leader & state_->clientBits))
        state_->othersWindowGone = true;  // perhaps a window manager's (X11BackendFocus.cpp)
      break;
    case PropertyNotify:
      // The window manager says what it made of an unmap, or lets the window go: one it
      // unmapped, or one it iconified, which another program may withdraw from there.
      if (window != 0 && event.xproperty.atom == state_->wmState &&
          (state_->windows[window].unmapped || state_->windows[window].iconic))
        settleUnmap(system, window);
      // The window manager changed its active window: the server's time of it is one its
      // clock takes (X11BackendFocus.cpp, askBoxAgain). A change another client sends is
      // whatever that client wrote.
      if (event.xproperty.window == state_->root && event.xproperty.atom == state_->activeWindow &&
          !event.xproperty.send_event)
        state_->activeChangedAt = event.xproperty.time;
      break;
    case FocusIn:
    case FocusOut:
      // Where the keyboard is, the server alone tells: a focus change another client sends
      // moves nothing, not even the input method's.
      if (!event.xany.send_event) takeFocus(system, event);
      break;
    case KeymapNotify:
      // Keys let go while another client held the keyboard (Alt of a window manager's
      // Alt+Tab) are let go for the program too. A keymap another client sends is
      // whatever that client wrote.
      if (!event.xkeymap.send_event) system.followScreenKeys(heldKeysOf(state_->display, state_->root, event.xkeymap));
      break;
    case MappingNotify:
      // The user switched layouts, or gave the modifiers to other keys: keys are read with
      // the new ones.
      XRefreshKeyboardMapping(&event.xmapping);
      if (event.xmapping.request == MappingModifier || event.xmapping.request == MappingKeyboard)
        state_->altMask = altMaskOf(state_->display);
      break;
    case ClientMessage:
      if (window && isCloseRequest(event.xclient, state_->protocols, state_->deleteWindow))
        system.postMessage(window, kMsgSysCommand, kSysCommandClose, 0);
      if (window && isIconifyRequest(event, state_->changeState)) state_->windows[window].iconifyAsked = true;
      break;
    default:
      break;
  }
}

// A key press goes through the window's input context: its committed text
// is what the key types. A key another client sent does not: it is read as
// the key alone (X11KeyInput says what each reading types), and it is no
// action of the user's, whose time the window manager is told.
void X11Backend::takeKey(WindowSystem& system, XEvent& event) {
  const bool sent = event.xkey.send_event;
  if (!X11KeyInput::namesAKey(sent, state_->inputMethod->hasKey(event.xkey.keycode))) return;
  if (event.type == KeyPress && !sent) {
    noteUserInput(event.xkey.time);
    keyboardStayed(system, state_->handleOf(event.xkey.window));
  }
  X11KeyRead read;
  read.press = event.type == KeyPress;
  read.keycode = event.xkey.keycode;
  read.key = keyCodeOf(event.xkey);
  unsigned long keysym = 0;
  read.throughMethod = read.press && state_->inputMethod->lookup(event, read.committed, keysym);
  if (!read.throughMethod) read.layoutCharacter = layoutCharacterOf(event.xkey);
  if (X11KeyInput::refuses(read)) beep();
  for (InputEvent input : X11KeyInput::inputsOf(read)) {
    input.time = std::uint32_t(event.xkey.time);
    input.held = heldOf(event.xkey.state, sent, state_->altMask);
    input.sent = sent;
    input.byHold = !sent && keyByHold(event);
    system.postInput(input);
  }
}

// A window another program unmaps is lost when the window manager says it neither
// iconified nor holds it, which may be at once; a map undoes the unmap. Each loss is told
// as its event comes, so that input read after it (a key typed once the window was gone)
// comes after it too.
void X11Backend::takeMapping(WindowSystem& system, const XEvent& event) {
  const bool mapped = event.type == MapNotify;
  const WindowHandle window = state_->handleOf(mapped ? event.xmap.window : event.xunmap.window);
  if (window == 0) return;
  State::Shown& x = state_->windows[window];
  if (!mapped && event.xunmap.serial >= x.mappedAt) {
    // Off the screen (iconified, say): nothing sent reaches it, and it comes back blank.
    x.viewable = false;
    x.sent.forget();
  }
  if (mapped) {
    x.unmapped = false;
    x.iconifyAsked = false;
    x.comingBack = false;
    if (window == state_->focusAwaited) state_->focusAwaitedShown = true;
    // Shown again by the window manager (a task bar's restore).
    if (x.iconic) followIconic(system, window, false);
  } else if (!x.unmapped && X11WindowRules::unmapIsAnothers(x.mapped, event.xunmap.serial, x.mappedAt)) {
    x.unmapped = true;
    settleUnmap(system, window);
  }
}

// What the server exposes of a window is sent again, unless the window's whole image
// reached it since; a window the window manager frames can be drawn on from its first
// expose.
void X11Backend::takeExpose(WindowHandle window, const XEvent& event) {
  State::Shown& x = state_->windows[window];
  if (event.xexpose.serial >= x.mappedAt) x.viewable = true;
  if (X11WindowRules::exposeIsRepainted(event.xexpose.serial, x.sentWholeAt)) return;
  x.lost.push_back(Box{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                       event.xexpose.y + event.xexpose.height});
}

// What the server reported is followed once the events queued are read: the
// windows take the places and sizes the window manager or the user gave
// them, and the stacking it shows.
void X11Backend::followServer(WindowSystem& system) {
  Display* display = state_->display;
  for (auto& entry : state_->windows) {
    State::Shown& x = entry.second;
    if (!x.moved) continue;
    x.moved = false;
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, x.xWindow, state_->root, 0, 0, &rootX, &rootY, &child)) continue;
    x.rect = Box{rootX, rootY, rootX + std::max(1, x.width), rootY + std::max(1, x.height)};
    if (!system.isWindow(entry.first)) continue;
    system.followScreenGeometry(entry.first, x.rect);
    x.followed = clientOnScreen(system, entry.first);
  }
  if (state_->stackingChanged) {
    state_->stackingChanged = false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, state_->root, &root, &parent, &children, &count)) {
      std::vector<WindowHandle> held;  // bottom first
      for (unsigned i = 0; i < count; ++i) held.push_back(state_->handleOfFrame(children[i]));
      if (children) XFree(children);
      const std::vector<WindowHandle> order = X11WindowRules::stackingOf(held);
      if (order != state_->stacked) {
        state_->stacked = order;
        system.followScreenStacking(order);
      }
    }
  }
}

}  // namespace plat
