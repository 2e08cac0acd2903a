#include "platform/WindowSystem.h"

#include "WindowFixture.h"
#include "platform/DrawingContext.h"
#include "platform/Image.h"
#include "platform/MessageBox.h"
#include "platform/MessageBoxWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace plat;

constexpr std::uint32_t kPlainTop = kStylePopup | kStyleClipChildren;

class WindowSystemTest : public WindowFixture {};

TEST_F(WindowSystemTest, CreationAndDestructionDeliverTheirMessagesInOrder) {
  WindowHandle top = makeTop(10, 20, 200, 100, kPlainTop);
  WindowHandle child = makeChild(top, 5, 5, 50, 40);
  std::vector<unsigned> topOrder;
  for (const Received& r : received(0, top)) topOrder.push_back(r.number);
  ASSERT_GE(topOrder.size(), 3u);
  EXPECT_EQ(topOrder[0], kMsgCreate);
  EXPECT_EQ(topOrder[1], kMsgSize);
  EXPECT_EQ(topOrder[2], kMsgMove);
  EXPECT_EQ(received(kMsgSize, top)[0].lParam, packPoint(200, 100));
  EXPECT_EQ(received(kMsgMove, top)[0].lParam, packPoint(10, 20));
  EXPECT_EQ(received(kMsgMove, child)[0].lParam, packPoint(5, 5));
  clearReceived();
  EXPECT_TRUE(ws().destroyWindow(top));
  std::vector<Received> destroyed = received(kMsgDestroy);
  ASSERT_EQ(destroyed.size(), 2u);
  EXPECT_EQ(destroyed[0].window, top);
  EXPECT_EQ(destroyed[1].window, child);
  EXPECT_FALSE(ws().isWindow(child));
  EXPECT_FALSE(ws().destroyWindow(top));
}

TEST_F(WindowSystemTest, CreateAnsweredWithMinusOneFails) {
  ws().registerClass(
      {"Refusing", 0, [](WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
         if (m == kMsgCreate) return -1;
         return windowSystem().defaultProcedure(w, m, wp, lp);
       }});
  CreateWindowParams params;
  params.className = "Refusing";
  EXPECT_EQ(ws().createWindow(params), 0u);
  params.className = "NoSuchClass";
  EXPECT_EQ(ws().createWindow(params), 0u);
}

TEST_F(WindowSystemTest, ClientAndWindowRectanglesAgreeForEveryStyle) {
  const std::uint32_t styles[] = {kStylePopup, kStyleOverlappedWindow, kStyleCaption | kStyleSysMenu,
                                  kStylePopup | kStyleBorder, kStyleOverlappedWindow | kStyleVScroll | kStyleHScroll};
  for (std::uint32_t style : styles) {
    SCOPED_TRACE(style);
    Box client{0, 0, 120, 80};
    Box outer = WindowSystem::adjustRect(client, style, 0);
    WindowHandle w =
        makeTop(outer.left + 300, outer.top + 200, outer.right - outer.left, outer.bottom - outer.top, style);
    Box got = ws().clientRect(w);
    EXPECT_EQ(got.right, 120);
    EXPECT_EQ(got.bottom, 80);
    Point origin = ws().clientToScreen(w, {0, 0});
    EXPECT_EQ(origin.x, 300);
    EXPECT_EQ(origin.y, 200);
    Point back = ws().screenToClient(w, {310, 205});
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 5);
  }
}

TEST_F(WindowSystemTest, ShownWindowsPaintParentFirstAndChildrenClipTheParent) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop);
  WindowHandle child = makeChild(top, 10, 10, 30, 30);
  ws().showWindow(top, kShowNormal);
  EXPECT_EQ(ws().activeWindow(), top);
  std::vector<WindowHandle> painted;
  Message m;
  while (ws().peekMessage(m, 0, 0, 0, true)) {
    ASSERT_EQ(m.number, kMsgPaint);
    painted.push_back(m.window);
    PaintInfo info = ws().beginPaint(m.window);
    if (m.window == top) {
      BoxRegion area;
      for (const Box& b : info.region) area.add(b);
      EXPECT_EQ(area.area(), 100 * 100 - 30 * 30);
      EXPECT_FALSE(area.contains(15, 15));
      EXPECT_TRUE(area.contains(5, 5));
    }
    ws().endPaint(m.window);
  }
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_EQ(painted[0], top);
  EXPECT_EQ(painted[1], child);
}

TEST_F(WindowSystemTest, InvalidationAccumulatesAndBeginPaintValidates) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  ws().dispatchPending();
  clearReceived();
  Box a{0, 0, 10, 10};
  Box b{50, 50, 200, 200};  // clipped to the client area
  ws().invalidateRect(top, &a, false);
  ws().invalidateRect(top, &b, false);
  EXPECT_EQ(ws().updateRegion(top).area(), 100 + 50 * 50);
  EXPECT_EQ(ws().dispatchPending(), 1);
  EXPECT_EQ(received(kMsgPaint, top).size(), 1u);
  EXPECT_TRUE(ws().updateRegion(top).isEmpty());
  Message m;
  EXPECT_FALSE(ws().peekMessage(m, 0, 0, 0, false));
  // Hidden windows keep their update region and get no paint.
  ws().showWindow(top, kShowHide);
  ws().invalidateRect(top, nullptr, true);
  EXPECT_FALSE(ws().peekMessage(m, 0, kMsgPaint, kMsgPaint, false));
  EXPECT_FALSE(ws().updateRegion(top).isEmpty());
}

TEST_F(WindowSystemTest, InvalidatingATreeTakesInEveryWindowInsideAndNoOther) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  WindowHandle child = makeChild(top, 10, 10, 50, 50);
  WindowHandle grandchild = makeChild(child, 5, 5, 20, 20);
  WindowHandle sibling = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
  ws().dispatchPending();
  ws().invalidateTree(child);
  EXPECT_TRUE(ws().updateRegion(top).isEmpty());
  EXPECT_TRUE(ws().updateRegion(sibling).isEmpty());
  EXPECT_EQ(ws().updateRegion(child).area(), 50 * 50);
  EXPECT_EQ(ws().updateRegion(grandchild).area(), 20 * 20);
  ws().invalidateTree(0);  // no such window: nothing happens
}

TEST_F(WindowSystemTest, TheEraseOfAPaintIsToldTheBoxesBeingPainted) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  ws().dispatchPending();
  clearReceived();
  Box part{10, 20, 40, 30};
  ws().invalidateRect(top, &part, true);
  PaintInfo info = ws().beginPaint(top);
  ws().endPaint(top);
  ASSERT_EQ(info.region.size(), 1u);
  const std::vector<Received> erases = received(kMsgEraseBackground, top);
  ASSERT_EQ(erases.size(), 1u);
  // The boxes given are the paint's own, so that nothing else of the window is erased.
  EXPECT_EQ(erases[0].lParam, reinterpret_cast<std::intptr_t>(&info.region));
}

TEST_F(WindowSystemTest, GrowingInvalidatesOnlyTheNewAreaUnlessTheClassRedrawsAll) {
  struct Case {
    const char* name;
    std::uint32_t classStyle;
    long expectedArea;
  } cases[] = {{"keeps old area", 0, 150 * 80 - 100 * 80}, {"redraws all", kClassHRedraw, 150 * 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = std::string("Grow") + c.name;
    ws().registerClass({name, c.classStyle, recordingProcedure});
    CreateWindowParams params;
    params.className = name;
    params.style = kPlainTop | kStyleVisible;
    params.width = 100;
    params.height = 100;
    WindowHandle w = ws().createWindow(params);
    ws().dispatchPending();
    ws().setWindowPos(w, 0, 0, 0, 150, 80, kPosNoMove | kPosNoZOrder);
    EXPECT_EQ(ws().updateRegion(w).area(), c.expectedArea);
    ws().destroyWindow(w);
  }
}

TEST_F(WindowSystemTest, MouseMessagesReachTheWindowUnderThePointerInClientCoordinates) {
  WindowHandle top = makeTop(100, 100, 200, 200, kPlainTop | kStyleVisible);
  WindowHandle child = makeChild(top, 20, 30, 50, 50);
  ws().dispatchPending();
  clearReceived();
  click(125, 135);  // inside the child at (5, 5)
  click(190, 190);  // the parent at (90, 90)
  ws().dispatchPending();
  std::vector<Received> downs = received(kMsgLeftButtonDown);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].window, child);
  EXPECT_EQ(downs[0].lParam, packPoint(5, 5));
  EXPECT_EQ(downs[0].wParam, kMouseKeyLeft);
  EXPECT_EQ(downs[1].window, top);
  EXPECT_EQ(downs[1].lParam, packPoint(90, 90));
  EXPECT_EQ(received(kMsgLeftButtonUp).size(), 2u);
  EXPECT_EQ(received(kMsgLeftButtonUp)[0].wParam, 0u);
  // Capture takes every mouse message, even outside the window.
  ws().setCapture(child);
  click(500, 500);
  clearReceived();
  ws().dispatchPending();
  ASSERT_EQ(received(kMsgLeftButtonDown).size(), 1u);
  EXPECT_EQ(received(kMsgLeftButtonDown)[0].window, child);
  EXPECT_EQ(received(kMsgLeftButtonDown)[0].lParam, packPoint(500 - 120, 500 - 130));
  // A disabled window gets no input.
  ws().releaseCapture();
  ws().enableWindow(child, false);
  clearReceived();
  click(125, 135);
  ws().dispatchPending();
  EXPECT_TRUE(received(kMsgLeftButtonDown).empty());
}

