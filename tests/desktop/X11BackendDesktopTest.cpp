// The X back end on a desktop with a reparenting window manager: clicks land
// where the pointer is whatever the frame and wherever the window went, moves
// and resizes made on the screen reach the program, a window of a fixed size
// keeps it, the program's stacking and the screen's stay the same, and a
// message for the user shows in a box.
#include "platform/x11/X11Backend.h"

#include "Windows1252Cases.h"
#include "XDesktop.h"
#include "platform/DrawingContext.h"
#include "platform/MessageBox.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace plat;

std::map<WindowHandle, ColorRef> colors;
std::vector<Message> received;
// The least window sizes (frame included) that windows keep to.
std::map<WindowHandle, Point> leastSizes;

// Each window paints itself in its colour, keeps to its least size and records what it receives.
std::intptr_t paintingProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  received.push_back(Message{window, message, wParam, lParam, 0, {}});
  if (message == kMsgGetMinMaxInfo && leastSizes.count(window)) {
    reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = leastSizes[window];
    return 0;
  }
  if (message != kMsgPaint) return ws.defaultProcedure(window, message, wParam, lParam);
  PaintInfo info = ws.beginPaint(window);
  DrawingContext dc(ws.backingStore(window));
  dc.setOrigin(ws.surfaceOrigin(window));
  dc.setSystemClip(info.region);
  dc.fillBox(ws.clientRect(window), Brush::solid(colors[window]));
  ws.endPaint(window);
  return 0;
}

const ColorRef kRed = rgb(200, 0, 0);
const ColorRef kBlue = rgb(0, 0, 200);
const std::uint32_t kSizable = kStyleVisible | kStyleCaption | kStyleSysMenu | kStyleThickFrame;
// A dialog's frame: a title bar, no thick frame to resize it by.
const std::uint32_t kFixed = kStyleVisible | kStyleCaption | kStyleSysMenu;

class X11DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop().ready()) << desktop().failure();
    ASSERT_TRUE(openWindowSystem(desktop().displayName())) << "cannot open " << desktop().displayName();
    ws().registerClass({"Painted", 0, paintingProcedure});
  }
  void TearDown() override {
    closeWindowSystem();
    received.clear();
    colors.clear();
    leastSizes.clear();
  }
  static XDesktop& desktop() { return XDesktop::shared(); }
  static WindowSystem& ws() { return windowSystem(); }

  // A framed, resizable window whose client area is the box, shown and painted.
  WindowHandle open(const std::string& title, const Box& client, ColorRef color, std::uint32_t style = kSizable) {
    WindowHandle window = create(title, client, color, style);
    EXPECT_TRUE(pump([&] { return inStep(title, window) && shows(title, color); }))
        << title << " never showed in step: " << describe(title, window);
    return window;
  }
  WindowHandle create(const std::string& title, const Box& client, ColorRef color, std::uint32_t style = kSizable,
                      WindowHandle owner = 0) {
    Box outer = WindowSystem::adjustRect(client, style, 0);
    CreateWindowParams params;
    params.parent = owner;
    params.className = "Painted";
    params.title = title;
    params.style = style;
    params.x = outer.left;
    params.y = outer.top;
    params.width = outer.right - outer.left;
    params.height = outer.bottom - outer.top;
    WindowHandle window = ws().createWindow(params);
    colors[window] = color;
    return window;
  }
  // Runs the program's loop until the condition holds; false when it did not within the time.
  bool pump(const std::function<bool()>& condition, int timeoutMs = XDesktop::kStepMs) {
    std::uint64_t until = ws().nowMs() + std::uint64_t(timeoutMs);
    for (;;) {
      ws().dispatchPending();
      if (condition()) return true;
      if (ws().nowMs() >= until) return false;
      ws().waitForInput(ws().nowMs() + 20);
    }
  }
  // The program has handled every event the server sent it so far: the server answers a
  // request only after every event it sent before.
  void catchUp() {
    auto& x11 = static_cast<X11Backend&>(ws().backend());
    x11.takeEventsAfterSync(ws());
    ws().dispatchPending();
    ws().waitForInput(ws().nowMs());
    x11.takeEventsAfterSync(ws());
    ws().dispatchPending();
  }
  std::optional<XDesktop::Shown> shown(const std::string& title) { return desktop().findWindow(title); }
  // The window is framed on the screen where the program thinks its client area is.
  bool inStep(const std::string& title, WindowHandle window) {
    std::optional<XDesktop::Shown> s = shown(title);
    if (!s || !s->framed) return false;
    Point origin = ws().clientToScreen(window, {0, 0});
    Box client = ws().clientRect(window);
    return origin.x == s->client.left && origin.y == s->client.top &&
           client.right == s->client.right - s->client.left && client.bottom == s->client.bottom - s->client.top;
  }
  std::string describe(const std::string& title, WindowHandle window) {
    std::optional<XDesktop::Shown> s = shown(title);
    Point origin = ws().clientToScreen(window, {0, 0});
    Box client = ws().clientRect(window);
    std::string text = "the program has " + std::to_string(origin.x) + "," + std::to_string(origin.y) + " " +
                       std::to_string(client.right) + "x" + std::to_string(client.bottom);
    if (!s) {
      text += ", the screen nothing; it shows";
      for (const XDesktop::Shown& other : desktop().windows()) text += " \"" + other.title + "\"";
      return text;
    }
    return text + ", the screen " + std::to_string(s->client.left) + "," + std::to_string(s->client.top) + " " +
           std::to_string(s->client.right - s->client.left) + "x" + std::to_string(s->client.bottom - s->client.top) +
           (s->framed ? " framed" : " unframed");
  }
  // The screen shows the colour at the middle and the far corner of the window.
  bool shows(const std::string& title, ColorRef color) {
    std::optional<XDesktop::Shown> s = shown(title);
    if (!s) return false;
    return desktop().pixel((s->client.left + s->client.right) / 2, (s->client.top + s->client.bottom) / 2) == color &&
           desktop().pixel(s->client.right - 2, s->client.bottom - 2) == color;
  }
  // The titles of the shown windows, top first.
  std::string screenOrder() {
    std::string text;
    for (const XDesktop::Shown& s : desktop().windows()) text += " \"" + s.title + "\"";
    return text;
  }
  // The button-down messages a window received.
  static std::vector<Point> pressesOf(WindowHandle window) {
    std::vector<Point> at;
    for (const Message& m : received)
      if (m.window == window && m.number == kMsgLeftButtonDown)
        at.push_back(Point{lowWord(m.lParam), highWord(m.lParam)});
    return at;
  }
};

