// The X windows of the X back end: each shown top-level window of the window system made
// an X window of its client area (a popup's override-redirect), placed, named and mapped
// as the program has it, unmapped when it leaves, and stacked on the server as the
// program stacks it. What the window manager is told of each (ICCCM and EWMH hints) is
// X11BackendWindowManager.cpp's.
#include "platform/x11/X11Backend.h"

#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11WindowIcon.h"
#include "platform/x11/X11WindowRules.h"

#include <algorithm>

namespace plat {

// Where the program has a window's client area on the screen, at least a pixel wide and
// high as an X window is.
Box clientOnScreen(WindowSystem& system, WindowHandle window) {
  const Point origin = system.clientToScreen(window, {0, 0});
  const Box client = system.clientRect(window);
  return Box{origin.x, origin.y, origin.x + std::max(1, client.right), origin.y + std::max(1, client.bottom)};
}

namespace {

bool sameBox(const Box& a, const Box& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Windows leaving the screen leave first: another program looking meanwhile never sees
// a box that was answered still up beside what its answer changed (its owner's title, its
// owner given the keyboard). The popup the hold is still on leaves once the hold moved.
void X11Backend::takeOffLeaving(WindowSystem& system) {
  for (const WindowHandle window : system.topLevelWindows())
    if ((!system.isVisible(window) || system.isIconic(window)) && !keptForHold(xWindowOf(window)))
      showWindow(system, window);
}

void X11Backend::showWindow(WindowSystem& system, WindowHandle window) {
  Display* display = state_->display;
  bool shown = system.isVisible(window) && !system.isIconic(window);
  auto found = state_->windows.find(window);
  if (!shown) {
    if (found != state_->windows.end() && found->second.mapped) {
      XUnmapWindow(display, found->second.xWindow);
      found->second.mapped = false;
      forgetStacking(window);
    } else if (found != state_->windows.end() && found->second.iconic && !system.isVisible(window)) {
      // Hidden while the window manager has it iconified: it leaves the task bar too
      // (ICCCM's withdrawal from the iconic state).
      XWithdrawWindow(display, found->second.xWindow, state_->screen);
      found->second.iconic = false;
    }
    return;
  }
  const Box rect = clientOnScreen(system, window);
  // Only a window with a thick frame is one the user may resize, and not below the size
  // the window itself keeps to.
  const std::uint32_t style = system.style(window);
  const bool fixedSize = !(style & (kStylePopup | kStyleThickFrame));
  const Point least = fixedSize || (style & kStylePopup) ? Point{} : leastClientSize(system, window);
  if (found == state_->windows.end()) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = (style & kStylePopup) ? True : False;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask |
                            KeymapStateMask | LeaveWindowMask;
    attributes.background_pixel = state_->pixels->white();
    // A window resized keeps what it shows: only its new part is exposed.
    attributes.bit_gravity = NorthWestGravity;
    // Of the visual drawn on, which may not be the root's: then a border pixel and a
    // colour map of that visual are needed too.
    attributes.border_pixel = 0;
    attributes.colormap = state_->colormap;
    Window xWindow = XCreateWindow(
        display, state_->root, rect.left, rect.top, unsigned(rect.right - rect.left), unsigned(rect.bottom - rect.top),
        0, state_->depth, InputOutput, state_->visual,
        CWOverrideRedirect | CWEventMask | CWBackPixel | CWBorderPixel | CWColormap | CWBitGravity, &attributes);
    XSetWMProtocols(display, xWindow, &state_->deleteWindow, 1);
    tellClass(xWindow);
    tellGroup(xWindow);
    if (long wanted = state_->inputMethod->addWindow(xWindow))
      XSelectInput(display, xWindow, attributes.event_mask | wanted);
    State::Shown fresh;
    fresh.xWindow = xWindow;
    fresh.frame = xWindow;
    fresh.rect = rect;
    fresh.fixedSize = fixedSize;
    fresh.least = least;
    fresh.managed = !(style & kStylePopup);
    found = state_->windows.emplace(window, fresh).first;
    forgetFocusTakenAway(window);
    askPosition(found->second.xWindow, rect, fixedSize, least);
    showComposition(window);
  }
  const std::uint32_t frameStyle =
      style & (kStyleCaption | kStyleSysMenu | kStyleThickFrame | kStyleMinimizeBox | kStyleMaximizeBox);
  if (!(style & kStylePopup) && found->second.frameStyle != frameStyle) {
    // Told before the window is first shown: a window manager reads the kind of a
    // window when it takes it in.
    tellFrame(found->second.xWindow, frameStyle, system.owner(window) != 0);
    found->second.frameStyle = frameStyle;
  }
  State::Shown& x = found->second;
  if ((!sameBox(x.rect, rect) && !sameBox(x.followed, rect)) || x.fixedSize != fixedSize) {
    // The hints go first: a window manager holds a window of a fixed size to
    // the size they give, the one asked for next included.
    askPosition(x.xWindow, rect, fixedSize, least);
    x.fixedSize = fixedSize;
    x.least = least;
    x.placedAt = NextRequest(display);
    XMoveResizeWindow(display, x.xWindow, rect.left, rect.top, unsigned(rect.right - rect.left),
                      unsigned(rect.bottom - rect.top));
    x.rect = rect;
    x.followed = Box{};
    x.moved = false;
  } else if (x.least.x != least.x || x.least.y != least.y) {
    askPosition(x.xWindow, rect, fixedSize, least);
    x.least = least;
  }
  std::string title = system.title(window);
  if (title != x.title || !x.named) {
    tellName(x.xWindow, title);
    x.title = title;
    x.named = true;
  }
  if (!(style & kStylePopup)) tellIcon(display, x.xWindow, desktopIcon(system, window), x.icon);
}

// A window shown is mapped once it has its X window and everything the window manager
// reads of it. A window manager decides as it maps it whether it takes the keyboard, by the
// user's time it carries, and stacks it: nothing more is asked of it for the window, which
// joins the stacking once the restacking (or the server) places it; but a box owned by none
// is mapped not to be focused and asked for once framed (X11WindowRules::asksAfterMap).
void X11Backend::mapWindow(WindowSystem& system, WindowHandle window) {
  auto found = state_->windows.find(window);
  if (found == state_->windows.end() || found->second.mapped || !system.isVisible(window) || system.isIconic(window))
    return;
  State::Shown& x = found->second;
  // Iconified by the window manager, it comes back only once the program, told so, shows it.
  if (x.iconic && !x.iconicLearnt) return;
  x.comingBack = x.iconic;
  x.iconic = false;
  x.iconifyAsked = false;
  // A focus report the window manager made before this window came up is
  // stale: the program has already made the new window the active one. So is a
  // stacking reported before the window joined it.
  state_->restackedAt = NextRequest(state_->display);
  markOlderFocusReports();
  x.mappedAt = NextRequest(state_->display);
  x.unmapped = false;
  const bool windowManager = windowManagerRuns();
  // A box owned by none is mapped not to be focused, and asked for once framed
  // (askActivation), in the time of the input it answers.
  const bool askedAfterMap = windowManager && x.managed && !x.comingBack && asksAfterMap(system, window);
  tellUserTimeOnMap(window, askedAfterMap);
  XMapWindow(state_->display, x.xWindow);
  x.mapped = true;
  // The server holds nothing of a window it maps.
  x.sent.forget();
  x.lost.clear();
  x.viewable = !x.managed || !windowManager;
  x.mapRedirected = x.managed && windowManager;
  if (windowManager && x.managed && system.activeWindow() == window && !x.comingBack && !askedAfterMap) {
    state_->activeOnScreen = window;
    state_->focusAwaited = window;
    state_->focusAwaitedShown = false;
  }
}

void X11Backend::forgetStacking(WindowHandle window) {
  auto& stacked = state_->stacked;
  stacked.erase(std::remove(stacked.begin(), stacked.end(), window), stacked.end());
}

// The program's stacking of its shown windows is the one the server shows. With no window
// manager, a window the program raised (activation, a dialog over its owner) is raised on the
// screen too, only those out of place, from the lowest up. Under a window manager, the
// windows it frames are its to stack: one the program brings forward is asked of it as an
// activation (askActivation), in the time of the user's input and only while the keyboard
// is in the program, and the program raises only its popups (X11WindowRules).
void X11Backend::restack(WindowSystem& system) {
  std::vector<WindowHandle> wanted, framed;
  for (const WindowHandle window : system.topLevelWindows()) {
    auto found = state_->windows.find(window);
    if (found == state_->windows.end() || !found->second.mapped) continue;
    wanted.push_back(window);
    if (found->second.managed) framed.push_back(window);
  }
  std::vector<WindowHandle>& stacked = state_->stacked;
  // The program restacks for a stacking of its own once. A stacking the window manager keeps
  // other than the program's (it declined to bring a window forward, or keeps one of its
  // framed windows over a popup) is not fought pass after pass, each raise answered by the
  // window manager's own: it is looked at again once the program's stacking changes.
  if (wanted == stacked || wanted == state_->restackedFor) return;
  state_->restackedFor = wanted;
  if (windowManagerRuns())
    wanted = X11WindowRules::stackingUnderWindowManager(wanted, stacked, framed);
  else
    framed.clear();
  if (wanted == stacked) return;
  const std::vector<WindowHandle> raised = X11WindowRules::windowsToRaise(wanted, stacked, framed);
  if (!raised.empty()) {
    state_->restackedAt = NextRequest(state_->display);
    markOlderFocusReports();
  }
  for (const WindowHandle window : raised) XRaiseWindow(state_->display, state_->windows[window].xWindow);
  stacked = wanted;
}

}  // namespace plat
