// Smoke test of real windows: an X server (Xvfb) of the desktop test library is
// started for each test; a window opens, paints, receives a click, and what the
// server shows matches the window's own image. A test fails, saying why, when no
// X server can be started. Every wait is for a condition, within a bound.
#include "platform/x11/X11Backend.h"

#include "desktop/XDesktop.h"
#include "desktop/XTrafficCounter.h"
#include "platform/BoxRegion.h"
#include "platform/DrawingContext.h"
#include "platform/Image.h"
#include "platform/SentImage.h"
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "ShownImage.h"
#include "WindowManagerFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace plat;

// An X server of its own for one test, without a window manager: the windows
// stand where the program puts them.
XDesktop::Options bareScreen(int depth = 24) {
  XDesktop::Options options;
  options.width = 320;
  options.height = 240;
  options.windowManager = false;
  options.depth = depth;
  return options;
}

std::vector<Message> received;

// The window system of the test's windows, for their procedures (a procedure is told only
// its window).
WindowSystem* testSystem = nullptr;

// Records every message but the paints, which it takes as done: the window draws nothing,
// and a paint left due comes again at each pass of the program, a hundred thousand times in
// each; recorded, they filled the record, and they cost most of these tests' time.
std::intptr_t recordingProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == kMsgPaint) {
    testSystem->validateRect(window, nullptr);
    return 0;
  }
  received.push_back(Message{window, message, wParam, lParam, 0, {}});
  return 0;
}

void registerRecording(WindowSystem& ws, const char* name, std::uint32_t style = 0) {
  testSystem = &ws;
  ws.registerClass({name, style, recordingProcedure});
}

// The bound of every wait for the server or the program.
constexpr int kLimitMs = 10000;

// Runs the program's side until the condition holds or the bound has passed: reads what
// the server sent until then and hands out the messages of the range (each one kept in
// `handedOut`, with its time), translated and dispatched.
std::vector<Message> handedOut;

bool pump(WindowSystem& ws, X11Backend* x11, unsigned first, unsigned last, const std::function<bool()>& done) {
  return XDesktop::waitFor(
      [&] {
        x11->takeEventsAfterSync(ws);
        Message message;
        while (ws.peekMessage(message, 0, first, last, true)) {
          handedOut.push_back(message);
          ws.translateMessage(message);
          ws.dispatchMessage(message);
        }
        return done();
      },
      kLimitMs);
}

// Puts what the program drew and asked for on the screen, and waits until the server has
// carried it out, so that what another client does or looks at next comes after it: a
// flush alone leaves the program's requests to the server's pace, and a busy server may
// serve another client's later ones first.
void presentAndSync(WindowSystem& ws) {
  ws.backend().present(ws);
  static_cast<X11Backend&>(ws.backend()).takeEventsAfterSync(ws);
}

bool handedOutKey(unsigned number, int key) {
  return std::any_of(handedOut.begin(), handedOut.end(),
                     [&](const Message& m) { return m.number == number && m.wParam == std::uintptr_t(key); });
}

// The window given the key's first key-down message, 0 when none was handed out.
WindowHandle keyDownWindow(int key) {
  const auto down = std::find_if(handedOut.begin(), handedOut.end(), [&](const Message& m) {
    return m.number == kMsgKeyDown && m.wParam == std::uintptr_t(key);
  });
  return down == handedOut.end() ? WindowHandle(0) : down->window;
}

// The user presses and lets go a key of the server's keyboard.
void typeOnServer(Display* display, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
}

// The bound of a wait that only another thread can end: unless told first that it is no
// longer needed, the thread runs its action (late: true) once the bound has passed; told
// so in time, it runs the action (late: false) at once. Either way the action runs in
// that thread, once.
class Rescue {
 public:
  explicit Rescue(std::function<void(bool late)> action) {
    thread_ = std::thread([this, action] {
      std::unique_lock<std::mutex> lock(mutex_);
      late_ = !told_.wait_for(lock, std::chrono::milliseconds(kLimitMs), [this] { return done_; });
      lock.unlock();
      action(late_);
    });
  }
  ~Rescue() { finish(); }
  // Tells the thread and waits for its action: true when the bound had passed.
  bool finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    told_.notify_all();
    if (thread_.joinable()) thread_.join();
    return late_;
  }

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable told_;
  bool done_ = false;
  bool late_ = false;
};

// A visible popup window of a recording class, put on a fresh X server (through the
// counter of the bytes sent to it, when there is one).
struct ScreenWindow {
  ScreenWindow() = default;
  explicit ScreenWindow(int depth) : server(bareScreen(depth)) {}

  bool open(int x, int y, int width, int height, std::uint32_t classStyle = 0) {
    std::unique_ptr<X11Backend> backend = X11Backend::open(counter ? counter->displayName() : server.displayName());
    if (backend == nullptr) return false;
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    registerRecording(*ws, "Smoke", classStyle);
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
  // Gone after the program's connection through it.
  std::optional<XTrafficCounter> counter;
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
  presentAndSync(ws);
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
  std::vector<Message> buttons;
  const auto buttonsReceived = [&] {
    buttons.clear();
    for (const Message& m : received)
      if (m.number == kMsgLeftButtonDown || m.number == kMsgLeftButtonUp) buttons.push_back(m);
    return buttons.size() >= 2;
  };
  pump(ws, x11, kMsgMouseMove, kMsgMiddleButtonDoubleClick, buttonsReceived);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].number, unsigned(kMsgLeftButtonDown));
  EXPECT_EQ(buttons[0].lParam, packPoint(5, 6));
  EXPECT_EQ(buttons[1].number, unsigned(kMsgLeftButtonUp));

  // With nothing coming from the server and no timer, a wait with a limit
  // still ends once the limit has passed, instead of waiting for input. Should
  // it wait for input, another client wakes it when the bound has passed.
  const std::string displayName = server.displayName();
  Rescue waking([&displayName, xWindow](bool late) {
    if (!late) return;
    Display* other = XOpenDisplay(displayName.c_str());
    if (other == nullptr) return;
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = xWindow;
    wake.xclient.format = 32;
    XSendEvent(other, xWindow, False, NoEventMask, &wake);
    XCloseDisplay(other);
  });
  std::uint64_t until = ws.nowMs() + 20;
  while (ws.nowMs() < until) x11->waitForEvents(ws, until);
  EXPECT_FALSE(waking.finish()) << "the wait ended only on an event";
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
  // Only the key messages: nothing here validates the window's paint.
  pump(ws, x11, kMsgKeyDown, kMsgChar, [&] { return has(kMsgKeyUp); });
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
// for, or the bound has passed; key messages only, so that nothing validates
// the window's paint.
void takeKeys(WindowSystem& ws, X11Backend* x11, const std::string& expected) {
  pump(ws, x11, kMsgKeyDown, kMsgChar, [&] { return typedCharacters() == expected; });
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

// Whether another client of the server can take the pointer, and the keyboard, now.
bool pointerFree(const std::string& server) {
  Display* other = XOpenDisplay(server.c_str());
  if (other == nullptr) return false;
  int answer = XGrabPointer(other, RootWindow(other, DefaultScreen(other)), False, ButtonPressMask, GrabModeAsync,
                            GrabModeAsync, None, None, CurrentTime);
  if (answer == GrabSuccess) XUngrabPointer(other, CurrentTime);
  XCloseDisplay(other);
  return answer == GrabSuccess;
}

bool keyboardFree(const std::string& server) {
  Display* other = XOpenDisplay(server.c_str());
  if (other == nullptr) return false;
  int answer =
      XGrabKeyboard(other, RootWindow(other, DefaultScreen(other)), False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (answer == GrabSuccess) XUngrabKeyboard(other, CurrentTime);
  XCloseDisplay(other);
  return answer == GrabSuccess;
}

// A shown popup holding the capture (a menu, a drop-down list) holds the server's pointer,
// so that a press anywhere reaches it, and its keyboard, so that the keys reach it wherever
// the pointer is; both are let go with the capture. A framed window holding the capture (a
// drag in it) holds neither.
TEST(X11BackendTest, APopupHoldingTheCaptureHoldsTheServersPointerAndKeyboardUntilItLetsGo) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  WindowSystem ws(std::move(backend));
  registerRecording(ws, "Grab");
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
    presentAndSync(ws);
    EXPECT_TRUE(pointerFree(server.displayName()));
    EXPECT_TRUE(keyboardFree(server.displayName()));
    ws.setCapture(window);
    presentAndSync(ws);
    EXPECT_EQ(pointerFree(server.displayName()), !c.holds);
    EXPECT_EQ(keyboardFree(server.displayName()), !c.holds);
    ws.releaseCapture();
    presentAndSync(ws);
    EXPECT_TRUE(pointerFree(server.displayName()));
    EXPECT_TRUE(keyboardFree(server.displayName()));
    ws.destroyWindow(window);
    presentAndSync(ws);
  }
}

// Another program holding the keyboard or the pointer (a grab of its own) refuses them to a
// popup that takes the capture: the popup is told (kMsgCancelMode, which closes a menu), once,
// and the program holds neither. Once the other program let go, a popup taking the capture
// holds both again.
TEST(X11BackendTest, APopupRefusedThePointerOrKeyboardByAnotherProgramIsToldOnceAndHoldsNothing) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* const x11 = backend.get();
  WindowSystem ws(std::move(backend));
  registerRecording(ws, "Grab");
  CreateWindowParams params;
  params.className = "Grab";
  params.style = kStylePopup | kStyleVisible;
  params.x = 10;
  params.y = 10;
  params.width = 40;
  params.height = 30;
  const WindowHandle popup = ws.createWindow(params);
  ASSERT_NE(popup, 0u);
  presentAndSync(ws);
  Display* other = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(other, nullptr);
  const Window root = DefaultRootWindow(other);
  const auto cancels = [&] {
    return std::count_if(received.begin(), received.end(),
                         [&](const Message& m) { return m.window == popup && m.number == kMsgCancelMode; });
  };
  struct Case {
    const char* name;
    std::function<int()> hold;
    std::function<void()> letGo;
  };
  const Case cases[] = {
      {"the keyboard held by another program",
       [&] { return XGrabKeyboard(other, root, False, GrabModeAsync, GrabModeAsync, CurrentTime); },
       [&] { XUngrabKeyboard(other, CurrentTime); }},
      {"the pointer held by another program",
       [&] {
         return XGrabPointer(other, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime);
       },
       [&] { XUngrabPointer(other, CurrentTime); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.hold(), GrabSuccess);
    XSync(other, False);
    received.clear();
    ws.setCapture(popup);
    for (int pass = 0; pass < 3; ++pass) {
      presentAndSync(ws);
      ws.dispatchPending();
    }
    EXPECT_EQ(cancels(), 1) << "the popup was not told once that its hold was refused";
    c.letGo();
    XSync(other, False);
    // The popup's procedure keeps the capture: nothing is asked again while it does.
    presentAndSync(ws);
    EXPECT_TRUE(pointerFree(server.displayName()));
    EXPECT_TRUE(keyboardFree(server.displayName()));
    ws.releaseCapture();
    presentAndSync(ws);
    ws.setCapture(popup);
    presentAndSync(ws);
    EXPECT_FALSE(pointerFree(server.displayName())) << "the popup did not take the pointer once it was free";
    EXPECT_FALSE(keyboardFree(server.displayName())) << "the popup did not take the keyboard once it was free";
    ws.releaseCapture();
    presentAndSync(ws);
    x11->takeEventsAfterSync(ws);
    ws.dispatchPending();
  }
  XCloseDisplay(other);
}

// The server's report of a place the window had before the program placed it again is
// out of date and left alone: the window keeps the place and size it was given last.
// Another client holds the server and sends such a report, then a close request the
// program shows it read, before the program places the window again: the new placing
// is not carried out before the report is read. The server is let go once the program
// has read both, or when the bound has passed (a program that follows the report asks
// the server where the window is, and waits until then).
TEST(X11BackendTest, AReportOfAnEarlierPlaceLeavesTheWindowWhereTheProgramPutItLast) {
  ScreenWindow screen;
  ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
  ASSERT_TRUE(screen.open(20, 30, 60, 40));
  WindowSystem& ws = *screen.ws;
  screen.x11->takeEventsAfterSync(ws);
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
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = screen.xWindow;
  close.xclient.message_type = XInternAtom(viewer, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = long(XInternAtom(viewer, "WM_DELETE_WINDOW", False));
  XSendEvent(viewer, screen.xWindow, False, NoEventMask, &close);
  XSync(viewer, False);
  Rescue release([viewer](bool) {
    XUngrabServer(viewer);
    XSync(viewer, False);
  });
  ws.moveWindow(screen.window, 100, 80, 90, 70);
  ws.backend().present(ws);
  received.clear();
  // Read without a round trip to the held server.
  const bool read = XDesktop::waitFor(
      [&] {
        screen.x11->waitForEvents(ws, ws.nowMs() + 20);
        Message message;
        while (ws.peekMessage(message, 0, kMsgSysCommand, kMsgSysCommand, true)) ws.dispatchMessage(message);
        return std::any_of(received.begin(), received.end(),
                           [](const Message& m) { return m.number == kMsgSysCommand; });
      },
      kLimitMs);
  const Box kept = ws.windowRect(screen.window);
  const bool late = release.finish();
  XCloseDisplay(viewer);
  EXPECT_TRUE(read) << "the program never read the close request";
  EXPECT_FALSE(late) << "the program waited for the held server";
  EXPECT_EQ(kept.left, 100);
  EXPECT_EQ(kept.top, 80);
  EXPECT_EQ(kept.right - kept.left, 90);
  EXPECT_EQ(kept.bottom - kept.top, 70);
  ws.destroyWindow(screen.window);
}

// A window manager asks a window to close (its close button) with ICCCM's WM_PROTOCOLS
// message naming WM_DELETE_WINDOW first, in 32-bit items. Another message whose first item
// happens to be that atom's number (an XEmbed message of that time, say), or WM_PROTOCOLS
// in bytes that spell it, is no such request: it closes nothing.
TEST(X11BackendTest, OnlyTheWindowManagersCloseRequestClosesAWindow) {
  struct Case {
    const char* name;
    const char* type;
    int format;
    bool closes;
  };
  const Case cases[] = {
      {"WM_PROTOCOLS naming WM_DELETE_WINDOW", "WM_PROTOCOLS", 32, true},
      {"a message of another type whose first item is WM_DELETE_WINDOW", "_XEMBED", 32, false},
      {"WM_PROTOCOLS in bytes that spell WM_DELETE_WINDOW", "WM_PROTOCOLS", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenWindow screen;
    ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
    ASSERT_TRUE(screen.open(20, 30, 60, 40));
    WindowSystem& ws = *screen.ws;
    Display* other = XOpenDisplay(screen.server.displayName().c_str());
    ASSERT_NE(other, nullptr);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = screen.xWindow;
    message.xclient.message_type = XInternAtom(other, c.type, False);
    message.xclient.format = c.format;
    message.xclient.data.l[0] = long(XInternAtom(other, "WM_DELETE_WINDOW", False));
    XSendEvent(other, screen.xWindow, False, NoEventMask, &message);
    XSync(other, False);
    XCloseDisplay(other);
    // Carried out before the program's round trip: read by it.
    received.clear();
    screen.x11->takeEventsAfterSync(ws);
    ws.dispatchPending();
    const bool closed = std::any_of(received.begin(), received.end(), [](const Message& m) {
      return m.number == kMsgSysCommand && m.wParam == kSysCommandClose;
    });
    EXPECT_EQ(closed, c.closes);
    ws.destroyWindow(screen.window);
  }
}

// The sizes, frame included, a window of the "ScreenBound" class keeps to when the program
// sizes it: at least 150 x 100, at most the screen's (320 x 240).
std::intptr_t screenBoundProcedure(WindowHandle, unsigned message, std::uintptr_t, std::intptr_t lParam) {
  if (message != kMsgGetMinMaxInfo) return 0;
  auto* limits = reinterpret_cast<MinMaxInfo*>(lParam);
  limits->minTrackSize = Point{150, 100};
  limits->maxTrackSize = Point{320, 240};
  return 0;
}

// The place and size a window manager gives a window are taken as they are, whatever the
// size limits the window keeps to itself, and the program asks for no other: the window
// manager would refuse it, again and again. A size larger than the screen (another
// program's doing) is taken at the screen's, so that the window's image stays bounded,
// and left to the server as it is. The test's client is the window manager: the
// program's requests to map, place or size its windows are sent to it instead of being
// carried out.
TEST(X11BackendTest, AWindowTakesThePlaceItsWindowManagerGaveAndAsksForNoOther) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  Display* manager = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(manager, nullptr);
  XSelectInput(manager, DefaultRootWindow(manager), SubstructureRedirectMask);
  XSync(manager, False);
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* x11 = backend.get();
  WindowSystem ws(std::move(backend));
  ws.registerClass({"ScreenBound", 0, screenBoundProcedure});
  CreateWindowParams params;
  params.className = "ScreenBound";
  params.style = kStyleOverlappedWindow | kStyleVisible;
  params.x = 40;
  params.y = 40;
  params.width = 200;
  params.height = 150;
  const WindowHandle window = ws.createWindow(params);
  ASSERT_NE(window, 0u);
  // What the program asked of the window manager since the last look: the windows it maps
  // are mapped, the places and sizes it asks for are counted (and not given).
  const auto placesAsked = [&] {
    ws.backend().present(ws);
    x11->takeEventsAfterSync(ws);
    XSync(manager, False);
    int asked = 0;
    while (XPending(manager) > 0) {
      XEvent request;
      XNextEvent(manager, &request);
      if (request.type == MapRequest) XMapWindow(manager, request.xmaprequest.window);
      if (request.type == ConfigureRequest &&
          (request.xconfigurerequest.value_mask & (CWX | CWY | CWWidth | CWHeight)) != 0)
        ++asked;
    }
    XSync(manager, False);
    return asked;
  };
  placesAsked();
  const Window shown = x11->xWindowOf(window);
  ASSERT_NE(shown, 0u);
  struct Case {
    const char* name;
    Box given;  // the client area on the screen
    Box taken;  // the client area the window takes
  } cases[] = {
      {"maximized: the screen's work area above a panel, larger than the window's largest",
       {0, 0, 320, 216},
       {0, 0, 320, 216}},
      {"made smaller than the window's least", {10, 20, 110, 70}, {10, 20, 110, 70}},
      {"made the largest an X window may be", {0, 0, 32767, 32767}, {0, 0, 320, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XMoveResizeWindow(manager, shown, c.given.left, c.given.top, unsigned(c.given.right - c.given.left),
                      unsigned(c.given.bottom - c.given.top));
    XSync(manager, False);
    x11->takeEventsAfterSync(ws);
    EXPECT_EQ(placesAsked(), 0) << "the program asked for a place or size after the window manager's";
    const Point origin = ws.clientToScreen(window, {0, 0});
    const Box client = ws.clientRect(window);
    EXPECT_EQ(origin.x, c.taken.left);
    EXPECT_EQ(origin.y, c.taken.top);
    EXPECT_EQ(client.right, c.taken.right - c.taken.left);
    EXPECT_EQ(client.bottom, c.taken.bottom - c.taken.top);
    const Image* store = ws.backingStore(window);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->width(), c.taken.right - c.taken.left);
    EXPECT_EQ(store->height(), c.taken.bottom - c.taken.top);
  }
  ws.destroyWindow(window);
  ws.backend().present(ws);
  XCloseDisplay(manager);
}

// A window manager places a window itself unless told the program chose the place; a
// dialog is kept above the window that owns it.
TEST(X11BackendTest, AnOwnedWindowAsksForItsPlaceAndStaysWithItsOwner) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* x11 = backend.get();
  WindowSystem ws(std::move(backend));
  registerRecording(ws, "Placed");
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
  presentAndSync(ws);

  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  const Window shown = x11->xWindowOf(dialog);
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(viewer, shown, &hints, &supplied));
  // The program's place, which no user chose.
  EXPECT_EQ(hints.flags & (USPosition | PPosition), PPosition);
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

  // The dialog hidden and its owner renamed in one pass (a box answered, then the file it
  // asked about saved): another client sees the dialog go before the new title, never the
  // box still up beside what its answer did.
  XSelectInput(viewer, x11->xWindowOf(owner), PropertyChangeMask);
  XSelectInput(viewer, shown, StructureNotifyMask);
  XSync(viewer, False);
  ws.showWindow(dialog, kShowHide);
  ws.setTitle(owner, "Renamed");
  presentAndSync(ws);
  XSync(viewer, False);
  bool gone = false, renamed = false;
  while (XPending(viewer) > 0) {
    XEvent event;
    XNextEvent(viewer, &event);
    if (event.type == UnmapNotify && event.xunmap.window == shown) gone = true;
    if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME && !renamed) {
      renamed = true;
      EXPECT_TRUE(gone) << "the owner's new title showed while the hidden dialog was still up";
    }
  }
  EXPECT_TRUE(gone && renamed);
  XCloseDisplay(viewer);
  ws.destroyWindow(dialog);
  ws.destroyWindow(owner);
}

// The place from the bottom of the server's stacking of what holds the window among the
// root's children (its frame, or the window itself); -1 when the server has none.
int placeInStacking(Display* viewer, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  for (;;) {
    if (!XQueryTree(viewer, window, &root, &parent, &children, &count)) return -1;
    if (children) XFree(children);
    if (parent == root) break;
    window = parent;
  }
  if (!XQueryTree(viewer, root, &root, &parent, &children, &count)) return -1;
  int place = -1;
  for (unsigned i = 0; i < count; ++i)
    if (children[i] == window) place = int(i);
  if (children) XFree(children);
  return place;
}