// A real screen's pointer event names the window it came to and its place in it: its
// place on the screen is taken from them when the event is read, where the window is by
// then; a window gone by then leaves it the screen point it came with (its place in the
// window, read as a screen point, means nothing).
TEST_F(WindowSystemTest, APressIsReadWhereItsWindowIsOnceItIsRead) {
  struct Case {
    const char* name;
    bool destroyed;
  };
  const Case cases[] = {{"its window moved since", false}, {"its window destroyed since", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle under = makeTop(110, 110, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle atPlaceInWindow = makeTop(0, 0, 60, 60, kPlainTop | kStyleVisible);
    const WindowHandle window = makeTop(100, 100, 100, 100, kPlainTop | kStyleVisible);
    ws().dispatchPending();
    clearReceived();
    InputEvent press;
    press.kind = InputEvent::kButtonDown;
    press.window = window;
    press.client = Point{20, 30};
    press.screen = Point{120, 130};
    ws().postInput(press);
    if (c.destroyed)
      ws().destroyWindow(window);
    else
      ws().moveWindow(window, 300, 300, 100, 100);
    ws().dispatchPending();
    const std::vector<Received> downs = received(kMsgLeftButtonDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NE(downs[0].window, atPlaceInWindow);
    EXPECT_EQ(downs[0].window, c.destroyed ? under : window);
    EXPECT_EQ(downs[0].lParam, c.destroyed ? packPoint(10, 20) : packPoint(20, 30));
    for (const WindowHandle top : {under, atPlaceInWindow, window}) ws().destroyWindow(top);
  }
}

// A click is timed by the input's own time where it has one (a screen's time of the
// press), else by when it is posted; the times wrap at 32 bits.
TEST_F(WindowSystemTest, DoubleClicksComeFromTheClassStyleWithinTimeAndDistance) {
  struct Step {
    int x;
    std::uint64_t advanceMs;
    unsigned expected;
    std::optional<std::uint32_t> time = std::nullopt;
  };
  struct Case {
    const char* name;
    bool doubleClicks;
    std::vector<Step> steps;
  } cases[] = {
      {"pair", true, {{10, 0, kMsgLeftButtonDown}, {11, 100, kMsgLeftButtonDoubleClick}}},
      {"third click is plain",
       true,
       {{10, 0, kMsgLeftButtonDown}, {10, 50, kMsgLeftButtonDoubleClick}, {10, 50, kMsgLeftButtonDown}}},
      {"too slow", true, {{10, 0, kMsgLeftButtonDown}, {10, 500, kMsgLeftButtonDown}}},
      {"too far", true, {{10, 0, kMsgLeftButtonDown}, {13, 10, kMsgLeftButtonDown}}},
      {"class without double clicks", false, {{10, 0, kMsgLeftButtonDown}, {10, 10, kMsgLeftButtonDown}}},
      {"pressed close together, posted a second apart",
       true,
       {{10, 0, kMsgLeftButtonDown, 7000}, {10, 1000, kMsgLeftButtonDoubleClick, 7100}}},
      {"pressed too far apart, posted together",
       true,
       {{10, 0, kMsgLeftButtonDown, 7000}, {10, 0, kMsgLeftButtonDown, 7500}}},
      {"pressed close together across the wrap of the time",
       true,
       {{10, 0, kMsgLeftButtonDown, 0xFFFFFF00u}, {10, 0, kMsgLeftButtonDoubleClick, 0x10}}},
      {"pressed before the last press", true, {{10, 0, kMsgLeftButtonDown, 7000}, {10, 0, kMsgLeftButtonDown, 6900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowHandle w = makeTop(0, 0, 50, 50, kPlainTop | kStyleVisible, 0, c.doubleClicks);
    ws().dispatchPending();
    for (const Step& step : c.steps) {
      clock.advance(step.advanceMs);
      clearReceived();
      click(step.x, 10, 0, step.time);
      ws().dispatchPending();
      std::vector<Received> got = received(0, w);
      bool found = false;
      for (const Received& r : got)
        if (r.number >= kMsgLeftButtonDown && r.number <= kMsgLeftButtonDoubleClick && r.number != kMsgLeftButtonUp)
          found = r.number == step.expected;
      EXPECT_TRUE(found) << "step at x " << step.x;
      if (step.time) {
        EXPECT_EQ(ws().messageTime(), *step.time) << "the click's message carries its own time";
      }
    }
    ws().destroyWindow(w);
    clock.advance(10000);
  }
}

TEST_F(WindowSystemTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
  WindowHandle top = makeTop(0, 0, 50, 50, kPlainTop | kStyleVisible);
  WindowHandle child = makeChild(top, 0, 0, 10, 10);
  ws().setFocus(child);
  ws().dispatchPending();
  // layout: the character a keyboard layout other than the US one made of
  // the key; it wins over the key's own, except with Control and for
  // characters that are not printable (0x81 is no character of Windows-1252,
  // 0x9C is its oe ligature).
  struct Case {
    std::vector<int> held;
    int key;
    unsigned character;
    int layout;
  } cases[] = {{{}, 'A', 'a', 0},           {{kKeyShift}, 'A', 'A', 0},
               {{kKeyControl}, 'M', 13, 0}, {{}, kKeyReturn, 13, 0},
               {{kKeyShift}, '1', '!', 0},  {{}, kKeyLeft, 0, 0},
               {{}, '2', 0xE9, 0xE9},       {{kKeyShift}, '2', '2', '2'},
               {{}, 0xDF, 0xF9, 0xF9},      {{kKeyControl}, 'A', 1, 'q'},
               {{}, kKeyDelete, 0, 0x7F},   {{}, 'A', 'a', 0x81},
               {{}, 'O', 0x9C, 0x9C}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    clearReceived();
    for (int held : c.held) ws().postInput({InputEvent::kKeyDown, {}, 0, held, 0});
    ws().postInput({InputEvent::kKeyDown, {}, 0, c.key, 0, c.layout});
    ws().postInput({InputEvent::kKeyUp, {}, 0, c.key, 0});
    for (int held : c.held) ws().postInput({InputEvent::kKeyUp, {}, 0, held, 0});
    ws().dispatchPending();
    std::vector<Received> downs = received(kMsgKeyDown, child);
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.back().wParam, std::uintptr_t(c.key));
    std::vector<Received> chars = received(kMsgChar, child);
    if (c.character == 0) {
      EXPECT_TRUE(chars.empty());
    } else {
      ASSERT_EQ(chars.size(), 1u);
      EXPECT_EQ(chars[0].wParam, c.character);
    }
    std::vector<Received> ups = received(kMsgKeyUp, child);
    ASSERT_FALSE(ups.empty());
    EXPECT_NE(ups.back().lParam & (std::intptr_t(1) << 31), 0);
  }
  // Modifier state follows the messages handed out.
  ws().postInput({InputEvent::kKeyDown, {}, 0, kKeyShift, 0});
  EXPECT_GE(ws().keyState(kKeyShift), 0);
  EXPECT_LT(ws().asyncKeyState(kKeyShift), 0);
  ws().dispatchPending();
  EXPECT_LT(ws().keyState(kKeyShift), 0);
}

// A window the program disabled of its own, no box shown (a long calculation), takes no
// key, whether disabling it took the keyboard out of its field or the program gave a field
// of it the keyboard again meanwhile: the key reaches neither the window nor the field
// while it takes no input.
TEST_F(WindowSystemTest, AKeyTypedIntoAWindowTheProgramDisabledReachesNoneOfItsWindows) {
  struct Case {
    const char* name;
    bool fieldGivenTheKeyboard;
  };
  const Case cases[] = {{"the keyboard in no window, as disabling left it", false},
                        {"its field given the keyboard while it takes no input", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle main = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle field = makeChild(main, 10, 10, 50, 20);
    ws().setFocus(field);
    ws().enableWindow(main, false);
    if (c.fieldGivenTheKeyboard) ws().setFocus(field);
    ws().dispatchPending();
    clearReceived();
    ws().postInput({InputEvent::kKeyDown, {}, 0, 'A', 0});
    ws().postInput({InputEvent::kKeyUp, {}, 0, 'A', 0});
    ws().dispatchPending();
    for (const unsigned number : {kMsgKeyDown, kMsgSysKeyDown, kMsgChar, kMsgSysChar, kMsgKeyUp, kMsgSysKeyUp}) {
      EXPECT_TRUE(received(number).empty()) << "the message " << number << " reached a window";
    }
    ws().destroyWindow(main);
  }
}

// A real screen says with each input which modifiers and buttons are held: the program
// follows it before it reads the input, whatever it saw pressed and let go, since a key let
// go while another program held the keyboard (a window manager's Alt+Tab) never came.
TEST_F(WindowSystemTest, EachInputSaysWhichModifiersAndButtonsAreHeld) {
  const WindowHandle top = makeTop(0, 0, 50, 50, kPlainTop | kStyleVisible);
  const WindowHandle child = makeChild(top, 0, 0, 10, 10);
  ws().setFocus(child);
  ws().dispatchPending();
  struct Case {
    const char* name;
    InputEvent seen;  // the press the program saw, never let go
    int key;          // the key or button of the press
    unsigned held;    // what "S" says is held
    unsigned keyDown, character;
  };
  const Case cases[] = {
      {"Alt seen, none held", {InputEvent::kKeyDown, {}, 0, kKeyMenu}, kKeyMenu, 0, kMsgKeyDown, kMsgChar},
      {"the right Control seen, none held",
       {InputEvent::kKeyDown, {}, 0, kKeyRightControl},
       kKeyControl,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"the left Control seen, none held",
       {InputEvent::kKeyDown, {}, 0, kKeyLeftControl},
       kKeyControl,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"the left Shift seen, none held",
       {InputEvent::kKeyDown, {}, 0, kKeyLeftShift},
       kKeyShift,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"the right Shift seen, none held",
       {InputEvent::kKeyDown, {}, 0, kKeyRightShift},
       kKeyShift,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"the left Alt seen, none held", {InputEvent::kKeyDown, {}, 0, kKeyLeftMenu}, kKeyMenu, 0, kMsgKeyDown, kMsgChar},
      {"the right Alt seen, none held",
       {InputEvent::kKeyDown, {}, 0, kKeyRightMenu},
       kKeyMenu,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"Shift seen, none held", {InputEvent::kKeyDown, {}, 0, kKeyShift}, kKeyShift, 0, kMsgKeyDown, kMsgChar},
      {"the left button seen, none held",
       {InputEvent::kButtonDown, {40, 40}, 0},
       kKeyLeftButton,
       0,
       kMsgKeyDown,
       kMsgChar},
      {"nothing seen, Alt held", {InputEvent::kMouseMove, {40, 40}}, kKeyMenu, kHeldAlt, kMsgSysKeyDown, kMsgSysChar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ws().postInput(c.seen);
    ws().dispatchPending();
    clearReceived();
    for (const InputEvent::Kind kind : {InputEvent::kKeyDown, InputEvent::kKeyUp}) {
      InputEvent key{kind, {}, 0, 'S'};
      key.held = c.held;
      ws().postInput(key);
    }
    ws().dispatchPending();
    const auto wParams = [&](unsigned number) {
      std::vector<std::uintptr_t> all;
      for (const Received& r : received(number, child)) all.push_back(r.wParam);
      return all;
    };
    EXPECT_EQ(wParams(c.keyDown), std::vector<std::uintptr_t>{'S'});
    EXPECT_EQ(wParams(c.character), std::vector<std::uintptr_t>{'s'});
    EXPECT_EQ(ws().keyState(c.key) < 0, c.held != 0);
    // The side of a modifier seen pressed is let go with the modifier.
    if (c.seen.kind == InputEvent::kKeyDown) {
      EXPECT_EQ(ws().keyState(c.seen.key) < 0, c.held != 0);
    }
    // Let go before the next row, whatever this one left held.
    InputEvent release = c.seen;
    if (release.kind == InputEvent::kKeyDown)
      release.kind = InputEvent::kKeyUp;
    else if (release.kind == InputEvent::kButtonDown)
      release.kind = InputEvent::kButtonUp;
    release.held = 0;
    ws().postInput(release);
    ws().dispatchPending();
  }
}

// The keys a screen says are held as a window gets the keyboard back: a side of a modifier
// held holds the modifier too, and is let go with it.
TEST_F(WindowSystemTest, ASideOfAModifierTheScreenSaysIsHeldHoldsTheModifier) {
  const struct {
    int side, modifier;
  } sides[] = {
      {kKeyLeftShift, kKeyShift},      {kKeyRightShift, kKeyShift}, {kKeyLeftControl, kKeyControl},
      {kKeyRightControl, kKeyControl}, {kKeyLeftMenu, kKeyMenu},    {kKeyRightMenu, kKeyMenu},
  };
  for (const auto& s : sides) {
    SCOPED_TRACE("the key " + std::to_string(s.side));
    ws().followScreenKeys({s.side});
    EXPECT_LT(ws().asyncKeyState(s.side), 0) << "the side held is not held";
    EXPECT_LT(ws().asyncKeyState(s.modifier), 0) << "the side held does not hold its modifier";
    ws().followScreenKeys({});
    EXPECT_GE(ws().asyncKeyState(s.side), 0) << "the side let go is still held";
    EXPECT_GE(ws().asyncKeyState(s.modifier), 0) << "the modifier let go is still held";
  }
}

TEST_F(WindowSystemTest, TimersFireFromTheClock) {
  WindowHandle w = makeTop(0, 0, 10, 10, kPlainTop);
  EXPECT_EQ(ws().setTimer(w, 7, 100), 7u);
  clearReceived();
  ws().dispatchPending();
  EXPECT_TRUE(received(kMsgTimer).empty());
  clock.advance(100);
  ws().dispatchPending();
  ASSERT_EQ(received(kMsgTimer).size(), 1u);
  EXPECT_EQ(received(kMsgTimer)[0].wParam, 7u);
  clock.advance(250);  // late firings are not queued up
  ws().dispatchPending();
  EXPECT_EQ(received(kMsgTimer).size(), 2u);
  Message m;
  clock.advance(100);
  EXPECT_TRUE(ws().peekMessage(m, 0, 0, 0, false));  // a due timer is seen as waiting
  EXPECT_TRUE(ws().killTimer(w, 7));
  EXPECT_FALSE(ws().peekMessage(m, 0, 0, 0, false));
  EXPECT_FALSE(ws().killTimer(w, 7));
  ws().setTimer(w, 8, 10);
  ws().destroyWindow(w);
  EXPECT_EQ(ws().timerCount(), 0);
}

TEST_F(WindowSystemTest, RetrievalOrderIsPostedThenQuitThenPaintThenTimers) {
  WindowHandle w = makeTop(0, 0, 10, 10, kPlainTop | kStyleVisible);
  ws().setTimer(w, 1, 10);
  clock.advance(10);
  ws().postQuitMessage(3);
  ws().postMessage(w, kMsgUser + 1, 0, 0);
  Message m;
  ASSERT_TRUE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgUser + 1u);
  EXPECT_FALSE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgQuit);
  EXPECT_EQ(m.wParam, 3u);
  ASSERT_TRUE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgPaint);
  ws().dispatchMessage(m);
  ASSERT_TRUE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgTimer);
  // Filtered retrieval skips what is outside the range.
  ws().postMessage(w, kMsgUser, 0, 0);
  ws().postMessage(w, kMsgTimer + 0, 5, 0);
  ASSERT_TRUE(ws().peekMessage(m, 0, kMsgTimer, kMsgTimer, true));
  EXPECT_EQ(m.wParam, 5u);
}

TEST_F(WindowSystemTest, ADryQueueEndsTheWaitUnlessTheHandlerBringsSomething) {
  WindowHandle w = makeTop(0, 0, 10, 10, kPlainTop);
  ws().setTimer(w, 1, 40);
  HeadlessBackend* backend = headlessBackend();
  ASSERT_NE(backend, nullptr);
  int waits = 0;
  backend->setWaitHandler([&](WindowSystem&) {
    ++waits;
    clock.advance(20);
    return true;
  });
  Message m;
  ASSERT_TRUE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgTimer);
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(clock.nowMs(), 40u);
  backend->setWaitHandler(nullptr);
  ws().killTimer(w, 1);
  EXPECT_FALSE(ws().getMessage(m));
  EXPECT_EQ(m.number, kMsgQuit);
  EXPECT_EQ(backend->starvations(), 1);
}

TEST_F(WindowSystemTest, ActivationFollowsShowClicksAndTheMouseActivateAnswer) {
  WindowHandle first = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  WindowHandle second = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
  EXPECT_EQ(ws().activeWindow(), second);
  ws().dispatchPending();
  clearReceived();
  click(50, 50);
  ws().dispatchPending();
  EXPECT_EQ(ws().activeWindow(), first);
  EXPECT_EQ(ws().focus(), first);
  std::vector<Received> activations = received(kMsgActivate);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[0].window, second);
  EXPECT_EQ(activations[0].wParam, kInactive);
  EXPECT_EQ(activations[1].wParam, kActive);
  // A window answering "no activate" is clicked without taking activation.
  ws().registerClass(
      {"NoActivate", 0, [](WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
         if (m == kMsgMouseActivate) return kMouseNoActivate;
         return windowSystem().defaultProcedure(w, m, wp, lp);
       }});
  CreateWindowParams params;
  params.className = "NoActivate";
  params.style = kPlainTop;
  params.x = 400;
  params.width = params.height = 50;
  params.parent = first;
  WindowHandle popup = ws().createWindow(params);
  ws().showWindow(popup, kShowNoActivate);
  click(410, 10);
  ws().dispatchPending();
  EXPECT_EQ(ws().activeWindow(), first);
  // Owned windows stay above their owner.
  ws().setActiveWindow(first);
  std::vector<WindowHandle> order = ws().topLevelWindows();
  auto at = [&](WindowHandle h) { return std::find(order.begin(), order.end(), h) - order.begin(); };
  EXPECT_LT(at(popup), at(first));
}

TEST_F(WindowSystemTest, FocusMovesWithKillAndSetMessages) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  WindowHandle a = makeChild(top, 0, 0, 10, 10);
  WindowHandle b = makeChild(top, 20, 0, 10, 10);
  ws().setFocus(a);
  clearReceived();
  EXPECT_EQ(ws().setFocus(b), a);
  ASSERT_EQ(received(kMsgKillFocus).size(), 1u);
  EXPECT_EQ(received(kMsgKillFocus)[0].window, a);
  EXPECT_EQ(received(kMsgKillFocus)[0].wParam, b);
  ASSERT_EQ(received(kMsgSetFocus).size(), 1u);
  EXPECT_EQ(received(kMsgSetFocus)[0].wParam, a);
  ws().destroyWindow(b);
  EXPECT_EQ(ws().focus(), 0u);
  // Into a field of a window that is not the active one, whose keyboard was last in another
  // field: the field asked for takes it, and the other neither gains nor loses it on the
  // way (a field checks its value as it loses the keyboard).
  WindowHandle other = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
  WindowHandle last = makeChild(other, 0, 0, 10, 10);
  WindowHandle asked = makeChild(other, 20, 0, 10, 10);
  ws().setFocus(last);
  ws().setFocus(a);
  ASSERT_EQ(ws().activeWindow(), top);
  clearReceived();
  EXPECT_EQ(ws().setFocus(asked), a);
  EXPECT_EQ(ws().activeWindow(), other);
  EXPECT_EQ(ws().focus(), asked);
  EXPECT_TRUE(received(kMsgSetFocus, last).empty()) << "the field on the way gained the keyboard";
  EXPECT_TRUE(received(kMsgKillFocus, last).empty()) << "the field on the way lost the keyboard";
  EXPECT_EQ(received(kMsgSetFocus, asked).size(), 1u);
}

