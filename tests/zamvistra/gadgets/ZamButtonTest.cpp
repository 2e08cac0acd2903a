/*
 * Drives a push button with pointer, keys and time, and checks when it looks pressed, when it
 * activates and what it writes to a panel file. Events are sent to a panel, which passes them to
 * the button, and a callback counts the activations in one variable shared by the tests. A normal
 * button activates on release; a repeating one activates once per elapsed period while held.
 * Further tests read entries, set properties and compare drawn pixels in both looks.
 */
#include "zamvistra/gadgets/ZamButton.h"

#include "GadgetBoard.h"
#include "GadgetEntry.h"
#include "GadgetPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <sstream>

namespace {

// Outside the panel type because the callback is a plain function with no object to count in. Each
// new ButtonPanel resets it, so only one panel should be in use at a time.
int activations = 0;
void countActivation(ZamGraphic*, ZamWord) { ++activations; }

// The button covers x 20 to 79 and y 20 to 43. The default point 30, 30 is therefore inside it,
// and 150, 100, used by the drags, is outside.
struct ButtonPanel : GadgetPanel {
  explicit ButtonPanel(bool repeating = false) {
    button = new ZamButton(display.get(), "^Ok", ZamRect{20, 20, 60, 24}, 2);
    // The callback is added before the button joins the panel, and the count is cleared last, so a
    // test starts from zero.
    button->addCallback(ZamGraphicSymbols::get().genericCallback, countActivation);
    button->setAutoRepeat(repeating);
    panel->addObject("ok", button, false);
    activations = 0;
  }
  bool press(std::int32_t x = 30, std::int32_t y = 30) { return send(ZamButtonDown, 1, x, y); }
  // A drag names no button of its own; the mask tells that the left one is held. The release
  // carries the mask too, since the button was down until that event.
  bool drag(std::int32_t x, std::int32_t y) { return send(ZamButtonDragged, 0, x, y, ZamLeftButtonMask); }
  bool release(std::int32_t x = 30, std::int32_t y = 30) { return send(ZamButtonUp, 1, x, y, ZamLeftButtonMask); }
  ZamButton* button = nullptr;
};

}  // namespace

// The pressed look follows the pointer: inverted inside, normal outside, inverted again on return.
// Only the place of the release decides whether the callback runs, so the count stays 0 through
// the drags.
TEST(ZamButtonTest, PressDragOutDragInAndRelease) {
  ButtonPanel p;
  EXPECT_TRUE(p.press());
  EXPECT_TRUE(p.button->isInverted());
  EXPECT_EQ(p.panel->getFocus(), p.button);
  EXPECT_TRUE(p.drag(150, 100));
  EXPECT_FALSE(p.button->isInverted());
  EXPECT_TRUE(p.drag(40, 30));
  EXPECT_TRUE(p.button->isInverted());
  EXPECT_EQ(activations, 0);
  EXPECT_TRUE(p.release());
  EXPECT_FALSE(p.button->isInverted());
  EXPECT_EQ(activations, 1);
  // Released outside: no activation.
  p.press();
  p.drag(150, 100);
  p.release(150, 100);
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(p.button->isInverted());
}

TEST(ZamButtonTest, SpaceAndReturnActivateOnTheKeyUp) {
  const std::uint16_t keys[] = {' ', ZamKeyReturn};
  for (std::uint16_t key : keys) {
    SCOPED_TRACE(key);
    ButtonPanel p;
    // Keys go to the object with the focus, so the button must have it first. Getting it also
    // highlights the button.
    p.panel->setFocus(p.button);
    EXPECT_TRUE(p.button->isHighlighted());
    EXPECT_TRUE(p.send(ZamKeyDown, key));
    EXPECT_TRUE(p.button->isInverted());
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(p.send(ZamKeyUp, key));
    EXPECT_FALSE(p.button->isInverted());
    EXPECT_EQ(activations, 1);
    // A second key-down while pressed releases and activates.
    p.send(ZamKeyDown, key);
    p.send(ZamKeyDown, key);
    EXPECT_EQ(activations, 2);
    // With a mouse button held, keys do nothing.
    EXPECT_FALSE(p.send(ZamKeyDown, key, 0, 0, ZamLeftButtonMask));
    EXPECT_EQ(activations, 2);
  }
}

// The caret in "^Ok" makes O the mnemonic, and a lower-case 'o' matches it. Unlike space and
// Return, it activates on the key-down and leaves the button raised. 'x' is not taken at all.
TEST(ZamButtonTest, TheMnemonicOfTheFocusedButtonActivatesIt) {
  ButtonPanel p;
  p.panel->setFocus(p.button);
  EXPECT_TRUE(p.send(ZamKeyDown, 'o'));
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(p.button->isInverted());
  EXPECT_FALSE(p.send(ZamKeyDown, 'x'));
  EXPECT_EQ(activations, 1);
}