// The items of a window's _NET_WM_ICON (width, height, then a pixel each); none when it
// has none.
std::vector<unsigned long> iconProperty(Display* viewer, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(viewer, window, XInternAtom(viewer, "_NET_WM_ICON", False), 0, 1 << 16, False, XA_CARDINAL,
                         &type, &format, &count, &left, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

// The icon the program gives its main window reaches the desktop, its mask's white made
// transparent; a box it owns shows the same. A window with no owner and none of its own
// shows its class's icon (the program's), as its box does. Given once the windows are up,
// it follows.
TEST(X11BackendTest, TheIconOfAWindowAndOfItsBoxesReachesTheDesktopWithItsMasksHoles) {
  XDesktop server{bareScreen()};
  ASSERT_TRUE(server.ready()) << server.failure();
  std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
  ASSERT_NE(backend, nullptr);
  X11Backend* x11 = backend.get();
  WindowSystem ws(std::move(backend));
  registerRecording(ws, "Iconed");
  CreateWindowParams params;
  params.className = "Iconed";
  params.style = kStyleVisible | kStyleCaption;
  params.width = 120;
  params.height = 80;
  const WindowHandle main = ws.createWindow(params);
  ASSERT_NE(main, 0u);
  registerRecording(ws, "Classed");
  CreateWindowParams classed = params;
  classed.className = "Classed";
  classed.x = 150;
  const WindowHandle lone = ws.createWindow(classed);
  classed.y = 120;
  classed.parent = lone;
  const WindowHandle loneBox = ws.createWindow(classed);
  ASSERT_NE(loneBox, 0u);
  ws.backend().present(ws);
  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(iconProperty(viewer, x11->xWindowOf(main)).empty());

  // Red on the left half, blue on the right; the mask's holes are the top row and the
  // last column.
  Image image(16, 16), mask(16, 16, true);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      image.setPixel(x, y, x < 8 ? rgb(255, 0, 0) : rgb(0, 0, 255));
      mask.setPixel(x, y, y == 0 || x == 15 ? rgb(255, 255, 255) : rgb(0, 0, 0));
    }
  ws.setIcon(main, image, mask);
  ws.setClassIcon(lone, image, mask);
  params.x = 40;
  params.y = 30;
  params.parent = main;
  const WindowHandle box = ws.createWindow(params);
  ASSERT_NE(box, 0u);
  presentAndSync(ws);
  XSync(viewer, False);
  const struct {
    WindowHandle window;
    const char* name;
  } shown[] = {{main, "the main window"},
               {box, "its box"},
               {lone, "a window of no owner, of a class with the icon"},
               {loneBox, "that window's box"}};
  for (const auto& row : shown) {
    SCOPED_TRACE(row.name);
    const std::vector<unsigned long> items = iconProperty(viewer, x11->xWindowOf(row.window));
    ASSERT_EQ(items.size(), 2u + 16u * 16u);
    EXPECT_EQ(items[0], 16u);
    EXPECT_EQ(items[1], 16u);
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const unsigned long pixel = items[2 + std::size_t(y) * 16 + std::size_t(x)];
        const unsigned long wanted = y == 0 || x == 15 ? 0ul : x < 8 ? 0xFFFF0000ul : 0xFF0000FFul;
        if ((pixel & 0xFFFFFFFFul) != wanted) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
  XCloseDisplay(viewer);
  ws.destroyWindow(loneBox);
  ws.destroyWindow(lone);
  ws.destroyWindow(box);
  ws.destroyWindow(main);
}

// A clock that moves on by its step each time it is read: each event the program reads
// is read later than the one before, as on a machine too busy to read them at once.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(std::uint64_t stepMs) : step_(stepMs) {}
  std::uint64_t nowMs() override { return now_ += step_; }

 private:
  std::uint64_t step_;
  std::uint64_t now_ = 0;
};

// A double click is judged by the server's times of the two presses, which their
// messages carry, not by when the program reads them: two presses close together are a
// double click however late the program reads the second, and two presses further apart
// than the double-click time are two clicks however close together it reads them. The
// user's clicks come through the XTest extension; the server makes the second press of a
// row wait as long as the row says.
TEST(X11BackendTest, ADoubleClickIsJudgedByTheServersTimesOfItsPresses) {
  ScreenWindow screen;
  ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
  ASSERT_TRUE(screen.open(20, 30, 60, 40, kClassDoubleClicks));
  WindowSystem& ws = *screen.ws;
  screen.x11->takeEventsAfterSync(ws);
  Display* viewer = XOpenDisplay(screen.server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  XTestFakeMotionEvent(viewer, DefaultScreen(viewer), 40, 50, CurrentTime);
  XSync(viewer, False);
  struct Case {
    const char* name;
    unsigned long secondPressAfterMs;  // at the server
    std::uint64_t readStepMs;          // of the program's clock, at each reading
    unsigned doubleClickMs;
    unsigned secondPress;
  };
  const Case cases[] = {
      {"pressed together, each event read a minute after the one before", 0, 60000, 5000, kMsgLeftButtonDoubleClick},
      {"pressed 600 ms apart, read at one time", 600, 0, 500, kMsgLeftButtonDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SteppingClock clock(c.readStepMs);
    ws.setClock(&clock);
    ws.setDoubleClickTime(c.doubleClickMs);
    handedOut.clear();
    XTestFakeButtonEvent(viewer, 1, True, CurrentTime);
    XTestFakeButtonEvent(viewer, 1, False, CurrentTime);
    XTestFakeButtonEvent(viewer, 1, True, c.secondPressAfterMs);
    XTestFakeButtonEvent(viewer, 1, False, CurrentTime);
    XSync(viewer, False);
    std::vector<Message> presses;
    const bool clicked = pump(ws, screen.x11, kMsgMouseMove, kMsgMiddleButtonDoubleClick, [&] {
      presses.clear();
      int releases = 0;
      for (const Message& m : handedOut) {
        if (m.number == kMsgLeftButtonDown || m.number == kMsgLeftButtonDoubleClick) presses.push_back(m);
        if (m.number == kMsgLeftButtonUp) ++releases;
      }
      return releases == 2;
    });
    ws.setClock(nullptr);
    ASSERT_TRUE(clicked) << "the program did not receive both clicks";
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].number, unsigned(kMsgLeftButtonDown));
    EXPECT_EQ(presses[1].number, c.secondPress);
    EXPECT_GE(std::uint32_t(presses[1].time - presses[0].time), c.secondPressAfterMs)
        << "the second press's message does not carry the server's time of it";
  }
  XCloseDisplay(viewer);
  ws.destroyWindow(screen.window);
}

// Two framed top-level windows of the recording class on a bare server, framed by
// another client as a window manager frames them: it holds the root's redirection, as a
// window manager does, and the program then asks it to focus a window it activates
// (_NET_ACTIVE_WINDOW), telling it the time of the user's last key or click.
struct FramedWindows {
  // Fails saying which of the server, the back end and the framing client did not come.
  testing::AssertionResult open() {
    if (!server.ready()) return testing::AssertionFailure() << server.failure();
    std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
    if (backend == nullptr) return testing::AssertionFailure() << "the back end did not open the display";
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    registerRecording(*ws, "Framed");
    manager = XOpenDisplay(server.displayName().c_str());
    if (manager == nullptr) return testing::AssertionFailure() << "the framing client did not open the display";
    watchRoot(0);
    return testing::AssertionSuccess();
  }
  // The framing client holds the root's redirection, and hears of the other events given.
  void watchRoot(long mask) {
    XSelectInput(manager, DefaultRootWindow(manager), SubstructureRedirectMask | mask);
    XSync(manager, False);
  }
  // Carries out, as asked, the maps and placings of its windows the program asked, which
  // came to the framing client; no other event is taken.
  void serveRequests() {
    XSync(manager, False);
    XEvent event;
    while (XCheckTypedEvent(manager, MapRequest, &event)) XMapWindow(manager, event.xmaprequest.window);
    while (XCheckTypedEvent(manager, ConfigureRequest, &event)) {
      const XConfigureRequestEvent& asked = event.xconfigurerequest;
      XWindowChanges changes{};
      changes.x = asked.x;
      changes.y = asked.y;
      changes.width = asked.width;
      changes.height = asked.height;
      changes.border_width = asked.border_width;
      changes.sibling = asked.above;
      changes.stack_mode = asked.detail;
      XConfigureWindow(manager, asked.window, unsigned(asked.value_mask), &changes);
    }
    XSync(manager, False);
  }
  ~FramedWindows() {
    if (manager != nullptr) XCloseDisplay(manager);
  }
  WindowHandle create(const Box& client, WindowHandle parent = 0) {
    return make(client, parent, parent != 0 ? kStyleChild | kStyleVisible : kStyleVisible);
  }
  // A top-level window the owner owns, as a box is, shown when the style says so.
  WindowHandle createOwned(const Box& client, WindowHandle owner, std::uint32_t style = kStyleVisible,
                           const char* className = "Framed") {
    return make(client, owner, style, className);
  }
  WindowHandle make(const Box& client, WindowHandle parent, std::uint32_t style, const char* className = "Framed") {
    CreateWindowParams params;
    params.className = className;
    params.style = style;
    params.x = client.left;
    params.y = client.top;
    params.width = client.right - client.left;
    params.height = client.bottom - client.top;
    params.parent = parent;
    return ws->createWindow(params);
  }
  // Shows the windows, and frames each top-level one shown for the first time. The program's
  // maps reach the server before the framing client looks for them: flushed alone, they may
  // be served after the framing client's look on a busy server, and a window never mapped.
  void show() {
    presentAndSync(*ws);
    serveRequests();
    x11->takeEventsAfterSync(*ws);
    for (const WindowHandle top : ws->topLevelWindows()) {
      const Window shown = x11->xWindowOf(top);
      if (shown == 0 || std::find(framed.begin(), framed.end(), shown) != framed.end()) continue;
      const Box rect = ws->windowRect(top);
      const Window frame =
          XCreateSimpleWindow(manager, DefaultRootWindow(manager), rect.left, rect.top,
                              unsigned(rect.right - rect.left), unsigned(rect.bottom - rect.top), 0, 0, 0);
      XMapWindow(manager, frame);
      XReparentWindow(manager, shown, frame, 0, 0);
      framed.push_back(shown);
    }
    XSync(manager, False);
    x11->takeEventsAfterSync(*ws);
  }
  // Moves the window's frame, and sends the window the configure event a window manager
  // owes it after such a move, naming the size given (what the window manager says, or
  // what a forger would). False when the window has no frame.
  bool moveFrame(WindowHandle window, Point to, Point toldSize) {
    const Window client = x11->xWindowOf(window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(manager, client, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root) return false;
    XMoveWindow(manager, parent, to.x, to.y);
    XEvent configure{};
    configure.xconfigure.type = ConfigureNotify;
    configure.xconfigure.event = configure.xconfigure.window = client;
    configure.xconfigure.x = to.x;
    configure.xconfigure.y = to.y;
    configure.xconfigure.width = toldSize.x;
    configure.xconfigure.height = toldSize.y;
    XSendEvent(manager, client, False, StructureNotifyMask, &configure);
    return true;
  }
  // A window of another program, mapped and managed by the window manager (WM_STATE).
  Window anotherProgramsWindow(const Box& rect) {
    const Window window =
        XCreateSimpleWindow(manager, DefaultRootWindow(manager), rect.left, rect.top, unsigned(rect.right - rect.left),
                            unsigned(rect.bottom - rect.top), 0, 0, 0);
    const Atom wmState = XInternAtom(manager, "WM_STATE", False);
    long state[2] = {NormalState, 0};
    XChangeProperty(manager, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(state), 2);
    XMapWindow(manager, window);
    return window;
  }
  // The server gives the window the keyboard, as a window manager does for a click on its
  // frame; false when the program did not activate it within the bound.
  bool focusOnServer(WindowHandle window) {
    XSetInputFocus(manager, x11->xWindowOf(window), RevertToParent, CurrentTime);
    XSync(manager, False);
    return pump(*ws, x11, kMsgKeyDown, kMsgChar, [&] { return ws->activeWindow() == window; });
  }

  XDesktop server{bareScreen()};
  X11Backend* x11 = nullptr;
  std::unique_ptr<WindowSystem> ws;
  Display* manager = nullptr;
  std::vector<Window> framed;
};

// Another client may send the program's windows any key or click (XSendEvent), with any
// time. None is the user's: the time the window manager is told stays that of the user's
// own key before it, whatever key the one sent names (one the keyboard has, a key code no
// key has) and whatever its time.
TEST(X11BackendTest, AKeyOrClickAnotherClientSendsIsNoActionOfTheUsers) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle windows[] = {desk.create(Box{10, 10, 110, 90}), desk.create(Box{150, 10, 250, 90})};
  desk.show();
  Display* other = desk.manager;
  const Window root = DefaultRootWindow(other);
  const Window typedInto = desk.x11->xWindowOf(windows[0]);
  desk.watchRoot(SubstructureNotifyMask);
  XSelectInput(other, typedInto, KeyPressMask);
  ASSERT_TRUE(desk.focusOnServer(windows[0])) << "the program did not follow the server's focus";
  const Atom activeWindow = XInternAtom(other, "_NET_ACTIVE_WINDOW", False);
  const KeyCode e = XKeysymToKeycode(other, XK_e);
  const KeyCode m = XKeysymToKeycode(other, XK_m);
  // An event sent as another client sends it: the server marks it so.
  auto send = [&](XEvent& event, long mask) {
    event.xany.window = typedInto;
    XSendEvent(other, typedInto, True, mask, &event);
  };
  auto sendKey = [&](int type, unsigned keycode, Time time) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.root = root;
    event.xkey.time = time;
    event.xkey.same_screen = True;
    event.xkey.keycode = keycode;
    send(event, type == KeyPress ? KeyPressMask : KeyReleaseMask);
  };
  auto sendClick = [&](Time time) {
    for (int type : {ButtonPress, ButtonRelease}) {
      XEvent event{};
      event.xbutton.type = type;
      event.xbutton.root = root;
      event.xbutton.time = time;
      event.xbutton.same_screen = True;
      event.xbutton.x = event.xbutton.y = 5;
      event.xbutton.button = Button1;
      send(event, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
    }
  };
  struct Case {
    const char* name;
    std::function<void(Time later)> sent;
  };
  const Case cases[] = {
      {"nothing", [](Time) {}},
      {"a key of the keyboard",
       [&](Time later) {
         sendKey(KeyPress, e, later);
         sendKey(KeyRelease, e, later);
       }},
      {"a key code no key has",
       [&](Time later) {
         sendKey(KeyPress, 0, later);
         sendKey(KeyRelease, 0, later);
       }},
      {"a click", [&](Time later) { sendClick(later); }},
  };
  int next = 1;  // the window the program activates next
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XEvent drop;
    while (XCheckTypedWindowEvent(other, typedInto, KeyPress, &drop)) {}
    handedOut.clear();
    // The user's key, then what the other client sends, then a key let go that shows the
    // program has read all of it.
    XTestFakeKeyEvent(other, e, True, CurrentTime);
    XTestFakeKeyEvent(other, e, False, CurrentTime);
    XSync(other, False);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyUp, 'E'); }));
    Time user = CurrentTime;
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          XEvent press;
          XSync(other, False);
          while (user == CurrentTime && XCheckTypedWindowEvent(other, typedInto, KeyPress, &press))
            if (!press.xkey.send_event) user = press.xkey.time;
          return user != CurrentTime;
        },
        kLimitMs));
    c.sent(user + 5000);
    sendKey(KeyRelease, m, user + 5000);
    XSync(other, False);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyUp, 'M'); }));

    ws.setActiveWindow(windows[next]);
    ws.backend().present(ws);
    const Window asked = desk.x11->xWindowOf(windows[next]);
    next = 1 - next;
    XEvent request{};
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          XSync(other, False);
          while (XCheckTypedEvent(other, ClientMessage, &request))
            if (request.xclient.message_type == activeWindow && request.xclient.window == asked) return true;
          return false;
        },
        kLimitMs))
        << "the window manager was not asked to focus the window the program activated";
    EXPECT_EQ(Time(request.xclient.data.l[1]), user) << "the user's key was at " << user;
  }
}

// When the server focuses a window of the program (a window manager does so for a click
// on its frame), the keyboard goes back to the field inside that window that last had
// it, if the field still takes keys; else to the window itself.
TEST(X11BackendTest, TheKeyboardGoesBackToTheFieldThatHadItWhenTheServerFocusesItsWindow) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  struct Case {
    const char* name;
    bool hiddenSince;
    bool toTheField;
  };
  const Case cases[] = {
      {"the field that had the keys", false, true},
      {"a field hidden since", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle window = desk.create(Box{10, 10, 110, 90});
    const WindowHandle field = desk.create(Box{10, 10, 60, 30}, window);
    const WindowHandle another = desk.create(Box{150, 10, 250, 90});
    ws.setFocus(field);
    ws.setFocus(another);
    if (c.hiddenSince) ws.showWindow(field, kShowHide);
    desk.show();
    ASSERT_EQ(ws.focus(), another);
    ASSERT_TRUE(desk.focusOnServer(window)) << "the program did not follow the server's focus";
    EXPECT_EQ(ws.focus(), c.toTheField ? field : window);
    ws.destroyWindow(another);
    ws.destroyWindow(window);
    ws.backend().present(ws);
  }
}

// A box closed by the user is gone before the window manager says where its focus went;
// its owner was disabled while the box was up, so the program has no active window. The
// server's focus on the owner, reported before the program's last restacking (a window it
// showed meanwhile), still gives the owner the keyboard, in the field that had it: the
// key typed next reaches that field, with no click.
TEST(X11BackendTest, AfterABoxIsGoneTheServersFocusOnItsOwnerGivesTheKeysToItsField) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
  const WindowHandle field = desk.create(Box{10, 10, 60, 30}, owner);
  const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner);
  ws.setFocus(field);
  desk.show();
  ws.setFocus(box);
  ws.enableWindow(owner, false);
  ws.destroyWindow(box);
  ws.enableWindow(owner, true);
  ASSERT_EQ(ws.activeWindow(), WindowHandle(0));
  XSetInputFocus(desk.manager, desk.x11->xWindowOf(owner), RevertToParent, CurrentTime);
  XSync(desk.manager, False);
  // A window the program shows, inactive, before it reads the report: the report is older
  // than the restacking that showing it is.
  ws.showWindow(desk.createOwned(Box{150, 40, 210, 100}, 0, 0), kShowNoActivate);
  desk.show();
  handedOut.clear();
  typeOnServer(desk.manager, XK_e);
  ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyUp, 'E'); }))
      << "the key typed was lost";
  EXPECT_EQ(ws.activeWindow(), owner);
  EXPECT_EQ(keyDownWindow('E'), field);
}

// Gives the server's keyboard a modifier map of its own: Num Lock on the first modifier,
// where most maps have Alt, and Alt on the third. A map may give them so; the program must
// read which is Alt rather than take the first for it. False when the server refused.
bool moveAltOffTheFirstModifier(Display* display) {
  XModifierKeymap* map = XGetModifierMapping(display);
  if (map == nullptr) return false;
  for (int modifier = Mod1MapIndex; modifier <= Mod3MapIndex; ++modifier)
    for (int i = 0; i < map->max_keypermod; ++i) map->modifiermap[modifier * map->max_keypermod + i] = 0;
  map = XInsertModifiermapEntry(map, XKeysymToKeycode(display, XK_Num_Lock), Mod1MapIndex);
  for (const KeySym alt : {XK_Alt_L, XK_Alt_R, XK_Meta_L})
    if (const KeyCode code = XKeysymToKeycode(display, alt)) map = XInsertModifiermapEntry(map, code, Mod3MapIndex);
  const int answer = XSetModifierMapping(display, map);
  XFreeModifiermap(map);
  XSync(display, False);
  return answer == MappingSuccess;
}

// The program holds the keys and buttons the server says are held, and a key comes with
// the modifiers its event says the user held, whichever modifier bit the server's map
// gives Alt. The user holds a key in a window of the program, and another client takes
// the focus and the keyboard (a window manager's Alt+Tab switcher): a key let go there,
// which the program never sees let go, is no longer held once the window has the focus
// back, nor a button the program saw pressed (here a press another client sends) that the
// server does not hold; a key or button the server still holds is held, and nothing else
// is; Caps Lock stays on. "s" typed next reaches the field as a plain "s": not Alt+S, a
// mnemonic, nor Ctrl+S, unless the user holds Alt as it is typed; Num Lock on is no Alt.
// What another client sends says nothing of what is held: neither the state of a key it
// sends (read as the key alone) nor a keymap it sends, nor a key it sends that the program
// took for held (the "s" the user types next says what is).
TEST(X11BackendTest, AKeyComesWithTheModifiersAndButtonsTheServerHolds) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle window = desk.create(Box{10, 10, 110, 90});
  const WindowHandle field = desk.create(Box{10, 10, 60, 30}, window);
  ws.setFocus(field);
  desk.show();
  ASSERT_TRUE(desk.focusOnServer(window)) << "the program did not follow the server's focus";
  Display* other = desk.manager;
  ASSERT_TRUE(moveAltOffTheFirstModifier(other)) << "the server kept its modifier map";
  // A key held is pressed once: a repeated press would say again that it is held.
  XAutoRepeatOff(other);
  const Window switcher = XCreateSimpleWindow(other, DefaultRootWindow(other), 150, 10, 50, 50, 0, 0, 0);
  XMapWindow(other, switcher);
  XSync(other, False);
  const Window to = desk.x11->xWindowOf(window);
  const auto code = [&](KeySym keysym) { return unsigned(XKeysymToKeycode(other, keysym)); };
  for (const KeySym side : {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R, XK_Alt_L, XK_Alt_R})
    ASSERT_NE(code(side), 0u) << "the server's keyboard has no key " << XKeysymToString(side);
  const auto hold = [&](KeySym keysym, bool down) { XTestFakeKeyEvent(other, code(keysym), down, CurrentTime); };
  const auto toggle = [&](KeySym keysym) {
    hold(keysym, true);
    hold(keysym, false);
  };
  // Events another client sends the window, with the state it writes: the server marks
  // them so.
  const auto sendKey = [&](KeySym keysym, unsigned state) {
    for (int type : {KeyPress, KeyRelease}) {
      XEvent event{};
      event.xkey.type = type;
      event.xkey.window = to;
      event.xkey.root = DefaultRootWindow(other);
      event.xkey.same_screen = True;
      event.xkey.keycode = code(keysym);
      event.xkey.state = state;
      XSendEvent(other, to, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
  };
  const auto sendPress = [&](KeySym keysym) {
    XEvent press{};
    if (keysym != NoSymbol) {
      press.xkey.type = KeyPress;
      press.xkey.keycode = code(keysym);
      press.xkey.same_screen = True;
    } else {
      press.xbutton.type = ButtonPress;
      press.xbutton.same_screen = True;
      press.xbutton.x = press.xbutton.y = 5;
      press.xbutton.button = Button1;
    }
    press.xany.window = to;
    press.xkey.root = DefaultRootWindow(other);
    XSendEvent(other, to, True, keysym != NoSymbol ? KeyPressMask : ButtonPressMask, &press);
  };
  const auto sendKeymap = [&](KeySym held) {
    XEvent keymap{};
    keymap.xkeymap.type = KeymapNotify;
    keymap.xkeymap.window = to;
    keymap.xkeymap.key_vector[code(held) / 8] = char(1 << (code(held) % 8));
    XSendEvent(other, to, False, KeymapStateMask, &keymap);
  };
  const auto heldByProgram = [&](int key) { return ws.asyncKeyState(key) < 0; };
  // The keys and buttons the program holds are those given, and no other.
  const auto holdsExactly = [&](const std::vector<int>& keys) {
    for (int key = 1; key < 256; ++key)
      if (heldByProgram(key) != (std::find(keys.begin(), keys.end(), key) != keys.end())) return false;
    return true;
  };
  // How "s" comes, and what it must give: its key-down message with 'S', and the
  // character's message with the character.
  struct S {
    std::function<void()> type;  // none: it does not come
    unsigned keyDown, character;
    char typed;
  };
  const auto typedOnServer = [&] { typeOnServer(other, XK_s); };
  const S plain{typedOnServer, kMsgKeyDown, kMsgChar, 's'};
  const S withAlt{typedOnServer, kMsgSysKeyDown, kMsgSysChar, 's'};
  const S capital{typedOnServer, kMsgKeyDown, kMsgChar, 'S'};
  const auto sent = [&](unsigned state) { return S{[&, state] { sendKey(XK_s, state); }, kMsgKeyDown, kMsgChar, 's'}; };
  const S noS{nullptr, 0, 0, 0};
  const std::function<void()> none = [] {};
  const std::function<void()> neverTaken = nullptr;
  struct Case {
    const char* name;
    std::function<void()> before;  // what the user, or another client, does first
    int seen;                      // the key that shows the program read it held (0: none)
    // What the user does while another client holds the focus and the keyboard, which it
    // then gives back (none: it never takes them).
    std::function<void()> away;
    std::vector<int> held;  // what the program holds then (else once "s" is read), and nothing else
    bool capsLock;          // on, then
    S s;
    std::function<void()> after;  // lets go what the row holds
  };
  // The user's doing on the server's keyboard.
  const auto pressing = [&](KeySym keysym) { return std::function<void()>([&, keysym] { hold(keysym, true); }); };
  const auto lettingGo = [&](KeySym keysym) { return std::function<void()>([&, keysym] { hold(keysym, false); }); };
  const auto toggling = [&](KeySym keysym) { return std::function<void()>([&, keysym] { toggle(keysym); }); };
  const auto holdingThree = [&] {
    hold(XK_a, true);
    hold(XK_Shift_L, true);
    XTestFakeButtonEvent(other, 1, True, CurrentTime);
  };
  const auto lettingThreeGo = [&] {
    XTestFakeButtonEvent(other, 1, False, CurrentTime);
    hold(XK_Shift_L, false);
    hold(XK_a, false);
  };
  const Case cases[] = {
      {"Alt let go away", pressing(XK_Alt_L), kKeyMenu, lettingGo(XK_Alt_L), {}, false, plain, none},
      {"Control let go away", pressing(XK_Control_L), kKeyControl, lettingGo(XK_Control_L), {}, false, plain, none},
      {"Shift let go away", pressing(XK_Shift_L), kKeyShift, lettingGo(XK_Shift_L), {}, false, plain, none},
      {"the left button sent, never held", [&] { sendPress(NoSymbol); }, kKeyLeftButton, none, {}, false, plain, none},
      {"Alt sent, the keyboard never taken",
       [&] { sendPress(XK_Alt_L); },
       kKeyMenu,
       neverTaken,
       {},
       false,
       plain,
       none},
      {"Alt held on the server",
       pressing(XK_Alt_L),
       kKeyMenu,
       neverTaken,
       {kKeyMenu},
       false,
       withAlt,
       lettingGo(XK_Alt_L)},
      {"Num Lock on", toggling(XK_Num_Lock), 0, neverTaken, {}, false, plain, toggling(XK_Num_Lock)},
      // Each side of each modifier, held on the server as the window gets the keyboard back:
      // held, with its side where the program's keys tell the sides apart.
      {"the left Shift held as the focus comes back",
       pressing(XK_Shift_L),
       kKeyShift,
       none,
       {kKeyShift},
       false,
       capital,
       lettingGo(XK_Shift_L)},
      {"the right Shift held as the focus comes back",
       pressing(XK_Shift_R),
       kKeyShift,
       none,
       {kKeyShift},
       false,
       capital,
       lettingGo(XK_Shift_R)},
      {"the left Control held as the focus comes back",
       pressing(XK_Control_L),
       kKeyControl,
       none,
       {kKeyControl},
       false,
       noS,
       lettingGo(XK_Control_L)},
      {"the right Control held as the focus comes back",
       pressing(XK_Control_R),
       kKeyControl,
       none,
       {kKeyControl},
       false,
       noS,
       lettingGo(XK_Control_R)},
      {"the left Alt held as the focus comes back",
       pressing(XK_Alt_L),
       kKeyMenu,
       none,
       {kKeyMenu},
       false,
       withAlt,
       lettingGo(XK_Alt_L)},
      {"the right Alt held as the focus comes back",
       pressing(XK_Alt_R),
       kKeyRightMenu,
       none,
       {kKeyMenu, kKeyRightMenu},
       false,
       withAlt,
       lettingGo(XK_Alt_R)},
      {"a letter, Shift and the left button held as the focus comes back",
       holdingThree,
       kKeyShift,
       none,
       {'A', kKeyShift, kKeyLeftButton},
       false,
       noS,
       lettingThreeGo},
      {"Caps Lock on, nothing held as the focus comes back",
       toggling(XK_Caps_Lock),
       0,
       none,
       {},
       true,
       capital,
       toggling(XK_Caps_Lock)},
      {"\"s\" sent saying Alt held", none, 0, neverTaken, {}, false, sent(Mod1Mask | Mod3Mask), none},
      {"\"s\" sent saying Control held", none, 0, neverTaken, {}, false, sent(ControlMask), none},
      {"a keymap sent saying Alt held, then \"s\" sent",
       [&] { sendKeymap(XK_Alt_L); },
       0,
       neverTaken,
       {},
       false,
       sent(0),
       none},
      {"a keymap sent saying Control held, then \"s\" sent",
       [&] { sendKeymap(XK_Control_L); },
       0,
       neverTaken,
       {},
       false,
       sent(0),
       none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    XSync(other, False);
    if (c.seen != 0) {
      ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgSysChar, [&] { return heldByProgram(c.seen); }))
          << "the program never saw the press";
    }
    if (c.away) {
      XSetInputFocus(other, switcher, RevertToParent, CurrentTime);
      ASSERT_EQ(XGrabKeyboard(other, switcher, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
      c.away();
      XUngrabKeyboard(other, CurrentTime);
      XSetInputFocus(other, to, RevertToParent, CurrentTime);
      XSync(other, False);
      EXPECT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgSysChar, [&] { return holdsExactly(c.held); }))
          << "the program does not hold what the server holds once its window has the focus back";
      EXPECT_EQ((ws.asyncKeyState(kKeyCapital) & 1) != 0, c.capsLock);
    }
    if (c.s.type) {
      handedOut.clear();
      c.s.type();
      XSync(other, False);
      ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgSysChar, [] {
        return handedOutKey(kMsgKeyUp, 'S') || handedOutKey(kMsgSysKeyUp, 'S');
      })) << "the key typed was lost";
      const auto down = std::find_if(handedOut.begin(), handedOut.end(), [](const Message& m) {
        return (m.number == kMsgKeyDown || m.number == kMsgSysKeyDown) && m.wParam == 'S';
      });
      ASSERT_NE(down, handedOut.end());
      EXPECT_EQ(down->window, field);
      EXPECT_EQ(down->number, c.s.keyDown) << "\"s\" came as another key";
      EXPECT_TRUE(handedOutKey(c.s.character, c.s.typed)) << "\"s\" did not type '" << c.s.typed << "'";
      if (!c.away) {
        EXPECT_TRUE(holdsExactly(c.held)) << "the program holds other keys than the server";
        EXPECT_EQ((ws.asyncKeyState(kKeyCapital) & 1) != 0, c.capsLock);
      }
    }
    c.after();
    XSync(other, False);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgSysChar, [&] {
      return holdsExactly({}) && (ws.asyncKeyState(kKeyCapital) & 1) == 0;
    })) << "the row's keys were not let go";
  }
  XDestroyWindow(other, switcher);
}

// A configure event another client sends (as a window manager does once it moved a
// frame) tells where the window stands now, never its size, whatever size it names: the
// window follows its frame's move and keeps the size the server gives it, and so does its
// image.
TEST(X11BackendTest, AReportAnotherClientSendsMovesTheWindowButNeverSizesIt) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle window = desk.create(Box{10, 10, 130, 90});
  desk.show();
  ASSERT_TRUE(desk.moveFrame(window, Point{150, 100}, Point{32767, 32767}));
  XSync(desk.manager, False);
  desk.x11->takeEventsAfterSync(ws);
  const Point origin = ws.clientToScreen(window, {0, 0});
  EXPECT_EQ(origin.x, 150);
  EXPECT_EQ(origin.y, 100);
  const Box kept = ws.clientRect(window);
  EXPECT_EQ(kept.right, 120);
  EXPECT_EQ(kept.bottom, 80);
  const Image* store = ws.backingStore(window);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->width(), 120);
  EXPECT_EQ(store->height(), 80);
}

