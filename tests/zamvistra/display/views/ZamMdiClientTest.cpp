/*
 * These tests drive multiple-document windows through a simulated window system. The first
 * document created for a frame makes the frame's client window appear, and documents then become
 * children of that client rather than of the frame. Activation is changed by presses, by client
 * messages and by deletion, and a message filter on each document records who was told. Since
 * windows are shown and messages handled only when pending work is run, the fixture settles after
 * each creation and the tests dispatch after each change.
 */
#include "zamvistra/display/internal/ZamMdiClient.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ZamMdiClientTest : public DisplayFixture {
 protected:
  ZamMdiClientTest() {
    frame = new ZamView(display.get(), "cadre", "Cadre", ZamRect{40, 40, 300, 200}, 0, true, 0);
    settle();
  }
  ~ZamMdiClientTest() override {
    // A frame whose window has already been destroyed is not deleted again.
    if (ws().isWindow(frameWindow())) delete frame;
  }
  // Pending views must be shown before messages are dispatched, so that the messages showing them
  // produces are handled in the same call.
  void settle() {
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  plat::WindowHandle frameWindow() const { return frame->getSystemView(); }
  // Creates a document whose x and y are relative to the client window, although the parent passed
  // in is the frame's window. The filter goes on before settle(), so activations caused by the
  // first showing are recorded too; a test that compares activations has to clear them first.
  ZamView* document(const char* name, int x, int y) {
    auto* view = new ZamView(display.get(), name, name, ZamRect{x, y, 120, 80}, ZamViewMdiChild, true, frameWindow());
    view->setMessageFilter(noteActivation, &activations);
    settle();
    return view;
  }
  // Stores one triple per activation message: the window told, the one losing activation (wParam)
  // and the one gaining it (lParam). It must be static to serve as a plain function pointer, so
  // the vector arrives through argument.
  static int noteActivation(ZamAbstractView*, plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                            std::intptr_t lParam, std::intptr_t*, void* argument) {
    if (message == ZamMsgMdiActivate)
      static_cast<std::vector<std::vector<plat::WindowHandle>>*>(argument)->push_back(
          {window, plat::WindowHandle(wParam), plat::WindowHandle(lParam)});
    return 0;
  }
  plat::WindowHandle client() const { return frame->getMdiClient(); }
  plat::WindowHandle active() { return plat::WindowHandle(ws().sendMessage(client(), ZamMsgMdiGetActive, 0, 0)); }
  // Takes coordinates in the window's client area and converts them to the screen, because input
  // is posted for a screen position and not for a window. Whichever window lies on top at that
  // point receives the press.
  void press(plat::WindowHandle window, int x, int y) {
    plat::Point at = ws().clientToScreen(window, {x, y});
    for (auto kind : {plat::InputEvent::kButtonDown, plat::InputEvent::kButtonUp}) {
      plat::InputEvent event;
      event.kind = kind;
      event.screen = at;
      ws().postInput(event);
    }
    ZamDispatchPending();
  }

  ZamView* frame = nullptr;
  std::vector<std::vector<plat::WindowHandle>> activations;
};

}  // namespace

TEST_F(ZamMdiClientTest, DocumentsAreChildWindowsOfAClientThatCoversTheFrame) {
  // A frame without documents has no client window; it is made on demand.
  EXPECT_EQ(client(), 0u);
  ZamView* first = document("un", 10, 10);
  ZamView* second = document("deux", 60, 50);
  ASSERT_NE(client(), 0u);
  EXPECT_EQ(ws().className(client()), "MDICLIENT");
  EXPECT_EQ(ws().parent(client()), frameWindow());
  EXPECT_EQ(frame->getDrawingWindow(), client());
  for (ZamView* doc : {first, second}) {
    SCOPED_TRACE(doc->getName());
    EXPECT_EQ(ws().parent(doc->getSystemView()), client());
    EXPECT_TRUE(doc->isTopView());
    EXPECT_TRUE(ws().isVisible(doc->getSystemView()));
    EXPECT_EQ(doc->width(), 120u);
    EXPECT_EQ(doc->height(), 80u);
    // A caption of its own above the client area.
    plat::Box outer = ws().windowRect(doc->getSystemView());
    // The content's origin lies below the outer top edge, which leaves room for the caption. The
    // requested 120 x 80 is therefore the size of the content and not of the outer window.
    EXPECT_LT(outer.top, ws().mapPoint(doc->getSystemView(), client(), {0, 0}).y);
  }
  // The requested x of 10 is likewise where the content starts, not the outer border.
  EXPECT_EQ(ws().mapPoint(first->getSystemView(), client(), {0, 0}).x, 10);
  // Only one client, which follows the frame's size.
  EXPECT_EQ(ws().children(frameWindow()).size(), 1u);
  struct Size {
    int width, height;
  };
  // Covers an unchanged size, a larger one and a smaller one, so the client is seen both to grow
  // and to shrink with the frame.
  for (Size size : {Size{300, 200}, Size{420, 260}, Size{200, 120}}) {
    SCOPED_TRACE(size.width);
    frame->resize(std::uint32_t(size.width), std::uint32_t(size.height));
    ZamDispatchPending();
    plat::Box area = ws().clientRect(client());
    EXPECT_EQ(area.right, size.width);
    EXPECT_EQ(area.bottom, size.height);
  }
}

