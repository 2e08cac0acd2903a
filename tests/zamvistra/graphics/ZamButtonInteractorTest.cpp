/*
 * Sends press, drag, key and focus events to a button interactor and checks when its action runs
 * and how the object looks meanwhile. Most events go through the container, which passes them to
 * the interactor set on the box; the focus test calls the interactor directly. A press arms the
 * button and inverts the box's colours, and the end of the gesture disarms it and may run the
 * action. The armed state belongs to the whole program, not to one interactor, so a test must not
 * leave it set for the next.
 */
#include "zamvistra/graphics/ZamButtonInteractor.h"

#include "PanelBoard.h"
#include "PressEventFixture.h"
#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"

#include <vector>

namespace {

int fired = 0;
// Adds the value behind the argument rather than a plain one, so the total is right only if the
// interactor passes on the pointer it was built with.
void count(ZamGraphic*, ZamContainer*, void* argument) { fired += *static_cast<int*>(argument); }

// The object's client data is a word; here it carries the address of the test's counter.
void countCall(ZamGraphic*, ZamWord data) { ++*reinterpret_cast<int*>(data); }

// The modifier word as given, held buttons included.
ZamEvent make(std::uint32_t type, std::uint16_t detail, std::int32_t x = 0, std::int32_t y = 0,
              std::uint16_t modifiers = 0) {
  return pressEvent(type, detail, x, y, modifiers);
}

TEST(ZamButtonInteractorTest, TheActionComesAtTheEndOfAGestureOverTheObject) {
  // The box covers x 20 to 50 and y 20 to 40, so (25, 25) and (30, 30) are inside and (90, 70) is
  // outside. The last two fields are the actions expected and whether the button is still armed.
  // Releasing Tab doesn't end a gesture begun with space, so that case alone stays armed.
  const GestureCase cases[] = {
      {"click inside", {make(ZamButtonDown, 1, 25, 25), make(ZamButtonUp, 1, 25, 25)}, 1, false},
      {"released outside",
       {make(ZamButtonDown, 1, 25, 25), make(ZamButtonDragged, 1, 90, 70, 1), make(ZamButtonUp, 1, 90, 70)},
       0,
       false},
      {"left and came back",
       {make(ZamButtonDown, 1, 25, 25), make(ZamButtonDragged, 1, 90, 70, 1), make(ZamButtonDragged, 1, 30, 30, 1),
        make(ZamButtonUp, 1, 30, 30)},
       1,
       false},
      {"another button", {make(ZamButtonDown, 2, 25, 25), make(ZamButtonUp, 2, 25, 25)}, 0, false},
      {"Return twice", {make(ZamKeyDown, ZamKeyReturn), make(ZamKeyDown, ZamKeyReturn)}, 1, false},
      {"space then its release", {make(ZamKeyDown, ' '), make(ZamKeyUp, ' ')}, 1, false},
      {"Tab released while armed", {make(ZamKeyDown, ' '), make(ZamKeyUp, ZamKeyTab)}, 0, true},
      {"space with a button held", {make(ZamKeyDown, ' ', 0, 0, 1), make(ZamKeyUp, ' ', 0, 0, 1)}, 0, false},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
    b.container->addObject(box, false);
    int one = 1;
    ZamButtonInteractor button(count, &one);
    ZamViewInteractor::set(box, &button);
    fired = 0;
    // Keys reach the current object: a press with another button chooses it.
    ZamEvent choose = make(ZamButtonDown, 3, 25, 25);
    b.container->takeInput(choose);
    ASSERT_EQ(b.container->getCurrent(), box);
    for (ZamEvent event : c.events) b.container->takeInput(event);
    EXPECT_EQ(fired, c.expectedFired);
    EXPECT_EQ(ZamButtonInteractor::isArmed(), c.pressedAfter);
    // Armed shows inverted; every disarm brings the object's own colours back.
    EXPECT_EQ(box->getPalette() == b.red, !c.pressedAfter);
    if (ZamButtonInteractor::isArmed()) {  // one press is tracked for the program: end it
      ZamEvent space = make(ZamKeyDown, ' ');
      b.container->takeInput(space);
      EXPECT_EQ(fired, c.expectedFired + 1);
    }
    // The interactor is destroyed before the board, whose container still holds the box, so the
    // box must let go of it first.
    ZamViewInteractor::set(box, nullptr);
  }
}

TEST(ZamButtonInteractorTest, ThePressedButtonShowsInverted) {
  PanelBoard b;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
  b.container->addObject(box, false);
  ZamViewInteractor::set(box, ZamGetViewInteractor("Button"));
  ZamEvent down = make(ZamButtonDown, 1, 25, 25);
  EXPECT_TRUE(b.container->takeInput(down));
  EXPECT_TRUE(ZamButtonInteractor::isArmed());
  // Inverting swaps the two colours of the box's palette; the release below puts back the very
  // same palette.
  EXPECT_EQ(box->getPalette()->foreground(), b.red->background());
  EXPECT_EQ(box->getPalette()->background(), b.red->foreground());
  int calls = 0;
  box->addCallback(ZamGetSymbol("__zamCallback", 1), ZamGetSymbol("onPress", 1), nullptr);
  box->setClientData(reinterpret_cast<ZamWord>(&calls));
  // The function is registered after the callback was added, so the name onPress has to be looked
  // up later, when the callbacks are called.
  b.container->getHolder()->registerCallback("onPress", countCall);
  ZamEvent up = make(ZamButtonUp, 1, 25, 25);
  EXPECT_TRUE(b.container->takeInput(up));  // without a handler the object's callbacks are called
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(box->getPalette(), b.red);
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamButtonInteractorTest, FocusEventsSetTheFocusFlag) {
  PanelBoard b;
  ZamFilledRectangle box(b.display.get(), ZamRect{20, 20, 30, 20});
  ZamButtonInteractor button;
  ZamEvent in = make(ZamFocusIn, 0), out = make(ZamFocusOut, 0), moved = make(ZamPointerMoved, 0);
  EXPECT_TRUE(button.handleEvent(&box, in, b.container.get(), nullptr));
  EXPECT_TRUE(box.hasFocusFlag());
  EXPECT_TRUE(button.handleEvent(&box, out, b.container.get(), nullptr));
  EXPECT_FALSE(box.hasFocusFlag());
  // A pointer move is not the button's to handle, and the false result says so.
  EXPECT_FALSE(button.handleEvent(&box, moved, b.container.get(), nullptr));
}

}  // namespace