// The window manager moves a window (its frame, and the configure event it owes the
// client), and the user clicks on the window's new place before the program has read the
// move: the click reaches the child window under the pointer, at its place in it, whatever
// the program knew of the window's place when the click arrived.
TEST(X11BackendTest, AClickJustAfterAMoveReachesTheChildUnderThePointer) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle window = desk.create(Box{10, 10, 210, 110});
  const WindowHandle left = desk.create(Box{0, 0, 100, 100}, window);
  const WindowHandle right = desk.create(Box{100, 0, 200, 100}, window);
  desk.show();
  // Moved 100 pixels right: the left child now stands where the right one stood.
  ASSERT_TRUE(desk.moveFrame(window, Point{110, 10}, Point{200, 100}));
  XTestFakeMotionEvent(desk.manager, DefaultScreen(desk.manager), 160, 50, CurrentTime);
  XTestFakeButtonEvent(desk.manager, 1, True, CurrentTime);
  XTestFakeButtonEvent(desk.manager, 1, False, CurrentTime);
  XSync(desk.manager, False);
  handedOut.clear();
  // The pointer's messages, those of the frame too (a click read as one on the frame).
  ASSERT_TRUE(pump(ws, desk.x11, kMsgNcMouseMove, kMsgMiddleButtonDoubleClick, [] {
    return std::any_of(handedOut.begin(), handedOut.end(),
                       [](const Message& m) { return m.number == kMsgLeftButtonUp || m.number == kMsgNcLeftButtonUp; });
  })) << "the click never came";
  const auto down = std::find_if(handedOut.begin(), handedOut.end(), [](const Message& m) {
    return m.number == kMsgLeftButtonDown || m.number == kMsgNcLeftButtonDown;
  });
  ASSERT_NE(down, handedOut.end());
  EXPECT_EQ(down->number, kMsgLeftButtonDown) << "the click was read as one on the frame";
  EXPECT_EQ(down->window, left) << (down->window == right ? "the click went where the window stood before its move"
                                                          : "the click went to another window");
  EXPECT_EQ(down->lParam, packPoint(50, 40));
}

// The server's time now: that of a change the display makes to a property of its window,
// which it reads back once the server has made it.
Time serverTimeNow(Display* display, Window window) {
  XSelectInput(display, window, PropertyChangeMask);
  const Atom stamp = XInternAtom(display, "HLV_TEST_STAMP", False);
  XChangeProperty(display, window, stamp, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
  XSync(display, False);
  XEvent event;
  Time now = CurrentTime;
  while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event)) now = event.xproperty.time;
  return now;
}

// A box is closed while the window manager has the keyboard on another window of the
// program (one it gives no keyboard back from), and the program makes the box's owner active:
// the window manager is asked to activate the owner ahead of the box's removal and of the
// images the pass sends, so that a minimize the user makes next
// comes after the request, not before it. It is not asked when the window manager gave the
// owner the focus itself, nor when it iconified the owner meanwhile (unmapped it, then said
// so in WM_STATE), or another program (a task bar) asked it to, in a request the program has
// read or has yet to read, whether or not the window manager has said so yet (the activation
// would bring it back), nor when the user went to another program's window since the last
// key (the keyboard stays there), unless back to the program. A request to show the owner
// normally is no iconify, nor is an iconic WM_STATE another program writes on the owner still
// mapped; an owner iconified and shown again since is asked for again. A focus on no window
// (none, the pointer's, the root) is no other program's: the owner is asked for.
TEST(X11BackendTest, ABoxsCloseAsksTheWindowManagerToActivateItsOwnerAheadOfItsRemoval) {
  enum Before {
    kNothing,
    kOwnerFocused,
    kOwnerIconified,
    kOwnerIconicStateWrittenWhileMapped,
    kOwnerIconifyAsked,
    kOwnerIconifyAskedAndRead,
    kOwnerIconifiedThenRestored,
    kOwnerNormalAsked,
    kAnotherProgramFocused,
    kAnotherProgramFocusedThenTheProgram,
    kNoWindowFocused,
    kPointerRootFocused,
    kRootFocused
  };
  struct Case {
    const char* name;
    bool destroyed;
    Before before;
    bool asked;
  };
  const Case cases[] = {
      {"hidden", false, kNothing, true},
      {"destroyed", true, kNothing, true},
      {"hidden, the owner focused by the window manager first", false, kOwnerFocused, false},
      {"hidden, the owner iconified by the window manager meanwhile", false, kOwnerIconified, false},
      {"hidden, an iconic state written by another program on the owner still mapped", false,
       kOwnerIconicStateWrittenWhileMapped, true},
      {"hidden, the owner's iconify asked by another program meanwhile", false, kOwnerIconifyAsked, false},
      {"hidden, the owner's iconify asked by another program and read, the window manager silent yet", false,
       kOwnerIconifyAskedAndRead, false},
      {"hidden, the owner iconified by another program, then shown again", false, kOwnerIconifiedThenRestored, true},
      {"hidden, the owner asked to be shown normally by another program meanwhile", false, kOwnerNormalAsked, true},
      {"hidden, another program's window focused since the last key", false, kAnotherProgramFocused, false},
      {"destroyed, another program's window focused since the last key", true, kAnotherProgramFocused, false},
      {"hidden, another program's window focused, then the program's again", false,
       kAnotherProgramFocusedThenTheProgram, true},
      {"destroyed, the server's focus on no window", true, kNoWindowFocused, true},
      {"hidden, the server's focus following the pointer", false, kPointerRootFocused, true},
      {"destroyed, the server's focus on the root", true, kRootFocused, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner);
    const WindowHandle aside = desk.create(Box{150, 10, 250, 90});
    desk.show();
    // The box active, the window manager's focus on the window aside: a box that had the
    // focus as it goes is the window manager's to give back from (another row).
    ASSERT_TRUE(desk.focusOnServer(aside)) << "the program did not follow the server's focus";
    ws.setActiveWindow(box);
    Display* manager = desk.manager;
    const Window ownerWindow = desk.x11->xWindowOf(owner), boxWindow = desk.x11->xWindowOf(box);
    const Window asideWindow = desk.x11->xWindowOf(aside);
    Window root = 0, frame = 0;
    Window* children = nullptr;
    unsigned count = 0;
    ASSERT_TRUE(XQueryTree(manager, boxWindow, &root, &frame, &children, &count));
    if (children) XFree(children);
    desk.watchRoot(SubstructureNotifyMask);
    XSelectInput(manager, frame, SubstructureNotifyMask);
    // What the window manager says of the owner, and what another program asks of it.
    const auto setState = [&](long state) {
      const Atom wmState = XInternAtom(manager, "WM_STATE", False);
      long value[2] = {state, 0};
      XChangeProperty(manager, ownerWindow, wmState, wmState, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(value), 2);
    };
    const auto askState = [&](long state) {
      XEvent request{};
      request.xclient.type = ClientMessage;
      request.xclient.window = ownerWindow;
      request.xclient.message_type = XInternAtom(manager, "WM_CHANGE_STATE", False);
      request.xclient.format = 32;
      request.xclient.data.l[0] = state;
      XSendEvent(manager, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    };
    const auto readByProgram = [&] {
      XSync(manager, False);
      desk.x11->takeEventsAfterSync(ws);
    };
    if (c.before == kOwnerFocused) {
      ASSERT_TRUE(desk.focusOnServer(owner));
    }
    if (c.before == kOwnerIconified) {
      XUnmapWindow(manager, ownerWindow);
      setState(IconicState);
    }
    if (c.before == kOwnerIconicStateWrittenWhileMapped) setState(IconicState);
    if (c.before == kOwnerIconifyAsked) askState(IconicState);
    if (c.before == kOwnerIconifyAskedAndRead) {
      askState(IconicState);
      readByProgram();
    }
    if (c.before == kOwnerIconifiedThenRestored) {
      askState(IconicState);
      readByProgram();
      setState(IconicState);
      XUnmapWindow(manager, ownerWindow);
      readByProgram();
      XMapWindow(manager, ownerWindow);
      setState(NormalState);
      readByProgram();
    }
    if (c.before == kOwnerNormalAsked) askState(NormalState);
    const bool elsewhereFocused =
        c.before == kAnotherProgramFocused || c.before == kAnotherProgramFocusedThenTheProgram;
    const bool nowhereFocused =
        c.before == kNoWindowFocused || c.before == kPointerRootFocused || c.before == kRootFocused;
    if (elsewhereFocused || nowhereFocused) {
      // The user's key, read by the program; then, later by the server's clock, the user
      // clicks another program's window, which its window manager focuses; or the focus
      // goes to no window (none, the pointer's, the root), where the server puts it as a
      // focused window goes, and where no other program has the keyboard. The program's
      // own hand-over, in the time of the key, comes too late to move it.
      const Window elsewhere = desk.anotherProgramsWindow(Box{200, 150, 240, 190});
      handedOut.clear();
      typeOnServer(manager, XK_e);
      ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyUp, 'E'); }));
      const Time user = handedOut.back().time;
      ASSERT_TRUE(XDesktop::waitFor([&] { return serverTimeNow(manager, elsewhere) > user; }, kLimitMs));
      const Window focused = c.before == kNoWindowFocused      ? None
                             : c.before == kPointerRootFocused ? PointerRoot
                             : c.before == kRootFocused        ? root
                                                               : elsewhere;
      XSetInputFocus(manager, focused, nowhereFocused ? RevertToNone : RevertToParent, CurrentTime);
      if (c.before == kAnotherProgramFocusedThenTheProgram)
        XSetInputFocus(manager, asideWindow, RevertToParent, CurrentTime);
      readByProgram();
      ws.dispatchPending();
    }
    XSync(manager, False);
    XEvent drop;
    while (XPending(manager) > 0) XNextEvent(manager, &drop);
    if (c.destroyed)
      ws.destroyWindow(box);
    else
      ws.showWindow(box, kShowHide);
    ws.setActiveWindow(owner);
    ASSERT_EQ(ws.activeWindow(), owner);
    // The order in which the window manager hears of the request and of the box's removal:
    // the request first.
    const Atom activeWindow = XInternAtom(manager, "_NET_ACTIVE_WINDOW", False);
    int at = 0, askedAt = 0, goneAt = 0;
    const auto readWindowManager = [&] {
      XSync(manager, False);
      while (XPending(manager) > 0) {
        XEvent event;
        XNextEvent(manager, &event);
        ++at;
        if (event.type == ClientMessage && event.xclient.message_type == activeWindow &&
            event.xclient.window == ownerWindow && askedAt == 0)
          askedAt = at;
        const bool gone = (event.type == UnmapNotify && event.xunmap.window == boxWindow) ||
                          (event.type == DestroyNotify && event.xdestroywindow.window == boxWindow);
        if (gone && goneAt == 0) goneAt = at;
      }
    };
    desk.x11->takeEventsAfterSync(ws);
    readWindowManager();
    presentAndSync(ws);
    readWindowManager();
    EXPECT_NE(goneAt, 0) << "the box stayed on the screen";
    EXPECT_EQ(askedAt != 0, c.asked);
    if (c.asked) {
      EXPECT_LT(askedAt, goneAt) << "the activation was asked after the box's removal";
    }
  }
}

// The user time a window carries for its window manager (_NET_WM_USER_TIME), none when it
// has none.
std::optional<unsigned long> userTimeOf(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> time;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME", False), 0, 1, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count == 1)
    time = reinterpret_cast<unsigned long*>(data)[0];
  if (data != nullptr) XFree(data);
  return time;
}

// Every window the window manager frames carries the time of the user's last key in the
// program, and a box shown after it that key's time, so that the window manager decides
// by the server's clock whether the box takes the keyboard; once the keyboard went to
// another program's window, a box is shown "not to be focused" (0), and the keyboard stays
// where the user put it: a window the window manager frames, or one another program put
// on the screen past the window manager (override-redirect, without WM_STATE: a launcher,
// a popup) that took the keyboard. A window the window manager keeps for the focus while
// no window has it (its own: made by the client of its check window) is no other
// program's; but a check window the root still names after its window manager went, which
// no longer names itself, names no window manager: a window of its client that has the
// keyboard is another program's.
TEST(X11BackendTest, EachWindowCarriesTheUsersTimeAndABoxShownAfterTheUserWentElsewhereAsksNoKeyboard) {
  enum Focus {
    kInTheProgram,
    kAnotherProgramsWindow,
    kAnotherProgramsUnmanagedWindow,
    kTheWindowManagersOwn,
    kTheClientOfACheckWindowNamingNothing
  };
  struct Case {
    const char* name;
    Focus focus;
  };
  const Case cases[] = {
      {"the keyboard still in the program", kInTheProgram},
      {"another program's window focused since the key", kAnotherProgramsWindow},
      {"another program's override-redirect window focused since the key", kAnotherProgramsUnmanagedWindow},
      {"a window the window manager keeps focused since the key", kTheWindowManagersOwn},
      {"a window of the client of a check window that names nothing, focused since the key",
       kTheClientOfACheckWindowNamingNothing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    Display* manager = desk.manager;
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    desk.show();
    ASSERT_TRUE(desk.focusOnServer(owner)) << "the program did not follow the server's focus";
    EXPECT_EQ(userTimeOf(manager, desk.x11->xWindowOf(owner)), std::nullopt) << "a time before any input";
    handedOut.clear();
    typeOnServer(manager, XK_e);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyUp, 'E'); }));
    // The press's time: a key let go is no new action of the user's.
    const auto press = std::find_if(handedOut.begin(), handedOut.end(), [](const Message& m) {
      return m.number == kMsgKeyDown && m.wParam == std::uintptr_t('E');
    });
    ASSERT_NE(press, handedOut.end());
    const unsigned long user = press->time;
    presentAndSync(ws);
    EXPECT_EQ(userTimeOf(manager, desk.x11->xWindowOf(owner)), user);
    Window focused = 0;
    if (c.focus == kAnotherProgramsWindow) focused = desk.anotherProgramsWindow(Box{200, 150, 240, 190});
    if (c.focus == kAnotherProgramsUnmanagedWindow) {
      XSetWindowAttributes unmanaged{};
      unmanaged.override_redirect = True;
      focused = XCreateWindow(manager, DefaultRootWindow(manager), 200, 150, 40, 40, 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWOverrideRedirect, &unmanaged);
      XMapWindow(manager, focused);
    }
    // The window manager's own windows are told by its check window (EWMH), a window of
    // its connection, not of the other programs'. One gone leaves the root naming a window
    // that names nothing.
    Display* windowManager = nullptr;
    if (c.focus == kTheWindowManagersOwn || c.focus == kTheClientOfACheckWindowNamingNothing) {
      windowManager = XOpenDisplay(desk.server.displayName().c_str());
      ASSERT_NE(windowManager, nullptr);
      const Window root = DefaultRootWindow(windowManager);
      const Window check = XCreateSimpleWindow(windowManager, root, -10, -10, 1, 1, 0, 0, 0);
      const Atom checkAtom = XInternAtom(windowManager, "_NET_SUPPORTING_WM_CHECK", False);
      for (const Window named : {root, check})
        if (named == root || c.focus == kTheWindowManagersOwn)
          XChangeProperty(windowManager, named, checkAtom, XA_WINDOW, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(&check), 1);
      focused = XCreateSimpleWindow(windowManager, root, -10, -10, 1, 1, 0, 0, 0);
      XMapWindow(windowManager, focused);
      XSync(windowManager, False);
      desk.serveRequests();
    }
    if (focused != 0) XSetInputFocus(manager, focused, RevertToParent, CurrentTime);
    XSync(manager, False);
    const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner);
    const bool elsewhere = c.focus == kAnotherProgramsWindow || c.focus == kAnotherProgramsUnmanagedWindow ||
                           c.focus == kTheClientOfACheckWindowNamingNothing;
    const unsigned long expected = elsewhere ? 0ul : user;
    ws.backend().present(ws);
    XSync(manager, False);
    EXPECT_EQ(userTimeOf(manager, desk.x11->xWindowOf(box)), expected);
    // Still so after another pass: the window manager reads it as it maps the box.
    presentAndSync(ws);
    EXPECT_EQ(userTimeOf(manager, desk.x11->xWindowOf(box)), expected);
    if (windowManager != nullptr) XCloseDisplay(windowManager);
  }
}

// A box: its close command, or Return, cancels it, and its loop ends: its owner, which took
// no input while the box was up, takes it again, and the keyboard goes back to the owner's
// window that had it. The rest is left to the default.
std::intptr_t boxProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  received.push_back(Message{window, message, wParam, lParam, 0, {}});
  const bool closing = message == kMsgClose || (message == kMsgKeyDown && wParam == kKeyReturn);
  if (!closing) return testSystem->defaultProcedure(window, message, wParam, lParam);
  const WindowHandle owner = testSystem->owner(window);
  testSystem->enableWindow(owner, true);
  testSystem->showWindow(window, kShowHide);
  testSystem->setFocus(testSystem->focusToReturn(owner));
  return 0;
}

// Another program destroys a box's window, or takes it off the screen (unmaps it, with no
// window manager to hold it, or one that lets it go): the box is closed as its close
// button would close it, and the key typed next reaches the field of its owner that had
// the keyboard, whether the window manager gave its owner the server's focus once the
// program closed the box or at once, before the program knew of the loss (the key then
// comes after it). A box its window manager iconified, or holds still, stays; a map another client
// sends meanwhile maps nothing, and the box held is closed once let go all the same.
TEST(X11BackendTest, ABoxAnotherProgramTakesOffTheScreenIsClosedAndItsOwnerTakesTheKeys) {
  const auto setWindowManagerState = [](Display* display, Window window, long state) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    long value[2] = {state, 0};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 2);
  };
  struct Step {
    std::function<void(Display*, Window)> action;
    bool closes;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool focusedAtOnce;  // the window manager focuses the owner, and the key is typed, at once
  };
  const Step destroy{[](Display* d, Window w) { XDestroyWindow(d, w); }, true};
  const Case cases[] = {
      {"destroyed", {destroy}, false},
      {"destroyed, the owner focused at once", {destroy}, true},
      {"unmapped", {{[](Display* d, Window w) { XUnmapWindow(d, w); }, true}}, false},
      {"iconified by its window manager",
       {{[&](Display* d, Window w) {
           setWindowManagerState(d, w, IconicState);
           XUnmapWindow(d, w);
         },
         false}},
       false},
      {"unmapped, held by its window manager, then let go",
       {{[&](Display* d, Window w) {
           setWindowManagerState(d, w, NormalState);
           XUnmapWindow(d, w);
         },
         false},
        {[](Display* d, Window w) { XDeleteProperty(d, w, XInternAtom(d, "WM_STATE", False)); }, true}},
       false},
      {"unmapped, held by its window manager, a map sent by another client, then let go",
       {{[&](Display* d, Window w) {
           setWindowManagerState(d, w, NormalState);
           XUnmapWindow(d, w);
         },
         false},
        {[](Display* d, Window w) {
           XEvent map{};
           map.xmap.type = MapNotify;
           map.xmap.event = map.xmap.window = w;
           XSendEvent(d, w, False, StructureNotifyMask, &map);
         },
         false},
        {[](Display* d, Window w) { XDeleteProperty(d, w, XInternAtom(d, "WM_STATE", False)); }, true}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    ws.registerClass({"Box", 0, boxProcedure});
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    const WindowHandle field = desk.create(Box{10, 10, 60, 30}, owner);
    ws.setFocus(field);
    const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner, kStyleVisible, "Box");
    ws.enableWindow(owner, false);
    desk.show();
    ASSERT_TRUE(desk.focusOnServer(box)) << "the program did not follow the server's focus";
    const Window shown = desk.x11->xWindowOf(box);
    const auto typeE = [&] {
      handedOut.clear();
      typeOnServer(desk.manager, XK_e);
    };
    bool closed = false;
    for (const Step& step : c.steps) {
      step.action(desk.manager, shown);
      XSync(desk.manager, False);
      if (!step.closes) {
        desk.x11->takeEventsAfterSync(ws);
        ws.dispatchPending();
        EXPECT_TRUE(ws.isVisible(box)) << "the box was closed";
      } else if (c.focusedAtOnce) {
        XSetInputFocus(desk.manager, desk.x11->xWindowOf(owner), RevertToParent, CurrentTime);
        typeE();
        closed = true;
      } else {
        ASSERT_TRUE(pump(ws, desk.x11, kMsgScreenLost, kMsgScreenLost, [&] { return !ws.isVisible(box); }))
            << "the box was never closed";
        presentAndSync(ws);
        // The window manager gives the owner the focus back, as it does for a box that goes.
        XSetInputFocus(desk.manager, desk.x11->xWindowOf(owner), RevertToParent, CurrentTime);
        typeE();
        closed = true;
      }
    }
    if (!closed) continue;
    // The keys, the loss and what comes between, in the order they come.
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgScreenLost, [] { return handedOutKey(kMsgKeyUp, 'E'); }))
        << "the key typed was lost";
    EXPECT_FALSE(ws.isVisible(box));
    EXPECT_EQ(keyDownWindow('E'), field);
  }
}

// A field: a press gives it the keyboard.
std::intptr_t fieldProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  received.push_back(Message{window, message, wParam, lParam, 0, {}});
  if (message == kMsgLeftButtonDown) testSystem->setFocus(window);
  return testSystem->defaultProcedure(window, message, wParam, lParam);
}