TEST_F(X11DesktopTest, ClicksLandWhereThePointerIsAfterTheWindowManagerOrTheUserPlacedTheWindow) {
  struct Case {
    const char* name;
    std::function<void(X11DesktopTest&, WindowHandle, const XDesktop::Shown&)> change;
    bool resized;
  };
  const Case cases[] = {
      {"as the window manager framed it", [](auto&, auto, const auto&) {}, false},
      {"dragged by its title bar",
       [](auto&, auto, const XDesktop::Shown& s) {
         ASSERT_TRUE(desktop().drag({s.client.left + 40, s.client.top - 8}, {s.client.left + 160, s.client.top + 90}))
             << "the server held back the drag";
       },
       false},
      {"moved by the program",
       [](auto&, WindowHandle w, const auto&) { ws().setWindowPos(w, 0, 420, 330, 0, 0, kPosNoSize | kPosNoZOrder); },
       false},
      {"resized on the screen",
       [](auto&, auto, const XDesktop::Shown& s) {
         // Another client's request, as a pager's or the user's through the frame.
         XResizeWindow(desktop().display(), s.window, 380, 260);
         XSync(desktop().display(), False);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = std::string("Clicks ") + c.name;
    WindowHandle window = open(title, Box{200, 200, 500, 400}, kRed);
    std::optional<XDesktop::Shown> before = shown(title);
    ASSERT_TRUE(before);
    received.clear();
    c.change(*this, window, *before);
    ASSERT_TRUE(pump([&] {
      std::optional<XDesktop::Shown> now = shown(title);
      bool changed = c.resized
                         ? now && now->client.right - now->client.left == 380
                         : now && (std::string(c.name) == cases[0].name || now->client.left != before->client.left);
      return changed && inStep(title, window) && shows(title, kRed);
    })) << "the program and the screen disagree on where the window is";
    if (c.resized) {
      bool sized = false;
      for (const Message& m : received)
        if (m.window == window && m.number == kMsgSize && m.lParam == packPoint(380, 260)) sized = true;
      EXPECT_TRUE(sized) << "no size message for the new size";
    }
    std::optional<XDesktop::Shown> now = shown(title);
    received.clear();
    ASSERT_TRUE(desktop().click(now->client.left + 15, now->client.top + 12)) << "the server held back the click";
    ASSERT_TRUE(pump([&] { return !pressesOf(window).empty(); })) << "the click never reached the window";
    EXPECT_EQ(pressesOf(window)[0].x, 15);
    EXPECT_EQ(pressesOf(window)[0].y, 12);
    ws().destroyWindow(window);
  }
}

// The size hints a window manager reads of a shown window: flags, and the least
// and largest sizes.
struct SizeHints {
  long flags = 0;
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};
SizeHints sizeHintsOf(unsigned long xWindow) {
  XSizeHints hints{};
  long supplied = 0;
  SizeHints read;
  if (!XGetWMNormalHints(XDesktop::shared().display(), xWindow, &hints, &supplied)) return read;
  read.flags = hints.flags;
  read.minWidth = hints.min_width;
  read.minHeight = hints.min_height;
  read.maxWidth = hints.max_width;
  read.maxHeight = hints.max_height;
  return read;
}

// Asks the window manager, as a pager or a user's tool would, to give a window
// a new size: by a request on the window itself, or by the window manager's
// own message.
void askResize(unsigned long xWindow, int width, int height, bool byMessage) {
  Display* display = XDesktop::shared().display();
  if (!byMessage) {
    XResizeWindow(display, xWindow, unsigned(width), unsigned(height));
  } else {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xWindow;
    event.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // Width and height given (bits 10 and 11), asked by a pager (source 2).
    event.xclient.data.l[0] = (1 << 10) | (1 << 11) | (2 << 12);
    event.xclient.data.l[3] = width;
    event.xclient.data.l[4] = height;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XSync(display, False);
}

TEST_F(X11DesktopTest, AWindowWithoutAThickFrameKeepsItsSizeWhateverTheScreenAsks) {
  WindowHandle fixed = open("Fixed size", Box{150, 150, 450, 350}, kBlue, kFixed);
  WindowHandle sizable = open("Sizable", Box{600, 150, 900, 350}, kRed);
  std::optional<XDesktop::Shown> f = shown("Fixed size");
  std::optional<XDesktop::Shown> s = shown("Sizable");
  ASSERT_TRUE(f && s);

  // The window manager is told the fixed window's size is its least and its largest;
  // the sizable one has no such bounds.
  SizeHints hints = sizeHintsOf(f->window);
  EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize)) << "flags " << hints.flags;
  EXPECT_EQ(hints.minWidth, 300);
  EXPECT_EQ(hints.maxWidth, 300);
  EXPECT_EQ(hints.minHeight, 200);
  EXPECT_EQ(hints.maxHeight, 200);
  EXPECT_EQ(sizeHintsOf(s->window).flags & (PMinSize | PMaxSize), 0) << "the sizable window is held to a size";

  // The program resizes its window itself: the bounds follow.
  Box outer = ws().windowRect(fixed);
  ws().setWindowPos(fixed, 0, 0, 0, outer.right - outer.left + 60, outer.bottom - outer.top + 40,
                    kPosNoMove | kPosNoZOrder);
  ASSERT_TRUE(pump([&] {
    std::optional<XDesktop::Shown> now = shown("Fixed size");
    return now && now->client.right - now->client.left == 360 && now->client.bottom - now->client.top == 240 &&
           inStep("Fixed size", fixed) && shows("Fixed size", kBlue);
  })) << "the program's own resize did not reach the screen: "
      << describe("Fixed size", fixed);
  hints = sizeHintsOf(f->window);
  EXPECT_EQ(hints.minWidth, 360);
  EXPECT_EQ(hints.maxWidth, 360);
  EXPECT_EQ(hints.minHeight, 240);
  EXPECT_EQ(hints.maxHeight, 240);

  // Asked from outside, the window manager resizes the sizable window and leaves the
  // fixed one as it is. It answers the requests in turn: once the sizable window has
  // its new size, the fixed one's request has been answered.
  int width = 400;
  for (bool byMessage : {false, true}) {
    SCOPED_TRACE(byMessage ? "by the window manager's message" : "by a request on the window");
    width += 20;
    askResize(f->window, width, 300, byMessage);
    askResize(s->window, width, 300, byMessage);
    // The fixed window keeps its size at every turn, not only once the requests are answered.
    auto fixedBroken = [&]() -> std::string {
      const Box client = ws().clientRect(fixed);
      if (client.right == 360 && client.bottom == 240) return "";
      return "the program had the fixed window at " + std::to_string(client.right) + "x" +
             std::to_string(client.bottom);
    };
    std::string broken;
    ASSERT_TRUE(pump([&] {
      if (broken.empty()) broken = fixedBroken();
      std::optional<XDesktop::Shown> now = shown("Sizable");
      return now && now->client.right - now->client.left == width && inStep("Sizable", sizable);
    })) << "the sizable window was not resized: "
        << describe("Sizable", sizable);
    // ... and once the program has read all the window manager told it by then.
    catchUp();
    if (broken.empty()) broken = fixedBroken();
    EXPECT_EQ(broken, "");
    std::optional<XDesktop::Shown> now = shown("Fixed size");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->client.right - now->client.left, 360);
    EXPECT_EQ(now->client.bottom - now->client.top, 240);
    EXPECT_TRUE(inStep("Fixed size", fixed)) << describe("Fixed size", fixed);
  }
  ws().destroyWindow(sizable);
  ws().destroyWindow(fixed);
}

