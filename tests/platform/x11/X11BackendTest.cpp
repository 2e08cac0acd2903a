// Smoke test of real windows: an X server (Xvfb) of the desktop test library is
// started for each test; a window opens, paints, receives a click, and what the
// server shows matches the window's own image. A test fails, saying why, when no
// X server can be started.
#include "platform/x11/X11Backend.h"

#include "desktop/XDesktop.h"
#include "platform/DrawingContext.h"
#include "platform/Image.h"
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace plat;

// An X server of its own for one test, without a window manager: the windows
// stand where the program puts them.
XDesktop::Options bareScreen() {
  XDesktop::Options options;
  options.width = 320;
  options.height = 240;
  options.windowManager = false;
  return options;
}

std::vector<Message> received;

std::intptr_t recordingProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  received.push_back(Message{window, message, wParam, lParam, 0, {}});
  return 0;
}

// A visible popup window of a recording class, put on a fresh X server.
struct ScreenWindow {
  bool open(int x, int y, int width, int height) {
    std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
    if (backend == nullptr) return false;
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    ws->registerClass({"Smoke", 0, recordingProcedure});
    CreateWindowParams params;
    params.className = "Smoke";
    params.style = kStylePopup | kStyleVisible;
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = height;
    window = ws->createWindow(params);
    if (window == 0) return false;
    ws->backend().present(*ws);
    xWindow = x11->xWindowOf(window);
    return xWindow != 0;
  }

  XDesktop server{bareScreen()};
  X11Backend* x11 = nullptr;
  std::unique_ptr<WindowSystem> ws;
  WindowHandle window = 0;
  unsigned long xWindow = 0;
};

TEST(X11BackendTest, AWindowShowsItsImageAndReceivesAClick) {
  ScreenWindow screen;
  XDesktop& server = screen.server;
  ASSERT_TRUE(server.ready()) << server.failure();
  ASSERT_TRUE(screen.open(20, 30, 60, 40));
  WindowSystem& ws = *screen.ws;
  X11Backend* x11 = screen.x11;
  WindowHandle window = screen.window;
  EXPECT_EQ(ws.systemMetric(kMetricScreenWidth), 320);
  Image* store = ws.backingStore(window);
  DrawingContext context(store);
  context.fillBox(Box{0, 0, 30, 40}, Brush::solid(rgb(255, 0, 0)));
  context.fillBox(Box{30, 0, 60, 40}, Brush::solid(rgb(0, 0, 255)));
  ws.backend().present(ws);
  unsigned long xWindow = screen.xWindow;

  // What the server shows equals the window's own image.
  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  XSync(viewer, False);
  XImage* shot = XGetImage(viewer, RootWindow(viewer, DefaultScreen(viewer)), 20, 30, 60, 40, AllPlanes, ZPixmap);
  ASSERT_NE(shot, nullptr);
  int differing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      unsigned long pixel = XGetPixel(shot, x, y);
      ColorRef shown = rgb(int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255));
      if (shown != ws.windowPixel(window, x, y)) ++differing;
    }
  XDestroyImage(shot);
  EXPECT_EQ(differing, 0);

  // A click sent to the X window arrives as a button message in client coordinates.
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = viewer;
    event.xbutton.window = xWindow;
    event.xbutton.root = RootWindow(viewer, DefaultScreen(viewer));
    event.xbutton.x = 5;
    event.xbutton.y = 6;
    event.xbutton.x_root = 25;
    event.xbutton.y_root = 36;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    XSendEvent(viewer, xWindow, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  XSync(viewer, False);
  XCloseDisplay(viewer);
  received.clear();
  for (int tries = 0; tries < 50 && received.size() < 2; ++tries) {
    x11->waitForEvents(ws, std::nullopt);
    ws.dispatchPending();
  }
  std::vector<Message> buttons;
  for (const Message& m : received)
    if (m.number == kMsgLeftButtonDown || m.number == kMsgLeftButtonUp) buttons.push_back(m);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].number, unsigned(kMsgLeftButtonDown));
  EXPECT_EQ(buttons[0].lParam, packPoint(5, 6));
  EXPECT_EQ(buttons[1].number, unsigned(kMsgLeftButtonUp));

  // With nothing coming from the server and no timer, a wait with a limit
  // still ends once the limit has passed, instead of waiting for input.
  std::uint64_t until = ws.nowMs() + 20;
  while (ws.nowMs() < until) x11->waitForEvents(ws, until);
  EXPECT_GE(ws.nowMs(), until);
  ws.destroyWindow(window);
}