// The user types into one window, clicks into a field of another, which the window manager
// focuses, and types on: the program, busy, reads all of it at once, after the window
// manager's focus. Each key reaches the window the server gave it to, in the order made:
// those typed first the first window, those after the click the field clicked. The first
// window is a box its owner's click never takes the keyboard from, whose Return closes it
// and lets the click reach the owner; or a window of its own.
TEST(X11BackendTest, AKeyReachesTheWindowTheServerGaveItToHoweverLateItIsRead) {
  struct Case {
    const char* name;
    bool box;                    // the first window is the second's box, the second disabled
    std::vector<KeySym> first;   // typed into the first window
    std::vector<int> firstKeys;  // what reaches it
  };
  const Case cases[] = {
      {"Return into a box, then a click on its owner", true, {XK_Return}, {kKeyReturn}},
      {"keys into a window, then a click on another", false, {XK_a, XK_b, XK_c}, {'A', 'B', 'C'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    ws.registerClass({"Box", 0, boxProcedure});
    ws.registerClass({"Field", 0, fieldProcedure});
    const WindowHandle second = desk.create(Box{10, 10, 110, 90});
    const WindowHandle kept = desk.make(Box{10, 10, 90, 30}, second, kStyleChild | kStyleVisible, "Field");
    const WindowHandle clicked = desk.make(Box{10, 40, 90, 60}, second, kStyleChild | kStyleVisible, "Field");
    ws.setFocus(kept);
    const WindowHandle first = c.box ? desk.createOwned(Box{150, 40, 210, 100}, second, kStyleVisible, "Box")
                                     : desk.create(Box{150, 40, 210, 100});
    const WindowHandle firstField =
        c.box ? first : desk.make(Box{5, 5, 55, 25}, first, kStyleChild | kStyleVisible, "Field");
    if (c.box) ws.enableWindow(second, false);
    ws.setFocus(firstField);
    desk.show();
    ASSERT_TRUE(desk.focusOnServer(first)) << "the program did not follow the server's focus";
    ASSERT_EQ(ws.focus(), firstField);
    // All of it made before the program reads any of it.
    Display* manager = desk.manager;
    for (const KeySym key : c.first) typeOnServer(manager, key);
    XSetInputFocus(manager, desk.x11->xWindowOf(second), RevertToParent, CurrentTime);
    const Point at = ws.clientToScreen(clicked, Point{5, 5});
    XTestFakeMotionEvent(manager, DefaultScreen(manager), at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(manager, 1, True, CurrentTime);
    XTestFakeButtonEvent(manager, 1, False, CurrentTime);
    for (const KeySym key : {XK_x, XK_y, XK_z}) typeOnServer(manager, key);
    XSync(manager, False);
    handedOut.clear();
    // Keys and buttons only: nothing here validates the windows' paint.
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgMiddleButtonDoubleClick, [] {
      return handedOutKey(kMsgKeyUp, 'Z');
    })) << "\"z\" was lost";
    std::vector<int> reachedFirst, reachedClicked;
    bool clickReached = false;
    for (const Message& m : handedOut) {
      if (m.number == kMsgLeftButtonDown && m.window == clicked) clickReached = true;
      if (m.number != kMsgKeyDown) continue;
      if (m.window == firstField) reachedFirst.push_back(int(m.wParam));
      if (m.window == clicked) reachedClicked.push_back(int(m.wParam));
    }
    EXPECT_EQ(reachedFirst, c.firstKeys);
    EXPECT_TRUE(clickReached) << "the click was lost";
    EXPECT_EQ(reachedClicked, (std::vector<int>{'X', 'Y', 'Z'}));
    if (c.box) {
      EXPECT_FALSE(ws.isVisible(first)) << "the box stayed";
    }
  }
}

// Whether the window manager (the client that frames the windows) was asked to focus the X
// window, reading what it was sent so far.
bool askedToFocus(Display* manager, Window window) {
  const Atom activeWindow = XInternAtom(manager, "_NET_ACTIVE_WINDOW", False);
  XSync(manager, False);
  bool asked = false;
  XEvent event;
  while (XCheckTypedEvent(manager, ClientMessage, &event))
    if (event.xclient.message_type == activeWindow && event.xclient.window == window) asked = true;
  return asked;
}

// The window manager focuses the older of two windows, and the program opens a new one,
// which it makes active, before it handles that report: whether it had read it already, or
// reads it once the new window went to the server. The report is older than the program's
// activation: the older window neither becomes the active one nor rises over the new one,
// and the window manager, which focuses the new one as it maps it by its own rules, is
// asked nothing.
TEST(X11BackendTest, AFocusReportOlderThanTheProgramsActivationNeverUndoesIt) {
  struct Case {
    const char* name;
    bool readBeforeOpening;
  };
  const Case cases[] = {
      {"read before the new window opened", true},
      {"read once the new window went to the server", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    desk.watchRoot(SubstructureNotifyMask);
    const WindowHandle older = desk.create(Box{10, 10, 110, 90});
    desk.show();
    ws.dispatchPending();
    ASSERT_EQ(ws.activeWindow(), older);
    XSetInputFocus(desk.manager, desk.x11->xWindowOf(older), RevertToParent, CurrentTime);
    XSync(desk.manager, False);
    if (c.readBeforeOpening) desk.x11->takeEventsAfterSync(ws);
    const WindowHandle newer = desk.create(Box{60, 40, 160, 120});
    ASSERT_EQ(ws.activeWindow(), newer);
    desk.show();
    ws.dispatchPending();
    presentAndSync(ws);
    EXPECT_EQ(ws.activeWindow(), newer) << "the report made the older window the active one";
    ASSERT_FALSE(ws.topLevelWindows().empty());
    EXPECT_EQ(ws.topLevelWindows().front(), newer) << "the older window rose over the new one";
    EXPECT_FALSE(askedToFocus(desk.manager, desk.x11->xWindowOf(newer)))
        << "the window manager was asked to focus the window it maps";
  }
}

// The window manager focuses a window (D, or A) and the program, before it reads that
// report, changes the keyboard of its own: it maps a new window, or asks the window manager
// to activate another one. Each is newer than the report, which undoes none of them; but a
// report that names the very window the program has active agrees with it, and gives that
// window the keyboard, where it last had it. The window that is active already brought
// forward raises nothing (the window manager stacks the windows it frames): no change of
// the keyboard's, and the report stands.
TEST(X11BackendTest, AFocusReportIsOlderThanTheProgramsMapRaiseOrActivationUnlessItAgrees) {
  enum Move { kMap, kRaise, kActivation, kActivationAgreed };
  struct Case {
    const char* name;
    Move move;
  };
  const Case cases[] = {
      {"a window mapped", kMap},
      {"the active window brought forward, which raises nothing", kRaise},
      {"another window's activation asked", kActivation},
      {"the activation of the window reported", kActivationAgreed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle a = desk.create(Box{10, 10, 110, 90});
    const WindowHandle aField = desk.create(Box{10, 10, 60, 30}, a);
    const WindowHandle d = desk.create(Box{10, 120, 110, 200});
    const WindowHandle b = desk.create(Box{150, 10, 250, 90});
    ws.setFocus(aField);
    desk.show();
    ASSERT_TRUE(desk.focusOnServer(b)) << "the program did not follow the server's focus";
    ASSERT_EQ(ws.focus(), b);
    // Above the active window, not active, as a window the program brought up under
    // another program's would be: raising it is then the only change of its stacking.
    ws.setWindowPos(a, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize | kPosNoActivate);
    presentAndSync(ws);
    const WindowHandle reported = c.move == kActivationAgreed ? a : d;
    XSetInputFocus(desk.manager, desk.x11->xWindowOf(reported), RevertToParent, CurrentTime);
    XSync(desk.manager, False);
    WindowHandle wanted = 0;
    switch (c.move) {
      case kMap:
        wanted = desk.create(Box{150, 120, 250, 200});
        break;
      case kRaise:
        ws.setWindowPos(b, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
        wanted = d;
        break;
      case kActivation:
      case kActivationAgreed:
        ws.setActiveWindow(a);
        wanted = a;
        break;
    }
    presentAndSync(ws);
    ws.dispatchPending();
    EXPECT_EQ(ws.activeWindow(), wanted) << "the report undid the program's change";
    if (c.move == kActivationAgreed) {
      EXPECT_EQ(ws.focus(), aField) << "the report that agreed with the program did not give it the keyboard";
    }
  }
}

// The user types Return into a box, whose close makes its owner active, then goes to
// another window of the program (the window manager focuses it, as on Alt+Tab): the
// program, busy, reads both at once. Catching up with the Return, it does not ask the
// window manager for the owner: the window manager has moved on, to the window the
// program then follows.
TEST(X11BackendTest, ABoxClosedByInputOlderThanAFocusReadAsksNothingOfTheWindowManager) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  ws.registerClass({"Box", 0, boxProcedure});
  const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
  const WindowHandle other = desk.create(Box{150, 10, 250, 90});
  const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner, kStyleVisible, "Box");
  ws.enableWindow(owner, false);
  desk.show();
  ASSERT_TRUE(desk.focusOnServer(box)) << "the program did not follow the server's focus";
  Display* manager = desk.manager;
  desk.watchRoot(SubstructureNotifyMask);
  askedToFocus(manager, 0);
  typeOnServer(manager, XK_Return);
  XSetInputFocus(manager, desk.x11->xWindowOf(other), RevertToParent, CurrentTime);
  XSync(manager, False);
  desk.x11->takeEventsAfterSync(ws);
  ws.dispatchPending();
  EXPECT_FALSE(ws.isVisible(box)) << "the box stayed";
  EXPECT_EQ(ws.activeWindow(), other);
  presentAndSync(ws);
  EXPECT_FALSE(askedToFocus(manager, desk.x11->xWindowOf(owner)))
      << "the window manager was asked for the owner after it focused another window";
}

// Top-level windows on a server whose window manager is the test's own
// (WindowManagerFixture): it frames and maps the windows the program asks it to map, and
// gives the keyboard only where the test says; the server's record says what the program
// asked of it. Or, without it, the same windows on a bare screen.
struct ManagedWindows {
  // Under the tests' window manager (one that frames the windows, or one that holds the maps
  // and frames none), or on a bare server.
  explicit ManagedWindows(bool withWindowManager = true, bool frames = true)
      : withWindowManager(withWindowManager), frames(frames) {}
  // Fails saying which of the server, the window manager and the back end did not come.
  testing::AssertionResult open() {
    if (!server.ready()) return testing::AssertionFailure() << server.failure();
    if (withWindowManager) {
      manager.emplace(server.displayName(), frames);
      if (!manager->failure().empty()) return testing::AssertionFailure() << manager->failure();
    }
    std::unique_ptr<X11Backend> backend = X11Backend::open(server.displayName());
    if (backend == nullptr) return testing::AssertionFailure() << "the back end did not open the display";
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    registerRecording(*ws, "Managed");
    ws->registerClass({"Box", 0, boxProcedure});
    return testing::AssertionSuccess();
  }
  // A window shown, with a caption as the program's windows have (of the frame given);
  // owned by the owner given (a box, then of the box class).
  WindowHandle create(const Box& client, WindowHandle owner = 0, std::uint32_t frame = kStyleCaption | kStyleSysMenu) {
    CreateWindowParams params;
    params.className = owner != 0 ? "Box" : "Managed";
    params.style = kStyleVisible | frame;
    params.x = client.left;
    params.y = client.top;
    params.width = client.right - client.left;
    params.height = client.bottom - client.top;
    params.parent = owner;
    return ws->createWindow(params);
  }
  // The program's passes, the window manager's answers and the program's reading of them,
  // until a window mapped is framed and the program has seen its frame.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      presentAndSync(*ws);
      if (manager) manager->serve();
      x11->takeEventsAfterSync(*ws);
      ws->dispatchPending();
    }
  }
  // The window manager gives the window the keyboard (a click on it); fails when the
  // program did not make it the active one within the bound.
  testing::AssertionResult focus(WindowHandle window) {
    manager->focus(x11->xWindowOf(window));
    if (pump(*ws, x11, kMsgKeyDown, kMsgChar, [&] { return ws->activeWindow() == window; }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the program did not follow the window manager's focus";
  }
  // The user types a letter into the window the server gave the keyboard; the server's time
  // of its press once the program has read it (none when it never did).
  std::optional<unsigned long> type(KeySym letter, int key) {
    handedOut.clear();
    typeOnServer(manager->display(), letter);
    if (!pump(*ws, x11, kMsgKeyDown, kMsgChar, [&] { return handedOutKey(kMsgKeyUp, key); })) return std::nullopt;
    for (const Message& m : handedOut)
      if (m.number == kMsgKeyDown && m.wParam == std::uintptr_t(key)) return m.time;
    return std::nullopt;
  }
  // The user goes to a window of another program, which the window manager focuses; false
  // when there is none.
  bool goElsewhere() {
    const Window elsewhere = anotherProgramsWindow(Box{200, 150, 240, 190});
    if (elsewhere != 0) manager->focus(elsewhere);
    return elsewhere != 0;
  }
  // A window of another program, which the window manager frames and maps.
  Window anotherProgramsWindow(const Box& rect) {
    other = XOpenDisplay(server.displayName().c_str());
    if (other == nullptr) return 0;
    const Window window =
        XCreateSimpleWindow(other, DefaultRootWindow(other), rect.left, rect.top, unsigned(rect.right - rect.left),
                            unsigned(rect.bottom - rect.top), 0, 0, 0);
    XMapWindow(other, window);
    XSync(other, False);
    if (manager) manager->serve();
    return window;
  }
  ~ManagedWindows() {
    ws.reset();
    if (other != nullptr) XCloseDisplay(other);
  }

  const bool withWindowManager;
  const bool frames;
  XDesktop server{bareScreen()};
  std::optional<WindowManagerFixture> manager;
  X11Backend* x11 = nullptr;
  std::unique_ptr<WindowSystem> ws;
  Display* other = nullptr;
};

// An owned window shown again after its owner was raised over it meanwhile is over its
// owner on the screen from the pass that shows it, not only once the program has followed
// what the server reports: a box on a screen with no window manager, where the program
// stacks every window, and a popup list (override-redirect) under one, which stacks only
// the windows it frames.
TEST(X11BackendTest, AnOwnedWindowShownAgainIsOverItsOwnerRaisedMeanwhile) {
  struct Case {
    const char* name;
    bool windowManager;
    std::uint32_t ownedFrame;
  };
  const Case cases[] = {
      {"a box, no window manager", false, kStyleCaption | kStyleSysMenu},
      {"a popup list, under a window manager", true, kStylePopup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk(c.windowManager);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    X11Backend* const x11 = desk.x11;
    const WindowHandle owner = desk.create(Box{10, 10, 150, 120});
    const WindowHandle other = desk.create(Box{100, 60, 250, 200});
    const WindowHandle owned = desk.create(Box{40, 40, 120, 100}, owner, c.ownedFrame);
    desk.settle();
    const Window ownerWindow = x11->xWindowOf(owner), ownedWindow = x11->xWindowOf(owned);
    ASSERT_NE(ownedWindow, 0u);
    ws.setActiveWindow(other);
    desk.settle();
    ws.showWindow(owned, kShowHide);
    desk.settle();
    // The owner raised over the hidden window: with no window manager by the program, which
    // activates it; under one by the window manager (a click on the owner's frame).
    if (desk.manager) {
      Window root = 0, frame = 0;
      Window* children = nullptr;
      unsigned count = 0;
      ASSERT_TRUE(XQueryTree(desk.manager->display(), ownerWindow, &root, &frame, &children, &count));
      if (children) XFree(children);
      XRaiseWindow(desk.manager->display(), frame);
      desk.manager->focus(ownerWindow);
    } else {
      ws.setActiveWindow(owner);
    }
    desk.settle();
    Display* viewer = XOpenDisplay(desk.server.displayName().c_str());
    ASSERT_NE(viewer, nullptr);
    ASSERT_GT(placeInStacking(viewer, ownerWindow), placeInStacking(viewer, ownedWindow))
        << "the owner was not raised over the hidden window";
    ws.showWindow(owned, kShowNoActivate);
    presentAndSync(ws);
    ASSERT_EQ(x11->xWindowOf(owned), ownedWindow);
    EXPECT_GT(placeInStacking(viewer, ownedWindow), placeInStacking(viewer, ownerWindow))
        << "the pass that showed the owned window left it under its owner";
    desk.settle();
    EXPECT_GT(placeInStacking(viewer, ownedWindow), placeInStacking(viewer, ownerWindow))
        << "the owned window is under its owner";
    XCloseDisplay(viewer);
    for (const WindowHandle w : {owned, other, owner}) ws.destroyWindow(w);
    ws.backend().present(ws);
  }
}

// With no window manager the program is one among others under X's default focus, where
// the keys go to the window under the pointer; another client's window stands beside its
// windows. With the pointer on that window, the program takes the server's focus at no
// moment (it shows its main window active, a box over it, closes the box, brings another
// window forward of its own as a calculation's end does), and every key typed there reaches
// the other client. Over the program, the keys go to its active window, a box over its
// disabled owner wherever the pointer is on the program. The other client takes the focus
// for itself: a click in the program gives the program the keys back, in the click's time
// (a focus the other client took after the click by the server's clock stays), but a click
// on the other client's window that the program's pointer grab (a menu's) took does not.
// A focus left on a window of the program (by a window manager that ended) goes with the
// pointer to the other client's window, and stays as it goes to another of the program's;
// left on a box that closes, the program gives it to none of its windows.
TEST(X11BackendTest, WithNoWindowManagerTheKeysGoWhereThePointerIsAndAClickInTheProgramTakesThemBack) {
  ManagedWindows desk(false);
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  X11Backend* const x11 = desk.x11;
  const Window other = desk.anotherProgramsWindow(Box{170, 10, 310, 120});
  ASSERT_NE(other, 0u);
  Display* const display = desk.other;
  XSelectInput(display, other, KeyPressMask);
  // A window of the other client's, never shown, whose properties tell the server's time.
  const Window clock = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const auto focusNow = [&] {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
  };
  ASSERT_EQ(focusNow(), Window(PointerRoot)) << "the server did not start on X's default focus";
  // The other client gives the window the server's focus.
  const auto focusOn = [&](Window window, int revert) {
    XSetInputFocus(display, window, revert, CurrentTime);
    XSync(display, False);
  };
  const auto pointTo = [&](int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XSync(display, False);
  };
  const auto clickAt = [&](int x, int y) {
    pointTo(x, y);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
  };
  // The program reads what the server sent, handles it and makes its pass.
  const auto readByProgram = [&] {
    x11->takeEventsAfterSync(ws);
    ws.dispatchPending();
    presentAndSync(ws);
  };
  // A point of a window's client area on the screen.
  const auto inside = [&](WindowHandle window, Point p) { return ws.clientToScreen(window, p); };
  // The letter typed reaches the other client (the server handles it before it answers the
  // other client's next request).
  const auto otherTakes = [&](KeySym letter) {
    typeOnServer(display, letter);
    bool reached = false;
    XEvent press;
    while (XCheckTypedWindowEvent(display, other, KeyPress, &press))
      reached = reached || press.xkey.keycode == XKeysymToKeycode(display, letter);
    return reached;
  };
  // The window of the program the letter typed is handed to (0: none).
  const auto programGives = [&](KeySym letter, int key) {
    handedOut.clear();
    typeOnServer(display, letter);
    if (!pump(ws, x11, kMsgKeyDown, kMsgChar, [&] { return handedOutKey(kMsgKeyUp, key); })) return WindowHandle(0);
    return keyDownWindow(key);
  };

  pointTo(240, 60);
  const WindowHandle main = desk.create(Box{10, 10, 150, 120});
  const WindowHandle second = desk.create(Box{10, 130, 150, 230});
  ws.setActiveWindow(main);
  desk.settle();
  {
    SCOPED_TRACE("the program started");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_a));
  }
  WindowHandle box = desk.create(Box{40, 40, 120, 100}, main);
  ws.enableWindow(main, false);
  desk.settle();
  {
    SCOPED_TRACE("a box shown");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_b));
  }
  ws.enableWindow(main, true);
  ws.destroyWindow(box);
  desk.settle();
  {
    SCOPED_TRACE("the box closed");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_c));
  }
  ws.setActiveWindow(second);
  desk.settle();
  {
    SCOPED_TRACE("another window brought forward by the program");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_d));
  }

  box = desk.create(Box{40, 40, 120, 100}, main);
  ws.enableWindow(main, false);
  desk.settle();
  ASSERT_EQ(ws.activeWindow(), box);
  const struct {
    const char* name;
    Point at;
  } overProgram[] = {{"over the box", inside(box, {5, 5})},
                     {"over its disabled owner", inside(main, {3, 3})},
                     {"over another window", inside(second, {5, 5})}};
  for (const auto& place : overProgram) {
    SCOPED_TRACE(place.name);
    pointTo(place.at.x, place.at.y);
    EXPECT_EQ(programGives(XK_e, 'E'), box);
  }
  ws.enableWindow(main, true);
  ws.destroyWindow(box);
  desk.settle();

  // The other client takes the focus for itself; the user clicks in the main window.
  const Point inMain = inside(main, {20, 20}), inSecond = inside(second, {20, 20});
  focusOn(other, RevertToParent);
  clickAt(inMain.x, inMain.y);
  readByProgram();
  {
    SCOPED_TRACE("a click in the program after the other client took the focus");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_NE(programGives(XK_f, 'F'), WindowHandle(0)) << "the key typed over the program was lost";
  }
  focusOn(other, RevertToParent);
  clickAt(inMain.x, inMain.y);
  const Time clickedBy = serverTimeNow(display, clock);
  ASSERT_TRUE(XDesktop::waitFor([&] { return serverTimeNow(display, clock) > clickedBy; }, kLimitMs));
  focusOn(other, RevertToParent);
  readByProgram();
  EXPECT_EQ(focusNow(), other) << "the program's click undid a focus the other client took after it";

  // A click the program's grab (a menu's) takes outside the popup, on no window of the
  // program, is the user's in another program, whichever side of the popup it is on.
  const WindowHandle menu = desk.create(Box{210, 160, 260, 200}, main, kStylePopup);
  const struct {
    const char* name;
    Point at;
  } outside[] = {{"left of the popup", {185, 180}},
                 {"above it", {235, 140}},
                 {"right of it", {290, 180}},
                 {"below it", {235, 225}},
                 {"on the other client's window", {240, 60}}};
  for (const auto& place : outside) {
    SCOPED_TRACE(place.name);
    focusOn(other, RevertToParent);
    ws.setCapture(menu);
    desk.settle();
    clickAt(place.at.x, place.at.y);
    readByProgram();
    EXPECT_EQ(focusNow(), other) << "a click taken by the program's grab took the focus";
    ws.releaseCapture();
    desk.settle();
  }
  ws.destroyWindow(menu);
  desk.settle();

  focusOn(x11->xWindowOf(main), RevertToParent);
  pointTo(inMain.x, inMain.y);
  pointTo(inSecond.x, inSecond.y);
  readByProgram();
  EXPECT_EQ(focusNow(), x11->xWindowOf(main)) << "the pointer went to another window of the program";
  pointTo(240, 60);
  readByProgram();
  {
    SCOPED_TRACE("the pointer gone to the other client's window from the program's focused one");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_g));
  }
  box = desk.create(Box{40, 40, 120, 100}, main);
  ws.enableWindow(main, false);
  desk.settle();
  focusOn(x11->xWindowOf(box), RevertToPointerRoot);
  ASSERT_EQ(programGives(XK_i, 'I'), box);
  ws.enableWindow(main, true);
  ws.destroyWindow(box);
  desk.settle();
  {
    SCOPED_TRACE("a box of the program closed with the focus left on it");
    EXPECT_EQ(focusNow(), Window(PointerRoot));
    EXPECT_TRUE(otherTakes(XK_h));
  }
}

// What a test's other client does on the server and learns of it: the server's focus, the
// pointer's moves and clicks (XTest), each carried out before it returns.
struct OtherClient {
  Window focus() const {
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display, &focused, &revert);
    return focused;
  }
  // Gives the window the server's focus, as a window manager or a program taking the keys
  // for itself does.
  void focusOn(Window window) const {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
  }
  void pointTo(Point at) const {
    XTestFakeMotionEvent(display, DefaultScreen(display), at.x, at.y, CurrentTime);
    XSync(display, False);
  }
  void clickAt(Point at) const {
    pointTo(at);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
  }
  // The letter typed reaches the window, which takes key presses (the server handles the
  // key before it answers the client's next request).
  bool takes(Window window, KeySym letter) const {
    typeOnServer(display, letter);
    bool reached = false;
    XEvent press;
    while (XCheckTypedWindowEvent(display, window, KeyPress, &press))
      reached = reached || press.xkey.keycode == XKeysymToKeycode(display, letter);
    return reached;
  }
  Display* display;
};

// The program reads what the server sent, handles it and makes its pass.
void readByProgram(ManagedWindows& desk) {
  desk.x11->takeEventsAfterSync(*desk.ws);
  desk.ws->dispatchPending();
  presentAndSync(*desk.ws);
}

// With no window manager, a focus left on a window of the program (by a window manager that
// ended, which the other client stands in for) goes back to X's default as soon as the
// pointer is in none of the program's windows: from the program onto the bare desktop, and
// the keys typed once the pointer went on to another program's window reach that program.
// Another client that reparents a hidden window of the program into one of its own is no
// window manager: a click in the program still takes the keys back from a client that took
// them for itself, and a focus left on the program still goes with the pointer.
TEST(X11BackendTest, WithNoWindowManagerAFocusLeftOnTheProgramGoesOnceThePointerIsInNoneOfItsWindows) {
  for (const bool reparented : {false, true}) {
    SCOPED_TRACE(reparented ? "a hidden window of the program reparented by another client" : "nothing reparented");
    ManagedWindows desk(false);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const Window other = desk.anotherProgramsWindow(Box{170, 10, 310, 120});
    ASSERT_NE(other, 0u);
    const OtherClient client{desk.other};
    XSelectInput(client.display, other, KeyPressMask);
    const WindowHandle main = desk.create(Box{10, 10, 150, 120});
    const WindowHandle results = desk.create(Box{10, 130, 150, 230});
    ws.setActiveWindow(main);
    desk.settle();
    const Window mainWindow = desk.x11->xWindowOf(main), resultsWindow = desk.x11->xWindowOf(results);
    ASSERT_NE(resultsWindow, 0u);
    ws.showWindow(results, kShowHide);
    desk.settle();
    if (reparented) {
      const Window holder =
          XCreateSimpleWindow(client.display, DefaultRootWindow(client.display), 200, 150, 60, 60, 0, 0, 0);
      XReparentWindow(client.display, resultsWindow, holder, 0, 0);
      XSync(client.display, False);
      readByProgram(desk);
    }
    const Point inMain = ws.clientToScreen(main, {20, 20}), onDesktop{250, 200}, onOther{240, 60};

    client.focusOn(other);
    client.clickAt(inMain);
    readByProgram(desk);
    EXPECT_EQ(client.focus(), Window(PointerRoot)) << "a click in the program did not take the keys back";

    client.focusOn(mainWindow);
    client.pointTo(inMain);
    readByProgram(desk);
    client.pointTo(onDesktop);
    readByProgram(desk);
    EXPECT_EQ(client.focus(), Window(PointerRoot)) << "the focus stayed on the program, the pointer on the desktop";
    client.pointTo(onOther);
    readByProgram(desk);
    EXPECT_TRUE(client.takes(other, XK_a)) << "a key typed over the other program did not reach it";
  }
}

// A window manager that ends leaves the server's focus where it last put it (one that
// framed the windows unmaps the focused one as its frame goes, and the focus reverts; one
// that framed none leaves it). On a window of the program, with the pointer already on
// another program's window (no move of the pointer out of the program's windows is to
// come), the keys go there as it ends; with the pointer on the program's window, the focus
// stays there.
TEST(X11BackendTest, AFocusAWindowManagerLeftOnTheProgramAsItEndedGoesWithThePointer) {
  for (const bool pointerOnOther : {true, false}) {
    SCOPED_TRACE(pointerOnOther ? "the pointer on another program's window" : "the pointer on the program's window");
    ManagedWindows desk(true, false);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const Window other = desk.anotherProgramsWindow(Box{170, 10, 310, 120});
    ASSERT_NE(other, 0u);
    const OtherClient client{desk.other};
    XSelectInput(client.display, other, KeyPressMask);
    const WindowHandle main = desk.create(Box{10, 10, 150, 120});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    const Window mainWindow = desk.x11->xWindowOf(main);
    client.pointTo(pointerOnOther ? Point{240, 60} : ws.clientToScreen(main, {20, 20}));
    readByProgram(desk);
    ASSERT_EQ(client.focus(), mainWindow) << "the focus left the program while the window manager ran";

    desk.manager.reset();
    const Window root = DefaultRootWindow(client.display);
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          XWindowAttributes attributes{};
          return XGetWindowAttributes(client.display, root, &attributes) &&
                 (attributes.all_event_masks & SubstructureRedirectMask) == 0;
        },
        kLimitMs))
        << "the window manager did not end";
    readByProgram(desk);
    if (pointerOnOther) {
      EXPECT_EQ(client.focus(), Window(PointerRoot)) << "the focus stayed on the program";
      EXPECT_TRUE(client.takes(other, XK_a)) << "a key typed over the other program did not reach it";
    } else {
      EXPECT_EQ(client.focus(), mainWindow) << "the focus left the program under the pointer";
    }
  }
}

// Under a window manager the keyboard is its to give: a click in a window of the program
// that it focused sends the server no focus change, and the focus stays on that window,
// whether the window manager framed the window, holds the maps and frames none (as tiling
// window managers do), or started after the window was shown and the click comes before
// its first frame.
TEST(X11BackendTest, UnderAWindowManagerAClickInTheProgramLeavesTheServersFocusWhereItGaveIt) {
  struct Case {
    const char* name;
    bool frames;
    bool startsAfter;  // the window manager starts once the window is shown
  };
  const Case cases[] = {
      {"a window manager that frames", true, false},
      {"a window manager that holds the maps and frames nothing", false, false},
      {"a window manager started after the window was shown, before its first frame", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk(!c.startsAfter, c.frames);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 150, 120});
    desk.settle();
    if (c.startsAfter) {
      desk.manager.emplace(desk.server.displayName(), c.frames);
      ASSERT_EQ(desk.manager->failure(), "");
    }
    ASSERT_TRUE(desk.focus(main));
    const Window mainWindow = desk.x11->xWindowOf(main);
    const OtherClient client{desk.manager->display()};
    handedOut.clear();
    client.clickAt(ws.clientToScreen(main, {20, 20}));
    ASSERT_TRUE(pump(ws, desk.x11, kMsgLeftButtonDown, kMsgLeftButtonUp, [&] {
      return std::any_of(handedOut.begin(), handedOut.end(),
                         [](const Message& m) { return m.number == kMsgLeftButtonUp; });
    })) << "the program did not read the click";
    readByProgram(desk);
    EXPECT_EQ(client.focus(), mainWindow) << "the click moved the server's focus";
  }
}

// With no window manager, a popup holding the capture (a menu) takes the keys typed with the
// pointer over another client's window. The key that closes the popup is the last the program
// takes: those typed at once after it reach the program before its release reaches the
// server, and are dropped, never handed to the window the program has active (the user typed
// them over the other client); those typed once the popup let go go where X's default sends
// them, to the window under the pointer.
TEST(X11BackendTest, APopupTakesTheKeysWhereverThePointerIsAndThoseTypedAfterTheKeyThatClosedItGoOn) {
  ManagedWindows desk(false);
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  X11Backend* const x11 = desk.x11;
  const Window other = desk.anotherProgramsWindow(Box{170, 10, 310, 120});
  ASSERT_NE(other, 0u);
  Display* const display = desk.other;
  XSelectInput(display, other, KeyPressMask);
  const WindowHandle main = desk.create(Box{10, 10, 150, 120});
  ws.setActiveWindow(main);
  desk.settle();
  XTestFakeMotionEvent(display, DefaultScreen(display), 240, 60, CurrentTime);
  XSync(display, False);
  // The letters the other client was given.
  std::string otherTyped;
  const auto readOther = [&] {
    XSync(display, False);
    XEvent press;
    while (XCheckTypedWindowEvent(display, other, KeyPress, &press)) {
      char text[8];
      KeySym symbol = 0;
      const int length = XLookupString(&press.xkey, text, sizeof text, &symbol, nullptr);
      otherTyped += symbol == XK_Escape ? std::string("<Escape>") : std::string(text, std::size_t(std::max(length, 0)));
    }
  };
  const WindowHandle menu = desk.create(Box{20, 20, 80, 60}, main, kStylePopup);
  ws.setCapture(menu);
  desk.settle();
  handedOut.clear();
  for (KeySym key : {XK_a, XK_Escape, XK_b, XK_c}) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  XSync(display, False);
  // The program's loop: it reads what came, hands it out, and makes its pass. Escape closes
  // the popup.
  const bool closed = XDesktop::waitFor(
      [&] {
        x11->takeEventsAfterSync(ws);
        Message message;
        while (ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true)) {
          handedOut.push_back(message);
          if (message.number == kMsgKeyDown && message.wParam == std::uintptr_t(kKeyEscape)) {
            ws.releaseCapture();
            ws.showWindow(menu, kShowHide);
          }
        }
        presentAndSync(ws);
        return ws.capture() == 0;
      },
      kLimitMs);
  ASSERT_TRUE(closed) << "Escape typed over the other client never reached the program's popup";
  EXPECT_TRUE(handedOutKey(kMsgKeyDown, 'A')) << "the key typed before Escape did not reach the program";
  x11->takeEventsAfterSync(ws);
  for (Message message; ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true);) handedOut.push_back(message);
  EXPECT_FALSE(handedOutKey(kMsgKeyDown, 'B')) << "a key typed after the one that closed the popup reached the program";
  EXPECT_FALSE(handedOutKey(kMsgKeyDown, 'C'));
  for (KeySym key : {XK_d, XK_e}) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  EXPECT_TRUE(XDesktop::waitFor(
      [&] {
        readOther();
        return otherTyped.size() >= 2;
      },
      kLimitMs));
  EXPECT_EQ(otherTyped, "de") << "the keys typed over the other client (only) once the popup let go";
  x11->takeEventsAfterSync(ws);
  for (Message message; ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true);) handedOut.push_back(message);
  EXPECT_FALSE(handedOutKey(kMsgKeyDown, 'D')) << "a key typed over the other client reached the program";
  // With the pointer on the popup itself, the keys typed at once after the one that closed it
  // are the program's: they reach its window under the pointer with no popup too.
  ws.setCapture(menu);
  ws.showWindow(menu, kShowNoActivate);
  desk.settle();
  XTestFakeMotionEvent(display, DefaultScreen(display), 50, 40, CurrentTime);
  handedOut.clear();
  for (KeySym key : {XK_Escape, XK_f}) {
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  XSync(display, False);
  EXPECT_TRUE(XDesktop::waitFor(
      [&] {
        x11->takeEventsAfterSync(ws);
        Message message;
        while (ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true)) {
          handedOut.push_back(message);
          if (message.number == kMsgKeyDown && message.wParam == std::uintptr_t(kKeyEscape)) {
            ws.releaseCapture();
            ws.showWindow(menu, kShowHide);
          }
        }
        presentAndSync(ws);
        return handedOutKey(kMsgKeyDown, 'F');
      },
      kLimitMs))
      << "a key typed with the pointer on the popup as it closed was dropped";
  readOther();
  EXPECT_EQ(otherTyped, "de");
}