TEST_F(X11DesktopTest, TheProgramsStackingAndTheScreensStayTheSame) {
  // The window manager focuses A, and the program opens B before it reads that
  // report: B, the window it made active, stays on top and active.
  WindowHandle a = create("Stacking A", Box{100, 150, 400, 350}, kRed);
  ws().waitForInput(ws().nowMs());  // shows A on the screen, reads nothing yet
  ASSERT_TRUE(XDesktop::waitFor(
      [&] {
        std::optional<XDesktop::Shown> sa = shown("Stacking A");
        return sa && desktop().focus() == sa->window;
      },
      XDesktop::kStepMs))
      << "the window manager never focused the new window";
  WindowHandle b = open("Stacking B", Box{300, 250, 600, 450}, kBlue);
  const Point overlap{350, 300};
  ASSERT_TRUE(pump([&] { return desktop().pixel(overlap.x, overlap.y) == kBlue && ws().activeWindow() == b; }))
      << "the new window went below the one before it; screen order:" << screenOrder() << ", program's active one "
      << (ws().activeWindow() == a   ? "A"
          : ws().activeWindow() == b ? "B"
                                     : "another");
  // ... and stays so once the window manager's late report of A's focus is read.
  catchUp();
  EXPECT_EQ(ws().activeWindow(), b) << "the program activated another window";
  EXPECT_EQ(desktop().pixel(overlap.x, overlap.y), kBlue) << "the screen showed A over B";

  // A click on the window below activates it and raises it on the screen too.
  ASSERT_TRUE(desktop().click(120, 170)) << "the server held back the click on A";
  ASSERT_TRUE(pump([&] { return ws().activeWindow() == a && desktop().pixel(overlap.x, overlap.y) == kRed; }))
      << "the activated window was not raised on the screen";
  received.clear();
  ASSERT_TRUE(desktop().click(overlap.x, overlap.y)) << "the server held back the click where both are";
  ASSERT_TRUE(pump([&] { return !pressesOf(a).empty() || !pressesOf(b).empty(); }));
  EXPECT_EQ(pressesOf(a).size(), 1u) << "the click went to the window not shown there";
  EXPECT_TRUE(pressesOf(b).empty());

  // The window manager raises the other one (a click on its title bar): the program follows.
  std::optional<XDesktop::Shown> sb = shown("Stacking B");
  ASSERT_TRUE(sb);
  ASSERT_TRUE(desktop().click(sb->client.right - 80, sb->client.top - 8))
      << "the server held back the click on B's title";
  ASSERT_TRUE(pump([&] {
    return !ws().topLevelWindows().empty() && ws().topLevelWindows().front() == b && ws().activeWindow() == b &&
           desktop().pixel(overlap.x, overlap.y) == kBlue;
  })) << "the program did not follow the window manager's raise";
  received.clear();
  ASSERT_TRUE(desktop().click(overlap.x, overlap.y)) << "the server held back the click where both are";
  ASSERT_TRUE(pump([&] { return !pressesOf(a).empty() || !pressesOf(b).empty(); }));
  EXPECT_EQ(pressesOf(b).size(), 1u);
  EXPECT_TRUE(pressesOf(a).empty());
  ws().destroyWindow(b);
  ws().destroyWindow(a);
}

