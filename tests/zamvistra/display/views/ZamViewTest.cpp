/*
 * Drives views through the window system and checks what their callbacks, their windows and the
 * display then report. Most tests make a top view, call settle to show it, empty the recorded
 * events, post raw input and dispatch it, then compare the events or pixels that result. Others
 * call the views directly for sizes, drawing, pixel copies and callback lists. The recorded events
 * of all the views of a test share one vector, so their order across views can be checked. Input
 * is only queued when posted, so the dispatch has to come before the checks.
 */
#include "zamvistra/display/views/ZamView.h"

#include "platform/DrawingContext.h"
#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A copy of the event fields the tests compare, with the view that received the event. The view
// pointer serves for comparison only and is not followed.
struct Seen {
  std::uint32_t type;
  std::uint16_t detail;
  std::int32_t clicks;
  std::uint16_t modifiers;
  ZamView* view;
};

// Adds input recording and raw input to the display fixture. Views get the address of the vector
// below as callback argument, so they must be gone before the fixture is.
class ZamViewTest : public DisplayFixture {
 protected:
  // Shows what waits to be shown and handles everything queued.
  void settle() {
    // Showing comes first, so that the messages it causes are handled by the dispatch that
    // follows.
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  void record(ZamView* view) { view->addInputCallback(onInput, &seen); }
  static void onInput(ZamView* view, ZamEvent* event, void* argument) {
    static_cast<std::vector<Seen>*>(argument)->push_back(
        {event->type, event->detail, event->clickCount, event->modifiers, view});
  }
  // Gives copies in order of arrival, so the front is the first event of that type and the back
  // the last; empty if none came.
  std::vector<Seen> ofType(std::uint32_t type) const {
    std::vector<Seen> found;
    for (const Seen& s : seen)
      if (s.type == type) found.push_back(s);
    return found;
  }
  // Coordinates are those of the screen, not of a view. The key stays 0 for pointer events.
  void inject(plat::InputEvent::Kind kind, int x, int y, int key = 0) {
    plat::InputEvent event;
    event.kind = kind;
    event.screen = {x, y};
    event.key = key;
    ws().postInput(event);
  }
  // Press and release share one point and no time passes between them; tests of click series
  // advance the clock themselves.
  void click(int x, int y) {
    inject(plat::InputEvent::kButtonDown, x, y);
    inject(plat::InputEvent::kButtonUp, x, y);
  }
  // The position is a dummy (0, 0): keys go where the focus is, so tests click a view before
  // typing.
  void key(int virtualKey, bool down) {
    inject(down ? plat::InputEvent::kKeyDown : plat::InputEvent::kKeyUp, 0, 0, virtualKey);
  }
  // The view gets no name, so it makes a default one. Passing 0 as style gives a resizable window
  // with caption and thick frame instead of a bare popup. The caller deletes the view.
  ZamView* makeTop(int x, int y, int width, int height, std::uint32_t style = ZamViewPopup) {
    return new ZamView(display.get(), nullptr, "Title", ZamRect{x, y, std::uint32_t(width), std::uint32_t(height)},
                       style, true, 0);
  }

  // Filled by showing as well as by input, which is why tests empty it after settle.
  std::vector<Seen> seen;
};

TEST_F(ZamViewTest, TopViewsShowAtTheNextEventFetchAndExposeAfterPaint) {
  ZamView* view = makeTop(100, 100, 200, 150);
  // Creation alone shows nothing; the view waits for settle below.
  EXPECT_FALSE(ws().isVisible(view->getSystemView()));
  EXPECT_EQ(view->width(), 200u);
  EXPECT_EQ(view->height(), 150u);
  EXPECT_EQ(view->getX(), 100);
  int exposes = 0;
  view->addExposeCallback(
      [](ZamView*, ZamEvent* event, void* argument) {
        // The count lives in the test, so the callback can run from inside the dispatch and still
        // be checked afterwards.
        ++*static_cast<int*>(argument);
        EXPECT_EQ(event->type, ZamExpose);
        EXPECT_EQ(event->width, 200);
      },
      &exposes);
  settle();
  EXPECT_TRUE(ws().isVisible(view->getSystemView()));
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(exposes, 1);
  // Nothing to paint: no expose.
  ws().sendMessage(view->getSystemView(), plat::kMsgPaint, 0, 0);
  EXPECT_EQ(exposes, 1);
  delete view;
}

TEST_F(ZamViewTest, DefaultNamesCountUpAndTheCloseItemFollowsTheCallbacks) {
  ZamView* first = makeTop(0, 0, 50, 50);
  ZamView* second = makeTop(0, 0, 50, 50);
  // Skips the one-letter prefix, so "v7" reads as 7. Only the difference between the two names is
  // checked, as the count need not start at a given number.
  long a = std::atol(first->getName() + 1);
  long b = std::atol(second->getName() + 1);
  EXPECT_EQ(first->getName()[0], 'v');
  EXPECT_EQ(b, a + 1);
  // A view with no close callback has nothing to answer a close, so its item is greyed; adding the
  // first callback enables it and removing the last greys it again.
  EXPECT_FALSE(ws().isCloseItemEnabled(first->getSystemView()));
  auto onClose = [](ZamView*, void*) { return 1; };
  first->addCloseCallback(onClose, nullptr);
  EXPECT_TRUE(ws().isCloseItemEnabled(first->getSystemView()));
  first->removeCloseCallback(onClose);
  EXPECT_FALSE(ws().isCloseItemEnabled(first->getSystemView()));
  delete first;
  delete second;
}

TEST_F(ZamViewTest, SizesTitlesAndPlacement) {
  ZamView* view = makeTop(10, 10, 100, 100, 0);
  // Both values are under the floor of 5 and are raised to it.
  view->setMinimumSize(2, 3);
  EXPECT_EQ(view->getMinimumWidth(), 5u);
  EXPECT_EQ(view->getMinimumHeight(), 5u);
  // The width is taken as asked; the height of 2 is raised to the least height, 5.
  view->resize(300, 2);
  ZamDispatchPending();
  EXPECT_EQ(view->width(), 300u);
  EXPECT_EQ(view->height(), 5u);
  view->setMaximumSize(5000, 200);
  // The 5000 asked for is cut to the width of the screen.
  EXPECT_EQ(view->getMaximumWidth(), 1280u);
  view->setTitle("&Untranslated");
  EXPECT_EQ(ws().title(view->getSystemView()), "&Untranslated");
  // This one string leaves the title as it was, unlike any ordinary text.
  view->setTitle("-*-zamupdate-*-");
  EXPECT_STREQ(view->getTitle(), "&Untranslated");
  ws().setCursorPos({600, 500});
  view->moveToMouse(1, 7, 0, false);
  // The pointer's x of 600 plus the offset of 7.
  EXPECT_EQ(ws().screenRect(view->getSystemView()).left, 607);
  // The two flags together put the right and bottom edges of the whole window, frame included, on
  // those of the screen.
  view->moveToScreen(2 | 8, 0, 0, false);
  plat::Box outer = ws().screenRect(view->getSystemView());
  EXPECT_EQ(outer.right, 1280);
  EXPECT_EQ(outer.bottom, 1024);
  view->moveToScreen(1, -50, 0, true);  // kept on the screen
  EXPECT_EQ(ws().screenRect(view->getSystemView()).left, 0);
  delete view;
}

TEST_F(ZamViewTest, OnlyAScrolledViewLeavesRoomForItsScrollBars) {
  ZamView* view = makeTop(10, 10, 200, 120);
  EXPECT_EQ(view->visibleWidth(), 200);
  EXPECT_EQ(view->visibleHeight(), 120);
  view->setScrolled(true);
  // The vertical bar takes from the width and the horizontal one from the height, so each size is
  // reduced by the metric of the other direction.
  EXPECT_EQ(view->visibleWidth(), 200 - ws().systemMetric(plat::kMetricVScrollWidth));
  EXPECT_EQ(view->visibleHeight(), 120 - ws().systemMetric(plat::kMetricHScrollHeight));
  view->setScrolled(false);
  EXPECT_EQ(view->visibleWidth(), 200);
  delete view;
}

TEST_F(ZamViewTest, ClicksBecomeButtonEventsWithMultipleClickSeries) {
  ZamView* view = makeTop(0, 0, 100, 100);
  record(view);
  settle();
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    // Each click is one pixel and 100 clock units from the last, close enough in place and time to
    // stay in one series.
    click(10 + i, 10);
    clock.advance(100);
  }
  ZamDispatchPending();
  std::vector<std::uint32_t> types;
  // The first click also brings the pointer and the focus into the view; those events are left
  // out, as only the button events matter here.
  for (const Seen& s : seen)
    if (s.type != ZamFocusIn && s.type != ZamFocusOut && s.type != ZamEnterWindow) types.push_back(s.type);
  // A repeated press replaces the plain button down: the second is a double click, the third a
  // multiple click. Each release stays a plain button up.
  std::vector<std::uint32_t> expected = {ZamButtonDown, ZamButtonUp,   ZamDoubleClick,
                                         ZamButtonUp,   ZamMultiClick, ZamButtonUp};
  EXPECT_EQ(types, expected);
  ASSERT_EQ(ofType(ZamMultiClick).size(), 1u);
  EXPECT_EQ(ofType(ZamMultiClick)[0].clicks, 3);
  EXPECT_EQ(ofType(ZamDoubleClick)[0].clicks, 2);
  EXPECT_EQ(ofType(ZamButtonDown)[0].detail, 1);
  // Four pixels away starts a new series.
  seen.clear();
  // Long enough to end the series above, so the next press counts as a first click.
  clock.advance(1000);
  click(50, 50);
  clock.advance(50);
  click(54, 50);
  clock.advance(50);
  // Second click of the series begun at x 54. Had the move from 50 to 54 not broken the series,
  // this would be its third click and give a multiple click.
  click(54, 50);
  ZamDispatchPending();
  EXPECT_TRUE(ofType(ZamMultiClick).empty());
  EXPECT_EQ(ofType(ZamDoubleClick).size(), 1u);
  delete view;
}

