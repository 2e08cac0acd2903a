// While a view runs its modal loop, only it and the windows it owns take input.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class ZamViewModalTest : public DisplayFixture {
 protected:
  ZamView* makeTop(const char* name, int x, int y, std::uint32_t style, plat::WindowHandle owner) {
    ZamView* view = new ZamView(display.get(), name, name, ZamRect{x, y, 100, 80}, style, true, owner);
    view->addInputCallback(onInput, &presses);
    return view;
  }
  static void onInput(ZamView* view, ZamEvent* event, void* argument) {
    if (event->type == ZamButtonDown || event->type == ZamKeyDown)
      ++(*static_cast<std::map<std::string, int>*>(argument))[view->getName()];
  }
  void click(int x, int y) {
    for (auto kind : {plat::InputEvent::kButtonDown, plat::InputEvent::kButtonUp}) {
      plat::InputEvent event;
      event.kind = kind;
      event.screen = {x, y};
      ws().postInput(event);
    }
  }

  std::map<std::string, int> presses;  // button and key presses each view received
};

TEST_F(ZamViewModalTest, OnlyTheModalViewAndTheWindowsItOwnsTakeInput) {
  ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
  ZamView* other = makeTop("other", 600, 0, ZamViewPopup, 0);
  ZamView::showPendingViews();
  ZamDispatchPending();
  ZamView* dialog = makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView());
  dialog->setVisibleFlag(false);
  ZamView::showPendingViews();
  ZamDispatchPending();

  struct Case {
    const char* window;
    plat::Point at;
    int presses;  // button and key presses received while the dialog is modal
  };
  const Case cases[] = {
      {"main", {50, 40}, 0},     // the dialog's owner
      {"other", {650, 40}, 0},   // another window of the program
      {"menu", {350, 240}, 1},   // a popup of the dialog opened while it is up
      {"dialog", {350, 40}, 2},  // the modal view itself: the click, then the key
  };
  ZamView* menu = nullptr;
  int step = 0;
  backend().setWaitHandler([&](plat::WindowSystem&) {
    switch (step++) {
      case 0:
        menu = makeTop("menu", 300, 200, ZamViewPopup | ZamViewNoActivate, dialog->getSystemView());
        ZamView::showPendingViews();
        for (const Case& c : cases) click(c.at.x, c.at.y);
        return true;
      case 1: {
        // A key goes where the focus is: in the dialog, whatever was clicked.
        plat::InputEvent key;
        key.kind = plat::InputEvent::kKeyDown;
        key.key = 'A';
        ws().postInput(key);
        return true;
      }
      default:
        EXPECT_EQ(ws().activeWindow(), dialog->getSystemView());
        dialog->hide();
        ws().postMessage(dialog->getSystemView(), plat::kMsgUser, 0, 0);
        return true;
    }
  });
  const plat::WindowHandle activeBefore = ws().activeWindow();
  EXPECT_TRUE(dialog->showModal(false));
  backend().setWaitHandler(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(presses[c.window], c.presses);
  }

  // Afterwards the others take input again; the window active before is again.
  EXPECT_EQ(ws().activeWindow(), activeBefore);
  presses.clear();
  click(50, 40);
  click(650, 40);
  ZamDispatchPending();
  EXPECT_EQ(presses["main"], 1);
  EXPECT_EQ(presses["other"], 1);
  delete menu;
  delete dialog;
  delete other;
  delete main;
}