// The user's side of a message box, in a thread of its own while the program waits in the
// box: every wait has a limit, and what went wrong is kept in `failure`. A box that does
// not show in time, or does not close on its key, is closed through the window manager's
// protocol, so that the program's wait ends and the test fails, saying so; a box that
// cannot be closed so ends the test program, saying what it waited for, instead of
// leaving it waiting for ever.
class BoxUser {
 public:
  BoxUser(XDesktop& desktop, std::string title) : desktop_(desktop), title_(std::move(title)) {}

  // The box is shown, framed and drawn, and has the keyboard.
  bool waitForBox() {
    if (XDesktop::waitFor([&] { return drawn() && hasKeyboard(); }, kLimitMs)) return true;
    failure += "the box \"" + title_ + "\" did not show with the keyboard within " + seconds(kLimitMs) + "; ";
    release();
    return false;
  }
  // A click on the box's owner beside it: the box, above the owner at every look, has the
  // keyboard again, for the key that answers it. Whether it stayed above is told.
  bool clickOwner(plat::Point at, const std::string& owner) {
    bool above = true;
    if (!desktop_.click(at.x, at.y)) {
      failure += "the server held back the click on the owner; ";
      return above;
    }
    if (!XDesktop::waitFor(
            [&] {
              above = above && aboveOwner(owner);
              return hasKeyboard();
            },
            kLimitMs))
      failure += "the box \"" + title_ + "\" did not have the keyboard again within " + seconds(kLimitMs) +
                 " of a click on its owner; ";
    return above && aboveOwner(owner);
  }
  // The box is above its owner, on the screen's stacking and by its pixels.
  bool aboveOwner(const std::string& owner) const {
    std::optional<XDesktop::Shown> shownBox = box();
    if (!shownBox) return false;
    int boxAt = -1, ownerAt = -1, at = 0;
    for (const XDesktop::Shown& shown : desktop_.windows()) {
      if (shown.title == title_ && boxAt < 0) boxAt = at;
      if (shown.title == owner && ownerAt < 0) ownerAt = at;
      ++at;
    }
    return boxAt >= 0 && ownerAt > boxAt && desktop_.pixel(shownBox->client.left + 4, shownBox->client.top + 4) != kRed;
  }
  // Presses the key and waits for the program to have its answer; closes the box otherwise.
  void answer(unsigned long key) {
    desktop_.key(key);
    if (XDesktop::waitFor([&] { return answered.load(); }, kLimitMs)) return;
    failure += "the box \"" + title_ + "\" was not answered within " + seconds(kLimitMs) + " of its key; ";
    release();
  }
  std::string failure;
  // Set by the program once its box gave the answer.
  std::atomic<bool> answered{false};