TEST_F(ZamViewTest, KeysBecomeKeyEventsWithTheirCodes) {
  ZamView* view = makeTop(0, 0, 100, 100);
  record(view);
  settle();
  click(5, 5);  // activation alone gives no focus view: the click does
  ZamDispatchPending();
  // Without the focus here the keys would go elsewhere, and each case below would fail for the
  // wrong reason.
  ASSERT_EQ(display->getFocusView(), view);
  // Each case is a script of virtual keys, true for a press, with the codes expected in the key
  // events. The letter comes out in lower case, 0x61, as no shift is held; with control, M gives
  // the control character 13, that is 0x4D with only its low five bits kept.
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> keys;
    std::uint16_t downCode;
    std::uint16_t upCode;
    bool controlInModifiers;
  } cases[] = {
      {"letter a", {{'A', true}, {'A', false}}, 0x61, 0x61, false},
      {"return", {{plat::kKeyReturn, true}, {plat::kKeyReturn, false}}, ZamKeyReturn, ZamKeyReturn, false},
      {"control m", {{plat::kKeyControl, true}, {'M', true}, {'M', false}, {plat::kKeyControl, false}}, 13, 13, false},
      {"left arrow", {{plat::kKeyLeft, true}, {plat::kKeyLeft, false}}, 0x227, 0x227, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    for (const auto& k : c.keys) key(k.first, k.second);
    ZamDispatchPending();
    std::vector<Seen> downs, ups;
    for (const Seen& s : seen) {
      // The control case presses two keys but expects one press and one release, so events with
      // detail 0x236 are not counted.
      if (s.type == ZamKeyDown && s.detail != 0x236) downs.push_back(s);
      if (s.type == ZamKeyUp && s.detail != 0x236) ups.push_back(s);
    }
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].detail, c.downCode);
    // Only the control bit is compared; other modifiers may be set without failing the case.
    EXPECT_EQ((downs[0].modifiers & ZamControlMask) != 0, c.controlInModifiers);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].detail, c.upCode);
  }
  delete view;
}

