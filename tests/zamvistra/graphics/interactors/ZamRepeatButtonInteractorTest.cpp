/*
 * Checks a button that fires its action at once and then again after each period while it is held,
 * with a clock that the test moves by hand. Repeating puts a box with the interactor on a panel;
 * send() delivers an event and wait() lets time pass. The action counts its calls in a file-wide
 * counter, and the box's palette tells whether it looks pressed.
 */
#include "zamvistra/graphics/internal/ZamRepeatButtonInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

namespace {

int repeats = 0;
void countRepeat(ZamGraphic*, ZamContainer*, void*) { ++repeats; }

struct Repeating : PanelBoard {
  Repeating() : button(countRepeat, nullptr) {
    box = new ZamFilledRectangle(display.get(), ZamRect{20, 20, 30, 20}, red);
    container->addObject(box, false);
    ZamViewInteractor::set(box, &button);
    // The counter outlives the fixture, so a new fixture has to start it from zero.
    repeats = 0;
  }
  void send(ZamEvent event) { container->takeInput(event); }
  void wait(std::uint64_t ms) {
    clock.advance(ms);
    // The clock moves first, so that the dispatch finds the timers that have come due.
    ZamDispatchPending();
  }
  ZamRepeatButtonInteractor button;
  ZamFilledRectangle* box = nullptr;
};

TEST(ZamRepeatButtonInteractorTest, HoldingRepeatsTheActionEveryPeriodUntilRelease) {
  Repeating r;
  EXPECT_EQ(r.button.getPeriod(), 200u);
  r.send(pressEvent(ZamButtonDown, 1));
  EXPECT_EQ(repeats, 1);  // at once
  EXPECT_NE(r.box->getPalette(), r.red);
  // One millisecond short of the period of 200; the next wait completes it.
  r.wait(199);
  EXPECT_EQ(repeats, 1);
  r.wait(1);
  EXPECT_EQ(repeats, 2);
  r.wait(200);
  EXPECT_EQ(repeats, 3);
  EXPECT_NE(r.box->getPalette(), r.red);  // a flash leaves it pressed
  r.send(pressEvent(ZamButtonUp, 1));
  EXPECT_FALSE(ZamRepeatButtonInteractor::isRepeating());
  EXPECT_EQ(r.box->getPalette(), r.red);
  r.wait(400);
  EXPECT_EQ(repeats, 3);
}

TEST(ZamRepeatButtonInteractorTest, OutsideTheObjectTheRepeatPauses) {
  Repeating r;
  r.send(pressEvent(ZamButtonDown, 1));
  // (90, 70) is off the box, which ends at x 50 and y 40. Two periods pass there without a call.
  r.send(pressEvent(ZamButtonDragged, 1, 90, 70));
  EXPECT_EQ(r.box->getPalette(), r.red);
  r.wait(400);
  EXPECT_EQ(repeats, 1);
  r.send(pressEvent(ZamButtonDragged, 1, 30, 30));
  r.wait(200);
  EXPECT_EQ(repeats, 2);
  r.send(pressEvent(ZamButtonUp, 1, 30, 30));
  EXPECT_EQ(r.box->getPalette(), r.red);
}

TEST(ZamRepeatButtonInteractorTest, KeysArmOnDownAndActOnUp) {
  Repeating r;
  r.send(pressEvent(ZamButtonDown, 3));  // chooses the object for the keys
  r.send(pressEvent(ZamButtonUp, 3));
  // Drops whatever the choosing press and release counted.
  repeats = 0;
  r.send(pressEvent(ZamKeyDown, ' '));
  EXPECT_EQ(repeats, 0);
  r.send(pressEvent(ZamKeyUp, ZamKeyTab));
  EXPECT_EQ(repeats, 0);
  EXPECT_TRUE(ZamRepeatButtonInteractor::isArmed());
  r.send(pressEvent(ZamKeyUp, ' '));
  EXPECT_EQ(repeats, 1);
  EXPECT_FALSE(ZamRepeatButtonInteractor::isArmed());
  EXPECT_EQ(r.box->getPalette(), r.red);
}

TEST(ZamRepeatButtonInteractorTest, AnObjectTakenOutStopsTheRepeat) {
  Repeating r;
  r.send(pressEvent(ZamButtonDown, 1));
  // From here the test owns the box and deletes it at the end. A failed removal stops the test
  // before that delete.
  ASSERT_TRUE(r.container->removeObject(r.box, false));
  r.wait(200);
  EXPECT_EQ(repeats, 1);
  EXPECT_FALSE(ZamRepeatButtonInteractor::isRepeating());
  EXPECT_FALSE(ZamRepeatButtonInteractor::isArmed());
  delete r.box;
}

}  // namespace