 private:
  static constexpr int kLimitMs = XDesktop::kStepMs;
  static std::string seconds(int ms) { return std::to_string(ms / 1000) + " s"; }
  // Ends the program's wait in the box: asks the box to close until the program has
  // its answer; past the limit the program cannot be ended otherwise.
  void release() {
    if (XDesktop::waitFor(
            [&] {
              closeBox();
              return answered.load();
            },
            kLimitMs))
      return;
    std::fprintf(stderr, "The box \"%s\" could not be closed within %s (%s): the program still waits in it\n",
                 title_.c_str(), seconds(kLimitMs).c_str(), failure.c_str());
    std::_Exit(1);
  }
  bool hasKeyboard() const {
    std::optional<XDesktop::Shown> shownBox = box();
    return shownBox && desktop_.focus() == shownBox->window;
  }
  bool drawn() const {
    std::optional<XDesktop::Shown> shownBox = box();
    if (!shownBox || !shownBox->framed) return false;
    const ColorRef corner = desktop_.pixel(shownBox->client.left + 4, shownBox->client.top + 4);
    return corner != 0xFFFFFF && corner != 0;
  }
  void closeBox() {
    std::optional<XDesktop::Shown> shownBox = box();
    if (shownBox) desktop_.askToClose(shownBox->window);
  }
  // The topmost shown window of exactly the box's title.
  std::optional<XDesktop::Shown> box() const {
    for (const XDesktop::Shown& shown : desktop_.windows())
      if (shown.title == title_) return shown;
    return std::nullopt;
  }
  XDesktop& desktop_;
  std::string title_;
};

TEST_F(X11DesktopTest, AMessageForTheUserShowsInABoxAnsweredFromTheKeyboard) {
  WindowHandle main = open("Owner of the box", Box{100, 100, 700, 500}, kRed);
  struct Case {
    const char* name;
    unsigned style;
    unsigned long key;
    int answer;
  };
  const Case cases[] = {
      {"Return on OK", kMessageBoxIconInformation, XK_Return, kMessageBoxAnswerOk},
      {"Escape on OK", kMessageBoxIconInformation, XK_Escape, kMessageBoxAnswerOk},
      {"Return on a question", kMessageBoxYesNo | kMessageBoxIconQuestion, XK_Return, kMessageBoxAnswerYes},
      {"Escape on a question", kMessageBoxYesNo | kMessageBoxIconQuestion, XK_Escape, kMessageBoxAnswerNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = std::string("Box ") + c.name;
    BoxUser user(desktop(), title);
    int ink = 0;
    bool aboveAfterClick = true;
    // The user, meanwhile: waits for the box, reads it, clicks its owner beside it, which
    // leaves the box on top at every moment, and presses the key.
    std::thread hand([&] {
      if (!user.waitForBox()) return;
      if (std::string(c.name) == cases[2].name) desktop().screenshotInto(HLV_SCREENSHOT_DIR, "message-box-question");
      if (std::optional<XDesktop::Shown> box = desktop().findWindow(title)) {
        plat::Image shot = desktop().capture(box->client);
        for (int y = 0; y < shot.height(); ++y)
          for (int x = 0; x < shot.width(); ++x)
            if (shot.getPixel(x, y) == rgb(0, 0, 0)) ++ink;
      }
      aboveAfterClick = user.clickOwner({130, 130}, "Owner of the box");
      user.answer(c.key);
    });
    int answer = messageBox("Le noyau de calcul n'a pas pu \xEAtre lanc\xE9.", title, c.style);
    user.answered = true;
    hand.join();
    EXPECT_EQ(user.failure, "");
    EXPECT_GT(ink, 50) << "the box shows no text";
    EXPECT_TRUE(aboveAfterClick) << "a click on the owner sent the box below it";
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(pump([&] { return !desktop().findWindow(title); })) << "the box stayed on the screen";
  }
  // What the toolkit prints for the user goes the same way.
  BoxUser user(desktop(), " ");
  std::thread hand([&] {
    if (user.waitForBox()) user.answer(XK_Return);
  });
  ZamPrint("Erreur %d du noyau", 3);
  user.answered = true;
  hand.join();
  EXPECT_EQ(user.failure, "");
  EXPECT_TRUE(ws().isEnabled(main));
  ws().destroyWindow(main);
}

// A box that holds the keyboard is answered by Return and leaves (destroyed or hidden) while
// the window manager has yet to read that it went (held, as on a busy machine): the letters
// typed right after reach the owner the program made active in its place, in order, wherever
// the pointer rests (on the box's title bar, on the bare desktop) and however late the window
// manager gives the owner the keyboard back.
TEST_F(X11DesktopTest, KeysTypedAsAFocusedBoxLeavesReachItsOwnerBeforeTheWindowManagerActs) {
  struct Case {
    const char* name;
    bool destroyed;
    bool pointerOnBox;
  };
  const Case cases[] = {
      {"the box destroyed, the pointer on its title bar", true, true},
      {"the box hidden, the pointer on the desktop", false, false},
  };
  auto& x11 = static_cast<X11Backend&>(ws().backend());
  const WindowHandle owner = open("Owner of the keys", Box{100, 100, 500, 400}, kRed);
  const unsigned long ownerX = x11.xWindowOf(owner);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(pump([&] { return desktop().focus() == ownerX; })) << "the owner never had the keyboard";
    const WindowHandle box = create("Box that leaves", Box{200, 180, 400, 280}, kBlue, kFixed, owner);
    ASSERT_TRUE(pump([&] { return x11.xWindowOf(box) != 0 && desktop().focus() == x11.xWindowOf(box); }))
        << "the window manager never gave the box the keyboard";
    const std::optional<XDesktop::Shown> framed = shown("Box that leaves");
    ASSERT_TRUE(framed);
    const Point rest = c.pointerOnBox ? Point{(framed->outer.left + framed->outer.right) / 2, framed->outer.top + 4}
                                      : Point{1000, 900};
    ASSERT_TRUE(desktop().movePointer(rest.x, rest.y));
    ASSERT_TRUE(desktop().holdWindowManager()) << "the window manager was not stopped";
    // The user answers the box by Return, which the program reads before it closes the box.
    received.clear();
    desktop().key(XK_Return);
    catchUp();
    const bool answered = std::any_of(received.begin(), received.end(), [&](const Message& m) {
      return m.window == box && m.number == kMsgKeyDown && m.wParam == kKeyReturn;
    });
    if (!answered) desktop().releaseWindowManager();
    ASSERT_TRUE(answered) << "Return did not reach the box";
    if (c.destroyed)
      ws().destroyWindow(box);
    else
      ws().showWindow(box, kShowHide);
    ws().waitForInput(ws().nowMs());  // the program's pass takes the box off the screen
    received.clear();
    desktop().type("abc");
    catchUp();
    const unsigned long focusAfter = desktop().focus();
    desktop().releaseWindowManager();
    std::string typed;
    for (const Message& m : received)
      if (m.window == owner && m.number == kMsgKeyDown && m.wParam >= 'A' && m.wParam <= 'Z')
        typed += char(m.wParam - 'A' + 'a');
    EXPECT_EQ(typed, "abc") << "the server's focus after the box left: " << focusAfter << " (the owner's window "
                            << ownerX << "; 0: none, or X's default, the window under the pointer)";
    if (ws().isWindow(box)) ws().destroyWindow(box);
  }
  ws().destroyWindow(owner);
}