// A key typed right after the click that closes the view reaches the field that had the
// keyboard in the window it returns to, at once: the program does not wait for the window
// manager to say where its focus went. The view may have been shown, and so made the
// active window, before its loop began; the click may hide it or destroy it; the program
// may have had no active window as it closed (another program had the keyboard); another
// program may have taken the view's window off the screen instead, which ends its loop as
// a cancel would, whatever its close does. A window the close opens and makes active (the
// next box, a message) keeps the keyboard; so does one already on the screen before the
// loop of a box shown first (a window the box owns), which its close makes active. The
// keyboard held by the window itself as the box opened goes back to its field that had it
// last, the box's close being the user's return to it; one the close puts in a list the
// window owns stays there.
TEST_F(ZamViewModalTest, AKeyTypedRightAfterTheViewClosesReachesTheFieldThatHadTheKeyboard) {
  enum Then { kNothingElse, kKeyboardElsewhere, kAnotherOpens, kAnotherShownBefore, kTakenOffTheScreen, kAListOpens };
  struct Case {
    const char* name;
    bool shownFirst, destroyed;
    Then then;
    bool keyboardOnTheWindowItself = false;
  };
  const Case cases[] = {{"shown by its loop, hidden", false, false, kNothingElse},
                        {"shown by its loop, destroyed", false, true, kNothingElse},
                        {"shown first, hidden", true, false, kNothingElse},
                        {"shown first, destroyed", true, true, kNothingElse},
                        {"hidden while another program had the keyboard", false, false, kKeyboardElsewhere},
                        {"hidden, opening the next box", false, false, kAnotherOpens},
                        {"shown first, hidden, activating a window shown before", true, false, kAnotherShownBefore},
                        {"taken off the screen by another program", false, false, kTakenOffTheScreen},
                        {"the keyboard on the window itself", false, false, kNothingElse, true},
                        {"hidden, putting the keyboard in a list of the window", false, false, kAListOpens}};
  struct Closing {
    ZamView* dialog;
    bool destroy;
    Then then;
    ZamView* next;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
    ZamView* field = new ZamView(main, ZamRect{10, 10, 50, 20}, true);
    int fieldKeys = 0;
    field->addInputCallback(
        [](ZamView*, ZamEvent* event, void* keys) { *static_cast<int*>(keys) += event->type == ZamKeyDown; },
        &fieldKeys);
    ZamView* next = makeTop("next", 600, 0, ZamViewPopup, main->getSystemView());
    next->setVisibleFlag(false);
    ZamView::showPendingViews();
    ZamDispatchPending();
    ws().setFocus(field->getSystemView());
    if (c.keyboardOnTheWindowItself) {
      // The user went to another program, then came back by a click on the window's
      // background: the field had the keyboard as it left the window, the window itself has
      // it now.
      ws().setActiveWindow(0);
      click(80, 60);
      ZamDispatchPending();
      ASSERT_EQ(ws().focus(), main->getSystemView());
      ASSERT_EQ(ws().focusToReturn(main->getSystemView()), field->getSystemView());
    }
    Closing closing{makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView()), c.destroyed, c.then, next};
    closing.dialog->setVisibleFlag(c.shownFirst);
    if (c.then == kAnotherShownBefore)
      closing.next = makeTop("next", 600, 100, ZamViewPopup, closing.dialog->getSystemView());
    if (c.then == kAListOpens) {
      closing.next = makeTop("list", 10, 100, ZamViewPopup | ZamViewNoActivate, main->getSystemView());
      closing.next->setVisibleFlag(false);
    }
    closing.dialog->addInputCallback(
        [](ZamView*, ZamEvent* event, void* argument) {
          auto* closing = static_cast<Closing*>(argument);
          if (event->type != ZamButtonDown || closing->dialog == nullptr) return;
          if (closing->then == kKeyboardElsewhere) plat::windowSystem().setActiveWindow(0);
          if (closing->destroy) {
            delete closing->dialog;
            closing->dialog = nullptr;
          } else {
            closing->dialog->hide();
          }
          if (closing->then != kAnotherOpens && closing->then != kAnotherShownBefore && closing->then != kAListOpens)
            return;
          closing->next->show();
          if (closing->then == kAnotherShownBefore)
            plat::windowSystem().setActiveWindow(closing->next->getSystemView());
          closing->next->setFocus(ZamEvent{});
        },
        &closing);
    ZamView::showPendingViews();
    ZamDispatchPending();
    // The box, shown after the window it owns, is the active one as its loop begins.
    if (c.then == kAnotherShownBefore) ws().setActiveWindow(closing.dialog->getSystemView());
    bool typed = false;
    backend().setWaitHandler([&](plat::WindowSystem&) {
      if (typed) return false;
      typed = true;
      if (c.then == kTakenOffTheScreen)
        ws().followScreenLoss(closing.dialog->getSystemView(), plat::ScreenLoss::kWithdrawn);
      else
        click(350, 40);
      plat::InputEvent key;
      key.kind = plat::InputEvent::kKeyDown;
      key.key = 'O';
      ws().postInput(key);
      return true;
    });
    presses.clear();
    EXPECT_EQ(closing.dialog->showModal(false), !c.destroyed);
    backend().setWaitHandler(nullptr);
    if (!c.destroyed) {
      EXPECT_FALSE(ws().isVisible(closing.dialog->getSystemView()));
    }
    const bool nextKeeps = c.then == kAnotherOpens || c.then == kAnotherShownBefore;
    const bool listKeeps = c.then == kAListOpens;
    ZamView* const keeping = nextKeeps ? closing.next : main;
    EXPECT_EQ(ws().activeWindow(), keeping->getSystemView());
    EXPECT_EQ(ws().focus(), nextKeeps || listKeeps ? closing.next->getSystemView() : field->getSystemView());
    ZamDispatchPending();
    EXPECT_EQ(fieldKeys, nextKeeps || listKeeps ? 0 : 1);
    EXPECT_EQ(presses["next"], nextKeeps ? 1 : 0);
    EXPECT_EQ(presses["list"], listKeeps ? 1 : 0);
    if (closing.next != next) delete closing.next;
    delete closing.dialog;
    delete next;
    delete main;
  }
}