// A popup's hold is let go in the same requests as its window leaves, before it leaves (X
// servers in the field have been seen to walk a grab's window after it was destroyed): a
// key typed while it held the keyboard, then the popup closed by a click outside it
// (destroyed) or by a key (hidden), leaves the pointer and keyboard free at once for any
// client.
TEST(X11BackendTest, APopupsHoldIsLetGoBeforeItsWindowLeavesAndLeavesNoDeviceHeld) {
  struct Case {
    const char* name;
    bool destroyed;
  };
  const Case cases[] = {{"closed by a click outside it, destroyed", true}, {"closed by a key, hidden", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 150, 120});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    const WindowHandle popup = desk.create(Box{20, 20, 80, 60}, main, kStylePopup);
    ws.setCapture(popup);
    desk.settle();
    const Window popupWindow = desk.x11->xWindowOf(popup);
    ASSERT_NE(popupWindow, 0u);
    ASSERT_FALSE(keyboardFree(desk.server.displayName())) << "the popup did not hold the keyboard";
    handedOut.clear();
    typeOnServer(desk.manager->display(), XK_b);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyDown, 'B'); }))
        << "the key typed while the popup held the keyboard never came";
    const OtherClient client{desk.manager->display()};
    client.clickAt(Point{300, 220});
    ASSERT_TRUE(pump(ws, desk.x11, kMsgLeftButtonDown, kMsgLeftButtonUp, [] {
      return handedOutKey(kMsgLeftButtonDown, 1) || handedOutKey(kMsgLeftButtonUp, 0);
    })) << "the click outside the popup never reached it";
    const std::size_t since = desk.manager->now();
    ws.releaseCapture();
    if (c.destroyed)
      ws.destroyWindow(popup);
    else
      ws.showWindow(popup, kShowHide);
    presentAndSync(ws);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const Window program = popupWindow;
    const auto keyboardLetGo = desk.manager->firstAsked(program, X_UngrabKeyboard, None, since);
    const auto pointerLetGo = desk.manager->firstAsked(program, X_UngrabPointer, None, since);
    const auto left =
        desk.manager->firstAsked(program, c.destroyed ? X_DestroyWindow : X_UnmapWindow, popupWindow, since);
    ASSERT_TRUE(keyboardLetGo && pointerLetGo) << "the program never let the popup's hold go";
    ASSERT_TRUE(left) << "the popup's window never left the screen";
    EXPECT_LT(*keyboardLetGo, *left) << "the popup's window left while it held the keyboard";
    EXPECT_LT(*pointerLetGo, *left) << "the popup's window left while it held the pointer";
    EXPECT_TRUE(keyboardFree(desk.server.displayName())) << "the keyboard is still held";
    EXPECT_TRUE(pointerFree(desk.server.displayName())) << "the pointer is still held";
  }
}

// From one popup to the next (a menu to its submenu, back from the submenu, a bar's next
// drop-down in place of the first), the hold moves to the popup that takes over without
// being let go, and the popup left leaves only once it has: a key typed meanwhile never falls
// to the window under the pointer.
TEST(X11BackendTest, APopupsHoldMovesToThePopupThatTakesOverWithoutBeingLetGo) {
  struct Case {
    const char* name;
    bool firstGoes;    // the first popup leaves as the second takes over
    bool secondFirst;  // the second popup is shown before, and the hold moves back to the first
  };
  const Case cases[] = {
      {"a submenu opened over its menu", false, false},
      {"back from the submenu to its menu", false, true},
      {"the next drop-down in place of the first, in the same pass", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 150, 120});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    const WindowHandle menu = desk.create(Box{20, 20, 80, 60}, main, kStylePopup);
    WindowHandle submenu = 0;
    if (c.secondFirst) submenu = desk.create(Box{80, 30, 140, 70}, main, kStylePopup);
    ws.setCapture(c.secondFirst ? submenu : menu);
    desk.settle();
    ASSERT_FALSE(keyboardFree(desk.server.displayName())) << "the popup did not hold the keyboard";
    const std::size_t since = desk.manager->now();
    WindowHandle from = 0, to = 0;
    if (c.secondFirst) {
      from = submenu;
      to = menu;
    } else {
      from = menu;
      to = submenu = desk.create(Box{80, 30, 140, 70}, main, kStylePopup);
    }
    const Window fromWindow = desk.x11->xWindowOf(from);
    ws.setCapture(to);
    if (c.firstGoes || c.secondFirst) ws.destroyWindow(from);
    presentAndSync(ws);
    const Window toWindow = desk.x11->xWindowOf(to);
    ASSERT_NE(toWindow, 0u);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_FALSE(desk.manager->firstAsked(toWindow, X_UngrabKeyboard, None, since))
        << "the keyboard was let go between the popups";
    EXPECT_FALSE(desk.manager->firstAsked(toWindow, X_UngrabPointer, None, since))
        << "the pointer was let go between the popups";
    const auto moved = desk.manager->firstAsked(toWindow, X_GrabKeyboard, toWindow, since);
    ASSERT_TRUE(moved) << "the hold never moved to the popup that took over";
    if (c.firstGoes || c.secondFirst) {
      const auto left = desk.manager->firstAsked(toWindow, X_DestroyWindow, fromWindow, since);
      ASSERT_TRUE(left) << "the popup left never left the screen";
      EXPECT_LT(*moved, *left) << "the popup left went before the hold moved";
    }
    EXPECT_FALSE(keyboardFree(desk.server.displayName())) << "the popup that took over does not hold the keyboard";
    EXPECT_FALSE(pointerFree(desk.server.displayName())) << "the popup that took over does not hold the pointer";
    ws.releaseCapture();
    presentAndSync(ws);
    EXPECT_TRUE(keyboardFree(desk.server.displayName()));
  }
}

// The server never holds a key back for a popup's hold: a key pressed and let go while the
// program reads nothing for longer than the server's autorepeat delay (a busy program, a
// loaded machine) is up on the server as soon as it was let go, and the server repeats it
// neither then nor once the popup closed.
TEST(X11BackendTest, APopupsHoldLeavesNoKeyDownHoweverLongTheProgramReadsNothing) {
  ManagedWindows desk(false);
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 150, 120});
  ws.setActiveWindow(main);
  const WindowHandle popup = desk.create(Box{20, 20, 80, 60}, main, kStylePopup);
  ws.setCapture(popup);
  desk.settle();
  ASSERT_FALSE(keyboardFree(desk.server.displayName())) << "the popup did not hold the keyboard";
  Display* user = XOpenDisplay(desk.server.displayName().c_str());
  ASSERT_NE(user, nullptr);
  unsigned delay = 0, interval = 0;
  ASSERT_TRUE(XkbGetAutoRepeatRate(user, XkbUseCoreKbd, &delay, &interval)) << "the server told no autorepeat rate";
  const KeyCode b = XKeysymToKeycode(user, XK_b);
  const auto down = [&] {
    char keys[32] = {};
    XQueryKeymap(user, keys);
    return (keys[b / 8] & (1 << (b % 8))) != 0;
  };
  handedOut.clear();
  typeOnServer(user, XK_b);
  const auto busy = std::chrono::milliseconds(delay + 5 * interval + 200);
  std::this_thread::sleep_for(busy);
  EXPECT_FALSE(down()) << "the key let go is still down on the server while the program is busy";
  // The program reads the key at last; it closes the popup.
  ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [] { return handedOutKey(kMsgKeyDown, 'B'); }))
      << "the key typed while the popup held the keyboard never came";
  ws.releaseCapture();
  ws.showWindow(popup, kShowHide);
  presentAndSync(ws);
  EXPECT_FALSE(down()) << "the key let go is down on the server once the popup closed";
  std::this_thread::sleep_for(busy);
  desk.x11->takeEventsAfterSync(ws);
  for (Message message; ws.peekMessage(message, 0, kMsgKeyDown, kMsgChar, true);) handedOut.push_back(message);
  EXPECT_EQ(std::count_if(handedOut.begin(), handedOut.end(),
                          [](const Message& m) { return m.number == kMsgKeyDown && m.wParam == 'B'; }),
            1)
      << "the server repeated the key";
  EXPECT_FALSE(down());
  XCloseDisplay(user);
}

// A popup's hold asked in the time of the user's last input, after another client grabbed
// the keyboard and let it go since (the server answers that the time is too old), is asked
// again in the server's time: the popup holds both devices and is told nothing.
TEST(X11BackendTest, APopupsHoldAskedInATimeAnotherGrabMadeTooOldIsAskedAgainInTheServersTime) {
  ManagedWindows desk(false);
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 150, 120});
  ws.setActiveWindow(main);
  desk.settle();
  const OtherClient client{XOpenDisplay(desk.server.displayName().c_str())};
  ASSERT_NE(client.display, nullptr);
  // The user's input in the program: a click on its main window.
  handedOut.clear();
  client.clickAt(ws.clientToScreen(main, {20, 20}));
  ASSERT_TRUE(pump(ws, desk.x11, kMsgLeftButtonDown, kMsgLeftButtonUp, [] {
    return handedOutKey(kMsgLeftButtonUp, 0) || handedOutKey(kMsgLeftButtonDown, 1);
  })) << "the program did not read the click";
  const Window root = DefaultRootWindow(client.display);
  ASSERT_EQ(XGrabKeyboard(client.display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
  XUngrabKeyboard(client.display, CurrentTime);
  XSync(client.display, False);
  received.clear();
  const WindowHandle popup = desk.create(Box{20, 20, 80, 60}, main, kStylePopup);
  ws.setCapture(popup);
  desk.settle();
  EXPECT_FALSE(keyboardFree(desk.server.displayName())) << "the popup does not hold the keyboard";
  EXPECT_FALSE(pointerFree(desk.server.displayName())) << "the popup does not hold the pointer";
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [&](const Message& m) { return m.window == popup && m.number == kMsgCancelMode; }),
            0)
      << "the popup was told its hold was refused";
  XCloseDisplay(client.display);
}

// A window manager reads what a window is as it takes it in, at the request to map it:
// its owner (WM_TRANSIENT_FOR), that it takes the keyboard and its program's group
// (WM_HINTS), its program's leader (WM_CLIENT_LEADER, an unmapped window that names itself
// so), the time of the user's input it answers (_NET_WM_USER_TIME: none before any), its
// kind (the main window a normal one, a box a dialog) and its size hints: a place the
// program chose (PPosition), not one the user chose (USPosition), for the client area
// (static gravity), and a box of a fixed size has that size as its least and its largest.
// Each is on the window by then, however the window comes: the main window (resizable,
// with the boxes to make it an icon or enlarge it); a box shown in the same pass as its
// owner; an owned window with those boxes (the results, an editor), a dialog all the same
// for the window manager; a box shown after a key; the same box hidden and shown again
// after another key.
TEST(X11BackendTest, EveryWindowCarriesWhatAWindowManagerReadsWhenItsMapIsAsked) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 110, 90}, 0, kStyleOverlappedWindow);
  const WindowHandle early = desk.create(Box{20, 20, 80, 80}, main);
  const WindowHandle results = desk.create(Box{120, 20, 200, 80}, main, kStyleOverlappedWindow);
  desk.settle();
  const Window mainWindow = desk.x11->xWindowOf(main), earlyWindow = desk.x11->xWindowOf(early);
  const Window resultsWindow = desk.x11->xWindowOf(results);
  ASSERT_TRUE(desk.focus(early));
  const std::optional<unsigned long> first = desk.type(XK_e, 'E');
  ASSERT_TRUE(first) << "the key typed was lost";
  const WindowHandle box = desk.create(Box{40, 40, 100, 100}, main);
  desk.settle();
  const Window boxWindow = desk.x11->xWindowOf(box);
  ASSERT_TRUE(desk.focus(box));
  ws.showWindow(box, kShowHide);
  desk.settle();
  ASSERT_TRUE(desk.focus(main));
  const std::optional<unsigned long> second = desk.type(XK_m, 'M');
  ASSERT_TRUE(second) << "the key typed was lost";
  ws.showWindow(box, kShow);
  desk.settle();
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";

  Display* manager = desk.manager->display();
  const auto atom = [&](const char* name) { return XInternAtom(manager, name, False); };
  const std::optional<WindowManagerFixture::Properties> mainAtMap = desk.manager->propertiesAtMap(mainWindow);
  ASSERT_TRUE(mainAtMap) << "the main window's map was never asked";
  const auto leaderAt = mainAtMap->find(atom("WM_CLIENT_LEADER"));
  ASSERT_NE(leaderAt, mainAtMap->end()) << "the main window named no leader";
  ASSERT_EQ(leaderAt->second.size(), 1u);
  const Window leader = Window(leaderAt->second[0]);
  XWindowAttributes leaderState{};
  ASSERT_TRUE(XGetWindowAttributes(manager, leader, &leaderState)) << "the leader is no window";
  EXPECT_EQ(leaderState.map_state, IsUnmapped);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* named = nullptr;
  ASSERT_EQ(XGetWindowProperty(manager, leader, atom("WM_CLIENT_LEADER"), 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &named),
            Success);
  EXPECT_TRUE(named != nullptr && count == 1 && reinterpret_cast<unsigned long*>(named)[0] == leader)
      << "the leader does not name itself";
  if (named != nullptr) XFree(named);
  struct Case {
    const char* name;
    Window window;
    int map;  // which of its maps
    Window owner;
    std::optional<unsigned long> userTime;
    const char* kind;
    WindowHandle fixedSize;  // the window, when it keeps its size (0: resizable)
  };
  const char* const normal = "_NET_WM_WINDOW_TYPE_NORMAL";
  const char* const dialog = "_NET_WM_WINDOW_TYPE_DIALOG";
  const Case cases[] = {
      {"the main window", mainWindow, 0, 0, std::nullopt, normal, 0},
      {"a box shown in the same pass as its owner", earlyWindow, 0, mainWindow, std::nullopt, dialog, early},
      {"an owned window with the boxes to make it an icon or enlarge it", resultsWindow, 0, mainWindow, std::nullopt,
       dialog, 0},
      {"a box shown after a key", boxWindow, 0, mainWindow, first, dialog, box},
      {"the box hidden and shown again after another key", boxWindow, 1, mainWindow, second, dialog, box},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<WindowManagerFixture::Properties> atMap = desk.manager->propertiesAtMap(c.window, c.map);
    ASSERT_TRUE(atMap) << "the window's map was never asked";
    const auto items = [&](const char* name) {
      const auto found = atMap->find(atom(name));
      return found == atMap->end() ? std::vector<long>{} : found->second;
    };
    EXPECT_EQ(items("WM_TRANSIENT_FOR"), c.owner != 0 ? std::vector<long>{long(c.owner)} : std::vector<long>{});
    const std::vector<long> hints = items("WM_HINTS");
    ASSERT_EQ(hints.size(), 9u) << "no WM_HINTS";
    EXPECT_TRUE(hints[0] & InputHint) << "no input hint";
    EXPECT_EQ(hints[1], True) << "the window says it takes no keyboard";
    EXPECT_TRUE(hints[0] & WindowGroupHint) << "no group";
    EXPECT_EQ(Window(hints[8]), leader) << "another group than the leader's";
    EXPECT_EQ(items("WM_CLIENT_LEADER"), std::vector<long>{long(leader)});
    const std::vector<long> userTime = items("_NET_WM_USER_TIME");
    EXPECT_EQ(userTime, c.userTime ? std::vector<long>{long(*c.userTime)} : std::vector<long>{});
    EXPECT_EQ(items("_NET_WM_WINDOW_TYPE"), std::vector<long>{long(atom(c.kind))});
    // Flags, place, size, least and largest sizes, steps, aspects, base size and gravity.
    const std::vector<long> sizes = items("WM_NORMAL_HINTS");
    ASSERT_EQ(sizes.size(), 18u) << "no size hints";
    EXPECT_TRUE(sizes[0] & PPosition) << "the place is not told as the program's";
    EXPECT_FALSE(sizes[0] & USPosition) << "the place is told as the user's";
    EXPECT_TRUE(sizes[0] & PWinGravity) << "no gravity";
    EXPECT_EQ(sizes[17], StaticGravity);
    if (c.fixedSize == 0) {
      EXPECT_FALSE(sizes[0] & PMaxSize) << "a resizable window has a largest size";
      continue;
    }
    const Box client = ws.clientRect(c.fixedSize);
    EXPECT_EQ(sizes[0] & (PMinSize | PMaxSize), PMinSize | PMaxSize) << "no least or largest size";
    EXPECT_EQ(std::vector<long>(sizes.begin() + 5, sizes.begin() + 9),
              (std::vector<long>{client.right, client.bottom, client.right, client.bottom}))
        << "the least and largest sizes are not the box's";
  }
}

// The window manager stacks and focuses a window as it maps it, by its own rules and the
// user's time the window carries: the program asks it neither to raise the window nor to
// activate it, nor gives the window the server's focus itself, whether the keyboard is
// still in the program or in another program's window the user went to since the key,
// and whether the window comes for the first time or again. (Asked, a raise put a box over
// the program the user went to; an activation asked after the map overrode the window
// manager's own judgement of the time.)
TEST(X11BackendTest, AWindowShownIsLeftToTheWindowManagerToStackAndFocus) {
  struct Case {
    const char* name;
    bool elsewhere;  // the user went to another program's window after the key
    bool again;      // the box was shown and hidden before
  };
  const Case cases[] = {
      {"the keyboard in the program, a new box", false, false},
      {"the keyboard in the program, the box shown again", false, true},
      {"the keyboard in another program's window, a new box", true, false},
      {"the keyboard in another program's window, the box shown again", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 110, 90});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    WindowHandle box = 0;
    if (c.again) {
      box = desk.create(Box{40, 40, 100, 100}, main);
      desk.settle();
      // Closed as a box closes: its owner takes the keyboard back.
      ws.showWindow(box, kShowHide);
      ws.setFocus(main);
      desk.settle();
    }
    ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
    if (c.elsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
    }
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    if (c.again)
      ws.showWindow(box, kShow);
    else
      box = desk.create(Box{40, 40, 100, 100}, main);
    ASSERT_EQ(ws.activeWindow(), box);
    desk.settle();
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const Window boxWindow = desk.x11->xWindowOf(box);
    ASSERT_NE(boxWindow, 0u) << "the box is not on the screen";
    EXPECT_EQ(desk.manager->restackingsAsked(boxWindow, before), 0) << "the box was raised";
    EXPECT_EQ(desk.manager->activationsAsked(boxWindow, before), 0) << "the box's activation was asked";
    EXPECT_EQ(desk.manager->focusesAsked(boxWindow, before), 0) << "the box was given the server's focus";
  }
}

// The program brings a window it shows forward (a shortcut's raise) under a window manager:
// it asks the window manager to activate it, and raises nothing itself, while the keyboard
// is in the program; once the user went to another program's window, it asks nothing at
// all, and no window of the program comes over the one the user went to. A window manager
// that holds the maps and frames nothing (as tiling ones do) is asked alike.
TEST(X11BackendTest, AWindowBroughtForwardIsAskedOfTheWindowManagerOnlyWhileTheKeyboardIsInTheProgram) {
  struct Case {
    const char* name;
    bool frames;     // the window manager frames the windows (else it holds the maps alone)
    bool elsewhere;  // the user went to another program's window
  };
  const Case cases[] = {
      {"the keyboard in the program", true, false},
      {"the keyboard in another program's window", true, true},
      {"a window manager that frames nothing, the keyboard in the program", false, false},
      {"a window manager that frames nothing, the keyboard in another program's window", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk(true, c.frames);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    // The results window under the main window, which was mapped after it.
    const WindowHandle results = desk.create(Box{60, 40, 160, 120});
    desk.settle();
    const WindowHandle main = desk.create(Box{10, 10, 110, 90});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    ASSERT_EQ(ws.topLevelWindows(), (std::vector<WindowHandle>{main, results}));
    ASSERT_TRUE(desk.type(XK_h, 'H')) << "the key typed was lost";
    if (c.elsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
    }
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    ws.setWindowPos(results, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
    ASSERT_EQ(ws.activeWindow(), results);
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    for (const WindowHandle window : {main, results}) {
      const Window xWindow = desk.x11->xWindowOf(window);
      EXPECT_EQ(desk.manager->restackingsAsked(xWindow, before), 0) << "a window was raised by the program";
    }
    EXPECT_EQ(desk.manager->activationsAsked(desk.x11->xWindowOf(results), before), c.elsewhere ? 0 : 1);
  }
}

// A popup list the window manager keeps under a framed window (one it keeps above every
// other) is raised as it is shown, and not again pass after pass: the program does not
// fight the window manager over its stacking, nor wake it at every pass.
TEST(X11BackendTest, APopupTheWindowManagerKeepsUnderAFramedWindowIsNotRaisedAtEveryPass) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  const WindowHandle main = desk.create(Box{10, 10, 150, 120});
  const WindowHandle list = desk.create(Box{40, 40, 120, 100}, main, kStylePopup);
  desk.settle();
  const Window mainWindow = desk.x11->xWindowOf(main), listWindow = desk.x11->xWindowOf(list);
  ASSERT_NE(listWindow, 0u) << "the list is not on the screen";
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  const std::size_t before = desk.manager->now();
  desk.manager->keepAbove(mainWindow);
  for (int round = 0; round < 4; ++round) desk.settle();
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  EXPECT_LE(desk.manager->restackingsAsked(listWindow, before), 1) << "the list was raised again and again";
}

// The window manager focuses the program's window B (a click on it), and before the program
// reads that, the program's stacking of its framed windows changes to one it never had,
// while the server's, which the window manager keeps, differs from it: it brings its active
// window A forward (a shortcut's raise) after the window manager raised B over A without
// focusing it (a click on B's frame with another button, say); or it puts its third window,
// which the window manager keeps over the others (the user set it above), below them; or it
// takes the window in the middle out to the bottom. Under a window manager, which stacks the
// framed windows, the pass that follows raises nothing and asks nothing, A being the window
// last focused, and makes no focus report older: the report of B's focus, read after the
// pass, is no older than anything the program did, and B becomes the active window.
TEST(X11BackendTest, AFocusReportStillCountsAfterAPassThatRaisedNothing) {
  enum Change { kActiveBroughtForward, kThirdPutBelow, kMiddleTakenOut };
  const std::pair<Change, const char*> cases[] = {
      {kActiveBroughtForward, "A brought forward, B raised over it by the window manager"},
      {kThirdPutBelow, "the third window, over the others on the server, put below them by the program"},
      {kMiddleTakenOut, "the window in the middle taken out to the bottom by the program"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle b = desk.create(Box{60, 40, 160, 120});
    const WindowHandle third = desk.create(Box{120, 60, 220, 140});
    const WindowHandle a = desk.create(Box{10, 10, 110, 90});
    desk.settle();
    ASSERT_TRUE(desk.focus(a));
    ASSERT_EQ(ws.topLevelWindows(), (std::vector<WindowHandle>{a, third, b}));
    const Window aWindow = desk.x11->xWindowOf(a), bWindow = desk.x11->xWindowOf(b);
    std::vector<WindowHandle> raisedByManager, afterTheChange;
    if (c.first == kActiveBroughtForward) raisedByManager = {b};
    if (c.first == kThirdPutBelow) raisedByManager = {b, third};
    for (const WindowHandle raised : raisedByManager) {
      Window root = 0, frame = 0;
      Window* children = nullptr;
      unsigned count = 0;
      ASSERT_TRUE(XQueryTree(desk.manager->display(), desk.x11->xWindowOf(raised), &root, &frame, &children, &count));
      if (children) XFree(children);
      XRaiseWindow(desk.manager->display(), frame);
    }
    desk.settle();
    ASSERT_EQ(ws.activeWindow(), a);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    desk.manager->focus(bWindow);
    constexpr unsigned kKeepPlace = kPosNoMove | kPosNoSize;
    if (c.first == kActiveBroughtForward) {
      ASSERT_EQ(ws.topLevelWindows(), (std::vector<WindowHandle>{b, a, third}));
      ws.setWindowPos(a, kPlaceTop, 0, 0, 0, 0, kKeepPlace);
      afterTheChange = {a, b, third};
    } else if (c.first == kThirdPutBelow) {
      ASSERT_EQ(ws.topLevelWindows(), (std::vector<WindowHandle>{third, b, a}));
      ws.setWindowPos(third, kPlaceBottom, 0, 0, 0, 0, kKeepPlace | kPosNoActivate);
      afterTheChange = {b, a, third};
    } else {
      ws.setWindowPos(third, kPlaceBottom, 0, 0, 0, 0, kKeepPlace | kPosNoActivate);
      afterTheChange = {a, b, third};
    }
    ASSERT_EQ(ws.topLevelWindows(), afterTheChange);
    presentAndSync(ws);
    ws.dispatchPending();
    presentAndSync(ws);
    EXPECT_EQ(ws.activeWindow(), b) << "the window manager's focus on B was taken for older than the pass";
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    for (const WindowHandle window : {a, b, third}) {
      EXPECT_EQ(desk.manager->restackingsAsked(desk.x11->xWindowOf(window), before), 0) << "a window was raised";
    }
    EXPECT_EQ(desk.manager->activationsAsked(aWindow, before), 0) << "A's activation was asked";
  }
}

// Under a window manager, which stacks a window the program maps (the program raises nothing
// then), the map alone makes the focus reports made before it older: the window manager's
// focus of another window of the program, read after the map, does not undo the window the
// program showed.
TEST(X11BackendTest, UnderAWindowManagerTheMapAloneMakesEarlierFocusReportsOlder) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 110, 90});
  const WindowHandle other = desk.create(Box{10, 120, 110, 200});
  desk.settle();
  ASSERT_TRUE(desk.focus(main));
  desk.manager->focus(desk.x11->xWindowOf(other));
  XSync(desk.manager->display(), False);
  const WindowHandle shown = desk.create(Box{150, 10, 250, 90});
  ASSERT_EQ(ws.activeWindow(), shown);
  presentAndSync(ws);
  desk.x11->takeEventsAfterSync(ws);
  ws.dispatchPending();
  EXPECT_EQ(ws.activeWindow(), shown) << "a focus reported before the map undid the window shown";
}