// With a period of 200, a release after 150 still counts as a click. After a longer hold the
// release adds nothing, because the repeats have already activated the button.
TEST(ZamButtonTest, HoldingARepeatingButtonActivatesEveryPeriod) {
  ButtonPanel p(true);
  EXPECT_EQ(p.button->getAutoRepeatPeriod(), 200u);
  // A short click activates once, on release.
  p.press();
  p.wait(150);
  EXPECT_EQ(activations, 0);
  p.release();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(ZamButton::repeatingButton(), nullptr);
  // A long hold activates once per period and not again on release.
  activations = 0;
  p.press();
  p.wait(199);
  EXPECT_EQ(activations, 0);
  // 199 + 1 reaches the period exactly, so the first repeat comes at 200 and not after it.
  p.wait(1);
  EXPECT_EQ(activations, 1);
  p.wait(200);
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(p.drag(150, 100));  // a repeating button ignores drags
  EXPECT_TRUE(p.button->isInverted());
  p.release();
  EXPECT_EQ(activations, 2);
  // Three more periods pass without an activation: the release has stopped the timer.
  p.wait(600);
  EXPECT_EQ(activations, 2);
}

TEST(ZamButtonTest, ARepeatStopsWhenTheButtonGoesInsensitiveOrAway) {
  {
    // Each block makes its own panel, which sets the count back to zero.
    ButtonPanel p(true);
    p.press();
    p.wait(200);
    EXPECT_EQ(activations, 1);
    // Going insensitive during the hold ends it completely: the repeat stops, the button is raised
    // and no button is registered as repeating.
    p.button->setSensitive(false);
    p.wait(200);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(ZamButton::repeatingButton(), nullptr);
    EXPECT_FALSE(p.button->isInverted());
  }
  {
    ButtonPanel p(true);
    p.press();
    // Deleting the panel takes the button with it while its repeat is pending. The registration
    // must be cleared, or the next period would reach a deleted button.
    delete p.panel;
    p.panel = nullptr;
    EXPECT_EQ(ZamButton::repeatingButton(), nullptr);
    p.wait(600);
    EXPECT_EQ(activations, 0);
  }
}

TEST(ZamButtonTest, ACallbackMayCloseThePanelOnRelease) {
  ButtonPanel p;
  // The callback is a lambda without captures, so it cannot hold the local panel. It reaches it
  // through this static pointer, which is set anew for the test.
  static ButtonPanel* current;
  current = &p;
  p.button->addCallback(ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord) {
    delete current->panel;
    current->panel = nullptr;
  });
  p.press();
  // The callback deletes the panel, and the button with it, while this release is still being
  // handled. The event must still be answered as taken, without touching either object after the
  // callback.
  EXPECT_TRUE(p.release());
  EXPECT_EQ(p.panel, nullptr);
  EXPECT_EQ(activations, 1);
}

TEST(ZamButtonTest, AnInsensitiveButtonTakesNothing) {
  ButtonPanel p;
  p.button->setSensitive(false);
  EXPECT_FALSE(p.press());
  EXPECT_FALSE(p.button->isInverted());
  p.release();
  p.panel->setFocus(p.button);
  // An insensitive button is refused the focus, so the space sent next has no target.
  EXPECT_EQ(p.panel->getFocus(), nullptr);
  p.key(' ');
  p.button->setSensitive(true);
  // Sensitive but not active is a separate state, and it blocks the press as well.
  p.button->setActive(false);
  EXPECT_FALSE(p.press());
  p.release();
  EXPECT_EQ(activations, 0);
}

// Shows which fields an entry may leave out and what is written instead. The short "2 Y" form
// comes back with F1 and alignment 16 filled in, while an alignment of 1 is kept. The F3 entry
// ends with a number, the repeat period, here 150.
TEST(ZamButtonTest, ButtonsAreWrittenAsTheirEntriesSay) {
  struct Case {
    const char* entry;
    const char* writtenBack;
    std::uint32_t alignment;
    bool warned;
  };
  const Case cases[] = {
      {"151 183 73 23 F1 2 16 Y \"Ok\"", "151 183 73 23 F1 2 16 Y \"Ok\"", 16, false},
      {"151 183 73 23 2 Y \"Ok\"", "151 183 73 23 F1 2 16 Y \"Ok\"", 16, false},
      {"151 183 73 23 F1 2 1 Y \"Ok\"", "151 183 73 23 F1 2 1 Y \"Ok\"", 1, false},
      {"1 2 30 20 F3 2 16 Y \"+\" 150", "1 2 30 20 F3 2 16 Y \"+\" 150", 16, false},
      {"1 2 30 20 F1 2 16 N \"absent.bmp\" \"Ok\"", "1 2 30 20 F1 2 16 Y \"Ok\"", 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    GadgetPanel p;
    auto* button = readGadgetEntry<ZamButton>(p, "ZamButton", c.entry, "B");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getAlignment(), c.alignment);
    bool warned = false;
    // The message may be one of several lines, so all are searched, and a row expecting no warning
    // fails if it turns up.
    for (const std::string& line : p.errors.lines)
      warned = warned || line.find("Couldn't find bitmap 'absent.bmp'") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
    if (!c.warned) {
      EXPECT_EQ(written(*button), c.writtenBack);
    }
    EXPECT_STREQ(button->getDefaultInteractor(), "Button");
  }
}