// The window the keyboard goes back to as a box closes holds the keyboard itself (the user
// came back to it by a click on its background), with a field it had the keyboard in last:
// that field has the keyboard after the close, whether the box was shown by its loop (the
// window active as the loop began) or shown first (the box itself active as its loop began,
// the close returning the activation to its owner); a field the box's answer greyed before
// the close does not get it back, the window keeps it itself.
TEST_F(ZamViewModalTest, TheKeyboardHeldByTheWindowItselfGoesBackToItsLastFieldUnlessTheAnswerGreyedIt) {
  struct Closing {
    ZamView* dialog;
    ZamView* field;
    bool greys;
  };
  for (const bool shownFirst : {false, true}) {
    for (const bool greyed : {false, true}) {
      SCOPED_TRACE(std::string(shownFirst ? "the box shown first" : "the box shown by its loop") +
                   (greyed ? ", the field greyed by its answer" : ""));
      ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
      ZamView* field = new ZamView(main, ZamRect{10, 10, 50, 20}, true);
      ZamView::showPendingViews();
      ZamDispatchPending();
      ws().setFocus(field->getSystemView());
      // The user went to another program, then came back by a click on the window's background.
      ws().setActiveWindow(0);
      click(80, 60);
      ZamDispatchPending();
      ASSERT_EQ(ws().focus(), main->getSystemView());
      ASSERT_EQ(ws().focusToReturn(main->getSystemView()), field->getSystemView());
      Closing closing{makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView()), field, greyed};
      closing.dialog->setVisibleFlag(shownFirst);
      closing.dialog->addInputCallback(
          [](ZamView*, ZamEvent* event, void* argument) {
            auto* closing = static_cast<Closing*>(argument);
            if (event->type != ZamButtonDown) return;
            if (closing->greys) plat::windowSystem().enableWindow(closing->field->getSystemView(), false);
            closing->dialog->hide();
          },
          &closing);
      ZamView::showPendingViews();
      ZamDispatchPending();
      bool answered = false;
      backend().setWaitHandler([&](plat::WindowSystem&) {
        if (answered) return false;
        answered = true;
        click(350, 40);
        return true;
      });
      EXPECT_TRUE(closing.dialog->showModal(false));
      backend().setWaitHandler(nullptr);
      EXPECT_EQ(ws().activeWindow(), main->getSystemView());
      EXPECT_EQ(ws().focus(), greyed ? main->getSystemView() : field->getSystemView());
      delete closing.dialog;
      delete main;
    }
  }
}