// The window manager maps a window the program shows active without focusing it (metacity
// does when another program or a task bar activated a window since the input it answers):
// the keys the server then gives the window that kept the keyboard reach that window, which
// the program makes active again; a key typed before the window manager mapped the window
// goes where the program had the keyboard.
TEST(X11BackendTest, AWindowTheWindowManagerDeclinesToFocusLeavesTheKeysWhereTheServerGivesThem) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 110, 90});
  desk.settle();
  ASSERT_TRUE(desk.focus(main));
  ASSERT_TRUE(desk.type(XK_h, 'H')) << "the key typed was lost";
  const WindowHandle results = desk.create(Box{60, 40, 160, 120});
  ASSERT_EQ(ws.activeWindow(), results);
  presentAndSync(ws);
  ASSERT_TRUE(desk.type(XK_a, 'A')) << "the key typed before the map was lost";
  EXPECT_EQ(keyDownWindow('A'), results) << "a key typed before the window manager mapped the window";
  desk.settle();
  ASSERT_NE(desk.x11->xWindowOf(results), 0u) << "the window is not on the screen";
  ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed after the map was lost";
  EXPECT_EQ(keyDownWindow('E'), main) << "the key the server gave the main window";
  EXPECT_EQ(ws.activeWindow(), main);
}

// A box that has the keyboard goes: answered (Return), destroyed by the program, or by
// another program. Window managers give the keyboard back to the owner of a focused box that
// goes, by their own rules (openbox, metacity, xfwm4 and icewm all do), but only once they
// read that it went: meanwhile X's default sends the keys to whatever is under the pointer.
// So the box the program takes off the screen with the server's focus still on it hands that
// focus to its owner itself, once, and asks no activation; a box the user left for another
// program (or that another program destroyed, taking the focus with it) hands nothing over,
// which would take the keyboard back from where the user went. Once the window manager gave
// it back, the key typed next reaches the owner's field that had it.
TEST(X11BackendTest, ABoxThatGoesWithTheKeyboardHandsItToItsOwnerUnlessTheUserWentElsewhere) {
  enum Going { kAnswered, kDestroyed, kDestroyedByAnotherProgram, kDestroyedAsTheUserWentElsewhere };
  struct Case {
    const char* name;
    Going going;
    int focusesHandedOver;
  };
  const Case cases[] = {
      {"answered with Return", kAnswered, 1},
      {"destroyed by the program", kDestroyed, 1},
      {"destroyed by another program", kDestroyedByAnotherProgram, 0},
      {"destroyed by the program once the user went to another program", kDestroyedAsTheUserWentElsewhere, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    ws.registerClass({"Field", 0, fieldProcedure});
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    CreateWindowParams fieldParams;
    fieldParams.className = "Field";
    fieldParams.style = kStyleChild | kStyleVisible;
    fieldParams.x = fieldParams.y = 10;
    fieldParams.width = 50;
    fieldParams.height = 20;
    fieldParams.parent = owner;
    const WindowHandle field = ws.createWindow(fieldParams);
    ws.setFocus(field);
    const WindowHandle box = desk.create(Box{40, 40, 100, 100}, owner);
    ws.enableWindow(owner, false);
    desk.settle();
    ASSERT_TRUE(desk.focus(box));
    const Window ownerWindow = desk.x11->xWindowOf(owner), boxWindow = desk.x11->xWindowOf(box);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    if (c.going == kAnswered) {
      ASSERT_TRUE(desk.type(XK_Return, kKeyReturn)) << "Return was lost";
    } else if (c.going == kDestroyed || c.going == kDestroyedAsTheUserWentElsewhere) {
      if (c.going == kDestroyedAsTheUserWentElsewhere) {
        ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
        desk.x11->takeEventsAfterSync(ws);
      }
      ws.destroyWindow(box);
      ws.enableWindow(owner, true);
      ws.setFocus(field);
    } else {
      XDestroyWindow(desk.manager->display(), boxWindow);
      XSync(desk.manager->display(), False);
      ASSERT_TRUE(pump(ws, desk.x11, kMsgScreenLost, kMsgScreenLost, [&] { return !ws.isVisible(box); }))
          << "the box was never closed";
    }
    ASSERT_EQ(ws.activeWindow(), owner);
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->focusesAsked(ownerWindow, before), c.focusesHandedOver)
        << "the times the owner was given the server's focus";
    EXPECT_EQ(desk.manager->activationsAsked(ownerWindow, before), 0) << "the owner's activation was asked";
    desk.manager->focus(ownerWindow);
    ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
    EXPECT_EQ(keyDownWindow('E'), field);
  }
}

// A box that holds the server's focus, closed with the pointer on another program's window:
// resting there, the pointer takes nothing where a click gives the keyboard, and the box hands
// the focus to its owner as it goes (a key typed before the window manager gives the keyboard
// back reaches the owner, not the window under the pointer); while the user presses a button
// there, which the window manager's grab holds until it has focused that window, nothing is
// handed over: the user went there.
TEST(X11BackendTest, ABoxThatGoesHandsItsFocusOverWithThePointerRestingOnAnotherProgramButNotDuringAPressThere) {
  for (const bool pressed : {false, true}) {
    SCOPED_TRACE(pressed ? "a press on the other program's window held" : "the pointer resting there");
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    const WindowHandle box = desk.create(Box{40, 40, 100, 100}, owner);
    ws.enableWindow(owner, false);
    desk.settle();
    ASSERT_TRUE(desk.focus(box));
    const Window elsewhere = desk.anotherProgramsWindow(Box{200, 150, 300, 230});
    ASSERT_NE(elsewhere, 0u);
    Display* manager = desk.manager->display();
    XSelectInput(desk.other, elsewhere, KeyPressMask);
    XSync(desk.other, False);
    // The window manager grabs a press on the window it has not focused, the pointer held
    // until it lets it go on.
    XGrabButton(manager, AnyButton, AnyModifier, elsewhere, False, ButtonPressMask, GrabModeSync, GrabModeAsync, None,
                None);
    XSync(manager, False);
    const OtherClient user{desk.other};
    user.pointTo(Point{250, 190});
    if (pressed) {
      XTestFakeButtonEvent(desk.other, Button1, True, CurrentTime);
      XTestFakeButtonEvent(desk.other, Button1, False, CurrentTime);
      XSync(desk.other, False);
    }
    ASSERT_TRUE(desk.type(XK_Escape, kKeyEscape)) << "Escape was lost";
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    const Window ownerWindow = desk.x11->xWindowOf(owner);
    ws.enableWindow(owner, true);
    ws.destroyWindow(box);
    ASSERT_EQ(ws.activeWindow(), owner);
    presentAndSync(ws);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->focusesAsked(ownerWindow, before), pressed ? 0 : 1)
        << "the times the owner was given the server's focus";
    EXPECT_EQ(desk.manager->activationsAsked(ownerWindow, before), 0) << "the owner's activation was asked";
    if (!pressed) {
      // Before the window manager gives the keyboard back, a key goes to the owner.
      EXPECT_FALSE(user.takes(elsewhere, XK_f)) << "the key typed reached the window under the pointer";
      EXPECT_EQ(user.focus(), ownerWindow);
    }
    XAllowEvents(manager, ReplayPointer, CurrentTime);
    XSync(manager, False);
  }
}

// The user goes from the program's active window to its other window, which the window
// manager focuses: from another program's window, where the user went first while the
// program made a pass, or straight (Alt+Tab). The program, which reads the window
// manager's report but makes a pass before its queue reaches it (busy with input before
// it), or makes a pass before it even reads the report, asks no activation of the window
// that was active: asked, it would take the keyboard back from the window the user went to.
TEST(X11BackendTest, TheUserBackToAnotherWindowOfTheProgramIsNotAskedForTheWindowActiveBefore) {
  struct Case {
    const char* name;
    bool fromAnotherProgram;
    bool readFirst;  // the report is read before the pass
  };
  const Case cases[] = {{"from another program's window", true, true},
                        {"straight from the window active", false, true},
                        {"from another program's window, the pass made before the report is read", true, false},
                        {"straight from the window active, the pass made before the report is read", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle first = desk.create(Box{10, 10, 110, 90});
    const WindowHandle second = desk.create(Box{150, 10, 250, 90});
    desk.settle();
    ASSERT_TRUE(desk.focus(first));
    ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
    const Window elsewhere = c.fromAnotherProgram ? desk.anotherProgramsWindow(Box{100, 150, 200, 220}) : 0;
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    if (c.fromAnotherProgram) {
      ASSERT_NE(elsewhere, 0u);
      desk.manager->focus(elsewhere);
      presentAndSync(ws);
      ws.dispatchPending();
    }
    desk.manager->focus(desk.x11->xWindowOf(second));
    if (c.readFirst) desk.x11->takeEventsAfterSync(ws);
    presentAndSync(ws);
    ws.dispatchPending();
    presentAndSync(ws);
    EXPECT_EQ(ws.activeWindow(), second) << "the program did not follow the window manager's focus";
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->activationsAsked(desk.x11->xWindowOf(first), before), 0)
        << "the window active before was asked for";
  }
}

// The program makes its window B active of its own (a calculation ending) while the keyboard
// is in another program's window: nothing is asked. The user comes back by a click on the
// frame of its window A, which the window manager focuses; the program makes a pass before
// it reads that focus: no activation is asked for B, which would take the keyboard from the
// window the user clicked, and A becomes the active window.
TEST(X11BackendTest, TheUserBackByAClickOnAWindowIsNotAskedForTheWindowTheProgramMadeActiveMeanwhile) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle b = desk.create(Box{150, 10, 250, 90});
  const WindowHandle a = desk.create(Box{10, 10, 110, 90});
  desk.settle();
  ASSERT_TRUE(desk.focus(a));
  ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
  ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
  desk.settle();
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  const std::size_t before = desk.manager->now();
  ws.setActiveWindow(b);
  desk.settle();
  const Window aWindow = desk.x11->xWindowOf(a), bWindow = desk.x11->xWindowOf(b);
  desk.manager->focus(aWindow);
  presentAndSync(ws);
  ws.dispatchPending();
  presentAndSync(ws);
  EXPECT_EQ(ws.activeWindow(), a) << "the program did not follow the window manager's focus";
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  EXPECT_EQ(desk.manager->activationsAsked(bWindow, before), 0) << "B's activation was asked";
  EXPECT_EQ(desk.manager->activationsAsked(aWindow, before), 0) << "A's activation was asked";
}

// The window manager focuses the window the program showed, and the program reads its report;
// the user then goes to another window of the program (the window manager focuses it) and
// types there: each key reaches the window the server gave it to, and the window the program
// showed is no longer taken for one the window manager may still decline to focus: the
// program takes no key for such a refusal (which would make the window that has the key the
// active one in the program's stead), neither as the user types nor once the program brought
// the window it showed forward again.
TEST(X11BackendTest, AWindowTheWindowManagerFocusedIsNoLongerAwaitedAsTheUserGoesToAnother) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle main = desk.create(Box{10, 10, 110, 90});
  desk.settle();
  ASSERT_TRUE(desk.focus(main));
  ASSERT_TRUE(desk.type(XK_h, 'H')) << "the key typed was lost";
  const WindowHandle results = desk.create(Box{150, 10, 250, 90});
  ASSERT_EQ(ws.activeWindow(), results);
  desk.settle();
  ASSERT_TRUE(desk.focus(results));
  ASSERT_TRUE(desk.type(XK_a, 'A')) << "the key typed was lost";
  EXPECT_EQ(keyDownWindow('A'), results);
  ASSERT_TRUE(desk.focus(main));
  ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
  EXPECT_EQ(keyDownWindow('E'), main);
  // The program brings the results window forward (Ctrl+H); the window manager has yet to
  // answer when the user types: the key goes where the program has the keyboard.
  ws.setWindowPos(results, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
  ASSERT_EQ(ws.activeWindow(), results);
  presentAndSync(ws);
  ASSERT_TRUE(desk.type(XK_m, 'M')) << "the key typed was lost";
  EXPECT_EQ(keyDownWindow('M'), results) << "a key typed after the program brought the window forward";
  EXPECT_EQ(ws.activeWindow(), results) << "a key the server gave the main window was taken for a refusal";
}

// The window manager's state of a window (WM_STATE), none when it has none.
std::optional<long> windowManagerStateOf(Display* display, Window window) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<long> state;
  if (XGetWindowProperty(display, window, wmState, 0, 1, False, wmState, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && format == 32 && count == 1)
    state = long(reinterpret_cast<unsigned long*>(data)[0]);
  if (data != nullptr) XFree(data);
  return state;
}

bool viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The window manager minimizes a window as a task bar asks it (WM_CHANGE_STATE): the program
// minimizes it too, and the window the window manager gives the keyboard in its place is the
// active one. The program shows it again after the user's key: it maps it again, and asks
// its activation in that key's time; until the window manager has read that map, the window's
// WM_STATE still says iconic, which is no new minimize (the activation is asked all the same,
// and the window stays shown). Minimized again and then hidden by the program, the window is
// withdrawn: the window manager lets it go (no WM_STATE left), and the program counts it no
// loss.
TEST(X11BackendTest, AWindowTheWindowManagerMinimizesIsShownAgainByTheProgramOrWithdrawnWhenHidden) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  Display* manager = desk.manager->display();
  const WindowHandle main = desk.create(Box{10, 10, 110, 90});
  const WindowHandle results = desk.create(Box{150, 10, 250, 90});
  desk.settle();
  const Window resultsWindow = desk.x11->xWindowOf(results);
  ASSERT_TRUE(desk.focus(results));
  desk.manager->askIconify(resultsWindow);
  desk.settle();
  ASSERT_EQ(windowManagerStateOf(manager, resultsWindow), std::optional<long>(IconicState));
  EXPECT_TRUE(ws.isIconic(results)) << "the program did not follow the window manager's minimize";
  ASSERT_TRUE(desk.focus(main));
  const std::optional<unsigned long> key = desk.type(XK_h, 'H');
  ASSERT_TRUE(key) << "the key typed was lost";
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  const std::size_t before = desk.manager->now();
  ws.showWindow(results, kShowRestore);
  ASSERT_EQ(ws.activeWindow(), results);
  presentAndSync(ws);
  ws.dispatchPending();
  presentAndSync(ws);
  ASSERT_EQ(windowManagerStateOf(manager, resultsWindow), std::optional<long>(IconicState))
      << "the window manager read the map already";
  EXPECT_FALSE(ws.isIconic(results)) << "the state the map is about to end was read as a new minimize";
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  EXPECT_EQ(desk.manager->activationTimesAsked(resultsWindow, before), std::vector<long>{long(*key)})
      << "the window shown again was not asked for with its map, in the time of the key";
  desk.settle();
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  EXPECT_TRUE(viewable(manager, resultsWindow)) << "the window was not mapped again";
  EXPECT_EQ(windowManagerStateOf(manager, resultsWindow), std::optional<long>(NormalState));
  EXPECT_EQ(desk.manager->activationsAsked(resultsWindow, before), 1) << "the window shown again was asked for again";
  EXPECT_FALSE(ws.isIconic(results));
  EXPECT_EQ(ws.activeWindow(), results);

  desk.manager->askIconify(resultsWindow);
  desk.settle();
  ASSERT_TRUE(ws.isIconic(results));
  received.clear();
  ws.showWindow(results, kShowHide);
  desk.settle();
  EXPECT_EQ(windowManagerStateOf(manager, resultsWindow), std::nullopt) << "the hidden window was not withdrawn";
  EXPECT_TRUE(std::none_of(received.begin(), received.end(), [](const Message& m) {
    return m.number == kMsgScreenLost;
  })) << "a loss was told";
}

// The window manager minimizes a window (a task bar's minimize), and the program makes a pass
// after reading the unmap and before its queue reaches the minimize, the window still shown
// as far as the program knows: no map is sent, which would undo the user's minimize, and the
// window is minimized once the queue is handled.
TEST(X11BackendTest, AWindowTheWindowManagerMinimizesIsNotMappedByAPassBeforeTheProgramLearnsIt) {
  ManagedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  Display* manager = desk.manager->display();
  const WindowHandle main = desk.create(Box{10, 10, 110, 90});
  const WindowHandle results = desk.create(Box{150, 10, 250, 90});
  desk.settle();
  const Window resultsWindow = desk.x11->xWindowOf(results);
  ASSERT_TRUE(desk.focus(results));
  desk.manager->askIconify(resultsWindow);
  desk.manager->serve();
  XSync(manager, False);
  ASSERT_EQ(windowManagerStateOf(manager, resultsWindow), std::optional<long>(IconicState));
  desk.x11->takeEventsAfterSync(ws);
  ASSERT_FALSE(ws.isIconic(results)) << "the program's queue reached the minimize already";
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  const std::size_t before = desk.manager->now();
  presentAndSync(ws);
  ws.dispatchPending();
  EXPECT_TRUE(ws.isIconic(results)) << "the program did not follow the window manager's minimize";
  presentAndSync(ws);
  desk.manager->serve();
  ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
  EXPECT_FALSE(desk.manager->propertiesAtMap(resultsWindow, 1)) << "the window was mapped again";
  EXPECT_FALSE(viewable(manager, resultsWindow)) << "the window was mapped again";
  EXPECT_EQ(windowManagerStateOf(manager, resultsWindow), std::optional<long>(IconicState));
  EXPECT_EQ(desk.manager->activationsAsked(resultsWindow, before), 0);
  EXPECT_EQ(ws.activeWindow(), main) << "the window left active is not the one the program made active in its place";
}

// The user presses and lets go the first button at a place of the screen.
void clickOnServer(Display* display, Point at) {
  XTestFakeMotionEvent(display, DefaultScreen(display), at.x, at.y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

// A box minimized alone by the window manager (a task bar's minimize) comes back, shown and
// active, when the user goes back to its owner, which it disables: the window manager focuses
// the owner, or the user clicks it. The window manager carries the minimize out a moment after
// it is asked, and the program may read the user's return in that moment: the box comes back
// all the same once the minimize is carried out. Either way it is mapped again and its
// activation asked, as a window shown again.
TEST(X11BackendTest, ABoxMinimizedAloneComesBackWhenTheUserGoesBackToItsOwnerBeforeOrAfterTheMinimize) {
  const std::pair<bool, const char*> returns[] = {{false, "the owner focused by the window manager"},
                                                  {true, "the owner clicked"}};
  const std::pair<bool, const char*> orders[] = {{false, "after the minimize"},
                                                 {true, "before the window manager carries the minimize out"}};
  for (const auto& ret : returns) {
    for (const auto& order : orders) {
      SCOPED_TRACE(std::string(ret.second) + ", " + order.second);
      ManagedWindows desk;
      ASSERT_TRUE(desk.open());
      WindowSystem& ws = *desk.ws;
      const WindowHandle owner = desk.create(Box{10, 10, 210, 170});
      const WindowHandle box = desk.create(Box{60, 60, 140, 120}, owner);
      ws.enableWindow(owner, false);
      desk.settle();
      ASSERT_TRUE(desk.focus(box));
      const Window boxWindow = desk.x11->xWindowOf(box);
      desk.manager->askIconify(boxWindow);
      const auto readByProgram = [&] {
        desk.x11->takeEventsAfterSync(ws);
        ws.dispatchPending();
        presentAndSync(ws);
        ws.dispatchPending();
      };
      if (order.first) {
        readByProgram();
        ASSERT_FALSE(ws.isIconic(box)) << "the window manager carried the minimize out already";
      } else {
        desk.settle();
        ASSERT_TRUE(ws.isIconic(box)) << "the program did not follow the window manager's minimize";
      }
      // From the moment the program knows the box is to come back.
      std::size_t back = 0;
      ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
      if (!order.first) back = desk.manager->now();
      if (ret.first)
        clickOnServer(desk.manager->display(), Point{20, 150});
      else
        desk.manager->focus(desk.x11->xWindowOf(owner));
      readByProgram();
      ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
      if (order.first) back = desk.manager->now();
      desk.settle();
      desk.settle();
      EXPECT_FALSE(ws.isIconic(box)) << "the box stayed minimized";
      EXPECT_EQ(ws.activeWindow(), box);
      EXPECT_TRUE(viewable(desk.manager->display(), boxWindow)) << "the box is not on the screen";
      ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
      EXPECT_EQ(desk.manager->activationsAsked(boxWindow, back), 1) << "the box shown again was not asked for once";
    }
  }
}

// Another client sends the window a press and release of the first button (XSendEvent, as
// a script's click on a window is sent): the server marks them as sent.
void sendClick(Display* display, Window window) {
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.x = event.xbutton.y = 20;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  XSync(display, False);
}

// A box owned by no window (the progress window of a calculation) stays in front of the
// window it disables as the user goes back to that window. The click on that window asks the
// window manager for the box again, in the click's time, though the box was the window last
// asked for; the window manager's own raise or focus of the clicked window, made after that
// request, has the box asked for once more in the same time, twice at most for one click
// however often the window manager raises the window again. Once the user went to another
// program, nothing more is asked.
TEST(X11BackendTest, ABoxOwnedByNoneIsAskedForAgainAsTheWindowManagerRaisesOrFocusesTheWindowItDisables) {
  struct Case {
    const char* name;
    int raises;      // the window manager's raises of the clicked window, each after a pass
    bool focuses;    // the window manager focuses the clicked window
    bool elsewhere;  // the user goes to another program's window before the window manager acts
    int asked;       // the activations of the box asked from the click on
  };
  const Case cases[] = {
      {"the clicked window raised", 1, false, false, 2},
      {"the clicked window focused", 0, true, false, 2},
      {"the clicked window raised and focused", 1, true, false, 2},
      {"the clicked window raised again after each request", 4, false, false, 3},
      {"the user in another program, the clicked window raised", 1, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 210, 170});
    const WindowHandle box = desk.create(Box{120, 40, 260, 120});
    ws.enableWindow(main, false);
    desk.settle();
    ASSERT_TRUE(desk.focus(box));
    desk.settle();
    const Window mainWindow = desk.x11->xWindowOf(main), boxWindow = desk.x11->xWindowOf(box);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t since = desk.manager->now();
    clickOnServer(desk.manager->display(), Point{20, 150});
    desk.x11->takeEventsAfterSync(ws);
    ws.dispatchPending();
    presentAndSync(ws);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->activationsAsked(boxWindow, since), 1) << "the click did not ask for the box";
    if (c.elsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
    }
    if (c.focuses) desk.manager->focus(mainWindow);
    const auto readByProgram = [&] {
      desk.x11->takeEventsAfterSync(ws);
      ws.dispatchPending();
      presentAndSync(ws);
    };
    for (int raise = 0; raise < std::max(1, c.raises); ++raise) {
      // From the second on, the window manager answers the last request (the box raised),
      // then raises the clicked window once more.
      if (raise > 0) {
        desk.manager->raise(boxWindow);
        readByProgram();
      }
      if (raise < c.raises) desk.manager->raise(mainWindow);
      readByProgram();
    }
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::vector<long> times = desk.manager->activationTimesAsked(boxWindow, since);
    EXPECT_EQ(int(times.size()), c.asked) << "the box was not asked for as often as the user went back to its window";
    for (const long time : times) EXPECT_EQ(time, times.front()) << "the box was asked for in another time";
    EXPECT_EQ(ws.activeWindow(), box);
    // A window manager that raises the window again past the bound has the last word.
    if (c.raises > 1) continue;
    const std::vector<WindowHandle> tops = ws.topLevelWindows();
    EXPECT_LT(std::find(tops.begin(), tops.end(), box), std::find(tops.begin(), tops.end(), main))
        << "the program has the box below the window it disables";
  }
}

// A box owned by no window that disables the program's other windows (the progress window
// of a calculation, shown a while after the key that started it) is mapped "not to be
// focused" (user time 0) and, once framed, asked for as an application's activation in the
// key's time: the window manager judges that request against the last input it saw itself,
// and declines it when the user clicked another program since, where it would give a window
// mapped with the key's time the keyboard whatever that click. Asked for only while the
// keyboard is in the program. A box with an owner is mapped with the key's time, and the
// window manager decides at the map alone.
TEST(X11BackendTest, ABoxOwnedByNoneIsMappedNotToBeFocusedAndAskedForInTheTimeOfTheKeyThatShowedIt) {
  struct Case {
    const char* name;
    bool owned;
    bool elsewhere;  // the user goes to another program's window before the box is framed
  };
  const Case cases[] = {
      {"a box owned by none", false, false},
      {"a box owned by none, the user in another program before it is framed", false, true},
      {"a box of the main window", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 210, 170});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    const std::optional<unsigned long> key = desk.type(XK_g, 'G');
    ASSERT_TRUE(key) << "the key typed was lost";
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t since = desk.manager->now();
    const WindowHandle box = desk.create(Box{60, 40, 200, 120}, c.owned ? main : 0);
    ws.enableWindow(main, false);
    ASSERT_EQ(ws.activeWindow(), box);
    presentAndSync(ws);
    if (c.elsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
    }
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const Window boxWindow = desk.x11->xWindowOf(box);
    const std::optional<WindowManagerFixture::Properties> atMap = desk.manager->propertiesAtMap(boxWindow);
    ASSERT_TRUE(atMap) << "the box was not mapped";
    const auto userTime = atMap->find(XInternAtom(desk.manager->display(), "_NET_WM_USER_TIME", False));
    ASSERT_NE(userTime, atMap->end()) << "the box was mapped without a user time";
    EXPECT_EQ(userTime->second, std::vector<long>{c.owned ? long(*key) : 0L});
    const std::vector<long> asked = c.owned || c.elsewhere ? std::vector<long>{} : std::vector<long>{long(*key)};
    EXPECT_EQ(desk.manager->activationTimesAsked(boxWindow, since), asked);
  }
}