// A key of a layout other than the US one: the viewer maps a spare key code
// to e acute plain and "2" shifted, as a French keyboard's second digit key.
TEST(X11BackendTest, AKeyOfAnotherLayoutGivesItsLatin1Character) {
  ScreenWindow screen;
  XDesktop& server = screen.server;
  ASSERT_TRUE(server.ready()) << server.failure();
  ASSERT_TRUE(screen.open(0, 0, 40, 30));
  WindowSystem& ws = *screen.ws;
  X11Backend* x11 = screen.x11;
  WindowHandle window = screen.window;
  unsigned long xWindow = screen.xWindow;
  ws.setFocus(window);

  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  int lowest = 0, highest = 0;
  XDisplayKeycodes(viewer, &lowest, &highest);
  KeySym symbols[] = {XK_eacute, XK_2};
  XChangeKeyboardMapping(viewer, highest, 2, symbols, 1);
  XSync(viewer, False);
  for (int type : {KeyPress, KeyRelease}) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = viewer;
    event.xkey.window = xWindow;
    event.xkey.root = RootWindow(viewer, DefaultScreen(viewer));
    event.xkey.keycode = unsigned(highest);
    event.xkey.same_screen = True;
    XSendEvent(viewer, xWindow, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XSync(viewer, False);
  XCloseDisplay(viewer);
  received.clear();
  auto has = [](unsigned number) {
    return std::any_of(received.begin(), received.end(), [number](const Message& m) { return m.number == number; });
  };
  for (int tries = 0; tries < 50 && !has(kMsgKeyUp); ++tries) {
    x11->waitForEvents(ws, ws.nowMs() + 100);
    Message message;
    // Only the key messages: nothing here validates the window's paint.
    while (ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true)) {
      ws.translateMessage(message);
      ws.dispatchMessage(message);
    }
  }
  std::vector<Message> keys, characters;
  for (const Message& m : received) {
    if (m.number == kMsgKeyDown) keys.push_back(m);
    if (m.number == kMsgChar) characters.push_back(m);
  }
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].wParam, std::uintptr_t('2'));
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].wParam, 0xE9u);
  ws.destroyWindow(window);
}

// The user's character locale for one test: one whose compose table Xlib
// reads, so that the input method composes dead keys.
class ComposingLocale {
 public:
  ComposingLocale() : saved_(std::setlocale(LC_CTYPE, nullptr)) {
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"})
      if (name_.empty() && std::setlocale(LC_CTYPE, name) != nullptr) name_ = name;
  }
  ~ComposingLocale() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  const std::string& name() const { return name_; }

 private:
  std::string saved_;
  std::string name_;
};

// The characters the window received, in order.
std::string typedCharacters() {
  std::string text;
  for (const Message& m : received)
    if (m.number == kMsgChar) text += char(m.wParam);
  return text;
}

// Runs the program's side until the window has received the characters asked
// for, or a second has passed; key messages only, so that nothing validates
// the window's paint.
void takeKeys(WindowSystem& ws, X11Backend* x11, const std::string& expected) {
  const std::uint64_t until = ws.nowMs() + 1000;
  while (ws.nowMs() < until && typedCharacters() != expected) {
    x11->waitForEvents(ws, ws.nowMs() + 50);
    Message message;
    while (ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true)) {
      ws.translateMessage(message);
      ws.dispatchMessage(message);
    }
  }
}