// The character a key makes is recorded against that key: Escape's (27) never against the
// letter an Alt chord pressed before it, whose next release would come back as Escape.
TEST_F(ZamViewTest, AnAltLetterReleasedAfterEscapeIsNoEscape) {
  ZamView* view = makeTop(0, 0, 100, 100);
  record(view);
  settle();
  click(5, 5);
  ZamDispatchPending();
  // Alt+A, Escape, then Alt+A again.
  const std::vector<std::pair<int, bool>> keys{{plat::kKeyMenu, true},
                                               {'A', true},
                                               {'A', false},
                                               {plat::kKeyMenu, false},
                                               {plat::kKeyEscape, true},
                                               {plat::kKeyEscape, false},
                                               {plat::kKeyMenu, true},
                                               {'A', true},
                                               {'A', false},
                                               {plat::kKeyMenu, false}};
  // All ten key events are queued before any is handled, so the presses, characters and releases
  // follow one another as in fast typing.
  for (const auto& [virtualKey, down] : keys) key(virtualKey, down);
  ZamDispatchPending();
  int escapes = 0;
  // The one expected is the real Escape key going up. A letter released as Escape would make it
  // two.
  for (const Seen& s : ofType(ZamKeyUp)) escapes += s.detail == ZamKeyEscape;
  EXPECT_EQ(escapes, 1);
  delete view;
}