// The user goes back to the window a box owned by none disables (the progress window of a
// calculation) by a click the window manager takes for itself: the program never sees it, and
// the window manager's focus of that window comes later by the server's clock than the
// program's last input (a key typed into the box). The box is asked for in that input's time,
// which the window manager declines (the server itself refuses a focus that old); so while the
// keyboard is still in the window the box disables, it is asked again in the time of the
// window manager's change of its active window (the root's _NET_ACTIVE_WINDOW, as EWMH window
// managers write it), which the server takes. Asked nothing more once the keyboard is in the
// box, once the user went to another program, nor when the program read an input of the
// user's later than the change.
TEST(X11BackendTest, ABoxTheWindowManagerDeclinesAsTheUserGoesBackToTheWindowItDisablesIsAskedAgainInItsTime) {
  enum After { kNothing, kBoxFocused, kUserElsewhere };
  struct Case {
    const char* name;
    bool changeFirst;  // the window manager's change of its active window read with its focus
    bool laterKey;     // the user types into the window the box disables before the program reads
    bool elsewhere;    // the user goes to another program's window before the program reads
    After after;       // what comes between the first request and the change being read
    int asked;         // 0: nothing; 1: in the key's time; 2: and again in the change's; 3: in the later key's
  };
  const Case cases[] = {
      {"the change read after the first request", false, false, false, kNothing, 2},
      {"the change read with the focus", true, false, false, kNothing, 2},
      {"an input of the user's read after the change", true, true, false, kNothing, 3},
      {"the user in another program before the program reads", true, false, true, kNothing, 0},
      {"the box focused by the window manager after the first request", false, false, false, kBoxFocused, 1},
      {"the user in another program after the first request", false, false, false, kUserElsewhere, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 210, 170});
    const WindowHandle box = desk.create(Box{120, 40, 260, 120});
    ws.enableWindow(main, false);
    desk.settle();
    ASSERT_TRUE(desk.focus(box));
    desk.settle();
    const std::optional<unsigned long> key = desk.type(XK_e, 'E');
    ASSERT_TRUE(key) << "the key typed was lost";
    desk.settle();
    const Window mainWindow = desk.x11->xWindowOf(main), boxWindow = desk.x11->xWindowOf(box);
    Display* manager = desk.manager->display();
    // The window manager's own record of its active window, on the root, read back for the
    // server's time of each change.
    const std::unique_ptr<Display, int (*)(Display*)> watcher(XOpenDisplay(desk.server.displayName().c_str()),
                                                              XCloseDisplay);
    ASSERT_NE(watcher, nullptr);
    Display* onRoot = watcher.get();
    const Window root = DefaultRootWindow(onRoot);
    XSelectInput(onRoot, root, PropertyChangeMask);
    const auto nameActive = [&](Window window) {
      XChangeProperty(onRoot, root, XInternAtom(onRoot, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&window), 1);
      XSync(onRoot, False);
      XEvent event;
      Time at = CurrentTime;
      while (XCheckTypedWindowEvent(onRoot, root, PropertyNotify, &event)) at = event.xproperty.time;
      return at;
    };
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t since = desk.manager->now();
    // Later by the server's clock than the key, the window manager focuses the window the
    // user clicked: the server now refuses a focus in the key's time.
    ASSERT_TRUE(
        XDesktop::waitFor([&] { return serverTimeNow(manager, desk.manager->checkWindow()) > *key; }, kLimitMs));
    desk.manager->focus(mainWindow);
    Time changed = c.changeFirst ? nameActive(mainWindow) : CurrentTime;
    // The later key's time, as the server gave it the window the box disables.
    std::optional<Time> laterKey;
    if (c.laterKey) {
      ASSERT_TRUE(
          XDesktop::waitFor([&] { return serverTimeNow(manager, desk.manager->checkWindow()) > changed; }, kLimitMs));
      XSelectInput(onRoot, mainWindow, KeyPressMask);
      XSync(onRoot, False);
      typeOnServer(manager, XK_f);
      XSync(onRoot, False);
      XEvent press;
      if (XCheckTypedWindowEvent(onRoot, mainWindow, KeyPress, &press)) laterKey = press.xkey.time;
      ASSERT_TRUE(laterKey) << "the later key did not reach the window the box disables";
    }
    if (c.elsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
      nameActive(None);
    }
    readByProgram(desk);
    if (c.after == kBoxFocused) {
      desk.manager->focus(boxWindow);
      changed = nameActive(boxWindow);
    } else if (c.after == kUserElsewhere) {
      ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
      changed = nameActive(None);
    } else if (!c.changeFirst) {
      changed = nameActive(mainWindow);
    }
    readByProgram(desk);
    readByProgram(desk);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    std::vector<long> expected;
    if (c.asked == 1 || c.asked == 2) expected.push_back(long(*key));
    if (c.asked == 2) expected.push_back(long(changed));
    if (c.asked == 3) expected.push_back(long(*laterKey));
    EXPECT_EQ(desk.manager->activationTimesAsked(boxWindow, since), expected);
    EXPECT_EQ(ws.activeWindow(), box);
    if (c.asked == 2) {
      // The window manager carries the last request out as the server's focus: taken.
      XSetInputFocus(manager, boxWindow, RevertToParent, Time(*key));
      XSync(manager, False);
      Window focused = None;
      int revert = 0;
      XGetInputFocus(manager, &focused, &revert);
      EXPECT_EQ(focused, mainWindow) << "the server took a focus in the key's time";
      XSetInputFocus(manager, boxWindow, RevertToParent, changed);
      XSync(manager, False);
      XGetInputFocus(manager, &focused, &revert);
      EXPECT_EQ(focused, boxWindow) << "the server refused a focus in the time the box was asked again";
    }
  }
}

// A box minimized alone by the window manager while the user is in another program's window
// (gone there from the box's owner) stays minimized: the user is not at the window it
// disables. A click another program sends a window the box disables then (its owner, or
// another window of the program) is no return of the user's: the box is neither mapped
// again nor asked for.
TEST(X11BackendTest, ABoxMinimizedAloneWhileTheUserIsInAnotherProgramStaysMinimized) {
  enum Sent { kNothing, kToTheOwner, kToAnotherWindow };
  const std::pair<Sent, const char*> cases[] = {{kNothing, "nothing sent"},
                                                {kToTheOwner, "a click sent the owner"},
                                                {kToAnotherWindow, "a click sent another window it disables"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle owner = desk.create(Box{10, 10, 210, 170});
    const WindowHandle results = desk.create(Box{260, 10, 360, 90}, owner);
    const WindowHandle box = desk.create(Box{60, 60, 140, 120}, owner);
    ws.enableWindow(owner, false);
    ws.enableWindow(results, false);
    desk.settle();
    desk.manager->focus(desk.x11->xWindowOf(owner));
    desk.settle();
    ASSERT_EQ(ws.activeWindow(), box);
    ASSERT_TRUE(desk.goElsewhere()) << "no other program's window";
    desk.settle();
    const Window boxWindow = desk.x11->xWindowOf(box);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t since = desk.manager->now();
    desk.manager->askIconify(boxWindow);
    desk.settle();
    ASSERT_TRUE(ws.isIconic(box)) << "the program did not follow the window manager's minimize";
    if (c.first != kNothing) sendClick(desk.other, desk.x11->xWindowOf(c.first == kToTheOwner ? owner : results));
    desk.settle();
    desk.settle();
    EXPECT_TRUE(ws.isIconic(box)) << "the box came back over the other program";
    EXPECT_FALSE(viewable(desk.manager->display(), boxWindow)) << "the box came back over the other program";
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->activationsAsked(boxWindow, since), 0) << "the box was asked for";
  }
}

// A window the window manager did not minimize is no minimized window: the program asks the
// window manager to activate it when it brings it forward (Ctrl+H for the results window),
// and the keys go to the window the server focuses, after an iconic WM_STATE another program
// wrote on the window still mapped, or a request to iconify it that never reached the window
// manager (sent to the window alone), or that the window manager had not carried out when it
// focused another window (a task bar's minimize and at once its activation of the other). A
// request read holds the activations of the program's next pass, which answer what the user
// did before it, unless the user's key or the window manager's focus came after it: the
// activation then answers that, and is asked at once.
TEST(X11BackendTest, AMinimizeThatNeverHappenedLeavesTheKeysWithTheWindowTheServerFocuses) {
  enum Forged { kStateWritten, kRequestToTheWindow, kRequestThenAnotherFocused };
  struct Case {
    const char* name;
    Forged forged;
    bool keyAfter;  // the user's key (Ctrl+H) read after the request
    bool atOnce;    // asked in the pass that brings the window forward
  };
  const Case cases[] = {
      {"an iconic WM_STATE written on the window still mapped", kStateWritten, false, true},
      {"a request to iconify it sent to the window alone", kRequestToTheWindow, false, false},
      {"a request to iconify it sent to the window alone, then the user's key", kRequestToTheWindow, true, true},
      {"a request to iconify it, the window manager focusing another window before it", kRequestThenAnotherFocused,
       false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    Display* manager = desk.manager->display();
    const WindowHandle main = desk.create(Box{10, 10, 110, 90});
    const WindowHandle results = desk.create(Box{150, 10, 250, 90});
    desk.settle();
    const Window resultsWindow = desk.x11->xWindowOf(results);
    ASSERT_TRUE(desk.focus(c.forged == kRequestThenAnotherFocused ? results : main));
    ASSERT_TRUE(desk.type(XK_e, 'E')) << "the key typed was lost";
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = resultsWindow;
    request.xclient.message_type = XInternAtom(manager, "WM_CHANGE_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = IconicState;
    if (c.forged == kStateWritten) {
      const Atom wmState = XInternAtom(manager, "WM_STATE", False);
      long value[2] = {IconicState, 0};
      XChangeProperty(manager, resultsWindow, wmState, wmState, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(value), 2);
    } else if (c.forged == kRequestToTheWindow) {
      XSendEvent(manager, resultsWindow, False, NoEventMask, &request);
    } else {
      XSendEvent(manager, DefaultRootWindow(manager), False, SubstructureRedirectMask | SubstructureNotifyMask,
                 &request);
    }
    XSync(manager, False);
    desk.x11->takeEventsAfterSync(ws);
    ws.dispatchPending();
    if (c.forged == kRequestThenAnotherFocused) {
      // The window manager takes the request, and declines it.
      XEvent drop;
      while (XCheckTypedEvent(manager, ClientMessage, &drop)) {}
      ASSERT_TRUE(desk.focus(main));
    }
    if (c.keyAfter) {
      ASSERT_TRUE(desk.type(XK_h, 'H')) << "the key typed was lost";
    }
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t before = desk.manager->now();
    ws.setWindowPos(results, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
    ASSERT_EQ(ws.activeWindow(), results);
    presentAndSync(ws);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(desk.manager->activationsAsked(resultsWindow, before), c.atOnce ? 1 : 0)
        << "asked in the pass that brought the window forward";
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const int asked = desk.manager->activationsAsked(resultsWindow, before);
    EXPECT_EQ(asked, 1) << "the window brought forward was not asked for once";
    // The window manager's answer: it focuses the window asked for.
    if (asked > 0) desk.manager->focus(resultsWindow);
    ASSERT_TRUE(desk.type(XK_m, 'M')) << "the key typed was lost";
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(manager, &focused, &revert);
    EXPECT_EQ(desk.x11->xWindowOf(keyDownWindow('M')), focused) << "the key went to a window the server does not focus";
  }
}

// A window the window manager minimized is still one the program shows: another program
// destroying it, or taking it off the screen from there (ICCCM's withdrawal, the window
// manager letting it go), is its loss, told as that of a window shown: the main window closed
// as by its close button (the question to save a modified link asked), a box cancelled. The
// window is no longer minimized, so that one its close keeps comes back on the screen.
TEST(X11BackendTest, AWindowAnotherProgramDestroysOrWithdrawsWhileMinimizedIsLost) {
  const std::pair<bool, const char*> windows[] = {{false, "the main window"}, {true, "a box"}};
  const std::pair<ScreenLoss, const char*> losses[] = {{ScreenLoss::kDestroyed, "destroyed"},
                                                       {ScreenLoss::kWithdrawn, "withdrawn"}};
  for (const auto& which : windows) {
    for (const auto& loss : losses) {
      SCOPED_TRACE(std::string(which.second) + " " + loss.second);
      ManagedWindows desk;
      ASSERT_TRUE(desk.open());
      WindowSystem& ws = *desk.ws;
      const WindowHandle main = desk.create(Box{10, 10, 210, 170});
      const WindowHandle box = which.first ? desk.create(Box{60, 60, 140, 120}, main) : 0;
      if (which.first) ws.enableWindow(main, false);
      desk.settle();
      const WindowHandle lost = which.first ? box : main;
      const Window lostWindow = desk.x11->xWindowOf(lost);
      ASSERT_TRUE(desk.focus(lost));
      desk.manager->askIconify(lostWindow);
      desk.settle();
      ASSERT_TRUE(ws.isIconic(lost)) << "the program did not follow the window manager's minimize";
      Display* other = XOpenDisplay(desk.server.displayName().c_str());
      ASSERT_NE(other, nullptr);
      if (loss.first == ScreenLoss::kDestroyed)
        XDestroyWindow(other, lostWindow);
      else
        XWithdrawWindow(other, lostWindow, DefaultScreen(other));
      XSync(other, False);
      XCloseDisplay(other);
      desk.manager->serve();
      handedOut.clear();
      EXPECT_TRUE(pump(ws, desk.x11, kMsgScreenLost, kMsgScreenLost, [&] {
        return std::any_of(handedOut.begin(), handedOut.end(), [&](const Message& m) {
          return m.window == lost && m.wParam == std::uintptr_t(loss.first);
        });
      })) << "the loss was never told";
      EXPECT_FALSE(ws.isIconic(lost));
      if (which.first) {
        EXPECT_FALSE(ws.isVisible(box)) << "the box was not cancelled";
      }
    }
  }
}

// A window of the program that is hidden is no loss when another program destroys it:
// nothing is told, and the window shown again comes on the screen in a new X window.
TEST(X11BackendTest, AHiddenWindowAnotherProgramDestroysIsShownAgainAnew) {
  FramedWindows desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
  const WindowHandle box = desk.createOwned(Box{40, 40, 100, 100}, owner);
  desk.show();
  const Window shown = desk.x11->xWindowOf(box);
  ws.showWindow(box, kShowHide);
  presentAndSync(ws);
  XDestroyWindow(desk.manager, shown);
  XSync(desk.manager, False);
  desk.x11->takeEventsAfterSync(ws);
  Message message;
  EXPECT_FALSE(ws.peekMessage(message, 0, kMsgScreenLost, kMsgScreenLost, false)) << "a loss was told";
  ws.showWindow(box, kShow);
  desk.show();
  EXPECT_NE(desk.x11->xWindowOf(box), 0u);
  EXPECT_NE(desk.x11->xWindowOf(box), shown);
}

// Draws over a part of the store colours that follow each pixel's place and the round:
// a pixel sent to another place, or left from an earlier round, differs from the store.
void drawPattern(Image& store, const Box& box, int round) {
  const Box part = intersection(box, Box{0, 0, store.width(), store.height()});
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x)
      store.word(x, y) = store.toWord(rgb(x * 7 + round * 40, y * 5 + round * 17, (x ^ y) * 3 + round * 90));
  store.markChanged(part);
}

// Runs the program's side and puts its windows on the screen until the server shows the
// window as its store holds it, or the bound has passed: then what differs, else nothing.
std::string unlikeItsStore(WindowSystem& ws, WindowHandle window, Display* viewer) {
  X11Backend& x11 = static_cast<X11Backend&>(ws.backend());
  std::string differences;
  XDesktop::waitFor(
      [&] {
        // The second pass answers what the server told in the first (an expose).
        presentAndSync(ws);
        presentAndSync(ws);
        XSync(viewer, False);
        const ShownImage shown(viewer, x11.xWindowOf(window));
        differences = shown.differencesFrom(*ws.backingStore(window));
        return differences.empty();
      },
      kLimitMs);
  return differences;
}

// What the server shows of a window is what its store holds, pixel for pixel, after each
// step of a sequence in which only what changed is sent: draws, resizes (the height alone,
// the width alone, both, taller than wide, smaller then larger), what another window
// covered uncovered, the window hidden and shown again; and windows shown first at sizes
// that are no multiples of the squares compared, one pixel wide or high, taller than wide.
// On a screen of 24 bits the store's rows go as they are; on one of 16 or 30 each box sent
// is converted on its own, and must still land where it was taken from.
TEST(X11BackendTest, TheScreenShowsTheWindowsStoreAfterEachStep) {
  for (const int depth : {24, 16, 30}) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    ScreenWindow screen(depth);
    ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
    ASSERT_TRUE(screen.open(10, 5, 131, 70));
    WindowSystem& ws = *screen.ws;
    const WindowHandle window = screen.window;
    Display* viewer = XOpenDisplay(screen.server.displayName().c_str());
    ASSERT_NE(viewer, nullptr);
    const auto store = [&]() -> Image& { return *ws.backingStore(window); };
    int round = 0;
    const auto drawn = [&](std::vector<Box> boxes) {
      return std::function<void()>([&, boxes] {
        ++round;
        for (const Box& box : boxes) drawPattern(store(), box, round);
      });
    };
    const auto drawnWhole = [&] {
      return std::function<void()>([&] {
        drawPattern(store(), Box{0, 0, store().width(), store().height()}, ++round);
      });
    };
    const auto sized = [&](std::vector<Point> sizes) {
      return std::function<void()>([&, sizes] {
        for (const Point size : sizes) ws.moveWindow(window, 10, 5, size.x, size.y);
      });
    };
    // Another program's window over a part of the window, the window drawn meanwhile, then
    // the other window gone.
    const auto coveredAndDrawn = [&] {
      const Window cover = XCreateSimpleWindow(viewer, DefaultRootWindow(viewer), 40, 30, 70, 150, 0, 0, 0x0000FF);
      XSetWindowAttributes attributes{};
      attributes.override_redirect = True;
      XChangeWindowAttributes(viewer, cover, CWOverrideRedirect, &attributes);
      XMapRaised(viewer, cover);
      XSync(viewer, False);
      drawPattern(store(), Box{0, 0, store().width(), store().height()}, ++round);
      presentAndSync(ws);
      XDestroyWindow(viewer, cover);
      XSync(viewer, False);
    };
    const auto hiddenDrawnAndShown = [&] {
      ws.showWindow(window, kShowHide);
      presentAndSync(ws);
      drawPattern(store(), Box{0, 0, store().width(), store().height()}, ++round);
      ws.showWindow(window, kShow);
    };
    const struct {
      const char* name;
      std::function<void()> change;
    } steps[] = {
        {"drawn whole, 131 x 70", drawnWhole()},
        {"drawn again the same",
         [&] {
           drawPattern(store(), Box{0, 0, 131, 70}, round);
         }},
        {"drawn in part, across squares", drawn({{30, 20, 100, 69}, {0, 63, 131, 66}})},
        {"made taller, its width kept", sized({{131, 200}})},
        {"drawn below its first height", drawn({{0, 70, 131, 200}})},
        {"made narrower, its height kept", sized({{77, 200}})},
        {"drawn whole, 77 x 200", drawnWhole()},
        {"made smaller both ways", sized({{50, 90}})},
        {"made larger both ways, taller than wide", sized({{97, 230}})},
        {"drawn below the row as deep as it is wide", drawn({{0, 97, 97, 230}})},
        {"drawn in its last column and its last row", drawn({{96, 0, 97, 230}, {0, 229, 97, 230}})},
        {"made shorter, its width kept", sized({{97, 129}})},
        {"made taller, its width kept, drawn at once",
         [&] {
           sized({{97, 221}})();
           drawn({{5, 120, 60, 221}})();
         }},
        {"covered by another window, drawn, uncovered", coveredAndDrawn},
        {"hidden, drawn and shown again", hiddenDrawnAndShown},
        {"made one pixel wide", sized({{1, 150}})},
        {"drawn whole, one pixel wide", drawnWhole()},
        {"made wider than tall", sized({{250, 130}})},
        {"drawn whole, 250 x 130", drawnWhole()},
        {"made smaller", sized({{30, 20}})},
        {"made larger", sized({{250, 210}})},
        {"made smaller, then larger at once", sized({{20, 10}, {190, 230}})},
        {"drawn whole, 190 x 230", drawnWhole()},
        {"made one pixel high", sized({{190, 1}})},
        {"made taller than wide, from one pixel high", sized({{65, 229}})},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      step.change();
      ASSERT_EQ(unlikeItsStore(ws, window, viewer), "");
    }
    ws.destroyWindow(window);

    // Windows shown first, drawn whole before: each alone on the screen.
    for (const Point size : {Point{1, 120}, Point{65, 129}, Point{129, 65}, Point{63, 1}, Point{100, 230}}) {
      SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
      CreateWindowParams params;
      params.className = "Smoke";
      params.style = kStylePopup | kStyleVisible;
      params.x = 10;
      params.y = 5;
      params.width = size.x;
      params.height = size.y;
      const WindowHandle shown = ws.createWindow(params);
      ASSERT_NE(shown, 0u);
      Image& first = *ws.backingStore(shown);
      drawPattern(first, Box{0, 0, first.width(), first.height()}, ++round);
      EXPECT_EQ(unlikeItsStore(ws, shown, viewer), "");
      ws.destroyWindow(shown);
    }
    ws.backend().present(ws);
    XCloseDisplay(viewer);
  }
}

// The screen is sent only what changed: nothing at rest; for a text field drawn again
// for its caret's blink, the caret's pixels alone; what another window covered, once it
// goes. The bytes are those the program wrote to the server, counted on the way.
TEST(X11BackendTest, TheScreenIsSentOnlyWhatChanged) {
  ScreenWindow screen;
  ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
  XTrafficCounter& counter = screen.counter.emplace(screen.server.displayName());
  ASSERT_TRUE(counter.ready()) << counter.failure();
  ASSERT_TRUE(screen.open(20, 30, 240, 60));
  WindowSystem& ws = *screen.ws;
  X11Backend* x11 = screen.x11;
  const WindowHandle window = screen.window;
  XDesktop& server = screen.server;
  // The field as a toolkit draws it again whole for each blink: its box, a text, and
  // the caret after the text while it shows.
  const Box caret{120, 20, 121, 36};
  const auto drawField = [&](bool caretShown) {
    DrawingContext dc(ws.backingStore(window));
    dc.fillBox(Box{0, 0, 240, 60}, Brush::solid(rgb(192, 192, 192)));
    dc.fillBox(Box{10, 16, 230, 40}, Brush::solid(rgb(255, 255, 255)));
    dc.setBackgroundMode(kTransparent);
    dc.textOut(14, 20, "Alger", 5);
    if (caretShown) dc.fillBox(caret, Brush::solid(rgb(0, 0, 0)));
  };
  drawField(true);
  ws.backend().present(ws);
  x11->takeEventsAfterSync(ws);
  ws.backend().present(ws);  // what the server exposed as it mapped the window
  Display* viewer = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(viewer, nullptr);
  const auto shownPixel = [&](Point p) {
    XSync(viewer, False);
    XImage* shot =
        XGetImage(viewer, RootWindow(viewer, DefaultScreen(viewer)), 20 + p.x, 30 + p.y, 1, 1, AllPlanes, ZPixmap);
    if (shot == nullptr) return ColorRef(0xFFFFFFFF);
    const unsigned long pixel = XGetPixel(shot, 0, 0);
    XDestroyImage(shot);
    return rgb(int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255));
  };
  // The bytes a pass writes, and those it writes as it reads what the server told of it (an
  // expose answered at once): the program waits on the server after each (a round trip of a
  // few bytes), so that every byte written before is counted.
  constexpr std::uint64_t kRoundTrip = 32;
  const auto settled = [&] {
    x11->takeEventsAfterSync(ws);
    x11->takeEventsAfterSync(ws);
  };
  const auto sentBy = [&](const std::function<void()>& step) {
    settled();
    const std::uint64_t before = counter.clientBytes();
    step();
    ws.backend().present(ws);
    settled();
    return counter.clientBytes() - before;
  };
  const std::uint64_t caretBytes =
      4 * std::uint64_t(caret.right - caret.left) * std::uint64_t(caret.bottom - caret.top);
  // A request to put an image and its header.
  constexpr std::uint64_t kRequest = 24;
  const auto imageBytes = [](int width, int height) { return 4 * std::uint64_t(width) * std::uint64_t(height); };
  // What a window's showing sends beside its image: the window made, its properties, its
  // mapping.
  constexpr std::uint64_t kShowing = 2048;

  EXPECT_LE(sentBy([] {}), kRoundTrip) << "a pass at rest sent something";
  EXPECT_LE(sentBy([&] { drawField(false); }), caretBytes + kRequest + kRoundTrip)
      << "the blink sent more than the caret";
  EXPECT_EQ(shownPixel(Point{120, 28}), rgb(255, 255, 255)) << "the caret's blink did not reach the screen";
  EXPECT_LE(sentBy([&] { drawField(true); }), caretBytes + kRequest + kRoundTrip)
      << "the blink sent more than the caret";
  EXPECT_EQ(shownPixel(Point{120, 28}), rgb(0, 0, 0));

  // Another program's window over the field, then gone: what it covered is shown again.
  const Window cover =
      XCreateSimpleWindow(viewer, RootWindow(viewer, DefaultScreen(viewer)), 0, 0, 200, 80, 0, 0, 0x0000FF);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(viewer, cover, CWOverrideRedirect, &attributes);
  XMapRaised(viewer, cover);
  XSync(viewer, False);
  EXPECT_EQ(shownPixel(Point{120, 28}), rgb(0, 0, 255));
  XDestroyWindow(viewer, cover);
  XSync(viewer, False);
  EXPECT_TRUE(XDesktop::waitFor(
      [&] {
        x11->takeEventsAfterSync(ws);
        ws.backend().present(ws);
        return shownPixel(Point{120, 28}) == rgb(0, 0, 0) && shownPixel(Point{5, 5}) == rgb(192, 192, 192);
      },
      kLimitMs))
      << "what the other window covered was not shown again";

  // Made larger by another program (a window manager would): until the program sends the
  // new image the screen keeps the old one's pixels, not the background; then the image
  // goes once, at its new size.
  XResizeWindow(viewer, screen.xWindow, 260, 80);
  XSync(viewer, False);
  EXPECT_EQ(shownPixel(Point{5, 5}), rgb(192, 192, 192)) << "the resize showed the background";
  EXPECT_EQ(shownPixel(Point{120, 28}), rgb(0, 0, 0)) << "the resize showed the background";
  const std::uint64_t resizedBytes = sentBy([] {});
  EXPECT_EQ(unlikeItsStore(ws, window, viewer), "");
  EXPECT_EQ(ws.clientRect(window).right, 260) << "the program did not follow the resize";
  EXPECT_GE(resizedBytes, imageBytes(260, 80)) << "the resized window's image was not sent";
  EXPECT_LE(resizedBytes, imageBytes(260, 80) + kRequest + kRoundTrip) << "the resized window's image went twice";

  // A popup shown sends its image once: the expose of its mapping, which the image came
  // after, is not answered.
  CreateWindowParams params;
  params.className = "Smoke";
  params.style = kStylePopup | kStyleVisible;
  params.x = 20;
  params.y = 150;
  params.width = 120;
  params.height = 50;
  const WindowHandle popup = ws.createWindow(params);
  ASSERT_NE(popup, 0u);
  const std::uint64_t popupBytes = sentBy([&] { drawPattern(*ws.backingStore(popup), Box{0, 0, 120, 50}, 1); });
  EXPECT_GE(popupBytes, imageBytes(120, 50)) << "the popup's image was not sent";
  EXPECT_LE(popupBytes, imageBytes(120, 50) + kShowing) << "the popup's image went twice";
  EXPECT_LE(sentBy([] {}), kRoundTrip) << "the expose of the popup's mapping was answered";
  EXPECT_EQ(unlikeItsStore(ws, popup, viewer), "");
  ws.destroyWindow(popup);
  sentBy([] {});

  // Under a window manager, which maps the windows it frames itself, later: a window shown
  // sends nothing of its image before the window manager maps it, and the image once after.
  // Shown again, an expose of its earlier showing, read only once the program asked the
  // window manager to map it again, sends nothing either. The window manager is a client of
  // the server's own, whose bytes are not counted.
  Display* manager = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(manager, nullptr);
  XSelectInput(manager, DefaultRootWindow(manager), SubstructureRedirectMask);
  XSync(manager, False);
  // Maps the windows the program asked to be mapped; false when it asked none. The
  // program's requests reach the server through the traffic counter, after its flush: the
  // request is waited for (bounded), not looked for once.
  const auto managerMaps = [&] {
    bool mapped = false;
    XDesktop::waitFor(
        [&] {
          XSync(manager, False);
          while (XPending(manager) > 0) {
            XEvent request;
            XNextEvent(manager, &request);
            if (request.type != MapRequest) continue;
            XMapWindow(manager, request.xmaprequest.window);
            mapped = true;
          }
          return mapped;
        },
        kLimitMs);
    XSync(manager, False);
    return mapped;
  };
  params.style = kStyleVisible;
  params.width = 150;
  params.height = 40;
  const WindowHandle framed = ws.createWindow(params);
  ASSERT_NE(framed, 0u);
  const std::uint64_t beforeMap = sentBy([&] { drawPattern(*ws.backingStore(framed), Box{0, 0, 150, 40}, 2); });
  EXPECT_LT(beforeMap, imageBytes(150, 40)) << "the image was sent before the window manager mapped the window";
  ASSERT_TRUE(managerMaps()) << "the program asked no map";
  const std::uint64_t afterMap = sentBy([] {});
  EXPECT_GE(afterMap, imageBytes(150, 40)) << "the image was not sent once the window was mapped";
  EXPECT_LE(afterMap, imageBytes(150, 40) + kRequest + kRoundTrip) << "the image went twice";
  EXPECT_LE(sentBy([] {}), kRoundTrip) << "the expose of the mapping was answered again";
  EXPECT_EQ(unlikeItsStore(ws, framed, viewer), "");

  // Hidden, shown and mapped, hidden and shown again before the program reads what the
  // server told of the first of these showings.
  for (const int command : {kShowHide, kShow}) {
    ws.showWindow(framed, command);
    ws.backend().present(ws);
  }
  ASSERT_TRUE(managerMaps()) << "the program asked no map";
  for (const int command : {kShowHide, kShow}) {
    ws.showWindow(framed, command);
    ws.backend().present(ws);
  }
  const std::uint64_t beforeMapAgain = sentBy([] {});
  EXPECT_LT(beforeMapAgain, imageBytes(150, 40))
      << "an expose of the earlier showing sent the image before the window manager mapped the window again";
  ASSERT_TRUE(managerMaps()) << "the program asked no map again";
  const std::uint64_t afterMapAgain = sentBy([] {});
  EXPECT_GE(afterMapAgain, imageBytes(150, 40)) << "the image was not sent once the window was mapped again";
  EXPECT_LE(afterMapAgain, imageBytes(150, 40) + kRequest + kRoundTrip) << "the image went twice";
  EXPECT_EQ(unlikeItsStore(ws, framed, viewer), "");
  ws.destroyWindow(framed);
  ws.backend().present(ws);
  XCloseDisplay(manager);
  XCloseDisplay(viewer);
  ws.destroyWindow(window);
}