// Another client of the server may send any key event to the program's
// windows (XSendEvent). Such a key is read as the key alone: it never reaches
// the input method, which took a key code of 0 for the text it composes
// itself and read a composition that does not exist (a crash), and which
// would start a dead key's sequence on the forged key. A key code the
// keyboard does not have names no key.
TEST(X11BackendTest, AKeyAnotherClientSendsNeverReachesTheInputMethod) {
  ComposingLocale locale;
  ASSERT_FALSE(locale.name().empty()) << "neither fr_FR.UTF-8 nor de_DE.UTF-8 is generated (tools/install-deps.sh)";
  ScreenWindow screen;
  ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
  ASSERT_TRUE(screen.open(0, 0, 60, 40));
  WindowSystem& ws = *screen.ws;
  ws.setFocus(screen.window);
  Display* viewer = XOpenDisplay(screen.server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  int lowest = 0, highest = 0;
  XDisplayKeycodes(viewer, &lowest, &highest);
  KeySym dead[] = {XK_dead_circumflex, XK_dead_circumflex};
  XChangeKeyboardMapping(viewer, highest, 2, dead, 1);
  XSetInputFocus(viewer, screen.xWindow, RevertToParent, CurrentTime);
  XSync(viewer, False);
  const KeyCode e = XKeysymToKeycode(viewer, XK_e);

  auto forge = [&](unsigned keycode) {
    for (int type : {KeyPress, KeyRelease}) {
      XEvent event{};
      event.xkey.type = type;
      event.xkey.window = screen.xWindow;
      event.xkey.root = RootWindow(viewer, DefaultScreen(viewer));
      event.xkey.keycode = keycode;
      event.xkey.same_screen = True;
      XSendEvent(viewer, screen.xWindow, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
  };
  auto press = [&](unsigned keycode) {
    XTestFakeKeyEvent(viewer, keycode, True, CurrentTime);
    XTestFakeKeyEvent(viewer, keycode, False, CurrentTime);
  };
  struct Case {
    const char* name;
    std::function<void()> keys;
    std::string typed;
  };
  const Case cases[] = {
      // The method composes the keyboard's own keys: the dead key and the letter make one.
      {"the keyboard's dead key and e",
       [&] {
         press(unsigned(highest));
         press(e);
       },
       "\xEA"},
      {"a forged key code 0, then e",
       [&] {
         forge(0);
         press(e);
       },
       "e"},
      {"forged key codes below the keyboard's, then e",
       [&] {
         for (unsigned code = 1; code < unsigned(lowest); ++code) forge(code);
         press(e);
       },
       "e"},
      // Read alone, the dead key is its accent: it starts no sequence.
      {"a forged dead key, then the keyboard's e",
       [&] {
         forge(unsigned(highest));
         press(e);
       },
       "^e"},
      {"a forged e", [&] { forge(e); }, "e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    received.clear();
    c.keys();
    XSync(viewer, False);
    takeKeys(ws, screen.x11, c.typed);
    EXPECT_EQ(typedCharacters(), c.typed) << "in " << locale.name();
  }
  XCloseDisplay(viewer);
  ws.destroyWindow(screen.window);
}

// Whether another client of the server can take the pointer now.
bool pointerFree(const std::string& server) {
  Display* other = XOpenDisplay(server.c_str());
  if (other == nullptr) return false;
  int answer = XGrabPointer(other, RootWindow(other, DefaultScreen(other)), False, ButtonPressMask, GrabModeAsync,
                            GrabModeAsync, None, None, CurrentTime);
  if (answer == GrabSuccess) XUngrabPointer(other, CurrentTime);
  XCloseDisplay(other);
  return answer == GrabSuccess;
}

TEST(X11BackendTest, APopupHoldingTheCaptureHoldsTheServersPointerUntilItLetsGo) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  WindowSystem ws(std::move(backend));
  ws.registerClass({"Grab", 0, recordingProcedure});
  struct Case {
    std::uint32_t style;
    bool holds;
  };
  const Case cases[] = {{kStylePopup | kStyleVisible, true}, {kStyleVisible, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holds ? "popup" : "framed");
    CreateWindowParams params;
    params.className = "Grab";
    params.style = c.style;
    params.x = 10;
    params.y = 10;
    params.width = 40;
    params.height = 30;
    WindowHandle window = ws.createWindow(params);
    ASSERT_NE(window, 0u);
    ws.backend().present(ws);
    EXPECT_TRUE(pointerFree(server.displayName()));
    ws.setCapture(window);
    ws.backend().present(ws);
    EXPECT_EQ(pointerFree(server.displayName()), !c.holds);
    ws.releaseCapture();
    ws.backend().present(ws);
    EXPECT_TRUE(pointerFree(server.displayName()));
    ws.destroyWindow(window);
    ws.backend().present(ws);
  }
}

// A window manager places a window itself unless told the program chose the place; a
// dialog is kept above the window that owns it.
// The server's report of a place the window had before the program placed it again is
// out of date and left alone: the window keeps the place and size it was given last. Another
// client holds the server and sends such a report before the program places the window
// again, so that the new placing is not carried out before the report is read; it lets the
// server go a moment later whatever happens.
TEST(X11BackendTest, AReportOfAnEarlierPlaceLeavesTheWindowWhereTheProgramPutItLast) {
  ScreenWindow screen;
  ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
  ASSERT_TRUE(screen.open(20, 30, 60, 40));
  WindowSystem& ws = *screen.ws;
  for (int tries = 0; tries < 5; ++tries) {
    screen.x11->waitForEvents(ws, ws.nowMs() + 20);
    ws.dispatchPending();
  }
  Display* viewer = XOpenDisplay(screen.server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  XGrabServer(viewer);
  XSync(viewer, False);
  XEvent report{};
  report.xconfigure.type = ConfigureNotify;
  report.xconfigure.event = report.xconfigure.window = screen.xWindow;
  report.xconfigure.x = 20;
  report.xconfigure.y = 30;
  report.xconfigure.width = 60;
  report.xconfigure.height = 40;
  XSendEvent(viewer, screen.xWindow, False, StructureNotifyMask, &report);
  XSync(viewer, False);
  std::thread release([viewer] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XUngrabServer(viewer);
    XSync(viewer, False);
  });
  ws.moveWindow(screen.window, 100, 80, 90, 70);
  ws.backend().present(ws);
  screen.x11->waitForEvents(ws, ws.nowMs() + 20);
  const Box kept = ws.windowRect(screen.window);
  release.join();
  XCloseDisplay(viewer);
  EXPECT_EQ(kept.left, 100);
  EXPECT_EQ(kept.top, 80);
  EXPECT_EQ(kept.right - kept.left, 90);
  EXPECT_EQ(kept.bottom - kept.top, 70);
  ws.destroyWindow(screen.window);
}

TEST(X11BackendTest, AnOwnedWindowAsksForItsPlaceAndStaysWithItsOwner) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* x11 = backend.get();
  WindowSystem ws(std::move(backend));
  ws.registerClass({"Placed", 0, recordingProcedure});
  CreateWindowParams params;
  params.className = "Placed";
  params.style = kStyleVisible;
  params.x = 10;
  params.y = 20;
  params.width = 200;
  params.height = 150;
  WindowHandle owner = ws.createWindow(params);
  params.x = 60;
  params.y = 70;
  params.width = 100;
  params.height = 50;
  params.parent = owner;
  WindowHandle dialog = ws.createWindow(params);
  ASSERT_NE(dialog, 0u);
  ws.backend().present(ws);
  DrawingContext(ws.backingStore(dialog)).fillBox(Box{0, 0, 100, 50}, Brush::solid(rgb(0, 128, 0)));
  ws.backend().present(ws);

  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  const Window shown = x11->xWindowOf(dialog);
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(viewer, shown, &hints, &supplied));
  EXPECT_EQ(hints.flags & (USPosition | PPosition), USPosition | PPosition);
  EXPECT_EQ(hints.x, 60);
  EXPECT_EQ(hints.y, 70);
  Window transientFor = 0;
  ASSERT_TRUE(XGetTransientForHint(viewer, shown, &transientFor));
  EXPECT_EQ(transientFor, x11->xWindowOf(owner));
  // The dialog's pixels where it was put, over its owner.
  XSync(viewer, False);
  XImage* shot = XGetImage(viewer, RootWindow(viewer, DefaultScreen(viewer)), 60, 70, 100, 50, AllPlanes, ZPixmap);
  ASSERT_NE(shot, nullptr);
  for (const Point& p : {Point{0, 0}, Point{99, 49}, Point{50, 25}}) {
    const unsigned long pixel = XGetPixel(shot, p.x, p.y);
    EXPECT_EQ(rgb(int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255)), rgb(0, 128, 0));
  }
  XDestroyImage(shot);
  XCloseDisplay(viewer);
  ws.destroyWindow(dialog);
  ws.destroyWindow(owner);
}

}  // namespace