TEST_F(ZamViewTest, PointerMovesGiveEnterMotionAndLeave) {
  ZamView* left = makeTop(0, 0, 100, 100);
  ZamView* right = makeTop(200, 0, 100, 100);
  record(left);
  record(right);
  settle();
  seen.clear();
  inject(plat::InputEvent::kMouseMove, 10, 10);
  inject(plat::InputEvent::kMouseMove, 10, 10);  // same place: nothing
  inject(plat::InputEvent::kMouseMove, 210, 10);
  ZamDispatchPending();
  std::vector<std::pair<std::uint32_t, ZamView*>> got;
  for (const Seen& s : seen) got.emplace_back(s.type, s.view);
  // Two moves that count give five events: entering and moving in the left view, then leaving it
  // before the right one is entered and moved in. The repeated position adds none.
  std::vector<std::pair<std::uint32_t, ZamView*>> expected = {{ZamEnterWindow, left},
                                                              {ZamPointerMoved, left},
                                                              {ZamLeaveWindow, left},
                                                              {ZamEnterWindow, right},
                                                              {ZamPointerMoved, right}};
  EXPECT_EQ(got, expected);
  delete left;
  delete right;
}

// The window system opened again deals its window handles from the start, so a new window
// may get the handle of one the pointer was in; it must still see the pointer enter.
TEST_F(ZamViewTest, AWindowWithTheHandleOfAGoneOneUnderThePointerSeesThePointerEnter) {
  ZamView* first = makeTop(0, 0, 100, 100);
  settle();
  inject(plat::InputEvent::kMouseMove, 10, 10);
  ZamDispatchPending();
  // Kept as a plain number to compare with later, since the view is deleted next.
  const plat::WindowHandle handle = first->getSystemView();
  delete first;
  // Taken down from the inside out: the view, then its display, then the window system. The new
  // display must be made after that, on the window system opened again.
  display.reset();
  plat::closeWindowSystem();
  // The test's clock has to be given again to the window system that replaces the closed one.
  ws().setClock(&clock);
  display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
  display->setQuitOnClose(false);
  ZamView* second = makeTop(0, 0, 100, 100);
  ASSERT_EQ(second->getSystemView(), handle) << "the case needs the handle dealt again";
  record(second);
  settle();
  seen.clear();
  // Another point than the (10, 10) used before, as a move to the same place would give no event.
  inject(plat::InputEvent::kMouseMove, 20, 20);
  ZamDispatchPending();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().type, ZamEnterWindow);
  delete second;
}

TEST_F(ZamViewTest, ChildViewsTakeFocusOnClickAndLeaveTheirParentOnDeletion) {
  ZamView* top = makeTop(0, 0, 200, 200);
  // Covers 10 to 60 in both directions, so the click at (20, 20) falls in the child and not in its
  // parent.
  ZamView* child = new ZamView(top, ZamRect{10, 10, 50, 50}, true);
  record(top);
  record(child);
  settle();
  EXPECT_EQ(top->getChildren().size(), 1u);
  seen.clear();
  click(20, 20);
  ZamDispatchPending();
  EXPECT_EQ(display->getFocusView(), child);
  ASSERT_FALSE(ofType(ZamButtonDown).empty());
  EXPECT_EQ(ofType(ZamButtonDown)[0].view, child);
  ASSERT_FALSE(ofType(ZamFocusIn).empty());
  // The last one is checked because the parent may get the focus first, as the click activates its
  // window.
  EXPECT_EQ(ofType(ZamFocusIn).back().view, child);
  EXPECT_EQ(ofType(ZamFocusIn).back().detail, 1);  // given by a button press
  int destroyed = 0;
  child->addDestroyCallback([](ZamView*, void* a) { ++*static_cast<int*>(a); }, &destroyed);
  // Read before the deletion, to ask the window system about the handle afterwards.
  plat::WindowHandle childWindow = child->getSystemView();
  delete child;
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(top->getChildren().empty());
  EXPECT_FALSE(ws().isWindow(childWindow));
  EXPECT_EQ(display->getFocusView(), nullptr);
  // Destroying the window deletes the view.
  int topDestroyed = 0;
  top->addDestroyCallback([](ZamView*, void* a) { ++*static_cast<int*>(a); }, &topDestroyed);
  // This deletes the view too, so the test must not delete it again.
  ws().destroyWindow(top->getSystemView());
  EXPECT_EQ(topDestroyed, 1);
}

