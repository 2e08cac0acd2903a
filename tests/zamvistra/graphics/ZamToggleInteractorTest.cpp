/*
 * Plays mouse and key gestures into a panel and checks that a toggle interactor switches its
 * object once for each completed press. The callback's counter tells how often it fired, and the
 * object's palette tells whether it is left switched on. A further test checks the shared,
 * registered instance.
 */
#include "zamvistra/graphics/ZamToggleInteractor.h"

#include "PanelBoard.h"
#include "PressEventFixture.h"
#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"

#include <vector>

namespace {

int fired = 0;
void count(ZamGraphic*, ZamContainer*, void*) { ++fired; }

TEST(ZamToggleInteractorTest, EachCompletedPressSwitchesTheObject) {
  const GestureCase cases[] = {
      {"one click", {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonUp, 1)}, 1, true},
      {"two clicks",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonUp, 1), pressEvent(ZamButtonDown, 1),
        pressEvent(ZamButtonUp, 1)},
       2,
       false},
      {"any button", {pressEvent(ZamButtonDown, 2), pressEvent(ZamButtonUp, 2)}, 1, true},
      {"released outside",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonDragged, 1, 90, 70), pressEvent(ZamButtonUp, 1, 90, 70)},
       0,
       false},
      {"left and came back",
       {pressEvent(ZamButtonDown, 1), pressEvent(ZamButtonDragged, 1, 90, 70), pressEvent(ZamButtonDragged, 1, 30, 30),
        pressEvent(ZamButtonUp, 1, 30, 30)},
       1,
       true},
      {"Return", {pressEvent(ZamKeyDown, ZamKeyReturn)}, 1, true},
      {"space twice", {pressEvent(ZamKeyDown, ' '), pressEvent(ZamKeyDown, ' ')}, 2, false},
      {"another key", {pressEvent(ZamKeyDown, 'a'), pressEvent(ZamKeyUp, ' ')}, 0, false},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
    b.container->addObject(box, false);
    ZamToggleInteractor toggle(count, nullptr);
    ZamViewInteractor::set(box, &toggle);
    fired = 0;
    // Copied from the table, because takeInput needs an event it may modify.
    for (ZamEvent event : c.events) b.container->takeInput(event);
    EXPECT_EQ(fired, c.expectedFired);
    // The pressed state belongs to the class, not to one toggle, so a gesture that left it set
    // would disturb the next row.
    EXPECT_FALSE(ZamToggleInteractor::isPressed());
    // Being switched on shows as a palette other than the original. Two firings bring b.red itself
    // back, so the pointers can be compared.
    EXPECT_EQ(box->getPalette() != b.red, c.pressedAfter);
    // The toggle is destroyed before the panel, so the object must let go of it first.
    ZamViewInteractor::set(box, nullptr);
  }
}

TEST(ZamToggleInteractorTest, TheSharedToggleIsRegisteredAndLeavesFocusAlone) {
  PanelBoard b;
  ASSERT_EQ(ZamGetViewInteractor("Toggle"), ZamToggleInteractor::instance());
  ZamFilledRectangle box(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
  ZamEvent focus = pressEvent(ZamFocusIn, 0);
  // False means the event was not used up, so focus handling can go on elsewhere.
  EXPECT_FALSE(ZamToggleInteractor::instance()->handleEvent(&box, focus, b.container.get(), nullptr));
}

}  // namespace