// A key and a click the program reads after a box left the screen (destroyed, or hidden as
// a modal loop leaves it), before the box's loop enabled its owner again (the loop looks
// through its queue in between), were made on the owner: they reach it, in order, once it
// takes input. While the box is up, the key goes to the box and a click on the owner is
// dropped.
TEST_F(WindowSystemTest, InputReadBetweenABoxsCloseAndItsOwnersEnablingReachesTheOwner) {
  enum Closing { kUp, kDestroyed, kHidden };
  struct Case {
    const char* name;
    Closing box;
  };
  const Case cases[] = {{"the box gone", kDestroyed}, {"the box hidden", kHidden}, {"the box still up", kUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool boxGone = c.box != kUp;
    const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle field = makeChild(owner, 10, 10, 50, 20);
    const WindowHandle box = makeTop(200, 0, 50, 50, kPlainTop | kStyleVisible, owner);
    ws().setFocus(field);
    ws().enableWindow(owner, false);
    ws().setFocus(box);
    ws().dispatchPending();
    if (c.box == kDestroyed) ws().destroyWindow(box);
    if (c.box == kHidden) ws().showWindow(box, kShowHide);
    clearReceived();
    ws().postInput({InputEvent::kKeyDown, {}, 0, 'A', 0});
    click(20, 15);
    Message message;
    EXPECT_FALSE(ws().peekMessage(message, 0, kMsgTimer, kMsgTimer, false));
    ws().enableWindow(owner, true);
    if (boxGone) ws().setFocus(field);
    ws().dispatchPending();
    std::vector<unsigned> reachedField;
    for (const Received& r : received(0, field))
      if (r.number == kMsgKeyDown || r.number == kMsgLeftButtonDown) reachedField.push_back(r.number);
    const std::vector<unsigned> inOrder{kMsgKeyDown, kMsgLeftButtonDown};
    EXPECT_EQ(reachedField, boxGone ? inOrder : std::vector<unsigned>());
    EXPECT_EQ(received(kMsgKeyDown, box).size(), boxGone ? 0u : 1u);
    if (c.box != kDestroyed) ws().destroyWindow(box);
    ws().destroyWindow(owner);
  }
}

// What the user did after the input held for a box's owner waits behind it: a window
// manager's focus on the program's other window (which the box disabled too, as a modal
// loop does) is made once the held key or click has reached the owner, and not as the
// look that holds them passes over it, when the other window takes no activation yet and
// the focus would be lost.
TEST_F(WindowSystemTest, TheFocusTheUserGaveAnotherWindowAfterInputHeldForABoxsOwnerFollowsThatInput) {
  enum Held { kAKey, kAClick };
  struct Case {
    const char* name;
    Held held;
  };
  const Case cases[] = {{"a key held", kAKey}, {"a click held", kAClick}};
  constexpr unsigned kFocusMade = kMsgUser + 7;  // logged as the window manager's focus is made
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle field = makeChild(owner, 10, 10, 50, 20);
    const WindowHandle other = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle box = makeTop(100, 150, 50, 50, kPlainTop | kStyleVisible, owner);
    ws().setFocus(field);
    for (const WindowHandle w : {owner, other}) ws().enableWindow(w, false);
    ws().setFocus(box);
    ws().dispatchPending();
    ws().destroyWindow(box);
    clearReceived();
    if (c.held == kAKey)
      ws().postInput({InputEvent::kKeyDown, {}, 0, 'A', 0});
    else
      click(20, 15);
    ws().postScreenChange([&](bool) {
      log.push_back({other, kFocusMade, 0, 0});
      ws().followScreenFocus(other);
    });
    Message message;
    EXPECT_FALSE(ws().peekMessage(message, 0, kMsgTimer, kMsgTimer, false));
    for (const WindowHandle w : {other, owner}) ws().enableWindow(w, true);
    ws().setFocus(field);
    ws().dispatchPending();
    std::vector<unsigned> steps;
    for (const Received& r : received(0))
      if ((r.window == field && (r.number == kMsgKeyDown || r.number == kMsgLeftButtonDown)) || r.number == kFocusMade)
        steps.push_back(r.number);
    const std::vector<unsigned> inOrder{c.held == kAKey ? kMsgKeyDown : kMsgLeftButtonDown, kFocusMade};
    EXPECT_EQ(steps, inOrder) << "the held input and the focus the user gave after it, in order";
    EXPECT_EQ(ws().activeWindow(), other) << "the focus the user gave the other window was lost";
    ws().destroyWindow(other);
    ws().destroyWindow(owner);
  }
}