// The keyboard went from a field to another within the window (from G to F), then to the
// window itself (a click on its background), and a box over the window opened there: as the
// box closes, F, where the user typed last, has the keyboard again, not G, which had it as
// the user last left the window for another program, nor the window's background, whether
// a field left the window before or none did, and whether the box was shown by its loop or
// shown first.
TEST_F(ZamViewModalTest, TheKeyboardGoesBackToTheFieldTheUserLeftForTheWindowsBackground) {
  for (const bool leftBefore : {true, false}) {
    for (const bool shownFirst : {false, true}) {
      SCOPED_TRACE(std::string(leftBefore ? "the user left the window from G before" : "no field left the window") +
                   (shownFirst ? ", the box shown first" : ", the box shown by its loop"));
      ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
      ZamView* g = new ZamView(main, ZamRect{10, 10, 20, 20}, true);
      ZamView* f = new ZamView(main, ZamRect{40, 10, 20, 20}, true);
      ZamView::showPendingViews();
      ZamDispatchPending();
      ws().setFocus(g->getSystemView());
      if (leftBefore) {
        ws().setActiveWindow(0);
        ws().setActiveWindow(main->getSystemView());
        ASSERT_EQ(ws().focus(), g->getSystemView());
      }
      ws().setFocus(f->getSystemView());
      click(80, 60);
      ZamDispatchPending();
      ASSERT_EQ(ws().focus(), main->getSystemView());
      ZamView* dialog = makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView());
      dialog->setVisibleFlag(shownFirst);
      dialog->addInputCallback(
          [](ZamView* view, ZamEvent* event, void*) {
            if (event->type == ZamButtonDown) view->hide();
          },
          nullptr);
      ZamView::showPendingViews();
      ZamDispatchPending();
      bool answered = false;
      backend().setWaitHandler([&](plat::WindowSystem&) {
        if (answered) return false;
        answered = true;
        click(350, 40);
        return true;
      });
      EXPECT_TRUE(dialog->showModal(false));
      backend().setWaitHandler(nullptr);
      EXPECT_EQ(ws().activeWindow(), main->getSystemView());
      EXPECT_EQ(ws().focus(), f->getSystemView())
          << "G is " << g->getSystemView() << ", the window " << main->getSystemView();
      delete dialog;
      delete main;
    }
  }
}

// A modal loop that ends while its view is still shown (the program told to quit) gives no
// activation back: the view stays the active window, with the keyboard, until it is hidden;
// then its owner takes them, whether the view was shown first or by its loop.
TEST_F(ZamViewModalTest, ALoopEndedWhileItsViewIsShownGivesNoActivationBackUntilTheViewIsHidden) {
  struct Case {
    const char* name;
    bool shownFirst;
  };
  const Case cases[] = {{"shown by its loop", false}, {"shown first", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
    ZamView* field = new ZamView(main, ZamRect{10, 10, 50, 20}, true);
    ZamView::showPendingViews();
    ZamDispatchPending();
    ws().setFocus(field->getSystemView());
    ZamView* dialog = makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView());
    dialog->setVisibleFlag(c.shownFirst);
    ZamView::showPendingViews();
    ZamDispatchPending();
    backend().setWaitHandler([&](plat::WindowSystem&) {
      ws().postQuitMessage(0);
      return true;
    });
    dialog->showModal(false);
    backend().setWaitHandler(nullptr);
    ASSERT_TRUE(ws().isVisible(dialog->getSystemView()));
    EXPECT_EQ(ws().activeWindow(), dialog->getSystemView()) << "the activation went back with the view still up";
    EXPECT_NE(ws().focus(), field->getSystemView()) << "the keyboard went back with the view still up";
    dialog->hide();
    EXPECT_EQ(ws().activeWindow(), main->getSystemView());
    plat::Message quit;  // the quit the loop left for the program's own loop
    EXPECT_TRUE(ws().peekMessage(quit, 0, plat::kMsgQuit, plat::kMsgQuit, true));
    delete dialog;
    delete main;
  }
}

