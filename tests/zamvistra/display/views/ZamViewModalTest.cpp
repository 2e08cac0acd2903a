// While a view runs its modal loop, only it and the windows it owns take input.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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

}  // namespace