TEST(ZamButtonTest, AccessorsOfTheRepeat) {
  GadgetBoard b;
  ZamButton button(&b.display, "Ok", ZamRect{0, 0, 40, 20}, 2);
  ZamValue repeat(ZamGetSymbol("autoRepeat", 1));
  repeat = true;
  button.applyValue(repeat);
  EXPECT_TRUE(button.isAutoRepeat());
  ZamValue period(ZamGetSymbol("autoRepeatPeriod", 1));
  period = std::uint32_t(50);
  button.applyValue(period);
  EXPECT_EQ(button.getAutoRepeatPeriod(), 50u);
  // Switching the repeat on changes the entry to F3 and adds the period of 50 at its end.
  EXPECT_EQ(written(button), "0 0 40 20 F3 2 16 Y \"Ok\" 50");
  EXPECT_TRUE(button.isFocusable());
}

// The relief is checked at single pixels. The button spans 10, 10 to 69, 39, with its middle at
// 40, 25. In win95 the outer bottom right corner has the frame colour and the shadow lies one
// pixel further in; in windows both pixels are shadow.
TEST(ZamButtonTest, BothLooksDrawRaisedSunkenAndFocused) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    ZamButton button(&b.display, "", ZamRect{10, 10, 60, 30}, 2);
    button.draw(b.bitmap, nullptr, nullptr);
    ZamWindowsLook* look = b.look();
    plat::ColorRef light = GadgetBoard::inkOf(look->buttonHighlight());
    plat::ColorRef face = GadgetBoard::inkOf(look->inverseButton());
    plat::ColorRef frame = GadgetBoard::inkOf(look->frame());
    plat::ColorRef shadow = GadgetBoard::inkOf(look->buttonShadow());
    bool win95 = std::string(name) == "win95";
    EXPECT_EQ(b.at(10, 10), light);
    EXPECT_EQ(b.at(40, 25), face);
    EXPECT_EQ(b.at(69, 39), win95 ? frame : shadow);
    EXPECT_EQ(b.at(68, 38), shadow);
    // Pressed, the top left edge turns from light to dark, again with the frame colour outermost
    // in win95 only.
    button.invert(0);
    button.draw(b.bitmap, nullptr, nullptr);
    EXPECT_EQ(b.at(11, 11), shadow);
    EXPECT_EQ(b.at(10, 10), win95 ? frame : shadow);
    button.invert(0);
    // The focus rectangle, inside the relief.
    ZamButton labelled(&b.display, "Ok", ZamRect{10, 45, 60, 30}, 2);
    // This button starts at y 45, below the first one, which ends at 39, so the two drawings do
    // not overlap.
    labelled.setHighlight(true);
    labelled.draw(b.bitmap, nullptr, nullptr);
    // The cast must succeed for both looks: either one draws buttons through this handler type or
    // one derived from it.
    auto* handler = dynamic_cast<ZamWindowsButtonLFHandler*>(b.display.getLookFeelHandler(ZamButton::classInfo()));
    ASSERT_NE(handler, nullptr);
    ZamRect focus = handler->focusRectangle(&labelled, labelled.getRect());
    EXPECT_EQ(focus.width % 2, 0u);
    EXPECT_EQ(focus.height % 2, 0u);
    EXPECT_EQ(b.at(focus.x, focus.y), plat::rgb(0, 0, 0));
    // The rectangle must be centred on the button, at x = 10 + 60 / 2 = 40. The even width checked
    // above makes the halving exact.
    EXPECT_EQ(focus.x + std::int32_t(focus.width / 2), 10 + 30);
  }
}

TEST(ZamButtonTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard b;
  ZamButton button(&b.display, "Ok", ZamRect{0, 0, 40, 20}, 2);
  expectAccessorsInOrder(button, {"bitmap", "autoRepeat", "autoRepeatPeriod"});
  expectPropertiesRoundTrip(button, &b.display,
                            {{"bitmap", "default"}, {"autoRepeat", "true"}, {"autoRepeatPeriod", "75"}});
  // The property was set by name, and the button must hold the very bitmap the display knows by
  // it.
  EXPECT_EQ(button.getBitmap(), b.display.getBitmap("default"));
  EXPECT_TRUE(button.isAutoRepeat());
  EXPECT_EQ(button.getAutoRepeatPeriod(), 75u);
  expectUnknownNameRefused(button);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(button, "autoRepeatPeriod", point);
}