TEST_F(ZamMdiClientTest, TheActiveDocumentIsOnTopAndTheTwoDocumentsOfAChangeAreTold) {
  ZamView* first = document("un", 10, 10);
  ZamView* second = document("deux", 60, 50);
  const plat::WindowHandle one = first->getSystemView(), two = second->getSystemView();
  using Handles = std::vector<plat::WindowHandle>;
  struct Step {
    const char* name;
    std::function<void()> act;
    plat::WindowHandle active;
    std::vector<Handles> told;  // window told, losing, gaining
  };
  // The steps run in sequence on the same two documents, so each starts from the active one the
  // previous step left, and reordering them changes what is told. When a press moves activation
  // from two to one, two hears first and then one, and both receive the same losing and gaining
  // handles.
  const std::vector<Step> steps = {
      {"the last one made", [] {}, two, {}},
      {"a press in the one behind", [&] { press(one, 5, 5); }, one, {{two, two, one}, {one, two, one}}},
      {"a press in the active one", [&] { press(one, 20, 20); }, one, {}},
      {"the next one",
       [&] { ws().sendMessage(client(), ZamMsgMdiNext, 0, 0); },
       two,
       {{one, one, two}, {two, one, two}}},
      {"asked by the client",
       [&] { ws().sendMessage(client(), ZamMsgMdiActivate, one, 0); },
       one,
       {{two, two, one}, {one, two, one}}},
      {"the active one deleted", [&] { delete first; }, two, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Drops what creation or the previous step recorded, so that only the messages of this step
    // are compared.
    activations.clear();
    step.act();
    ZamDispatchPending();
    EXPECT_EQ(active(), step.active);
    // The first child is the topmost one, so activation must also raise the document.
    EXPECT_EQ(ws().children(client()).front(), step.active);
    // The messages sent during deletion are left unchecked; only the resulting active document
    // counts.
    if (std::string(step.name) != "the active one deleted") {
      EXPECT_EQ(activations, step.told);
    }
    // The focus may be on the document itself or on a window inside it.
    EXPECT_TRUE(ws().isDescendant(step.active, ws().focus()));
  }
  // Closed by the client: no document is left active.
  ws().sendMessage(client(), ZamMsgMdiDestroy, two, 0);
  ZamDispatchPending();
  EXPECT_FALSE(ws().isWindow(two));
  EXPECT_EQ(active(), 0u);
}

TEST_F(ZamMdiClientTest, TheBareClientsPressesAndPaintsAreTheFramesOwn) {
  ZamView* doc = document("un", 10, 10);
  struct Seen {
    std::vector<std::uint32_t> inputs;
    int exposes = 0;
  } seen;
  frame->addInputCallback(
      [](ZamView*, ZamEvent* event, void* argument) { static_cast<Seen*>(argument)->inputs.push_back(event->type); },
      &seen);
  frame->addExposeCallback([](ZamView*, ZamEvent*, void* argument) { ++static_cast<Seen*>(argument)->exposes; }, &seen);
  struct Case {
    const char* name;
    plat::WindowHandle window;
    int x, y;
    bool frameSeesIt;
  };
  // The document covers about 10 to 130 by 10 to 90 of the client, so a press at 280, 180 lands on
  // bare client, still inside the 300 x 200 frame.
  const Case cases[] = {
      {"the bare client", client(), 280, 180, true},
      {"inside the document", doc->getSystemView(), 10, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.inputs.clear();
    press(c.window, c.x, c.y);
    // Searches for the button press instead of comparing the whole list, as the release and other
    // events may be recorded too.
    bool pressed = std::find(seen.inputs.begin(), seen.inputs.end(), std::uint32_t(ZamButtonDown)) != seen.inputs.end();
    EXPECT_EQ(pressed, c.frameSeesIt);
  }
  // Paints caused by the presses above must not count: the single invalidation has to give exactly
  // one expose.
  seen.exposes = 0;
  ws().invalidateRect(client(), nullptr, true);
  ZamDispatchPending();
  EXPECT_EQ(seen.exposes, 1);
}