// A change a screen reported (a window manager's focus) learns whether the program made a
// window active of its own since it was posted: not for an activation made before it, nor
// for one answering input posted before it (a click, or another change: two focus reports
// read at once), made as the queue reaches that input and so before the change, nor for
// one the handling of a key posted before it makes (a shortcut that brings a window
// forward); yes for a window the program opened meanwhile.
TEST_F(WindowSystemTest, AScreensChangeLearnsOfTheProgramsOwnActivationSinceItWasPosted) {
  enum Activation {
    kNone,
    kBeforeTheChange,
    kByAClickBeforeIt,
    kByAKeyBeforeIt,
    kByAChangeBeforeIt,
    kAWindowOpenedSince
  };
  struct Case {
    const char* name;
    Activation activation;
    bool told;
  };
  const Case cases[] = {
      {"no activation", kNone, false},
      {"an activation before the change", kBeforeTheChange, false},
      {"a click posted before the change", kByAClickBeforeIt, false},
      {"the handling of a key posted before the change", kByAKeyBeforeIt, false},
      {"a change posted before it, which activates a window", kByAChangeBeforeIt, false},
      {"a window opened since it was posted", kAWindowOpenedSince, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle first = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle second = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
    ws().dispatchPending();
    ASSERT_EQ(ws().activeWindow(), second);
    if (c.activation == kBeforeTheChange) ws().setActiveWindow(first);
    if (c.activation == kByAKeyBeforeIt) {
      static WindowHandle shortcutBrings = 0;
      shortcutBrings = first;
      ws().setProcedure(second, [](WindowHandle h, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
        if (m == kMsgKeyDown) windowSystem().setActiveWindow(shortcutBrings);
        return recordingProcedure(h, m, wp, lp);
      });
      ws().setFocus(second);
      ws().postInput({InputEvent::kKeyDown, {}, 0, 'H', 0});
    }
    if (c.activation == kByAClickBeforeIt) click(50, 50);
    if (c.activation == kByAChangeBeforeIt) ws().postScreenChange([&](bool) { ws().setActiveWindow(first); });
    std::optional<bool> told;
    ws().postScreenChange([&](bool activatedSince) { told = activatedSince; });
    WindowHandle opened = 0;
    if (c.activation == kAWindowOpenedSince) opened = makeTop(400, 0, 50, 50, kPlainTop | kStyleVisible);
    ws().dispatchPending();
    ASSERT_TRUE(told.has_value()) << "the change was never made";
    EXPECT_EQ(*told, c.told);
    if (c.activation != kNone) {
      EXPECT_NE(ws().activeWindow(), second);
    }
    if (opened != 0) ws().destroyWindow(opened);
    ws().destroyWindow(second);
    ws().destroyWindow(first);
  }
}

// A key goes to the window that has the focus as the key is taken from the queue, whatever
// looks passed over it before, and the focus goes with a window the program brings
// forward: the keys typed right after a shortcut that brings another window forward
// (Ctrl+H) reach that window, before any window manager says it focused it, though a look
// for timers or for one window's messages passed over them while the program was still
// busy with the click before the shortcut, or with the shortcut before it moved the focus.
TEST_F(WindowSystemTest, AKeyGoesToTheFocusItFindsAsItIsTakenWhateverLooksPassedOverIt) {
  enum Look { kNoLook, kTimersWhileClicked, kTimersWhileShortcut, kResultsMessagesWhileShortcut };
  struct Case {
    const char* name;
    Look look;
  };
  const Case cases[] = {
      {"no look", kNoLook},
      {"a look for timers while the click is handled", kTimersWhileClicked},
      {"a look for timers while the shortcut is handled", kTimersWhileShortcut},
      {"a look for the other window's messages while the shortcut is handled", kResultsMessagesWhileShortcut},
  };
  static Look look = kNoLook;
  static WindowHandle results = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    look = c.look;
    const WindowHandle main = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    results = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
    ws().setProcedure(main, [](WindowHandle h, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
      Message seen;
      const bool shortcut = m == kMsgKeyDown && wp == 'H' && windowSystem().keyState(kKeyControl) < 0;
      if ((m == kMsgLeftButtonDown && look == kTimersWhileClicked) || (shortcut && look == kTimersWhileShortcut))
        windowSystem().peekMessage(seen, 0, kMsgTimer, kMsgTimer, false);
      if (shortcut && look == kResultsMessagesWhileShortcut) windowSystem().peekMessage(seen, results, 0, 0, false);
      // Brought forward as the program does it: the keyboard is not given it besides.
      if (shortcut) windowSystem().setWindowPos(results, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
      return recordingProcedure(h, m, wp, lp);
    });
    // As the toolkit's windows do, an activation alone moves no keyboard.
    ws().setProcedure(results, [](WindowHandle h, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
      if (m == kMsgActivate) {
        log.push_back({h, m, wp, lp});
        return 0;
      }
      return recordingProcedure(h, m, wp, lp);
    });
    ws().dispatchPending();
    clearReceived();
    click(20, 20);
    for (int key : {int(kKeyControl), int('H')}) ws().postInput({InputEvent::kKeyDown, {}, 0, key, 0});
    for (int key : {int('H'), int(kKeyControl)}) ws().postInput({InputEvent::kKeyUp, {}, 0, key, 0});
    ws().postInput({InputEvent::kKeyDown, {}, 0, kKeyF1, 0});
    ws().postInput({InputEvent::kKeyUp, {}, 0, kKeyF1, 0});
    ws().dispatchPending();
    auto f1Reaching = [&](WindowHandle window) {
      std::size_t count = 0;
      for (const Received& r : received(kMsgKeyDown, window)) count += r.wParam == kKeyF1;
      return count;
    };
    EXPECT_EQ(ws().focus(), results);
    EXPECT_EQ(f1Reaching(results), 1u);
    EXPECT_EQ(f1Reaching(main), 0u);
    ws().destroyWindow(results);
    ws().destroyWindow(main);
  }
}

// Behind a key a look left undecided, only what may move the activation or the keyboard
// waits for it: a move, over any window, and a press on the window already active, are
// handed to a look for mouse messages (a drag's, or a scroll bar's arrow held), a press on
// another window is not, and the key still reaches the field it was typed into.
TEST_F(WindowSystemTest, BehindAKeyALookPassedOverAMoveAndAPressOnTheActiveWindowReachALookForTheMouse) {
  struct Case {
    const char* name;
    InputEvent::Kind kind;
    Point at;
    std::vector<unsigned> handed;
  };
  const Case cases[] = {
      {"a move", InputEvent::kMouseMove, {50, 60}, {kMsgMouseMove}},
      {"a move over another window", InputEvent::kMouseMove, {250, 60}, {kMsgMouseMove}},
      {"a press on the active window", InputEvent::kButtonDown, {50, 60}, {kMsgLeftButtonDown}},
      {"a press on another window", InputEvent::kButtonDown, {250, 60}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle main = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle field = makeChild(main, 10, 10, 50, 20);
    const WindowHandle other = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
    ws().setFocus(field);
    ws().dispatchPending();
    ASSERT_EQ(ws().activeWindow(), main);
    clearReceived();
    ws().postInput({InputEvent::kKeyDown, {}, 0, 'K', 0});
    InputEvent pointer;
    pointer.kind = c.kind;
    pointer.screen = c.at;
    ws().postInput(pointer);
    std::vector<unsigned> handed;
    Message message;
    while (ws().peekMessage(message, 0, kMsgMouseMove, kMsgMouseWheel, true)) {
      handed.push_back(message.number);
      ws().dispatchMessage(message);
    }
    EXPECT_EQ(handed, c.handed) << "what the look for the mouse was handed";
    EXPECT_TRUE(received(kMsgKeyDown).empty()) << "the look for the mouse took the key";
    ws().dispatchPending();
    const std::vector<Received> keys = received(kMsgKeyDown);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].window, field);
    ws().destroyWindow(other);
    ws().destroyWindow(main);
  }
}