// Another program destroys a window the program shows, before a pass or once the pass's
// images are on their way (holding the server meanwhile, so that the program cannot know),
// and the program goes on drawing all of it and putting it on the screen, reading the
// server's events only after several passes. What the server refused of the window is
// said once, and the passes that follow the news send it no image: the bytes the program
// writes in them (counted on the way) are fewer than half the images of one per pass. The
// news crosses the counter too, later than the other program is told: the first passes may
// go before it.
TEST(X11BackendTest, AWindowAnotherProgramDestroysIsSaidOnceAndSentNoMore) {
  struct Case {
    const char* name;
    bool onTheWay;  // destroyed once a pass's images were sent
    int linesSaid;  // naming the window; -1: none or one (the news may come before the pass)
  };
  const Case cases[] = {{"destroyed before a pass", false, -1},
                        {"destroyed as a pass's images are on their way", true, 1}};
  constexpr int kPasses = 6;
  const Box whole{0, 0, 200, 150};  // 4 x 3 squares compared
  const std::uint64_t imageBytes = 4 * std::uint64_t(whole.right) * std::uint64_t(whole.bottom);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenWindow screen;
    ASSERT_TRUE(screen.server.ready()) << screen.server.failure();
    XTrafficCounter& counter = screen.counter.emplace(screen.server.displayName());
    ASSERT_TRUE(counter.ready()) << counter.failure();
    ASSERT_TRUE(screen.open(10, 10, whole.right, whole.bottom));
    WindowSystem& ws = *screen.ws;
    Image& store = *ws.backingStore(screen.window);
    presentAndSync(ws);
    presentAndSync(ws);  // what the server exposed as it mapped the window
    Display* other = XOpenDisplay(screen.server.displayName().c_str());
    ASSERT_NE(other, nullptr);
    testing::internal::CaptureStderr();
    if (c.onTheWay) {
      XGrabServer(other);
      XSync(other, False);
      // A spot in each square: as many images, each refused on its own.
      for (int top = 0; top < whole.bottom; top += SentImage::kSquare)
        for (int left = 0; left < whole.right; left += SentImage::kSquare)
          drawPattern(store, Box{left + 8, top + 8, left + 12, top + 12}, 1);
      ws.backend().present(ws);
    }
    XDestroyWindow(other, screen.xWindow);
    if (c.onTheWay) XUngrabServer(other);
    XSync(other, False);
    XCloseDisplay(other);
    const std::uint64_t before = counter.clientBytes();
    for (int pass = 2; pass < 2 + kPasses; ++pass) {
      drawPattern(store, whole, pass);
      ws.backend().present(ws);
    }
    screen.x11->takeEventsAfterSync(ws);
    const std::uint64_t sent = counter.clientBytes() - before;
    const std::string said = testing::internal::GetCapturedStderr();
    char named[32];
    std::snprintf(named, sizeof named, "0x%lx", screen.xWindow);
    int lines = 0;
    for (std::size_t start = 0; start < said.size();) {
      const std::size_t end = std::min(said.find('\n', start), said.size());
      if (said.substr(start, end - start).find(named) != std::string::npos) ++lines;
      start = end + 1;
    }
    if (c.linesSaid < 0) {
      EXPECT_LE(lines, 1) << said;
    } else {
      EXPECT_EQ(lines, c.linesSaid) << said;
    }
    EXPECT_LT(sent, kPasses / 2 * imageBytes)
        << "bytes sent in " << kPasses << " passes after the news, of " << imageBytes << " in an image";
  }
}

// Another client may send the program's windows any event (XSendEvent). That a window was
// destroyed or unmapped, or that the keyboard came to one or left it, is the server's alone
// to tell: a DestroyNotify, UnmapNotify, FocusIn or FocusOut another client sends changes
// nothing. The window keeps the keyboard and stays on the screen, showing what is drawn
// before the program reads the event and after (its images still sent, no loss told), the
// other window does not become the active one, and the input method still composes in the
// window (a dead key and "e" type a circumflexed e).
TEST(X11BackendTest, ADestructionOrAFocusAnotherClientSendsChangesNothing) {
  ComposingLocale locale;
  ASSERT_FALSE(locale.name().empty()) << "neither fr_FR.UTF-8 nor de_DE.UTF-8 is generated (tools/install-deps.sh)";
  struct Case {
    const char* name;
    int type;
    bool toTheOtherWindow;
  };
  const Case cases[] = {{"a DestroyNotify naming the window", DestroyNotify, false},
                        {"an UnmapNotify naming the window", UnmapNotify, false},
                        {"a FocusIn to the other window", FocusIn, true},
                        {"a FocusOut from the window", FocusOut, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle windows[] = {desk.create(Box{10, 10, 110, 90}), desk.create(Box{150, 10, 250, 90})};
    desk.show();
    ASSERT_TRUE(desk.focusOnServer(windows[0])) << "the program did not follow the server's focus";
    Display* other = desk.manager;
    int lowest = 0, highest = 0;
    XDisplayKeycodes(other, &lowest, &highest);
    KeySym dead[] = {XK_dead_circumflex, XK_dead_circumflex};
    XChangeKeyboardMapping(other, highest, 2, dead, 1);
    const Window target = desk.x11->xWindowOf(windows[c.toTheOtherWindow ? 1 : 0]);
    XEvent event{};
    event.type = c.type;
    if (c.type == DestroyNotify) {
      event.xdestroywindow.event = event.xdestroywindow.window = target;
    } else if (c.type == UnmapNotify) {
      event.xunmap.event = event.xunmap.window = target;
    } else {
      event.xfocus.window = target;
      event.xfocus.mode = NotifyNormal;
      event.xfocus.detail = NotifyNonlinear;
    }
    const bool structure = c.type == DestroyNotify || c.type == UnmapNotify;
    XSendEvent(other, target, False, structure ? StructureNotifyMask : FocusChangeMask, &event);
    XSync(other, False);
    // Drawn and put on the screen before the program reads the event.
    drawPattern(*ws.backingStore(windows[0]), Box{0, 0, 100, 80}, 1);
    ws.backend().present(ws);
    received.clear();
    for (const unsigned code : {unsigned(highest), unsigned(XKeysymToKeycode(other, XK_e))}) {
      XTestFakeKeyEvent(other, code, True, CurrentTime);
      XTestFakeKeyEvent(other, code, False, CurrentTime);
    }
    XSync(other, False);
    takeKeys(ws, desk.x11, "\xEA");
    EXPECT_EQ(typedCharacters(), "\xEA") << "in " << locale.name();
    EXPECT_EQ(ws.activeWindow(), windows[0]);
    Message message;
    EXPECT_FALSE(ws.peekMessage(message, 0, kMsgScreenLost, kMsgScreenLost, false)) << "a loss was told";
    EXPECT_EQ(unlikeItsStore(ws, windows[0], other), "");
    // Drawn once the program has read the event.
    drawPattern(*ws.backingStore(windows[0]), Box{20, 20, 80, 60}, 2);
    EXPECT_EQ(unlikeItsStore(ws, windows[0], other), "") << "what was drawn after the event did not reach the screen";
  }
}

// The rows below guard the keyboard's road on the server's side: the server's focus a box
// hands on as it leaves, the pointer rule of a bare server, and the focus reports the
// program's own raise makes older.

// The major opcode of the request that gives a window the server's focus.
constexpr std::uint8_t kSetInputFocus = 42;

// The tests' desk with the program connected through a traffic counter: each focus it asks
// of the server is kept as it passes, with or without a window manager, and the test may act
// just before one reaches the server.
struct CountedDesk : ManagedWindows {
  using ManagedWindows::ManagedWindows;
  testing::AssertionResult open() {
    if (!server.ready()) return testing::AssertionFailure() << server.failure();
    if (withWindowManager) {
      manager.emplace(server.displayName(), frames);
      if (!manager->failure().empty()) return testing::AssertionFailure() << manager->failure();
    }
    counter.emplace(server.displayName());
    if (!counter->ready()) return testing::AssertionFailure() << counter->failure();
    counter->keep({kSetInputFocus});
    std::unique_ptr<X11Backend> backend = X11Backend::open(counter->displayName());
    if (backend == nullptr) return testing::AssertionFailure() << "the back end did not open the display";
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    registerRecording(*ws, "Managed");
    ws->registerClass({"Box", 0, boxProcedure});
    ws->registerClass({"Field", 0, fieldProcedure});
    return testing::AssertionSuccess();
  }
  // The program's connection ends before the counter it goes through.
  ~CountedDesk() { ws.reset(); }
  // A moment of the program's requests, and the server's focus it asked for the window since
  // then, each with the time it carried (sent before a question the server answered since).
  std::size_t now() const { return counter->requests().size(); }
  std::vector<unsigned long> focusTimesAsked(Window window, std::size_t since) const {
    const std::vector<XTrafficCounter::Request> requests = counter->requests();
    std::vector<unsigned long> times;
    for (std::size_t i = since; i < requests.size(); ++i)
      if (requests[i].opcode == kSetInputFocus && requests[i].word(0) == window) times.push_back(requests[i].word(1));
    return times;
  }
  // A field in the window, which takes the keyboard.
  WindowHandle field(WindowHandle window) {
    CreateWindowParams params;
    params.className = "Field";
    params.style = kStyleChild | kStyleVisible;
    params.x = params.y = 10;
    params.width = 50;
    params.height = 20;
    params.parent = window;
    return ws->createWindow(params);
  }
  // Another client's connection, for the user's keys and clicks and another program's window.
  Display* otherClient() {
    if (other == nullptr) other = XOpenDisplay(server.displayName().c_str());
    return other;
  }

  std::optional<XTrafficCounter> counter;
};

// A box holding the server's focus is answered (Return) and leaves. With no window manager
// (the focus on the box put there by another client), X's default is the program's rule: it
// asks no focus of the server for the box's owner, and the server's focus does not land on the
// owner. Under a window manager it hands the focus to the owner itself, in the time of the
// Return, unless the user pressed a button on another program's window, which the window
// manager still holds (a click to focus it, whose focus it has yet to give): the program asks
// nothing, and leaves the owner without the server's focus.
TEST(X11BackendTest, ABoxLeavingWithTheServersFocusHandsItOnOnlyUnderAWindowManagerAndNotPastAClickElsewhere) {
  struct Case {
    const char* name;
    bool windowManager;
    bool clickedElsewhere;  // the user pressed a button on another program's window before the Return
    bool handedOn;
  };
  const Case cases[] = {
      {"under a window manager", true, false, true},
      {"with no window manager, the focus given the box by another client", false, false, false},
      {"under a window manager, a press held on another program's window, its focus not given yet", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountedDesk desk(c.windowManager);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    Display* user = desk.otherClient();
    ASSERT_NE(user, nullptr) << "no other client";
    const Window elsewhere = XCreateSimpleWindow(user, DefaultRootWindow(user), 170, 130, 140, 100, 0, 0, 0);
    XMapWindow(user, elsewhere);
    XSync(user, False);
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    const WindowHandle ownerField = desk.field(owner);
    ws.setFocus(ownerField);
    const WindowHandle box = desk.create(Box{40, 40, 100, 100}, owner);
    ws.enableWindow(owner, false);
    desk.settle();
    const Window ownerWindow = desk.x11->xWindowOf(owner), boxWindow = desk.x11->xWindowOf(box);
    ASSERT_NE(boxWindow, 0u);
    if (c.windowManager) {
      ASSERT_TRUE(desk.focus(box));
    } else {
      XSetInputFocus(user, boxWindow, RevertToParent, CurrentTime);
      XSync(user, False);
    }
    // The pointer on the bare desktop, on no program's window.
    const OtherClient client{user};
    client.pointTo(Point{160, 110});
    if (c.clickedElsewhere) {
      // The press a window manager that focuses on a click holds until it gave the focus.
      client.pointTo(Point{240, 180});
      XTestFakeButtonEvent(user, Button1, True, CurrentTime);
      XSync(user, False);
    }
    readByProgram(desk);
    ASSERT_EQ(client.focus(), boxWindow);
    const std::size_t since = desk.now();
    handedOut.clear();
    typeOnServer(user, XK_Return);
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [&] { return !ws.isVisible(box); })) << "Return was lost";
    const auto returned = std::find_if(handedOut.begin(), handedOut.end(), [](const Message& m) {
      return m.number == kMsgKeyDown && m.wParam == kKeyReturn;
    });
    ASSERT_NE(returned, handedOut.end());
    presentAndSync(ws);
    ws.dispatchPending();
    presentAndSync(ws);
    const std::vector<unsigned long> asked = desk.focusTimesAsked(ownerWindow, since);
    EXPECT_EQ(asked, c.handedOn ? std::vector<unsigned long>{returned->time} : std::vector<unsigned long>{})
        << "the server's focus asked for the owner, in these times";
    if (c.handedOn)
      EXPECT_EQ(client.focus(), ownerWindow);
    else
      EXPECT_NE(client.focus(), ownerWindow) << "the server's focus went to the owner";
    if (c.clickedElsewhere) {
      XTestFakeButtonEvent(user, Button1, False, CurrentTime);
      XSync(user, False);
    }
  }
}

// A box holding the server's focus is answered (Return), and the user clicks another
// program's window at once: the window manager gives that window the focus in the click's time,
// and its request reaches the server after the program found the focus still on the box, but
// before the program's own hand-over of the focus to the box's owner, asked in the Return's
// time. The server keeps the later one: the click's. The program's request was made, and the
// keys typed next reach the other program.
TEST(X11BackendTest, AClickOnAnotherProgramAfterTheBoxsAnswerWinsOverTheHandOverAsTheBoxLeaves) {
  // The server's time of the click, set on the counter's thread (0: none yet).
  std::atomic<unsigned long> clicked{0};
  CountedDesk desk;
  ASSERT_TRUE(desk.open());
  WindowSystem& ws = *desk.ws;
  const Window elsewhere = desk.anotherProgramsWindow(Box{170, 130, 310, 230});
  ASSERT_NE(elsewhere, 0u);
  Display* user = desk.other;
  XSelectInput(user, elsewhere, ButtonPressMask | KeyPressMask);
  // A window of the other client's, off the screen, whose changes tell the server's time.
  const Window clock = XCreateSimpleWindow(user, DefaultRootWindow(user), -10, -10, 1, 1, 0, 0, 0);
  const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
  const WindowHandle ownerField = desk.field(owner);
  ws.setFocus(ownerField);
  const WindowHandle box = desk.create(Box{40, 40, 100, 100}, owner);
  ws.enableWindow(owner, false);
  desk.settle();
  ASSERT_TRUE(desk.focus(box));
  const Window ownerWindow = desk.x11->xWindowOf(owner);
  const OtherClient client{user};
  client.pointTo(Point{160, 110});
  readByProgram(desk);
  const std::optional<unsigned long> answered = desk.type(XK_Return, kKeyReturn);
  ASSERT_TRUE(answered) << "Return was lost";
  ASSERT_FALSE(ws.isVisible(box));
  // The click comes later than the Return by the server's clock.
  ASSERT_TRUE(XDesktop::waitFor([&] { return serverTimeNow(user, clock) > *answered; }, kLimitMs));
  Display* manager = desk.manager->display();
  desk.counter->beforeNext(kSetInputFocus, [client, user, elsewhere, manager, &clicked] {
    client.clickAt(Point{240, 180});
    XEvent press;
    if (!XCheckTypedWindowEvent(user, elsewhere, ButtonPress, &press)) return;
    XSetInputFocus(manager, elsewhere, RevertToPointerRoot, press.xbutton.time);
    XSync(manager, False);
    clicked = press.xbutton.time;
  });
  const std::size_t since = desk.now();
  presentAndSync(ws);
  ws.dispatchPending();
  presentAndSync(ws);
  ASSERT_NE(clicked.load(), 0u) << "the click did not come before the program's request";
  EXPECT_EQ(desk.focusTimesAsked(ownerWindow, since), std::vector<unsigned long>{*answered})
      << "the hand-over was not asked in the Return's time";
  EXPECT_EQ(client.focus(), elsewhere) << "the hand-over took the keyboard back from the program clicked";
  EXPECT_TRUE(client.takes(elsewhere, XK_a)) << "a key typed next did not reach the program clicked";
}

// A box holding the server's focus is minimized by the program: its owner, made active in its
// place, gets the server's focus from the box before the window manager takes the box off the
// screen, once, as when the program hides the box.
TEST(X11BackendTest, ABoxTheProgramMinimizesWithTheServersFocusHandsItToItsOwnerAsAHiddenOneDoes) {
  const std::pair<int, const char*> ways[] = {{kShowHide, "hidden"}, {kShowMinimize, "minimized"}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.second);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle owner = desk.create(Box{10, 10, 110, 90});
    const WindowHandle box = desk.create(Box{40, 40, 100, 100}, owner);
    ws.enableWindow(owner, false);
    desk.settle();
    ASSERT_TRUE(desk.focus(box));
    const Window ownerWindow = desk.x11->xWindowOf(owner), boxWindow = desk.x11->xWindowOf(box);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::size_t since = desk.manager->now();
    ws.enableWindow(owner, true);
    ws.showWindow(box, way.first);
    ASSERT_EQ(ws.activeWindow(), owner);
    desk.settle();
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    EXPECT_EQ(ws.isIconic(box), way.first == kShowMinimize);
    EXPECT_FALSE(viewable(desk.manager->display(), boxWindow)) << "the box stayed on the screen";
    EXPECT_EQ(desk.manager->focusesAsked(ownerWindow, since), 1) << "the times the owner was given the server's focus";
    EXPECT_EQ(OtherClient{desk.manager->display()}.focus(), ownerWindow);
  }
}

// A box shown again after a minimize (the window manager's, as a task bar asks it) comes back
// for the user at the window it disables, mapped with the user's time as any window shown
// again, so that the window manager may give it the keyboard: the progress window of a
// calculation (owned by none, disabling every other window), which is first mapped "not to be
// focused" and asked for once framed, as a box of the main window.
TEST(X11BackendTest, AProgressWindowComingBackFromAMinimizeIsMappedToTakeTheKeyboardAsAnyWindow) {
  const std::pair<bool, const char*> boxes[] = {{false, "the progress window, owned by none"},
                                                {true, "a box of the main window"}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.second);
    ManagedWindows desk;
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    const WindowHandle main = desk.create(Box{10, 10, 210, 170});
    desk.settle();
    ASSERT_TRUE(desk.focus(main));
    const std::optional<unsigned long> key = desk.type(XK_g, 'G');
    ASSERT_TRUE(key) << "the key typed was lost";
    const WindowHandle box = desk.create(Box{60, 40, 200, 120}, b.first ? main : 0);
    ws.enableWindow(main, false);
    desk.settle();
    const Window mainWindow = desk.x11->xWindowOf(main), boxWindow = desk.x11->xWindowOf(box);
    ASSERT_NE(boxWindow, 0u);
    ASSERT_TRUE(desk.focus(box));
    desk.manager->askIconify(boxWindow);
    desk.settle();
    ASSERT_TRUE(ws.isIconic(box)) << "the program did not follow the window manager's minimize";
    desk.manager->focus(mainWindow);
    desk.settle();
    desk.settle();
    EXPECT_FALSE(ws.isIconic(box)) << "the box stayed minimized";
    EXPECT_EQ(ws.activeWindow(), box);
    ASSERT_TRUE(desk.manager->caughtUp()) << "the server's record did not come";
    const std::optional<WindowManagerFixture::Properties> atMap = desk.manager->propertiesAtMap(boxWindow, 1);
    ASSERT_TRUE(atMap) << "the box was not mapped again";
    const auto userTime = atMap->find(XInternAtom(desk.manager->display(), "_NET_WM_USER_TIME", False));
    ASSERT_NE(userTime, atMap->end()) << "the box was mapped again without a user time";
    EXPECT_EQ(userTime->second, std::vector<long>{long(*key)}) << "the box came back not to be focused";
  }
}

// Under a window manager, whether it frames the windows or holds the maps and frames none, the
// keyboard is its to give: the pointer leaving the program's window it focused, for the bare
// desktop or another program's window, with no click, leaves the server's focus there (the
// pointer's rule is a bare server's), and a letter typed then reaches the program.
TEST(X11BackendTest, UnderAWindowManagerThePointerLeavingTheProgramTakesNoFocusWithIt) {
  const std::pair<bool, const char*> managers[] = {{true, "a window manager that frames"},
                                                   {false, "a window manager that frames nothing"}};
  const std::pair<Point, const char*> destinations[] = {{Point{160, 200}, "the bare desktop"},
                                                        {Point{240, 60}, "another program's window"}};
  for (const auto& m : managers) {
    for (const auto& to : destinations) {
      SCOPED_TRACE(std::string(m.second) + ", the pointer onto " + to.second);
      ManagedWindows desk(true, m.first);
      ASSERT_TRUE(desk.open());
      WindowSystem& ws = *desk.ws;
      const Window other = desk.anotherProgramsWindow(Box{170, 10, 310, 120});
      ASSERT_NE(other, 0u);
      const WindowHandle main = desk.create(Box{10, 10, 150, 120});
      desk.settle();
      ASSERT_TRUE(desk.focus(main));
      const Window mainWindow = desk.x11->xWindowOf(main);
      const OtherClient client{desk.other};
      client.pointTo(ws.clientToScreen(main, {20, 20}));
      readByProgram(desk);
      client.pointTo(to.first);
      readByProgram(desk);
      EXPECT_EQ(client.focus(), mainWindow) << "the focus went with the pointer";
      const std::optional<unsigned long> typed = desk.type(XK_a, 'A');
      EXPECT_TRUE(typed) << "the letter typed did not reach the program";
      if (typed) {
        EXPECT_EQ(keyDownWindow('A'), main);
      }
    }
  }
}

// With no window manager, the program stacks its windows itself: a raise of its active window
// is a change of its own, and a focus report another client's focus made before it is older:
// it does not make the window it names active in place of the one raised. With nothing raised,
// that report is followed.
TEST(X11BackendTest, OnABareServerAFocusReportMadeBeforeTheProgramsRaiseDoesNotUndoIt) {
  const std::pair<bool, const char*> cases[] = {{true, "the active window raised"}, {false, "nothing raised"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ManagedWindows desk(false);
    ASSERT_TRUE(desk.open());
    WindowSystem& ws = *desk.ws;
    desk.other = XOpenDisplay(desk.server.displayName().c_str());
    ASSERT_NE(desk.other, nullptr) << "no other client";
    const OtherClient client{desk.other};
    const WindowHandle a = desk.create(Box{10, 10, 110, 90});
    const WindowHandle d = desk.create(Box{10, 120, 110, 200});
    const WindowHandle b = desk.create(Box{150, 10, 250, 90});
    desk.settle();
    client.focusOn(desk.x11->xWindowOf(b));
    ASSERT_TRUE(pump(ws, desk.x11, kMsgKeyDown, kMsgChar, [&] { return ws.activeWindow() == b; }))
        << "the program did not follow the server's focus";
    // Above the active window, not active, as a window the program brought up under
    // another program's would be: raising the active window is then the only change of the
    // stacking.
    ws.setWindowPos(a, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize | kPosNoActivate);
    presentAndSync(ws);
    client.focusOn(desk.x11->xWindowOf(d));
    if (c.first) ws.setWindowPos(b, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
    presentAndSync(ws);
    ws.dispatchPending();
    EXPECT_EQ(ws.activeWindow(), c.first ? b : d);
    if (c.first) {
      ASSERT_FALSE(ws.topLevelWindows().empty());
      EXPECT_EQ(ws.topLevelWindows().front(), b);
    }
  }
}

}  // namespace