// A list clicked in a popup takes the keyboard; hidden, it hands it back to the child view
// of its owner that had it, not to the owner's frame; so does a dialog.
TEST_F(ZamViewTest, AHiddenPopupHandsTheKeyboardBackToTheViewThatHadIt) {
  ZamView* top = makeTop(0, 0, 200, 200);
  ZamView* child = new ZamView(top, ZamRect{10, 10, 50, 50}, true);
  // Owned by the top view and not activated by a click: it takes the keyboard while the top view's
  // window stays the active one.
  auto* popup = new ZamView(display.get(), nullptr, "", ZamRect{300, 0, 50, 50}, ZamViewPopup | ZamViewNoActivate, true,
                            top->getSystemView());
  settle();
  click(20, 20);
  ZamDispatchPending();
  ASSERT_EQ(display->getFocusView(), child);
  click(310, 10);
  ZamDispatchPending();
  ASSERT_EQ(display->getFocusView(), popup);
  popup->hide();
  ZamDispatchPending();
  EXPECT_EQ(display->getFocusView(), child);
  // The display's focus view and the window system's focus are checked separately, as both have to
  // return to the child.
  EXPECT_EQ(ws().focus(), child->getSystemView());
  EXPECT_EQ(ws().activeWindow(), top->getSystemView());
  // A dialog whose keyboard is in a panel of its own hands it back the same way.
  auto* dialog = new ZamView(display.get(), nullptr, "Dialogue", ZamRect{300, 100, 100, 100}, ZamViewPopup, true,
                             top->getSystemView());
  ZamView* panel = new ZamView(dialog, ZamRect{10, 10, 50, 50}, true);
  settle();
  // Falls inside the panel, so the keyboard is two levels away from the owner when the dialog is
  // hidden.
  click(320, 120);
  ZamDispatchPending();
  ASSERT_EQ(display->getFocusView(), panel);
  dialog->hide();
  ZamDispatchPending();
  EXPECT_EQ(display->getFocusView(), child);
  EXPECT_EQ(ws().focus(), child->getSystemView());
  delete dialog;
  delete popup;
  delete top;
}