// A look into the queue that passes over a key, made while the program is still busy with
// the input before it (the toolkit's peeks at what is pending, for timers, for one
// window's messages, or its drains of focus messages), leaves the key where the user typed
// it: a click on another window or a window manager's focus made after the key, behind it
// in the queue, moves neither the activation nor the keyboard before the key is taken, and
// the key's release goes where its press went, after it (a look for releases only takes
// none before its press). What a removing look finds is handed on, as its loop would. No look drops it: typed into a window a
// box disabled meanwhile, it reaches the box once the box is up. And a look that only sees
// the key decides nothing of it: the program may still move the keyboard before taking it.
TEST_F(WindowSystemTest, ALookThatPassesOverAKeyLeavesItWhereTheUserTypedIt) {
  enum Look { kPeek, kOneWindow, kTimers, kFocusMessages, kKeyReleases };
  enum Behind { kAClickOnTheOther, kAFocusOnTheOther, kItsWindowDisabledByABox, kTheProgramMovingTheKeyboard };
  const std::pair<Look, const char*> looks[] = {{kPeek, "a peek at any message"},
                                                {kOneWindow, "a look for the other window's messages"},
                                                {kTimers, "a look for timers"},
                                                {kFocusMessages, "a drain of focus messages"},
                                                {kKeyReleases, "a look for key releases"}};
  const std::pair<Behind, const char*> situations[] = {
      {kAClickOnTheOther, "a click on the other window behind the key"},
      {kAFocusOnTheOther, "the window manager's focus on the other window behind the key"},
      {kItsWindowDisabledByABox, "the key's window disabled by a box before the look"},
      {kTheProgramMovingTheKeyboard, "the program moving the keyboard after the look"}};
  for (const auto& look : looks) {
    for (const auto& situation : situations) {
      SCOPED_TRACE(std::string(look.second) + ", " + situation.second);
      const WindowHandle main = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle mainField = makeChild(main, 10, 10, 50, 20);
      const WindowHandle other = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle otherField = makeChild(other, 10, 10, 50, 20);
      const WindowHandle box = makeTop(100, 100, 50, 50, kPlainTop, main);
      ws().setFocus(mainField);
      ws().dispatchPending();
      clearReceived();
      ws().postInput({InputEvent::kKeyDown, {}, 0, 'K', 0});
      ws().postInput({InputEvent::kKeyUp, {}, 0, 'K', 0});
      if (situation.first == kAClickOnTheOther) click(220, 15);
      if (situation.first == kAFocusOnTheOther) ws().postScreenChange([&](bool) { ws().followScreenFocus(other); });
      if (situation.first == kItsWindowDisabledByABox) ws().enableWindow(main, false);
      Message message;
      bool found = false;
      switch (look.first) {
        case kPeek:
          ws().peekMessage(message, 0, 0, 0, false);
          break;
        case kOneWindow:
          found = ws().peekMessage(message, other, 0, 0, true);
          break;
        case kTimers:
          found = ws().peekMessage(message, 0, kMsgTimer, kMsgTimer, true);
          break;
        case kFocusMessages:
          found = ws().peekMessage(message, 0, kMsgSetFocus, kMsgSetFocus, true);
          break;
        case kKeyReleases:
          found = ws().peekMessage(message, 0, kMsgKeyUp, kMsgKeyUp, true);
          break;
      }
      if (found) ws().dispatchMessage(message);
      WindowHandle typedInto = mainField;
      if (situation.first == kItsWindowDisabledByABox) {
        ws().showWindow(box, kShowNormal);
        typedInto = box;
      } else if (situation.first == kTheProgramMovingTheKeyboard) {
        ws().setFocus(otherField);
        typedInto = otherField;
      } else {
        EXPECT_EQ(ws().activeWindow(), main) << "the look activated a window before the key was taken";
        EXPECT_EQ(ws().focus(), mainField) << "the look moved the keyboard before the key was taken";
      }
      ws().dispatchPending();
      std::vector<std::pair<unsigned, WindowHandle>> reached;
      for (const Received& r : received(0))
        if ((r.number == kMsgKeyDown || r.number == kMsgKeyUp) && r.wParam == 'K')
          reached.push_back({r.number, r.window});
      const std::vector<std::pair<unsigned, WindowHandle>> typed{{kMsgKeyDown, typedInto}, {kMsgKeyUp, typedInto}};
      EXPECT_EQ(reached, typed) << "the key's press and release, in order, to the window typed into";
      if (situation.first == kAClickOnTheOther || situation.first == kAFocusOnTheOther) {
        EXPECT_EQ(ws().activeWindow(), other) << "what the user did after the key was lost";
      }
      for (const WindowHandle w : {box, other, main}) ws().destroyWindow(w);
    }
  }
}

// The keyboard's one rule: a top-level window that becomes active takes the keyboard, where
// it last had it, however it became active: brought forward by the program, shown by it,
// shown again while already shown, or focused by the window manager; and so does the active
// window itself with the keyboard in no window, made active again in those ways. The windows
// answer their activation as the toolkit's do, without the default's focus, so that only the
// rule moves the keyboard. The keyboard starts in a field of the first window, unless a row
// says otherwise; the second window's field had it last there. A window minimized by the
// program and still the active one takes it only as it is shown again.
TEST_F(WindowSystemTest, AWindowThatBecomesActiveTakesTheKeyboardWhereItLastHadIt) {
  enum Way : unsigned { kRaised = 1, kShown = 2, kShownAgain = 4, kFocusedByTheScreen = 8 };
  constexpr unsigned kEveryWay = kRaised | kShown | kShownAgain | kFocusedByTheScreen;
  enum Before { kInTheFirstsField, kInNoWindow, kInAListTheSecondOwns };
  enum Second {
    kPlain,
    kDisabled,
    kActive,
    kActiveAndDisabled,
    kActiveAndMinimized,
    kHidden,
    kGivingItsActivationBack
  };
  struct Case {
    const char* name;
    Before before;
    Second second;
    unsigned takesBy;  // the ways after which the second window's field has the keyboard
  };
  const Case cases[] = {
      {"from the first window's field", kInTheFirstsField, kPlain, kEveryWay},
      {"from no window", kInNoWindow, kPlain, kEveryWay},
      {"a window that takes no input takes none", kInTheFirstsField, kDisabled, 0},
      {"the active window itself takes it", kInNoWindow, kActive, kEveryWay},
      {"the active window taking no input takes none", kInNoWindow, kActiveAndDisabled, 0},
      {"the active window minimized takes none unless shown again", kInNoWindow, kActiveAndMinimized,
       kShown | kShownAgain},
      {"a hidden window takes none unless shown", kInTheFirstsField, kHidden, kShown | kShownAgain},
      {"a list the window owns keeps it", kInAListTheSecondOwns, kPlain, 0},
      {"a window that gives its activation back takes none", kInTheFirstsField, kGivingItsActivationBack, 0},
  };
  const std::pair<Way, const char*> ways[] = {{kRaised, "raised"},
                                              {kShown, "shown"},
                                              {kShownAgain, "shown again"},
                                              {kFocusedByTheScreen, "focused by the window manager"}};
  static WindowHandle givingBack = 0;
  static int activations = 0;
  const WindowProcedure asTheToolkit = [](WindowHandle h, unsigned m, std::uintptr_t wp,
                                          std::intptr_t lp) -> std::intptr_t {
    if (m != kMsgActivate) return recordingProcedure(h, m, wp, lp);
    log.push_back({h, m, wp, lp});
    // A window that never takes the activation gives it back to the one that had it; a
    // rule that answered it by activating the window again would never end.
    if (h == givingBack && (wp & 0xFFFF) != kInactive && ++activations < 100)
      windowSystem().setActiveWindow(WindowHandle(lp));
    return 0;
  };
  for (const auto& way : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.second) + ", " + c.name);
      const bool hidden = way.first == kShown || c.second == kHidden;
      const WindowHandle first = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle firstField = makeChild(first, 10, 10, 50, 20);
      const WindowHandle second = makeTop(200, 0, 100, 100, kPlainTop | (hidden ? 0u : std::uint32_t(kStyleVisible)));
      const WindowHandle secondField = makeChild(second, 10, 10, 50, 20);
      const WindowHandle list = makeTop(200, 100, 50, 50, kPlainTop, second);
      for (const WindowHandle w : {first, second, list}) ws().setProcedure(w, asTheToolkit);
      ws().setActiveWindow(second);
      ws().setFocus(secondField);
      ws().setFocus(firstField);
      if (c.before == kInNoWindow) ws().setFocus(0);
      if (c.before == kInAListTheSecondOwns) {
        ws().showWindow(list, kShowNoActivate);
        ws().setFocus(list);
      }
      if (c.second == kActive || c.second == kActiveAndDisabled || c.second == kActiveAndMinimized) {
        ws().setActiveWindow(second);
        ws().setFocus(0);
      }
      if (c.second == kActiveAndMinimized) ws().showWindow(second, kShowMinimized);
      if (c.second == kActive || c.second == kActiveAndMinimized) {
        ASSERT_EQ(ws().activeWindow(), second);
        ASSERT_EQ(ws().focus(), 0u);
      }
      if (c.second == kDisabled || c.second == kActiveAndDisabled) ws().enableWindow(second, false);
      givingBack = c.second == kGivingItsActivationBack ? second : 0;
      activations = 0;
      const WindowHandle keyboardBefore = ws().focus();
      if (way.first == kRaised) ws().setWindowPos(second, kPlaceTop, 0, 0, 0, 0, kPosNoMove | kPosNoSize);
      if (way.first == kShown || way.first == kShownAgain) ws().showWindow(second, kShowNormal);
      if (way.first == kFocusedByTheScreen) ws().followScreenFocus(second);
      EXPECT_LT(activations, 2) << "the window was made active again and again";
      EXPECT_EQ(ws().focus(), (c.takesBy & way.first) ? secondField : keyboardBefore);
      if (c.second == kHidden && !ws().isVisible(second)) {
        EXPECT_NE(ws().activeWindow(), second) << "a hidden window was made active";
      }
      givingBack = 0;
      for (const WindowHandle w : {list, second, first}) ws().destroyWindow(w);
    }
  }
}