// A resizable window that needs a least size for its contents tells the window manager,
// which then makes it no smaller, however it is asked; it still grows.
TEST_F(X11DesktopTest, AResizableWindowIsNeverMadeSmallerThanItsLeastSize) {
  WindowHandle window = create("Least size", Box{150, 150, 550, 450}, kBlue);
  const Box leastOuter = WindowSystem::adjustRect(Box{0, 0, 350, 250}, kSizable, 0);
  leastSizes[window] = Point{leastOuter.right - leastOuter.left, leastOuter.bottom - leastOuter.top};
  ASSERT_TRUE(pump([&] { return inStep("Least size", window) && shows("Least size", kBlue); }))
      << describe("Least size", window);
  std::optional<XDesktop::Shown> w = shown("Least size");
  ASSERT_TRUE(w);
  SizeHints hints = sizeHintsOf(w->window);
  EXPECT_TRUE(hints.flags & PMinSize) << "flags " << hints.flags;
  EXPECT_FALSE(hints.flags & PMaxSize) << "the resizable window is held to a size";
  EXPECT_EQ(hints.minWidth, 350);
  EXPECT_EQ(hints.minHeight, 250);

  for (bool byMessage : {false, true}) {
    SCOPED_TRACE(byMessage ? "by the window manager's message" : "by a request on the window");
    askResize(w->window, 200, 150, byMessage);
    // Every size on the way, on the screen and in the program: a window made smaller for a
    // moment and grown again afterwards is not held at its least size.
    std::string smaller;
    ASSERT_TRUE(pump([&] {
      std::optional<XDesktop::Shown> now = shown("Least size");
      const Box client = ws().clientRect(window);
      if (client.right < 350 || client.bottom < 250)
        smaller += "the program " + std::to_string(client.right) + "x" + std::to_string(client.bottom) + "; ";
      if (now && (now->client.right - now->client.left < 350 || now->client.bottom - now->client.top < 250))
        smaller += "the screen " + std::to_string(now->client.right - now->client.left) + "x" +
                   std::to_string(now->client.bottom - now->client.top) + "; ";
      return now && now->client.right - now->client.left == 350 && now->client.bottom - now->client.top == 250 &&
             inStep("Least size", window);
    })) << "the window was not held at its least size: "
        << describe("Least size", window);
    EXPECT_EQ(smaller, "") << "made smaller than its least size on the way";
    askResize(w->window, 500, 400, byMessage);
    ASSERT_TRUE(pump([&] {
      std::optional<XDesktop::Shown> now = shown("Least size");
      return now && now->client.right - now->client.left == 500 && inStep("Least size", window);
    })) << "the window did not grow again: "
        << describe("Least size", window);
  }
  ws().destroyWindow(window);
}