TEST_F(ZamViewTest, ModalLoopEndsWhenTheViewIsHiddenOrDestroyed) {
  ZamView* dialog = makeTop(0, 0, 100, 100);
  ZamView* other = makeTop(300, 0, 100, 100);
  dialog->setVisibleFlag(false);
  settle();
  // State shared by both runs of the modal loop. The step counts the calls of the wait handler,
  // and the answer starts at -1 so that a 0 can only come from close.
  struct Script {
    int step = 0;
    ZamView* dialog;
    ZamView* other;
    int closeAnswer = -1;
    bool deleteIt = false;
  } script{0, dialog, other};
  // This callback would allow the close, so the refusal seen in the loop is due to the modal
  // dialog alone.
  other->addCloseCallback([](ZamView*, void*) { return 1; }, nullptr);
  backend().setWaitHandler([&](plat::WindowSystem&) {
    ++script.step;
    if (script.step == 1) {
      EXPECT_EQ(script.dialog->getModalState(), 1);
      script.closeAnswer = script.other->close();  // refused while the dialog is modal
      return true;
    }
    // The loop looks at its view again after the next message.
    plat::windowSystem().postMessage(script.other->getSystemView(), plat::kMsgUser, 0, 0);
    if (script.deleteIt) {
      // Only in the second step: the handler may be called again before the loop ends, and the
      // pointer is dead by then.
      if (script.step == 2) delete script.dialog;
      return true;
    }
    script.dialog->hide();
    return true;
  });
  // First run: step 1 tries to close the other view, step 2 hides the dialog. The result is true
  // because the view still exists.
  EXPECT_TRUE(dialog->showModal(false));
  EXPECT_EQ(script.closeAnswer, 0);
  EXPECT_EQ(dialog->getModalState(), 0);
  EXPECT_EQ(display->getFirstModalView(), nullptr);
  // The same call that was refused during the loop is answered by the callback once the loop is
  // over.
  EXPECT_EQ(other->close(), 1);
  // The step starts again from 0, so the second run repeats the refused close before it deletes
  // the dialog.
  script.step = 0;
  script.deleteIt = true;
  EXPECT_FALSE(dialog->showModal(false));  // deleted inside its own loop
  backend().setWaitHandler(nullptr);
  ZamView* child = new ZamView(other, ZamRect{0, 0, 10, 10}, true);  // owned by other
  // A child view cannot be modal: the call fails at once, with no wait handler set to end a loop.
  EXPECT_FALSE(child->showModal(false));
  // The child goes with it, and the dialog was already deleted inside its loop.
  delete other;
}

// A top view's least and largest sizes are those of its inside, the frame going around
// them: at its largest (the screen's by default), its inside fills the screen.
TEST_F(ZamViewTest, PlacementsKeepToTheSizeLimitsOfTopViews) {
  ZamView* view = makeTop(10, 10, 200, 150, 0);  // resizable: caption and thick frame
  view->setMinimumSize(100, 80);
  plat::Box frame = plat::WindowSystem::frameOf(ws().style(view->getSystemView()), 0);
  // Both sides are added, as the whole window is wider than its inside by the left and the right
  // border together.
  int frameX = frame.left + frame.right;
  int frameY = frame.top + frame.bottom;
  struct Case {
    const char* name;
    int askedWidth, askedHeight;  // the whole window's
    std::uint32_t width, height;  // the view's
  } cases[] = {
      {"below the least", 20, 20, 100, 80},
      {"above the largest", 2000, 2000, 1280, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags keep the place and the stacking order, so the zeros before the size are ignored.
    ws().setWindowPos(view->getSystemView(), 0, 0, 0, c.askedWidth, c.askedHeight,
                      plat::kPosNoMove | plat::kPosNoZOrder);
    plat::Box outer = ws().windowRect(view->getSystemView());
    // Asked for 20, the whole window becomes 100 plus the frame; asked for 2000, it becomes 1280
    // plus the frame, and so larger than the screen.
    EXPECT_EQ(outer.right - outer.left, int(c.width) + frameX);
    EXPECT_EQ(outer.bottom - outer.top, int(c.height) + frameY);
    EXPECT_EQ(view->width(), c.width);
    EXPECT_EQ(view->height(), c.height);
  }
  delete view;
}

TEST_F(ZamViewTest, ANoActivatePopupNeverTakesTheActivation) {
  ZamView* main = makeTop(0, 0, 100, 100);
  settle();
  // The popup needs an active window to take the activation from, or the checks below would prove
  // nothing.
  ASSERT_EQ(ws().activeWindow(), main->getSystemView());
  ZamView* popup = new ZamView(display.get(), "popup", nullptr, ZamRect{300, 300, 50, 50},
                               ZamViewPopup | ZamViewNoActivate, true, main->getSystemView());
  record(popup);
  settle();
  EXPECT_TRUE(ws().isVisible(popup->getSystemView()));
  EXPECT_EQ(ws().activeWindow(), main->getSystemView());
  seen.clear();
  // Showing and clicking are the two moments at which a window could become active; the first was
  // checked above, this is the second.
  click(310, 310);
  ZamDispatchPending();
  EXPECT_EQ(ws().activeWindow(), main->getSystemView());
  EXPECT_FALSE(ofType(ZamButtonDown).empty());  // the click still reaches the popup
  delete popup;
  delete main;
}

TEST_F(ZamViewTest, ViewsDrawOnTheirWindowsStoreAtTheirOrigin) {
  ZamView* top = makeTop(0, 0, 100, 100);
  ZamView* child = new ZamView(top, ZamRect{30, 40, 20, 20}, true);
  plat::DrawingContext* context = display->openDrawing(child);
  ASSERT_NE(context, nullptr);
  // Far larger than the 20 by 20 child, to show that drawing starts at the child's origin and is
  // cut at its edges.
  context->fillBox(plat::Box{0, 0, 100, 100}, plat::Brush::solid(plat::rgb(0, 128, 0)));
  // Ends the drawing before the pixels are read.
  display->closeDrawing();
  EXPECT_EQ(ws().windowPixel(child->getSystemView(), 0, 0), plat::rgb(0, 128, 0));
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 30, 40), plat::rgb(0, 128, 0));
  // The child covers 30 to 49 across and 40 to 59 down, so this is the first pixel past its far
  // corner and keeps the parent's white.
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 50, 60), plat::rgb(255, 255, 255));
  // Erasing paints the background colour of the view.
  child->setBackground(display->getColorByRGB(0xFFFF, 0, 0));
  child->eraseBackground();
  display->closeDrawing();
  // The child's last pixel: the erasing reached its far corner.
  EXPECT_EQ(ws().windowPixel(child->getSystemView(), 19, 19), plat::rgb(255, 0, 0));
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 50, 60), plat::rgb(255, 255, 255));
  delete top;
}