// The window the program makes active in place of one that goes (hidden, destroyed,
// minimized, or the platform's message box answered) takes the keyboard where it last had
// it: its owner, or the window under it when the owner left the screen or was minimized
// meanwhile, from the moment the window goes. A minimized window keeps none. A window made
// active before it was ever shown hands the activation on as it is destroyed all the same.
TEST_F(WindowSystemTest, AWindowMadeActiveAsAnotherGoesTakesTheKeyboardWhereItLastHadIt) {
  enum Way { kHidden, kDestroyed, kDestroyedNeverShown, kMinimized, kMinimizedByTheScreen, kBoxAnswered };
  const std::pair<Way, const char*> ways[] = {
      {kHidden, "the active window hidden"},
      {kDestroyed, "the active window destroyed"},
      {kDestroyedNeverShown, "the active window destroyed, never shown"},
      {kMinimized, "the active window minimized"},
      {kMinimizedByTheScreen, "the active window minimized by the window manager"},
      {kBoxAnswered, "the platform's message box answered"}};
  enum Owner { kInSight, kHiddenMeanwhile, kMinimizedMeanwhile };
  const std::pair<Owner, const char*> owners[] = {{kInSight, "its owner takes it"},
                                                  {kHiddenMeanwhile, "its owner hidden meanwhile"},
                                                  {kMinimizedMeanwhile, "its owner minimized meanwhile"}};
  for (const auto& way : ways) {
    for (const auto& owned : owners) {
      SCOPED_TRACE(std::string(way.second) + ", " + owned.second);
      const WindowHandle under = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle underField = makeChild(under, 10, 10, 50, 20);
      const WindowHandle owner = makeTop(200, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle ownerField = makeChild(owner, 10, 10, 50, 20);
      ws().setFocus(underField);
      ws().setFocus(ownerField);
      const auto meanwhile = [&] {
        if (owned.first == kHiddenMeanwhile) ws().showWindow(owner, kShowHide);
        if (owned.first == kMinimizedMeanwhile) ws().showWindow(owner, kShowMinimized);
      };
      const WindowHandle expected = owned.first == kInSight ? owner : under;
      const WindowHandle expectedField = owned.first == kInSight ? ownerField : underField;
      WindowHandle goingField = 0;
      if (way.first == kBoxAnswered) {
        headlessBackend()->setWaitHandler([&, step = 0](WindowSystem& system) mutable {
          if (step++ > 0) return false;
          meanwhile();
          system.postInput({InputEvent::kKeyDown, {}, 0, kKeyReturn, 0});
          return true;
        });
        runMessageBoxWindow(ws(), "Fichier introuvable.", "Erreur", kMessageBoxIconStop);
        headlessBackend()->setWaitHandler(nullptr);
      } else {
        const WindowHandle going = makeTop(100, 100, 100, 100, kPlainTop, owner);
        goingField = makeChild(going, 10, 10, 50, 20);
        if (way.first == kDestroyedNeverShown) {
          ws().setActiveWindow(going);
          ASSERT_EQ(ws().activeWindow(), going);
        } else {
          ws().showWindow(going, kShowNormal);
          ws().setFocus(goingField);
        }
        meanwhile();
        if (way.first == kHidden) ws().showWindow(going, kShowHide);
        if (way.first == kDestroyed || way.first == kDestroyedNeverShown) ws().destroyWindow(going);
        if (way.first == kMinimized) ws().showWindow(going, kShowMinimize);
        if (way.first == kMinimizedByTheScreen) ws().followScreenIconic(going, true);
        if (way.first == kMinimized || way.first == kMinimizedByTheScreen) {
          EXPECT_TRUE(ws().isIconic(going));
          EXPECT_EQ(ws().activeWindow(), expected) << "as the window was minimized";
          EXPECT_EQ(ws().focus(), expectedField) << "as the window was minimized";
          // Shown again by the window manager (a task bar), it waits for the window manager's
          // focus to take the activation and the keyboard.
          const WindowHandle activeBefore = ws().activeWindow();
          ws().followScreenIconic(going, false);
          EXPECT_FALSE(ws().isIconic(going));
          EXPECT_EQ(ws().activeWindow(), activeBefore);
          ws().followScreenFocus(going);
          EXPECT_EQ(ws().focus(), goingField);
          ws().showWindow(going, kShowMinimize);
        }
      }
      EXPECT_EQ(ws().activeWindow(), expected);
      EXPECT_EQ(ws().focus(), expectedField);
      for (const WindowHandle top : ws().topLevelWindows()) ws().destroyWindow(top);
    }
  }
}

// A box minimized alone (a task bar's minimize) leaves the windows it disables deaf: the
// user's return to one of them (its owner, or another window it disables: the results window
// of the owner), by the window manager's focus, a click, or the window manager showing that
// window again and focusing it, brings the box back with the keyboard. The window manager
// carries a minimize out a moment after it is asked: the return may reach the program before
// the minimize, and the box comes back all the same.
TEST_F(WindowSystemTest, ABoxMinimizedAloneComesBackWhenTheUserGoesBackToAWindowItDisables) {
  enum Return { kFocused, kClicked, kShownAgainAndFocused };
  const std::pair<Return, const char*> returns[] = {{kFocused, "focused by the window manager"},
                                                    {kClicked, "clicked"},
                                                    {kShownAgainAndFocused, "shown again and focused by it"}};
  const std::pair<bool, const char*> whereTo[] = {{false, "its owner"}, {true, "another window it disables"}};
  const std::pair<bool, const char*> orders[] = {{false, "after the minimize"}, {true, "before the minimize"}};
  constexpr std::uint32_t kBox = kStyleClipChildren | kStyleVisible;
  for (const auto& ret : returns) {
    for (const auto& where : whereTo) {
      for (const auto& order : orders) {
        SCOPED_TRACE(std::string(where.second) + " " + ret.second + " " + order.second);
        const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
        const WindowHandle results = makeTop(0, 150, 100, 100, kPlainTop | kStyleVisible, owner);
        const WindowHandle box = makeTop(200, 0, 100, 100, kBox, owner);
        const WindowHandle boxField = makeChild(box, 10, 10, 50, 20);
        ws().setFocus(boxField);
        ws().enableWindow(owner, false);
        ws().enableWindow(results, false);
        const WindowHandle back = where.first ? results : owner;
        if (ret.first == kShownAgainAndFocused) ws().followScreenIconic(back, true);
        const auto goBack = [&] {
          if (ret.first == kClicked) {
            const Box at = ws().windowRect(back);
            click(at.left + 20, at.top + 20);
            ws().dispatchPending();
            return;
          }
          if (ret.first == kShownAgainAndFocused) ws().followScreenIconic(back, false);
          ws().followScreenFocus(back);
        };
        if (order.first) goBack();
        ws().followScreenIconic(box, true);
        if (!order.first) {
          ASSERT_TRUE(ws().isIconic(box));
          EXPECT_NE(ws().focus(), boxField);
          goBack();
        }
        EXPECT_FALSE(ws().isIconic(box));
        EXPECT_EQ(ws().activeWindow(), box);
        EXPECT_EQ(ws().focus(), boxField);
        for (const WindowHandle top : {box, results, owner}) ws().destroyWindow(top);
      }
    }
  }
}

// What comes forward as the user goes back to a window a box disables (a click on it, or the
// window manager's focus) is the box with the keyboard, not a tip (a popup) the window shows
// over it; and so is a box owned by no window, which disables every other (the progress
// window of a calculation), as the window manager may give the disabled window the keyboard
// in its place.
TEST_F(WindowSystemTest, TheBoxComesForwardForTheUserAtAWindowItDisablesWhoeverOwnsItNotATip) {
  for (const bool owned : {true, false}) {
    for (const bool clicked : {true, false}) {
      SCOPED_TRACE(std::string(owned ? "the window's own box" : "a box owned by none") +
                   (clicked ? ", the window clicked" : ", the window focused by the window manager"));
      const WindowHandle window = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle box = makeTop(200, 0, 100, 100, kStyleClipChildren | kStyleVisible, owned ? window : 0);
      const WindowHandle field = makeChild(box, 10, 10, 50, 20);
      const WindowHandle tip = makeTop(200, 120, 40, 20, kPlainTop, window);
      ws().showWindow(tip, kShowNoActivate);
      ws().setFocus(field);
      ws().enableWindow(window, false);
      ws().setActiveWindow(0);
      if (clicked) {
        click(20, 20);
        ws().dispatchPending();
      } else {
        ws().followScreenFocus(window);
      }
      EXPECT_EQ(ws().activeWindow(), box);
      EXPECT_EQ(ws().focus(), field);
      for (const WindowHandle top : {tip, box, window}) ws().destroyWindow(top);
    }
  }
}

// A window manager raises a window the user clicks or focuses by its own rules, and may do so
// after the program brought forward the box owned by none that disables it (the progress
// window of a calculation): the screen then stacks the disabled window over the box. The box
// goes above it again and is asked for anew, twice at most for one gesture (a window manager
// that answers each request by raising the window again is not asked for ever); a new
// gesture asks again. Nothing comes forward once the user went to another program, nor
// while the screen keeps the box above the window.
TEST_F(WindowSystemTest, ABoxOwnedByNoneIsBroughtForwardAgainWhenTheScreenStacksTheWindowItDisablesOverIt) {
  enum After { kNothing, kOtherProgram, kBoxKeptAbove };
  struct Case {
    const char* name;
    bool clicked;
    After after;
    int forwardsByStacking;  // of the screen's three restackings
  } cases[] = {
      {"the window clicked", true, kNothing, 2},
      {"the window focused by the window manager", false, kNothing, 2},
      {"the window clicked, then the user in another program", true, kOtherProgram, 0},
      {"the window clicked, the screen keeping the box above it", true, kBoxKeptAbove, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle window = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle box = makeTop(200, 0, 100, 100, kStyleClipChildren | kStyleVisible);
    const WindowHandle field = makeChild(box, 10, 10, 50, 20);
    ws().setFocus(field);
    ws().enableWindow(window, false);
    const auto goBack = [&] {
      if (c.clicked) {
        click(20, 20);
        ws().dispatchPending();
      } else {
        ws().followScreenFocus(window);
      }
    };
    goBack();
    ASSERT_EQ(ws().activeWindow(), box);
    if (c.after == kOtherProgram) ws().followScreenFocus(0);
    const std::vector<WindowHandle> screen =
        c.after == kBoxKeptAbove ? std::vector<WindowHandle>{box, window} : std::vector<WindowHandle>{window, box};
    const std::uint64_t before = ws().boxesBroughtForward();
    for (int restacking = 0; restacking < 3; ++restacking) ws().followScreenStacking(screen);
    EXPECT_EQ(ws().boxesBroughtForward() - before, std::uint64_t(c.forwardsByStacking));
    if (c.after == kNothing) {
      EXPECT_EQ(ws().activeWindow(), box);
      EXPECT_EQ(ws().focus(), field);
      // The screen's third restacking stood: the program asks no more for this gesture.
      EXPECT_EQ(ws().topLevelWindows().front(), window);
      // The user's next gesture has the box come forward, and kept in front, anew.
      const std::uint64_t beforeNext = ws().boxesBroughtForward();
      goBack();
      ws().followScreenStacking({window, box});
      EXPECT_EQ(ws().boxesBroughtForward() - beforeNext, 2u);
      EXPECT_EQ(ws().topLevelWindows().front(), box) << "the box did not go above the window again";
    }
    ws().destroyWindow(box);
    ws().destroyWindow(window);
  }
}

// A box the window manager minimizes alone stays minimized when the user is not at a window
// it disables: in the box itself, or gone to another program since going back to the owner;
// and a click another program sends a window it disables (its owner, or the results window),
// before or after the minimize, is no return of the user's to it.
TEST_F(WindowSystemTest, ABoxMinimizedAloneStaysSoWhileTheUserIsNotAtAWindowItDisables) {
  enum Where { kInTheBox, kGoneFromTheOwner, kSentToTheOwner, kSentToTheOwnerFirst, kSentToTheResults };
  const std::pair<Where, const char*> cases[] = {
      {kInTheBox, "the user in the box"},
      {kGoneFromTheOwner, "the user gone to another program from its owner"},
      {kSentToTheOwner, "a click another program sent the owner after the minimize"},
      {kSentToTheOwnerFirst, "a click another program sent the owner before the minimize"},
      {kSentToTheResults, "a click another program sent the results window after the minimize"}};
  // A press and release another client sent the window, not the user's own.
  const auto sentClick = [&](WindowHandle window) {
    const Box at = ws().windowRect(window);
    InputEvent down;
    down.kind = InputEvent::kButtonDown;
    down.screen = {at.left + 20, at.top + 20};
    down.window = window;
    down.sent = true;
    ws().postInput(down);
    InputEvent up = down;
    up.kind = InputEvent::kButtonUp;
    ws().postInput(up);
    ws().dispatchPending();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle results = makeTop(0, 150, 100, 100, kPlainTop | kStyleVisible, owner);
    const WindowHandle box = makeTop(200, 0, 100, 100, kStyleClipChildren | kStyleVisible, owner);
    ws().enableWindow(owner, false);
    ws().enableWindow(results, false);
    if (c.first == kInTheBox) {
      ws().followScreenFocus(box);
    } else {
      ws().followScreenFocus(owner);
      ws().followScreenFocus(0);
    }
    if (c.first == kSentToTheOwnerFirst) sentClick(owner);
    ws().followScreenIconic(box, true);
    if (c.first == kSentToTheOwner) sentClick(owner);
    if (c.first == kSentToTheResults) sentClick(results);
    EXPECT_TRUE(ws().isIconic(box));
    EXPECT_EQ(ws().activeWindow(), 0u);
    for (const WindowHandle top : {box, results, owner}) ws().destroyWindow(top);
  }
}

// A box minimized alone while another window of the program is active as the window
// manager's minimize is read (one the box does not disable, made active by the program after
// the user went back to the box's owner; or a box over the box) stays minimized: the user is
// at the active window, not at a window the box disables.
TEST_F(WindowSystemTest, ABoxMinimizedAloneWhileAnotherWindowOfTheProgramIsActiveStaysSo) {
  constexpr std::uint32_t kFramed = kStyleClipChildren | kStyleCaption | kStyleVisible;
  const std::pair<bool, const char*> cases[] = {{false, "a window the box does not disable active"},
                                                {true, "the box's own box active"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    const WindowHandle owner = makeTop(0, 0, 100, 100, kFramed);
    const WindowHandle box = makeTop(200, 0, 100, 100, kFramed, owner);
    ws().enableWindow(owner, false);
    // The user clicked the owner: the box came forward.
    click(20, 20);
    ws().dispatchPending();
    ASSERT_EQ(ws().activeWindow(), box);
    WindowHandle other = 0;
    if (c.first) {
      other = makeTop(250, 50, 100, 100, kFramed, box);
      ws().enableWindow(box, false);
    } else {
      other = makeTop(0, 200, 100, 100, kFramed);
    }
    ws().setActiveWindow(other);
    ASSERT_EQ(ws().activeWindow(), other);
    ws().followScreenIconic(box, true);
    EXPECT_TRUE(ws().isIconic(box)) << "the box came back";
    EXPECT_EQ(ws().activeWindow(), other);
    for (const WindowHandle top : {other, box, owner}) ws().destroyWindow(top);
  }
}

// The box that comes forward as the user goes back to a window it disables is never a
// window the box disables itself, wherever the window manager stacks that one: the results
// window and the main window both disabled by a box of the main window, the main window
// stacked over the box and the results window clicked or focused, or the results window
// stacked over the box and the main window clicked or focused: the box comes forward, active,
// with the keyboard.
TEST_F(WindowSystemTest, TheBoxThatComesForwardIsNeverAWindowItDisables) {
  constexpr std::uint32_t kFramed = kStyleClipChildren | kStyleCaption | kStyleVisible;
  const std::pair<bool, const char*> wentTo[] = {{true, "the results window"}, {false, "the main window"}};
  for (const auto& to : wentTo) {
    for (const bool clicked : {true, false}) {
      SCOPED_TRACE(std::string(to.second) + (clicked ? " clicked" : " focused by the window manager") +
                   ", the other stacked over the box");
      const WindowHandle main = makeTop(0, 0, 100, 100, kFramed);
      const WindowHandle results = makeTop(0, 150, 100, 100, kFramed, main);
      const WindowHandle box = makeTop(200, 0, 100, 100, kFramed, main);
      const WindowHandle field = makeChild(box, 10, 10, 50, 20);
      ws().setFocus(field);
      ws().enableWindow(main, false);
      ws().enableWindow(results, false);
      // The user went to another program; the window manager stacked the window the user
      // does not go back to over the box.
      ws().setActiveWindow(0);
      const WindowHandle back = to.first ? results : main, over = to.first ? main : results;
      ws().followScreenStacking({over, box, back});
      if (clicked) {
        const Box at = ws().windowRect(back);
        click(at.left + 20, at.top + 20);
        ws().dispatchPending();
      } else {
        ws().followScreenFocus(back);
      }
      EXPECT_EQ(ws().activeWindow(), box);
      EXPECT_EQ(ws().focus(), field);
      EXPECT_EQ(ws().topLevelWindows().front(), box) << "the box did not come forward";
      for (const WindowHandle top : {box, results, main}) ws().destroyWindow(top);
    }
  }
}

// A box out of the user's sight (minimized alone, left behind another window the user went
// to, or under a box of its own behind it) comes forward with the keyboard, the innermost
// box, as the user goes back to its owner by the window manager's focus or a click.
TEST_F(WindowSystemTest, ABoxOutOfSightComesForwardWhenTheUserGoesBackToItsOwner) {
  enum Away { kMinimizedAlone, kBehindAnotherWindow, kUnderABoxOfItsOwn };
  constexpr std::uint32_t kBox = kStyleClipChildren | kStyleVisible;
  const std::pair<Away, const char*> boxes[] = {{kMinimizedAlone, "the box minimized alone"},
                                                {kBehindAnotherWindow, "the box behind another window"},
                                                {kUnderABoxOfItsOwn, "a box over the box, behind another window"}};
  for (const auto& b : boxes) {
    for (const bool clicked : {false, true}) {
      SCOPED_TRACE(std::string(b.second) +
                   (clicked ? ", a click on the owner" : ", the owner focused by the window manager"));
      const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle other = b.first == kMinimizedAlone ? 0 : makeTop(0, 200, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle box = makeTop(200, 0, 100, 100, kBox, owner);
      WindowHandle boxField = makeChild(box, 10, 10, 50, 20);
      WindowHandle innermost = box;
      ws().setFocus(boxField);
      ws().enableWindow(owner, false);
      if (b.first == kUnderABoxOfItsOwn) {
        innermost = makeTop(250, 50, 100, 100, kBox, box);
        boxField = makeChild(innermost, 10, 10, 50, 20);
        ws().setFocus(boxField);
        ws().enableWindow(box, false);
      }
      if (b.first == kMinimizedAlone) {
        ws().followScreenIconic(box, true);
        ASSERT_TRUE(ws().isIconic(box));
      } else {
        ws().followScreenFocus(other);
        ASSERT_EQ(ws().activeWindow(), other);
      }
      EXPECT_NE(ws().focus(), boxField);
      if (clicked) {
        click(20, 20);
        ws().dispatchPending();
      } else {
        ws().followScreenFocus(owner);
      }
      EXPECT_FALSE(ws().isIconic(box));
      EXPECT_EQ(ws().activeWindow(), innermost);
      EXPECT_EQ(ws().focus(), boxField);
      EXPECT_EQ(ws().topLevelWindows().front(), innermost) << "the box did not come forward";
      for (const WindowHandle w : {innermost, box, other, owner}) ws().destroyWindow(w);
    }
  }
}

// A window a real screen lost while it was minimized (another program destroyed it, or took
// it off the screen) is told as one lost while shown; one that stays (its close asked a
// question the user cancelled) is no longer minimized: the screen has no icon of it left to
// restore it from.
TEST_F(WindowSystemTest, AWindowLostWhileMinimizedIsToldAndStaysRestored) {
  static std::vector<std::uintptr_t> losses;
  ws().registerClass({"Stays", 0, [](WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
                        if (m != kMsgScreenLost) return windowSystem().defaultProcedure(w, m, wp, lp);
                        losses.push_back(wp);
                        return 0;
                      }});
  for (const ScreenLoss how : {ScreenLoss::kDestroyed, ScreenLoss::kWithdrawn}) {
    SCOPED_TRACE(how == ScreenLoss::kDestroyed ? "destroyed" : "withdrawn");
    losses.clear();
    CreateWindowParams params;
    params.className = "Stays";
    params.style = kStyleCaption | kStyleVisible;
    params.width = params.height = 100;
    const WindowHandle main = ws().createWindow(params);
    ws().followScreenIconic(main, true);
    ASSERT_TRUE(ws().isIconic(main));
    ws().followScreenLoss(main, how);
    ws().dispatchPending();
    EXPECT_EQ(losses, std::vector<std::uintptr_t>{std::uintptr_t(how)});
    EXPECT_TRUE(ws().isVisible(main));
    EXPECT_FALSE(ws().isIconic(main));
    ws().destroyWindow(main);
  }
}

// A popup or a dialog took the focus from a window inside its owner: the focus goes back
// there while that window can take it, else to the owner itself.
TEST_F(WindowSystemTest, TheFocusReturnsToTheWindowThatHadItInAnOwner) {
  WindowHandle top = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
  WindowHandle a = makeChild(top, 0, 0, 10, 10);
  WindowHandle b = makeChild(top, 20, 0, 10, 10);
  WindowHandle popup = makeTop(200, 0, 50, 50, kPlainTop | kStyleVisible, top);
  EXPECT_EQ(ws().focusToReturn(top), top) << "nothing inside had the focus yet";
  ws().setFocus(b);
  ws().setFocus(a);
  ws().setFocus(popup);
  EXPECT_EQ(ws().focusToReturn(top), a);
  EXPECT_EQ(ws().focusToReturn(popup), popup);
  ws().enableWindow(a, false);
  EXPECT_EQ(ws().focusToReturn(top), top) << "a window that takes no input";
  ws().enableWindow(a, true);
  ws().showWindow(a, kShowHide);
  EXPECT_EQ(ws().focusToReturn(top), top) << "a hidden window";
  ws().showWindow(a, kShowNoActivate);
  ws().destroyWindow(a);
  EXPECT_EQ(ws().focusToReturn(top), top) << "a window gone";
}

// The keyboard comes back to a window (the window manager focuses it again, or a box over it
// closes) in the field that had it last there, after the window itself held it (the user
// clicked its background) as it lost it: that field had it as the window lost it before; or
// another field did, and the user went on to this one within the window; or the keyboard never
// left the window from a field. A window that holds the keyboard itself as it loses it keeps
// that field as its place to return, not itself: the field, not the window's background, has
// the keyboard again.
TEST_F(WindowSystemTest, AWindowThatHeldTheKeyboardItselfAsItLostItGivesItBackToItsLastField) {
  enum Before { kThisFieldLeftTheWindow, kAnotherFieldLeftTheWindow, kNoFieldLeftTheWindow };
  const std::pair<Before, const char*> befores[] = {
      {kThisFieldLeftTheWindow, "the field had it as the window lost it before"},
      {kAnotherFieldLeftTheWindow, "another field had it as the window lost it before"},
      {kNoFieldLeftTheWindow, "no field had it as the window lost it"}};
  const std::pair<bool, const char*> backs[] = {{false, "the window focused by the window manager"},
                                                {true, "a box over the window closed"}};
  for (const auto& before : befores) {
    for (const auto& back : backs) {
      SCOPED_TRACE(std::string(before.second) + ", " + back.second);
      const WindowHandle window = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
      const WindowHandle other = makeChild(window, 10, 10, 30, 20);
      const WindowHandle field = makeChild(window, 50, 10, 30, 20);
      const WindowHandle box = makeTop(200, 0, 100, 100, kStyleClipChildren, back.first ? window : 0);
      if (before.first == kNoFieldLeftTheWindow) {
        ws().setFocus(other);
      } else {
        // The user went to another program from a field, and came back to the window.
        ws().setFocus(before.first == kThisFieldLeftTheWindow ? field : other);
        ws().setActiveWindow(0);
        ws().followScreenFocus(window);
      }
      ws().setFocus(field);
      ws().setFocus(window);
      ASSERT_EQ(ws().activeWindow(), window);
      ws().showWindow(box, kShowNormal);
      ASSERT_EQ(ws().focus(), box);
      if (back.first)
        ws().showWindow(box, kShowHide);
      else
        ws().followScreenFocus(window);
      EXPECT_EQ(ws().activeWindow(), window);
      EXPECT_EQ(ws().focus(), field);
      for (const WindowHandle top : {box, window}) ws().destroyWindow(top);
    }
  }
}

// The screen reports again the state a box minimized alone has already, with the user at the
// owner the box disables: minimized again, once the program minimized the box itself (the
// window manager says what the program did); shown again, once the box came back for the user
// at its owner (the window manager maps the box the program showed again). Each report, made
// twice, changes nothing: the box the program minimized stays so, with no window active and
// nothing sent it; the box shown again gets no second restore (its size told again, its
// contents repainted) and keeps the keyboard.
TEST_F(WindowSystemTest, AStateTheScreenReportsAgainChangesNothing) {
  const std::pair<bool, const char*> states[] = {{true, "minimized by the program, reported minimized"},
                                                 {false, "come back for the user, reported shown"}};
  for (const auto& state : states) {
    SCOPED_TRACE(state.second);
    const WindowHandle owner = makeTop(0, 0, 100, 100, kPlainTop | kStyleVisible);
    const WindowHandle box = makeTop(200, 0, 100, 100, kStyleClipChildren | kStyleVisible, owner);
    const WindowHandle boxField = makeChild(box, 10, 10, 50, 20);
    ws().setFocus(boxField);
    ws().enableWindow(owner, false);
    ws().followScreenFocus(owner);
    ASSERT_EQ(ws().activeWindow(), box);
    if (state.first) {
      ws().showWindow(box, kShowMinimize);
    } else {
      ws().followScreenIconic(box, true);
      ASSERT_FALSE(ws().isIconic(box)) << "the box did not come back for the user at its owner";
    }
    ws().dispatchPending();
    const WindowHandle active = ws().activeWindow(), focus = ws().focus();
    ASSERT_EQ(active, state.first ? WindowHandle(0) : box);
    clearReceived();
    for (int report = 0; report < 2; ++report) ws().followScreenIconic(box, state.first);
    ws().dispatchPending();
    EXPECT_EQ(ws().isIconic(box), state.first);
    EXPECT_EQ(ws().activeWindow(), active);
    EXPECT_EQ(ws().focus(), focus);
    EXPECT_TRUE(received(0, box).empty()) << "the box was told of a change";
    EXPECT_TRUE(received(0, boxField).empty()) << "the box's field was told of a change";
    for (const WindowHandle top : {box, owner}) ws().destroyWindow(top);
  }
}

TEST_F(WindowSystemTest, SubclassingReturnsThePreviousProcedure) {
  WindowHandle w = makeTop(0, 0, 10, 10, kPlainTop);
  static int seen = 0;
  WindowProcedure previous =
      ws().setProcedure(w, [](WindowHandle h, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
        if (m == kMsgUser) return ++seen;
        return windowSystem().defaultProcedure(h, m, wp, lp);
      });
  EXPECT_EQ(previous, &WindowFixture::recordingProcedure);
  EXPECT_EQ(ws().sendMessage(w, kMsgUser, 0, 0), 1);
  ws().setProcedure(w, previous);
  EXPECT_EQ(ws().getProcedure(w), previous);
  EXPECT_EQ(ws().setProcedure(0, previous), nullptr);
}

}  // namespace

namespace {

using namespace plat;

class WindowBackingStoreTest : public WindowFixture {};

TEST_F(WindowBackingStoreTest, ChildrenShareTheTopLevelStoreAndClipTheirParent) {
  WindowHandle top = makeTop(50, 50, 100, 80, kStylePopup | kStyleClipChildren);  // hidden windows draw too
  WindowHandle child = makeChild(top, 20, 10, 30, 30);
  Image* store = ws().backingStore(child);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store, ws().backingStore(top));
  EXPECT_EQ(store->width(), 100);
  EXPECT_EQ(ws().surfaceOrigin(child).x, 20);
  EXPECT_EQ(ws().surfaceOrigin(child).y, 10);
  DrawingContext parent(store);
  parent.setSystemClip(ws().visibleRegion(top).boxes());
  parent.fillBox(Box{0, 0, 100, 80}, Brush::solid(rgb(255, 0, 0)));
  EXPECT_EQ(ws().windowPixel(top, 5, 5), rgb(255, 0, 0));
  EXPECT_EQ(ws().windowPixel(child, 5, 5), rgb(255, 255, 255));  // the parent never paints over it
  DrawingContext inChild(store);
  inChild.setOrigin(ws().surfaceOrigin(child));
  inChild.setSystemClip(ws().visibleRegion(child).boxes());
  inChild.fillBox(Box{-10, -10, 100, 100}, Brush::solid(rgb(0, 0, 255)));
  EXPECT_EQ(ws().windowPixel(child, 0, 0), rgb(0, 0, 255));
  EXPECT_EQ(ws().windowPixel(top, 19, 10), rgb(255, 0, 0));  // clipped to the child
  EXPECT_EQ(ws().windowPixel(top, 50, 40), rgb(255, 0, 0));
}

}  // namespace