// While the dialog is modal, the program's shown windows that take input are disabled,
// but for those it owns (directly or through another) and those opened while it is up;
// each one disabled is enabled again afterwards, and only those.
TEST_F(ZamViewModalTest, TheOtherShownWindowsAreDisabledWhileItIsUpAndOnlyThoseEnabledAgain) {
  ZamView* main = makeTop("main", 0, 0, ZamViewPopup, 0);
  ZamView* other = makeTop("other", 600, 0, ZamViewPopup, 0);
  ZamView* hidden = makeTop("hidden", 0, 300, ZamViewPopup, 0);
  hidden->setVisibleFlag(false);
  ZamView* disabled = makeTop("disabled", 150, 300, ZamViewPopup, 0);
  ZamView* gone = makeTop("gone", 300, 300, ZamViewPopup, 0);
  ZamView::showPendingViews();
  ws().enableWindow(disabled->getSystemView(), false);
  ZamView* dialog = makeTop("dialog", 300, 0, ZamViewPopup, main->getSystemView());
  dialog->setVisibleFlag(false);
  ZamView* sibling = makeTop("sibling", 450, 0, ZamViewPopup | ZamViewNoActivate, main->getSystemView());
  ZamView::showPendingViews();
  ZamView* owned = makeTop("owned", 300, 150, ZamViewPopup | ZamViewNoActivate, dialog->getSystemView());
  ZamView* ownedByOwned = makeTop("ownedByOwned", 450, 150, ZamViewPopup | ZamViewNoActivate, owned->getSystemView());
  ZamView::showPendingViews();
  ZamDispatchPending();

  struct Case {
    const char* window;
    ZamView* view;
    bool enabledWhileUp, enabledAfter;
  };
  ZamView* opened = nullptr;
  std::vector<Case> cases = {
      {"the dialog", dialog, true, true},
      {"its owner", main, false, true},
      {"another window", other, false, true},
      {"a window owned by the owner", sibling, false, true},
      {"a window the dialog owns", owned, true, true},
      {"a window owned by one the dialog owns", ownedByOwned, true, true},
      {"a hidden window", hidden, true, true},
      {"a window disabled before", disabled, false, false},
  };
  std::map<std::string, bool> whileUp;
  backend().setWaitHandler([&](plat::WindowSystem&) {
    if (opened == nullptr) {
      opened = makeTop("opened", 600, 300, ZamViewPopup | ZamViewNoActivate, 0);
      ZamView::showPendingViews();
      for (const Case& c : cases) whileUp[c.window] = ws().isEnabled(c.view->getSystemView());
      whileUp["a window opened while it is up"] = ws().isEnabled(opened->getSystemView());
      whileUp["gone"] = ws().isEnabled(gone->getSystemView());
      delete gone;
      gone = nullptr;
    }
    dialog->hide();
    ws().postMessage(dialog->getSystemView(), plat::kMsgUser, 0, 0);
    return true;
  });
  EXPECT_TRUE(dialog->showModal(false));
  backend().setWaitHandler(nullptr);
  cases.push_back({"a window opened while it is up", opened, true, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(whileUp[c.window], c.enabledWhileUp);
    EXPECT_EQ(ws().isEnabled(c.view->getSystemView()), c.enabledAfter);
  }
  EXPECT_FALSE(whileUp["gone"]);  // and, gone meanwhile, not enabled again
  for (ZamView* view : {opened, ownedByOwned, owned, sibling, dialog, disabled, hidden, other, main}) delete view;
}

// What the modal loop hands to a window outside the view: input, focus, activation and
// commands are kept away, but buttons (a disabled window has none of its own), a
// non-client double click, commands to a minimized window and any other message go
// through; while the view is modal for the whole system, the cursor's shape and
// non-client buttons are kept away too.
TEST_F(ZamViewModalTest, WhatReachesAWindowOutsideTheViewWhileItIsModal) {
  // The messages posted here, told from those the window system sends by their mark.
  constexpr std::uintptr_t kMark = 0x5EED;
  static std::vector<unsigned> reached;
  // Records what reaches it, and stays when asked to close.
  ws().registerClass(
      {"Outside", 0, [](plat::WindowHandle window, unsigned number, std::uintptr_t wParam, std::intptr_t lParam) {
         if (wParam == kMark) reached.push_back(number);
         if (number == plat::kMsgClose) return std::intptr_t(0);
         return plat::windowSystem().defaultProcedure(window, number, wParam, lParam);
       }});
  plat::CreateWindowParams params;
  params.className = "Outside";
  params.style = plat::kStylePopup | plat::kStyleVisible;
  params.x = 600;
  params.y = 0;
  params.width = 50;
  params.height = 50;
  const plat::WindowHandle outside = ws().createWindow(params);
  params.x = 700;
  const plat::WindowHandle minimized = ws().createWindow(params);
  ws().showWindow(minimized, plat::kShowMinimized);

  struct Case {
    const char* name;
    unsigned number;
    bool toMinimized;
    bool reachesAppModal, reachesSystemModal;
  } cases[] = {
      {"a key", plat::kMsgKeyDown, false, false, false},
      {"a character", plat::kMsgChar, false, false, false},
      {"a system key", plat::kMsgSysKeyDown, false, false, false},
      {"a pointer move", plat::kMsgMouseMove, false, false, false},
      {"the focus", plat::kMsgSetFocus, false, false, false},
      {"an activation", plat::kMsgActivate, false, false, false},
      {"a command", plat::kMsgCommand, false, false, false},
      {"a close", plat::kMsgClose, false, false, false},
      {"a command to a minimized window", plat::kMsgCommand, true, true, true},
      {"a close to a minimized window", plat::kMsgClose, true, true, true},
      {"a key to a minimized window", plat::kMsgKeyDown, true, false, false},
      {"a button", plat::kMsgLeftButtonDown, false, true, true},
      {"the last button message", plat::kMsgMiddleButtonDoubleClick, false, true, true},
      {"the cursor's shape", plat::kMsgSetCursor, false, true, false},
      {"a non-client button", plat::kMsgNcLeftButtonDown, false, true, false},
      {"a non-client double click", plat::kMsgNcLeftButtonDoubleClick, false, true, true},
      {"a non-client move", plat::kMsgNcMouseMove, false, true, true},
      {"a timer", plat::kMsgTimer, false, true, true},
      {"a message of the program", plat::kMsgUser, false, true, true},
  };
  for (const bool systemModal : {false, true}) {
    ZamView* dialog = makeTop("dialog", 300, 0, ZamViewPopup, 0);
    dialog->setVisibleFlag(false);
    ZamView::showPendingViews();
    ZamDispatchPending();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (systemModal ? ", modal for the system" : ""));
      reached.clear();
      bool posted = false;
      backend().setWaitHandler([&](plat::WindowSystem&) {
        if (!posted) {
          ws().postMessage(c.toMinimized ? minimized : outside, c.number, kMark, 0);
          posted = true;
        } else {
          dialog->hide();
        }
        ws().postMessage(dialog->getSystemView(), plat::kMsgUser, 0, 0);
        return true;
      });
      dialog->showModal(systemModal);
      backend().setWaitHandler(nullptr);
      const bool expected = systemModal ? c.reachesSystemModal : c.reachesAppModal;
      EXPECT_EQ(std::count(reached.begin(), reached.end(), c.number), expected ? 1 : 0);
      dialog->setVisibleFlag(false);
    }
    delete dialog;
  }
  ws().destroyWindow(minimized);
  ws().destroyWindow(outside);
}

}  // namespace