TEST_F(ZamViewTest, ErasingIsNotClippedByTheLastDrawing) {
  ZamView* top = makeTop(0, 0, 100, 100);
  top->setBackground(display->getColorByRGB(0xFFFF, 0, 0));
  ZamPalette* clipped = display->getPalette(nullptr, display->getColorByRGB(0, 0, 0xFFFF), nullptr, nullptr, nullptr,
                                            nullptr, 0, 0, 0, 0);
  // Held from before the clip is set until after it is reset, so the clip does not outlive this
  // use of the palette.
  clipped->lock();
  ZamRegion clip(ZamRect{0, 0, 10, 10});
  clipped->setClip(&clip);
  top->fillRectangle(clipped, ZamRect{0, 0, 10, 10});
  // The same drawing state goes on: erasing elsewhere must still paint.
  top->eraseArea(ZamRect{50, 50, 10, 10});
  display->closeDrawing();
  // Lies in the erased area but outside the 10 by 10 clip, so it would not be red if that clip
  // still applied.
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 55, 55), plat::rgb(255, 0, 0));
  // Still blue: the clipped fill was done, and the erasing kept to its own rectangle.
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 5, 5), plat::rgb(0, 0, 255));
  clipped->resetClip();
  clipped->unLock();
  delete top;
}

TEST_F(ZamViewTest, PixelCopiesFromUnderAChildAreRefusedWhateverClipsThem) {
  ZamView* top = makeTop(0, 0, 100, 100);
  // The parent owns the child and deletes it, so no pointer is kept.
  new ZamView(top, ZamRect{0, 0, 20, 20}, true);
  settle();
  ZamPalette* red = display->getPalette(nullptr, display->getColorByRGB(0xFFFF, 0, 0), nullptr, nullptr, nullptr,
                                        nullptr, 0, 0, 0, 0);
  red->lock();
  top->fillRectangle(red, ZamRect{0, 0, 40, 10});  // red from x 20 on: the child hides the rest
  // Covers x 10 to 29, of which the child hides 10 to 19.
  const ZamRect underTheChild{10, 0, 20, 10};
  // A source partly hidden is refused whole: those pixels are not the view's.
  for (const ZamCopyLimits& limits : {ZamCopyLimits{}, ZamCopyLimits{red}}) {
    SCOPED_TRACE(limits.clip != nullptr ? "inside the palette's clip" : "the whole port");
    EXPECT_FALSE(top->copyArea(underTheChild, ZamPoint{60, 50}, limits));
    // This pixel would come from x 25 of the source, which is visible and red. That it keeps the
    // grey background shows that not even the visible half was copied.
    EXPECT_EQ(ws().windowPixel(top->getSystemView(), 75, 55), plat::rgb(192, 192, 192));
  }
  // Begins just where the child ends, so the whole source is visible and the copy is made.
  EXPECT_TRUE(top->copyArea(ZamRect{20, 0, 20, 10}, ZamPoint{60, 30}));
  EXPECT_EQ(ws().windowPixel(top->getSystemView(), 75, 35), plat::rgb(255, 0, 0));
  display->closeDrawing();
  red->unLock();
  delete top;
}

}  // namespace

