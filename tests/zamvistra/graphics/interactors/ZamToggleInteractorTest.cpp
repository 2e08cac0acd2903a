/*
 * Checks that a completed press, or a Return or space key going down, switches an object between
 * two looks and runs the callback once per switch. Each table row sends its events to a new panel
 * and compares the callback count and the final palette. The last test compares the registered
 * toggle with the shared instance and offers it a focus event directly.
 */
#include "zamvistra/graphics/internal/ZamToggleInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <vector>

namespace {

int toggleCallbacks = 0;
void countToggleCallback(ZamGraphic*, ZamContainer*, void*) { ++toggleCallbacks; }

TEST(ZamToggleInteractorTest, EachCompletedPressSwitchesTheObject) {
  const EventCase<bool> cases[] = {
      {"one click", {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonUp, 1)}, true, 1},
      {"two clicks",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonUp, 1), pressEvent(ZamButtonDown, 1),
        pressEvent(ZamButtonUp, 1)},
       false,
       2},
      {"any button", {pressEvent(ZamButtonDown, 2), pressEvent(ZamButtonUp, 2)}, true, 1},
      {"released outside",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonDragged, 1, 90, 70), pressEvent(ZamButtonUp, 1, 90, 70)},
       false,
       0},
      {"left and came back",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonDragged, 1, 90, 70), pressEvent(ZamButtonDragged, 1, 30, 30),
        pressEvent(ZamButtonUp, 1, 30, 30)},
       true,
       1},
      {"Return", {pressEvent(ZamKeyDown, ZamKeyReturn)}, true, 1},
      {"space twice", {pressEvent(ZamKeyDown, ' '), pressEvent(ZamKeyDown, ' ')}, false, 2},
      {"another key", {pressEvent(ZamKeyDown, 'a'), pressEvent(ZamKeyUp, ' ')}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the panel, which keeps a pointer to it, so it is destroyed after the panel.
    ZamToggleInteractor toggle(countToggleCallback, nullptr);
    BoxPanel p(&toggle);
    PanelBoard& b = p.b;
    ZamFilledRectangle* box = p.box;
    toggleCallbacks = 0;
    // Works on a copy, because the rows are const and an interactor receives its event by
    // non-const reference.
    for (ZamEvent event : c.events) b.container->takeInput(event);
    EXPECT_EQ(toggleCallbacks, c.fired);
    EXPECT_FALSE(ZamToggleInteractor::isPressed());
    // A palette other than red means switched on. Two clicks fire twice and end on red again, so
    // count and look are checked separately.
    EXPECT_EQ(box->getPalette() != b.red, c.expected);
    ZamViewInteractor::set(box, nullptr);
  }
}

TEST(ZamToggleInteractorTest, TheSharedToggleIsRegisteredAndLeavesFocusAlone) {
  PanelBoard b;
  ASSERT_EQ(ZamGetViewInteractor("Toggle"), ZamToggleInteractor::instance());
  ZamFilledRectangle box(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
  ZamEvent focus = pressEvent(ZamFocusIn, 0);
  // Called without going through the container, so the result is the toggle's own answer: false,
  // not taken.
  EXPECT_FALSE(ZamToggleInteractor::instance()->handleEvent(&box, focus, b.container.get(), nullptr));
}

}  // namespace