// The window manager frames each window as its style says: a dialog, owned or of a fixed
// size, can be neither resized, nor minimized, nor maximized and shows no such buttons; a
// main window can; a window of a fixed size is never maximized, whatever boxes its style
// has. The window manager (openbox) allows no resizing nor maximizing of the dialogs; it
// keeps minimizing for every window it frames, by its own choice.
TEST_F(X11DesktopTest, EachWindowTellsTheWindowManagerItsFrameButtonsAndKind) {
  // Motif's bits: functions resize 2, minimize 8, maximize 16; decorations resize handle 4,
  // title 8, minimize 32, maximize 64.
  constexpr long kResize = 2, kMinimize = 8, kMaximize = 16;
  constexpr long kHandle = 4, kTitle = 8, kMinimizeButton = 32, kMaximizeButton = 64;
  const std::uint32_t kMain = kSizable | kStyleMinimizeBox | kStyleMaximizeBox;
  WindowHandle main = open("Main window", Box{100, 100, 500, 400}, kRed, kMain);
  WindowHandle owned = create("Owned dialog", Box{150, 150, 450, 350}, kBlue, kFixed, main);
  WindowHandle box = create("Lone box", Box{600, 150, 800, 250}, kBlue, kFixed);
  WindowHandle boxed =
      create("Fixed with boxes", Box{600, 400, 800, 500}, kBlue, kFixed | kStyleMinimizeBox | kStyleMaximizeBox);
  ASSERT_TRUE(pump([&] {
    return inStep("Owned dialog", owned) && inStep("Lone box", box) && inStep("Fixed with boxes", boxed);
  })) << describe("Owned dialog", owned)
      << "; " << describe("Lone box", box) << "; " << describe("Fixed with boxes", boxed);
  const struct {
    const char* title;
    bool resizable, minimizable, maximizable;
    const char* kind;
    WindowHandle owner;
  } cases[] = {{"Main window", true, true, true, "_NET_WM_WINDOW_TYPE_NORMAL", 0},
               {"Owned dialog", false, false, false, "_NET_WM_WINDOW_TYPE_DIALOG", main},
               {"Lone box", false, false, false, "_NET_WM_WINDOW_TYPE_DIALOG", 0},
               {"Fixed with boxes", false, true, false, "_NET_WM_WINDOW_TYPE_NORMAL", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::optional<XDesktop::Shown> w = shown(c.title);
    ASSERT_TRUE(w);
    const std::vector<long> motif = desktop().numbers(w->window, "_MOTIF_WM_HINTS");
    ASSERT_EQ(motif.size(), 5u) << "no Motif hints";
    EXPECT_EQ(motif[0] & 3, 3) << "functions and decorations not both given";
    EXPECT_EQ((motif[1] & kResize) != 0, c.resizable);
    EXPECT_EQ((motif[1] & kMinimize) != 0, c.minimizable);
    EXPECT_EQ((motif[1] & kMaximize) != 0, c.maximizable);
    EXPECT_EQ((motif[2] & kHandle) != 0, c.resizable);
    EXPECT_EQ((motif[2] & kMinimizeButton) != 0, c.minimizable);
    EXPECT_EQ((motif[2] & kMaximizeButton) != 0, c.maximizable);
    EXPECT_NE(motif[2] & kTitle, 0) << "no title bar";
    EXPECT_EQ(desktop().atomNames(w->window, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{c.kind});
    const std::vector<long> transientFor = desktop().numbers(w->window, "WM_TRANSIENT_FOR");
    if (c.owner != 0)
      EXPECT_EQ(transientFor, std::vector<long>{long(shown("Main window")->window)});
    else
      EXPECT_TRUE(transientFor.empty());
    // What the window manager allows, once it has framed the window.
    std::vector<std::string> allowed;
    ASSERT_TRUE(pump([&] {
      allowed = desktop().atomNames(w->window, "_NET_WM_ALLOWED_ACTIONS");
      return !allowed.empty();
    }));
    auto allows = [&](const char* action) {
      return std::find(allowed.begin(), allowed.end(), action) != allowed.end();
    };
    EXPECT_EQ(allows("_NET_WM_ACTION_RESIZE"), c.resizable);
    EXPECT_EQ(allows("_NET_WM_ACTION_MAXIMIZE_HORZ"), c.maximizable);
    EXPECT_EQ(allows("_NET_WM_ACTION_MAXIMIZE_VERT"), c.maximizable);
  }
  ws().destroyWindow(boxed);
  ws().destroyWindow(box);
  ws().destroyWindow(owned);
  ws().destroyWindow(main);
}

// A property of 8-bit items as bytes; empty when the window has none.
std::string textProperty(unsigned long window, const char* property) {
  Display* display = XDesktop::shared().display();
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 8)
    text.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return text;
}

// Window managers, pagers and task bars name a window by its title, in Latin-1 (WM_NAME)
// and in UTF-8 (_NET_WM_NAME), and group the windows of a program by its class
// (WM_CLASS): every window, popups included, says both, and its process and machine
// (_NET_WM_PID with WM_CLIENT_MACHINE), by which a window manager offers to end a program
// that stops answering. A window without a title bar or
// an owner is a splash, which the window manager leaves without a frame of its own; one
// without a title is named after the program (openbox called it "Unnamed Window").
TEST_F(X11DesktopTest, EveryWindowTellsItsNameAndProgramAndTheSplashIsOne) {
  auto& x11 = static_cast<X11Backend&>(ws().backend());
  const std::uint32_t kSplash = kStyleVisible | kStyleBorder;
  WindowHandle main = create("Fen\xEAtre principale", Box{100, 100, 400, 300}, kRed, kSizable);
  WindowHandle splash = create("", Box{500, 150, 800, 350}, kBlue, kSplash);
  WindowHandle popup = create("", Box{500, 500, 600, 560}, kBlue, kStyleVisible | kStylePopup);
  // Every character of the program's texts, and in Latin-1 a "?" for each one it lacks.
  std::string letters, lettersInLatin1, lettersInUtf8;
  for (const Windows1252Case& c : kWindows1252Cases) {
    letters += char(c.byte);
    lettersInLatin1 += c.character < 0x100 ? char(c.character) : '?';
    lettersInUtf8 += c.utf8;
  }
  WindowHandle lettered = create(letters.c_str(), Box{100, 450, 400, 550}, kRed, kSizable);
  ASSERT_TRUE(pump([&] {
    return inStep("Fen\xEAtre principale", main) && x11.xWindowOf(splash) != 0 && x11.xWindowOf(popup) != 0 &&
           x11.xWindowOf(lettered) != 0 &&
           !desktop().atomNames(x11.xWindowOf(splash), "_NET_WM_ALLOWED_ACTIONS").empty();
  })) << "the windows never showed: "
      << describe("Fen\xEAtre principale", main);
  const std::string program = "desktop_tests";
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const struct {
    const char* name;
    WindowHandle window;
    const char* latin1;
    const char* utf8;
  } cases[] = {{"a titled window", main, "Fen\xEAtre principale", "Fen\xC3\xAAtre principale"},
               {"the splash", splash, "desktop_tests", "desktop_tests"},
               {"a popup", popup, "desktop_tests", "desktop_tests"},
               {"a title of every kind of letter", lettered, lettersInLatin1.c_str(), lettersInUtf8.c_str()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned long xWindow = x11.xWindowOf(c.window);
    EXPECT_EQ(textProperty(xWindow, "WM_NAME"), c.latin1);
    EXPECT_EQ(textProperty(xWindow, "_NET_WM_NAME"), c.utf8);
    EXPECT_EQ(textProperty(xWindow, "WM_CLASS"), std::string("desktop_tests\0Desktop_tests\0", 28));
    EXPECT_EQ(desktop().numbers(xWindow, "_NET_WM_PID"), std::vector<long>{long(getpid())});
    EXPECT_EQ(textProperty(xWindow, "WM_CLIENT_MACHINE"), host);
  }
  EXPECT_EQ(desktop().atomNames(x11.xWindowOf(splash), "_NET_WM_WINDOW_TYPE"),
            std::vector<std::string>{"_NET_WM_WINDOW_TYPE_SPLASH"});
  // The window manager draws no frame around the splash: no title bar, no buttons.
  EXPECT_EQ(desktop().numbers(x11.xWindowOf(splash), "_NET_FRAME_EXTENTS"), (std::vector<long>{0, 0, 0, 0}));
  EXPECT_NE(desktop().numbers(x11.xWindowOf(main), "_NET_FRAME_EXTENTS"), (std::vector<long>{0, 0, 0, 0}));
  ws().destroyWindow(lettered);
  ws().destroyWindow(popup);
  ws().destroyWindow(splash);
  ws().destroyWindow(main);
}

// The desktop's own programs are stopped at the end of the test program even when one does
// not heed the request to end: a server stuck on its way out once held a run whose tests had
// all passed until CTest's timeout.
TEST(XDesktopStopTest, AProgramThatIgnoresTheRequestToEndIsKilled) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t stubborn = fork();
  ASSERT_GE(stubborn, 0);
  if (stubborn == 0) {
    signal(SIGTERM, SIG_IGN);
    (void)!write(ready[1], "r", 1);
    for (;;) pause();
  }
  close(ready[1]);
  char r = 0;
  ASSERT_EQ(read(ready[0], &r, 1), 1) << "the program did not start";
  close(ready[0]);
  const auto start = std::chrono::steady_clock::now();
  XDesktop::stop(stubborn, "the stubborn program");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(30));
  EXPECT_EQ(kill(stubborn, 0), -1) << "the program still runs (or was not waited for)";
}

}  // namespace
