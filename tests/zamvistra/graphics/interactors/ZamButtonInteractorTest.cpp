/*
 * Feeds mouse, key and focus events to a button interactor and checks when its action runs and how
 * the object looks meanwhile. A press or key arms the button and inverts the object's palette; a
 * fitting end of the gesture runs the action, or the object's callbacks when there is no action,
 * and restores the palette. The armed state is static, one for the whole program, so each test has
 * to finish its gesture before another begins.
 */
#include "zamvistra/graphics/interactors/ZamButtonInteractor.h"

#include "zamvistra/graphics/CallCounter.h"
#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <vector>

namespace {

int actionTotal = 0;
// The argument points to the amount to add. With an amount of 1 the total counts the calls and
// also shows that the pointer was passed through.
void addToActionTotal(ZamGraphic*, ZamContainer*, void* argument) { actionTotal += *static_cast<int*>(argument); }

// The modifier word as given, held buttons included.
ZamEvent make(std::uint32_t type, std::uint16_t detail, std::int32_t x = 0, std::int32_t y = 0,
              std::uint16_t modifiers = 0) {
  return pressEvent(type, detail, x, y, modifiers);
}

TEST(ZamButtonInteractorTest, TheActionComesAtTheEndOfAGestureOverTheObject) {
  // The expected value tells whether the button is still armed after the events. Leaving the
  // object does not end the gesture, as coming back before the release still fires. The first
  // Return arms and the second fires. The release of another key, Tab, leaves the button armed,
  // and a space pressed while a mouse button is held arms nothing.
  const EventCase<bool> cases[] = {
      {"click inside", {make(ZamButtonDown, 1, 25, 25), make(ZamButtonUp, 1, 25, 25)}, false, 1},
      {"released outside",
       {make(ZamButtonDown, 1, 25, 25), make(ZamButtonDragged, 1, 90, 70, 1), make(ZamButtonUp, 1, 90, 70)},
       false,
       0},
      {"left and came back",
       {make(ZamButtonDown, 1, 25, 25), make(ZamButtonDragged, 1, 90, 70, 1), make(ZamButtonDragged, 1, 30, 30, 1),
        make(ZamButtonUp, 1, 30, 30)},
       false,
       1},
      {"another button", {make(ZamButtonDown, 2, 25, 25), make(ZamButtonUp, 2, 25, 25)}, false, 0},
      {"Return twice", {make(ZamKeyDown, ZamKeyReturn), make(ZamKeyDown, ZamKeyReturn)}, false, 1},
      {"space then its release", {make(ZamKeyDown, ' '), make(ZamKeyUp, ' ')}, false, 1},
      {"Tab released while armed", {make(ZamKeyDown, ' '), make(ZamKeyUp, ZamKeyTab)}, true, 0},
      {"space with a button held", {make(ZamKeyDown, ' ', 0, 0, 1), make(ZamKeyUp, ' ', 0, 0, 1)}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int one = 1;
    // The interactor is declared before the panel, so it is still alive when the panel that refers
    // to it is destroyed.
    ZamButtonInteractor button(addToActionTotal, &one);
    BoxPanel p(&button);
    PanelBoard& b = p.b;
    ZamFilledRectangle* box = p.box;
    actionTotal = 0;
    // Keys reach the current object: a press with another button chooses it.
    ZamEvent choose = make(ZamButtonDown, 3, 25, 25);
    b.container->takeInput(choose);
    ASSERT_EQ(b.container->getCurrent(), box);
    for (ZamEvent event : c.events) b.container->takeInput(event);
    EXPECT_EQ(actionTotal, c.fired);
    EXPECT_EQ(ZamButtonInteractor::isArmed(), c.expected);
    // Armed shows inverted; every disarm brings the object's own colours back.
    EXPECT_EQ(box->getPalette() == b.red, !c.expected);
    // The Tab case ends here still armed, which would carry over into the next case. A second
    // space completes the gesture and so adds one more action to the count.
    if (ZamButtonInteractor::isArmed()) {  // one press is tracked for the program: end it
      ZamEvent space = make(ZamKeyDown, ' ');
      b.container->takeInput(space);
      EXPECT_EQ(actionTotal, c.fired + 1);
    }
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
  EXPECT_EQ(box->getPalette()->foreground(), b.red->background());
  EXPECT_EQ(box->getPalette()->background(), b.red->foreground());
  int calls = 0;
  // The callback is added while the button is already armed, and the release still finds it: the
  // object holds the name, the holder the function, and the client data leads to the counter.
  box->addCallback(ZamGetSymbol("__zamCallback", 1), ZamGetSymbol("onPress", 1), nullptr);
  box->setClientData(reinterpret_cast<ZamWord>(&calls));
  b.container->getHolder()->registerCallback("onPress", countCallInData);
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
  // The interactor is called directly, so the box needs no place in the container. Both focus
  // events count as handled, while a plain pointer move is left to others.
  EXPECT_TRUE(button.handleEvent(&box, in, b.container.get(), nullptr));
  EXPECT_TRUE(box.hasFocusFlag());
  EXPECT_TRUE(button.handleEvent(&box, out, b.container.get(), nullptr));
  EXPECT_FALSE(box.hasFocusFlag());
  EXPECT_FALSE(button.handleEvent(&box, moved, b.container.get(), nullptr));
}

}  // namespace