namespace {

// Works without the fixture, since it closes the window system under a display and must control
// when each of them goes. It starts from a closed window system and a reset window procedure
// state, so nothing from an earlier test counts.
TEST(ZamViewClosingTest, ClosingTheWindowSystemDeletesTheViewsStillOpen) {
  plat::closeWindowSystem();
  ZamResetWindowProcState();
  // Set before the display is made and unset at the end, so that later tests do not see it.
  setenv("ZAMHOME", "/nowhere/home", 1);
  auto* display = new ZamDisplay("TestClosing", nullptr, 0, nullptr, nullptr, nullptr);
  display->setQuitOnClose(false);
  auto* view = new ZamView(display, "left", nullptr, ZamRect{0, 0, 50, 50}, ZamViewPopup, true, 0);
  new ZamView(view, ZamRect{0, 0, 10, 10}, true);
  int destroyed = 0;
  view->addDestroyCallback([](ZamView*, void* a) { ++*static_cast<int*>(a); }, &destroyed);
  // Closing deletes the view and its child, so the test deletes neither; the count of 1 shows that
  // the destroy callback ran exactly once.
  plat::closeWindowSystem();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(display->viewWindows().empty());
  // The display outlives the window system and its views; its list of view windows is already
  // empty here.
  delete display;
  unsetenv("ZAMHOME");
  ZamLocale::get().setDatabaseLanguage(nullptr);
  plat::closeWindowSystem();
}

}  // namespace

namespace {

// What the callbacks of the walk tests did, in order.
std::vector<std::string> walkTrail;

void noteFirst(ZamView*, ZamEvent*, void*) { walkTrail.push_back("first"); }
// Writes the number its argument points to, which tells the old entry from the new one although
// both use this function.
void noteSecond(ZamView*, ZamEvent*, void* argument) {
  walkTrail.push_back("second " + std::to_string(*static_cast<int*>(argument)));
}
// Takes the second callback off and puts it back with another argument: the walk under
// way must not call the new entry in the place of the old one.
void replaceSecond(ZamView* view, ZamEvent*, void* argument) {
  walkTrail.push_back("replace");
  // Removal names only the function, so the old entry has to go before the new one is added; with
  // both in the list, the call could not tell them apart.
  view->removeInputCallback(noteSecond);
  view->addInputCallback(noteSecond, argument);
}
void deleteView(ZamView* view, ZamEvent*, void*) {
  walkTrail.push_back("delete");
  // The view is still walking its callback list at this point, so after this returns the walk must
  // not touch the view or the list.
  delete view;
}

TEST_F(ZamViewTest, AnInputCallbackMayReplaceTheOthersOrDeleteItsView) {
  int one = 1, two = 2;
  ZamEvent event{};
  event.type = ZamKeyDown;
  ZamView* view = makeTop(0, 0, 50, 50);
  view->addInputCallback(noteFirst, nullptr);
  view->addInputCallback(replaceSecond, &two);
  view->addInputCallback(noteSecond, &one);
  walkTrail.clear();
  // Input is called directly with an event that has only its type set; no window is shown and no
  // message is queued.
  view->input(event);
  // The old entry was removed before its turn and the new one waits for the next walk, so no
  // "second" appears at all.
  EXPECT_EQ(walkTrail, (std::vector<std::string>{"first", "replace"}));
  walkTrail.clear();
  view->removeInputCallback(replaceSecond);
  view->input(event);
  // The entry added during the last walk is called now, with the 2 that replaceSecond passed on
  // from its own argument.
  EXPECT_EQ(walkTrail, (std::vector<std::string>{"first", "second 2"}));
  // The view goes with its lists: the walk stops there.
  view->removeInputCallback(noteSecond);
  view->addInputCallback(deleteView, nullptr);
  view->addInputCallback(noteSecond, &one);
  walkTrail.clear();
  view->input(event);
  // The entry after the deletion is not called. The view is gone, so the test ends without
  // deleting it.
  EXPECT_EQ(walkTrail, (std::vector<std::string>{"first", "delete"}));
}

}  // namespace
