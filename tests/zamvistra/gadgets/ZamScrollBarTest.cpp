/*
 * Exercises a scroll bar as a user and a panel file would: by events sent through a panel, by
 * property values and by entry text. BarPanel puts one focused bar in a panel, attaches a counting
 * callback and computes the boxes of the bar's parts. The event tests aim their presses at those
 * boxes, let the repeat timer run with wait, and compare value, state and callback count. The
 * entry tests read a bar from text, write it, and read it again. The counter and the repeat timer
 * are shared by all bars, so a test has to release what it presses.
 */
#include "zamvistra/gadgets/ZamScrollBar.h"

#include "GadgetBoard.h"
#include "GadgetEntry.h"
#include "GadgetPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A plain function serves as the callback, so its count lives at namespace scope and carries over
// from test to test. Building a BarPanel zeroes it; tests on a bare GadgetBoard do not touch it.
int valueChanges = 0;
void countValueChange(ZamGraphic*, ZamWord) { ++valueChanges; }

// A horizontal bar 0..100 across the panel: arrows at both ends, the trough
// between them.
struct BarPanel : GadgetPanel {
  // The bar starts at value 50 in the range 0 to 100, with a slider of 10, so its top value is 90.
  // The tests rely on these starting numbers without setting them.
  explicit BarPanel(std::uint32_t orientation = ZamScrollBar::kHorizontal) {
    ZamRect rect = orientation == ZamScrollBar::kVertical ? ZamRect{10, 5, 16, 110} : ZamRect{10, 20, 180, 16};
    bar = new ZamScrollBar(display.get(), rect, orientation, 2);
    bar->addCallback(ZamGraphicSymbols::get().genericCallback, countValueChange);
    panel->addObject("bar", bar, false);
    panel->setFocus(bar);
    // Zeroed after the bar is in the panel and has the focus, so the count starts from the
    // finished set-up.
    valueChanges = 0;
    // These boxes are a snapshot for the starting value. The thumb moves with the value, so a test
    // that changes the value and then depends on the thumb has to compute them again.
    bar->computeBBoxes(parts, nullptr);
  }
  // The halves are made signed before the addition, so the sum stays signed even for a negative
  // origin. A box of 10 20 180 16 gives the point 100, 28.
  static ZamPoint middle(const ZamRect& r) {
    return ZamPoint{r.x + std::int32_t(r.width / 2), r.y + std::int32_t(r.height / 2)};
  }
  bool press(const ZamPoint& p) { return send(ZamButtonDown, 1, p.x, p.y); }
  bool drag(std::int32_t x, std::int32_t y) { return send(ZamButtonDragged, 0, x, y, ZamLeftButtonMask); }
  // The release is sent at 0, 0, outside the bar's box. The bar that took the press must still
  // receive it and end its interaction.
  bool release() { return send(ZamButtonUp, 1, 0, 0, ZamLeftButtonMask); }
  ZamScrollBar* bar = nullptr;
  ZamScrollBarParts parts;
};

// The value carries the property's name, and queryValue fills in the number stored under it.
std::int32_t query(ZamScrollBar* bar, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  bar->queryValue(value);
  return value.toInt();
}

// Assigning the number keeps the property name given at construction. True from applyValue does
// not mean that the number was stored as given: 500 for "value" is accepted and ends as 90.
void apply(ZamScrollBar* bar, const char* name, std::int32_t number) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = number;
  EXPECT_TRUE(bar->applyValue(value));
}

ZamScrollBar* readBar(GadgetPanel& p, const std::string& entry) {
  return readGadgetEntry<ZamScrollBar>(p, "ZamScrollBar", entry);
}

}  // namespace

// The slider occupies the upper end of the range, so the highest value is the maximum less the
// slider size. With 0 to 100 and a slider of 10, a value of 95 becomes 90.
TEST(ZamScrollBarTest, SetValuesOrdersAndClampsTheRange) {
  struct Case {
    std::int32_t min, max, value, slider;
    std::int32_t wantMin, wantMax, wantSlider, wantValue;
  };
  // Reversed ends are swapped, an empty range is widened by one, and the slider is held between 1
  // and the length of the range. 10 to 10 becomes 10 to 11, but at INT_MAX the minimum goes down
  // instead, since the maximum cannot grow. From INT_MIN to INT_MAX the length does not fit in 32
  // signed bits; there a slider of INT_MAX leaves 0 as the top value.
  const Case cases[] = {
      {10, 10, 5, 0, 10, 11, 1, 10},
      {100, 0, 500, 400, 0, 100, 100, 0},
      {0, 100, 95, 10, 0, 100, 10, 90},
      {0, 100, 90, 10, 0, 100, 10, 90},
      {0, 100, -5, 10, 0, 100, 10, 0},
      {0, 100, 50, 2, 0, 100, 2, 50},
      {0, 100, 50, 1, 0, 100, 1, 50},
      {0, 100, 50, -3, 0, 100, 1, 50},
      {INT_MAX, INT_MAX, 0, 5, INT_MAX - 1, INT_MAX, 1, INT_MAX - 1},
      {INT_MIN, INT_MAX, 0, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0},
      {INT_MIN, INT_MAX, INT_MIN, 10, INT_MIN, INT_MAX, 10, INT_MIN},
  };
  GadgetBoard board;
  // One bar serves all the rows, so each call to setValues has to replace the whole result of the
  // row before.
  ZamScrollBar bar(&board.display, ZamRect{0, 0, 100, 16}, ZamScrollBar::kHorizontal, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ' ' << c.max << ' ' << c.value << ' ' << c.slider);
    bar.setValues(c.min, c.max, c.value, c.slider);
    EXPECT_EQ(bar.getMinValue(), c.wantMin);
    EXPECT_EQ(bar.getMaxValue(), c.wantMax);
    EXPECT_EQ(bar.getSliderSize(), c.wantSlider);
    EXPECT_EQ(bar.getValue(), c.wantValue);
  }
}

// The properties are applied one after another to the same bar, so each expectation depends on the
// steps before it.
TEST(ZamScrollBarTest, AccessorsRenormaliseAndLimitTheSteps) {
  GadgetBoard board;
  ZamScrollBar bar(&board.display, ZamRect{0, 0, 100, 16}, ZamScrollBar::kHorizontal, 2);
  // The limit for a step is the range less the slider, 100 - 10 = 90. The decrement has not been
  // set yet, so it follows the increment; once it has its own 3, the increment stays at 90.
  apply(&bar, "increment", 1000);
  EXPECT_EQ(bar.getIncrement(), 90);
  EXPECT_EQ(bar.getDecrement(), 90);
  apply(&bar, "decrement", 3);
  EXPECT_EQ(bar.getIncrement(), 90);
  EXPECT_EQ(bar.getDecrement(), 3);
  apply(&bar, "pageIncrement", 20);
  EXPECT_EQ(query(&bar, "pageDecrement"), 20);
  // 90 is the largest page step and 91 is one past it. The stored step has to be 90 after both.
  apply(&bar, "pageDecrement", 90);
  apply(&bar, "pageDecrement", 91);
  EXPECT_EQ(bar.getPageDecrement(), 90);
  EXPECT_EQ(bar.getPageIncrement(), 20);
  apply(&bar, "value", 500);
  EXPECT_EQ(query(&bar, "value"), 90);
  // A maximum below the minimum swaps the ends: 0 and -10 become the range -10 to 0. The slider of
  // 10 then fills the range, which leaves -10 as the one possible value.
  apply(&bar, "maxValue", -10);
  EXPECT_EQ(bar.getMinValue(), -10);
  EXPECT_EQ(bar.getMaxValue(), 0);
  EXPECT_EQ(bar.getSliderSize(), 10);
  EXPECT_EQ(bar.getValue(), -10);
  ZamValue orientation(ZamGetSymbol("orientation", 1));
  // A bar takes 64 as vertical and gives the same 64 back when it is queried.
  orientation = ZamDirection(64);
  EXPECT_TRUE(bar.applyValue(orientation));
  EXPECT_TRUE(bar.isVertical());
  ZamValue read(ZamGetSymbol("orientation", 1));
  bar.queryValue(read);
  EXPECT_EQ(read.toDirection(), 64);
}

TEST(ZamScrollBarTest, PanelEntriesWithAndWithoutTheirOptionalParts) {
  struct Case {
    const char* entry;
    const char* writtenBack;
    std::int32_t decrement, pageDecrement;
    bool system;
  };
  // The first row has neither the F field nor the two closing numbers, and its decrements are then
  // taken from the increments 1 and 10. Steps beyond the limit are cut on reading: 400, 200 and
  // 500 all become 90, which is 100 less the slider's 10. A negative number in place of the
  // thickness selects the system thickness. It stands in the height for orientation 32 and in the
  // width for 64, and is written back unchanged although the bar's real size differs.
  const Case cases[] = {
      {"1 2 100 16 2 0 100 50 10 1 10 32", "1 2 100 16 F1 2 0 100 50 10 1 10 32 1 10", 1, 10, false},
      {"1 2 100 16 F1 2 0 100 50 10 4 20 32 2 5", "1 2 100 16 F1 2 0 100 50 10 4 20 32 2 5", 2, 5, false},
      {"1 2 100 16 F1 2 0 100 50 10 400 200 32 2 500", "1 2 100 16 F1 2 0 100 50 10 90 90 32 2 90", 2, 90, false},
      {"1 2 100 -7 F1 2 0 100 50 10 1 10 32 1 10", "1 2 100 -7 F134217729 2 0 100 50 10 1 10 32 1 10", 1, 10, true},
      {"1 2 -9 80 F1 2 0 100 50 10 1 10 64 1 10", "1 2 -9 80 F134217729 2 0 100 50 10 1 10 64 1 10", 1, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Declared outside the inner block because the text has to outlive the first panel and be read
    // into a second one.
    std::string once;
    {
      GadgetPanel p;
      ZamScrollBar* bar = readBar(p, c.entry);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->getDecrement(), c.decrement);
      EXPECT_EQ(bar->getPageDecrement(), c.pageDecrement);
      EXPECT_EQ(bar->hasSystemThickness(), c.system);
      if (c.system) {
        // The cross size is measured across the direction of scrolling: the width of a vertical
        // bar, the height of a horizontal one.
        std::uint32_t cross = bar->isVertical() ? bar->getRect().width : bar->getRect().height;
        EXPECT_EQ(cross, ZamScrollBar::systemCrossSize(p.display.get(), bar->getOrientation()));
      }
      once = written(*bar);
      EXPECT_EQ(once, c.writtenBack);
      // The copy belongs to the test. It is declared after the panel, so it is destroyed before
      // the panel and its display.
      std::unique_ptr<ZamGraphic> twin(bar->copy());
      EXPECT_EQ(written(*twin), once);
    }
    // Written, read and written again: the same entry.
    GadgetPanel again;
    ZamScrollBar* copy = readBar(again, once);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(written(*copy), once);
  }
}

TEST(ZamScrollBarTest, SystemThicknessFollowsTheLookAndComesBack) {
  BarPanel p;
  std::uint16_t system = ZamScrollBar::systemCrossSize(p.display.get(), ZamScrollBar::kHorizontal);
  p.bar->setValues(0, 100, 50, 10);
  // Turning the mode on replaces the height of 16 with the look's own and keeps the 16 aside, so
  // that turning it off can restore it.
  p.bar->setFixedBreadth(true);
  EXPECT_EQ(p.bar->getRect().height, system);
  EXPECT_EQ(p.bar->getSavedCrossSize(), 16u);
  p.bar->setFixedBreadth(false);
  EXPECT_EQ(p.bar->getRect().height, 16u);
  // A transformation that changes the thickness ends the mode.
  p.bar->setFixedBreadth(true);
  // Ten more than the system size differs from it in any look, so this resize is a change of
  // thickness. The mode ends and the height goes to the saved 16.
  p.bar->resize(180, system + 10);
  EXPECT_FALSE(p.bar->hasSystemThickness());
  EXPECT_EQ(p.bar->getRect().height, 16u);
}

TEST(ZamScrollBarTest, KeysStepTheValueAndNotifyOnChange) {
  struct Case {
    std::uint16_t key;
    std::int32_t from, want;
    bool handled;
  };
  // End stops at 90 and not at 100 because the slider takes the last 10. A left arrow at 0 is
  // still handled, although nothing changes and no callback runs. An up arrow is not handled by a
  // horizontal bar and is left to the panel.
  const Case cases[] = {
      {ZamKeyLeftArrow, 50, 49, true}, {ZamKeyRightArrow, 50, 51, true}, {ZamKeyHome, 50, 0, true},
      {ZamKeyEnd, 50, 90, true},       {ZamKeyPageUp, 50, 40, true},     {ZamKeyPageDown, 50, 60, true},
      {ZamKeyLeftArrow, 0, 0, true},   {ZamKeyUpArrow, 50, 50, false},   {'a', 50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    BarPanel p;
    // The starting value is set by the program, which calls no callback, so the count below holds
    // just what the key caused.
    p.bar->setValue(c.from, false);
    EXPECT_EQ(p.send(ZamKeyDown, c.key), c.handled);
    EXPECT_EQ(p.bar->getValue(), c.want);
    EXPECT_EQ(valueChanges, c.want != c.from ? 1 : 0);
    p.send(ZamKeyUp, c.key);
    EXPECT_EQ(p.bar->getState(), ZamScrollBar::kIdle);
  }
  BarPanel p;
  // With the left button held, keys pass on.
  EXPECT_FALSE(p.send(ZamKeyDown, ZamKeyRightArrow, 0, 0, ZamLeftButtonMask));
  EXPECT_EQ(p.bar->getValue(), 50);
  // Tab key-ups pass on.
  EXPECT_FALSE(p.send(ZamKeyUp, ZamKeyTab));
}

// The press itself makes the first step, from 50 to 51. The repeat then adds one after 250 ms and
// one more for each further 50 ms, which makes 55 after three short intervals, with five callbacks
// in all.
TEST(ZamScrollBarTest, AHeldArrowRepeatsAfter250ThenEvery50Ms) {
  BarPanel p;
  ZamPoint arrow = BarPanel::middle(p.parts.secondArrow);
  EXPECT_TRUE(p.press(arrow));
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kSecondArrow);
  EXPECT_EQ(p.bar->getValue(), 51);
  // Stopping 1 ms short and then adding that millisecond pins the delay from both sides.
  p.wait(249);
  EXPECT_EQ(p.bar->getValue(), 51);
  p.wait(1);
  EXPECT_EQ(p.bar->getValue(), 52);
  p.wait(49);
  EXPECT_EQ(p.bar->getValue(), 52);
  p.wait(1);
  EXPECT_EQ(p.bar->getValue(), 53);
  p.wait(50);
  p.wait(50);
  EXPECT_EQ(p.bar->getValue(), 55);
  EXPECT_TRUE(p.release());
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kIdle);
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  // Long enough for several repeats, had the timer outlived the release.
  p.wait(500);
  EXPECT_EQ(p.bar->getValue(), 55);
  EXPECT_EQ(valueChanges, 5);
}

TEST(ZamScrollBarTest, TheRepeatStopsAtTheEndAndAnArrowAtItsEndDoesNothing) {
  BarPanel p;
  p.bar->setValue(2, false);
  // The press takes the value from 2 to 1 and the first repeat takes it to 0. The next 50 ms leave
  // room for one more tick, by which time the timer must be gone.
  p.press(BarPanel::middle(p.parts.firstArrow));
  p.wait(250);
  p.wait(50);
  EXPECT_EQ(p.bar->getValue(), 0);
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  p.release();
  // At the end: no change, no repeat.
  valueChanges = 0;
  // The arrow's box from the set-up is still right here, since the arrows stay in place when the
  // value moves.
  p.press(BarPanel::middle(p.parts.firstArrow));
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  p.wait(400);
  p.release();
  EXPECT_EQ(p.bar->getValue(), 0);
  EXPECT_EQ(valueChanges, 0);
  // The right edge of the first arrow still counts as the arrow.
  p.bar->setValue(50, false);
  const ZamRect& first = p.parts.firstArrow;
  // x plus width is one pixel past the last column of the box, and the hit test includes it.
  p.press(ZamPoint{first.x + std::int32_t(first.width), first.y});
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kFirstArrow);
  p.release();
  EXPECT_EQ(p.bar->getValue(), 49);
}

TEST(ZamScrollBarTest, PagingInTheTroughRepeatsUntilTheThumbReachesThePress) {
  BarPanel p;
  p.bar->setValue(0, false);
  // The thumb has moved from 50 to 0, so the boxes are computed afresh before the press is aimed.
  p.bar->computeBBoxes(p.parts, nullptr);
  const ZamRect& trough = p.parts.trough;
  ZamPoint far{trough.x + std::int32_t(trough.width) - 2, trough.y + 4};
  // Asked for before the press, while the thumb still stands at the starting value.
  std::int32_t pointValue = p.bar->pixelToValue(far, nullptr);
  p.press(far);
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kPagingUp);
  EXPECT_EQ(p.bar->getValue(), 10);
  p.wait(250);
  // Far more ticks than the eight pages left between 10 and 90, so a repeat that is still running
  // after them has failed to stop.
  for (int i = 0; i < 40; ++i) p.wait(50);
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  // Near the far end the pressed point can stand for more than the top value, which the bar cannot
  // reach. The smaller of the two is the goal.
  EXPECT_GE(p.bar->getValue(), std::min(pointValue, p.bar->topValue()));
  p.release();
  // Toward the minimum it stops once the value is no longer above the press.
  p.bar->setValue(90, false);
  p.bar->computeBBoxes(p.parts, nullptr);
  ZamPoint near{p.parts.trough.x + 30, p.parts.trough.y + 4};
  std::int32_t nearValue = p.bar->pixelToValue(near, nullptr);
  p.press(near);
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kPagingDown);
  // The first five waits use up the 250 ms delay, and the rest are for the repeats.
  for (int i = 0; i < 40; ++i) p.wait(50);
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  EXPECT_LE(p.bar->getValue(), nearValue);
  // The last page starts from a value above the pressed one, so a step of 10 cannot land as low as
  // 10 below it.
  EXPECT_GT(p.bar->getValue(), nearValue - 10);
  p.release();
}

TEST(ZamScrollBarTest, ADraggedThumbSnapsBackOutsideTheZoneAndResumesInside) {
  BarPanel p;
  ZamPoint grip = BarPanel::middle(p.parts.thumb);
  EXPECT_TRUE(p.press(grip));
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kThumb);
  EXPECT_EQ(valueChanges, 0);
  EXPECT_TRUE(p.drag(grip.x + 30, grip.y));
  // How far 30 pixels carry the value depends on the trough's length in the current look, so the
  // result is remembered instead of being written as a number.
  std::int32_t dragged = p.bar->getValue();
  EXPECT_GT(dragged, 50);
  EXPECT_EQ(valueChanges, 1);
  // More than 20 pixels below the trough: back to the value at the press.
  EXPECT_TRUE(p.drag(grip.x + 30, p.parts.trough.y + std::int32_t(p.parts.trough.height) + 21));
  EXPECT_EQ(p.bar->getValue(), 50);
  // One pixel nearer is inside the zone again. The same x gives the same value as before, so the
  // drag is measured from the press and not from the value it snapped back to.
  EXPECT_TRUE(p.drag(grip.x + 30, p.parts.trough.y + std::int32_t(p.parts.trough.height) + 20));
  EXPECT_EQ(p.bar->getValue(), dragged);
  // 15 pixels before the trough is past its end but within the zone, so the thumb is held at the
  // minimum and does not snap back.
  EXPECT_TRUE(p.drag(p.parts.trough.x - 15, grip.y));
  EXPECT_EQ(p.bar->getValue(), 0);
  p.release();
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kIdle);
  // The middle button does not drag the thumb.
  EXPECT_FALSE(p.send(ZamButtonDown, 2, grip.x, grip.y));
}

namespace {

// A panel's own interactor that takes the bar's value changes (and, unless
// told otherwise, its drags) for itself, noting each with the value the bar
// had reached.
struct BarInterceptor : ZamGadgetInteractor {
  explicit BarInterceptor(bool takesDrags) : takesDrags(takesDrags) {}
  void valueChanged(ZamGadget* gadget) override { note("valueChanged", gadget); }
  void drag(ZamGadget* gadget) override {
    if (takesDrags)
      note("drag", gadget);
    else
      ZamGadgetInteractor::drag(gadget);
  }
  // Noted as well, so that an action sent besides the expected call would make the list differ.
  void action(ZamGadget* gadget) override { note("action", gadget); }
  // The cast is unchecked, so this interactor may be set on scroll bars only. An entry reads like
  // "drag 90".
  void note(const char* what, ZamGadget* gadget) {
    seen.push_back(std::string(what) + " " + std::to_string(static_cast<ZamScrollBar*>(gadget)->getValue()));
  }
  bool takesDrags;
  std::vector<std::string> seen;
};

}  // namespace

TEST(ZamScrollBarTest, ValueChangesAndDragsGoFirstThroughTheInteractorThePanelKeeps) {
  // The interactors stand outside the loop and outlive each row's panel. Their notes therefore
  // have to be cleared for every row.
  BarInterceptor interceptor(true);
  BarInterceptor valuesOnly(false);
  ZamGadgetInteractor keepsTheDefaults;
  struct Case {
    const char* name;
    ZamGadgetInteractor* interactor;
    bool drag;
    int callbacks;
    std::vector<std::string> intercepted;
  };
  const Case cases[] = {
      {"no interactor, an arrow click", nullptr, false, 1, {}},
      {"no interactor, a thumb drag", nullptr, true, 1, {}},
      {"the panel's own, an arrow click", &interceptor, false, 0, {"valueChanged 51"}},
      {"the panel's own, a thumb drag", &interceptor, true, 0, {"drag 90"}},
      {"one that keeps the defaults, an arrow click", &keepsTheDefaults, false, 1, {}},
      {"one that keeps the defaults, a thumb drag", &keepsTheDefaults, true, 1, {}},
      // The bar's own drag is a value change, which goes through the
      // interactor again.
      {"one that takes value changes only, a thumb drag", &valuesOnly, true, 0, {"valueChanged 90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarPanel p;
    ZamViewInteractor::set(p.bar, c.interactor);
    interceptor.seen.clear();
    valuesOnly.seen.clear();
    if (c.drag) {
      ZamPoint grip = BarPanel::middle(p.parts.thumb);
      p.press(grip);
      // Past the trough's end, still within the drag zone: the thumb goes
      // to the top value.
      p.drag(std::int32_t(p.parts.trough.right()) + 10, grip.y);
      // The value has already moved when the interactor is told. It is 90 even where the
      // interactor keeps the change from the callbacks.
      EXPECT_EQ(p.bar->getValue(), 90);
    } else {
      p.press(BarPanel::middle(p.parts.secondArrow));
      EXPECT_EQ(p.bar->getValue(), 51);
    }
    p.release();
    EXPECT_EQ(valueChanges, c.callbacks);
    // Rows that use neither recording interactor compare the empty list of the first one, which
    // shows that nothing reached it.
    EXPECT_EQ(c.interactor == &valuesOnly ? valuesOnly.seen : interceptor.seen, c.intercepted);
    ZamViewInteractor::set(p.bar, nullptr);
  }
}

// Down raises the value and up lowers it, so the second arrow, which also raises it, acts like the
// down key. The steps run 51, 50, 49 and, after the click, 50. Left belongs to the other
// orientation and is not taken.
TEST(ZamScrollBarTest, AVerticalBarStepsWithUpAndDown) {
  BarPanel p(ZamScrollBar::kVertical);
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyDownArrow));
  EXPECT_EQ(p.bar->getValue(), 51);
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyUpArrow));
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyUpArrow));
  EXPECT_EQ(p.bar->getValue(), 49);
  EXPECT_FALSE(p.send(ZamKeyDown, ZamKeyLeftArrow));
  p.press(BarPanel::middle(p.parts.secondArrow));
  p.release();
  EXPECT_EQ(p.bar->getValue(), 50);
}

TEST(ZamScrollBarTest, FocusOutEndsTheInteraction) {
  BarPanel p;
  p.panel->setFocus(p.bar);
  EXPECT_TRUE(p.bar->hasFocusFlag());
  // The arrow is left held on purpose: the focus has to go while the repeat is running. The 51 at
  // the end is the press's own step and nothing more.
  p.press(BarPanel::middle(p.parts.secondArrow));
  EXPECT_NE(ZamScrollBar::repeatTimer(), nullptr);
  ZamEvent out;
  out.type = ZamFocusOut;
  EXPECT_TRUE(p.bar->handleEvent(out));
  EXPECT_FALSE(p.bar->hasFocusFlag());
  EXPECT_EQ(ZamScrollBar::repeatTimer(), nullptr);
  EXPECT_EQ(p.bar->getState(), ZamScrollBar::kIdle);
  p.wait(500);
  EXPECT_EQ(p.bar->getValue(), 51);
}

TEST(ZamScrollBarTest, ValueChangesReachTheValueAttributesOnlyFromTheUser) {
  BarPanel p;
  // Neither setter tells the callbacks, whether the second argument of setValue is true, as here,
  // or false, as in the other tests.
  p.bar->setValue(10, true);
  p.bar->setValues(0, 50, 20, 5);
  EXPECT_EQ(valueChanges, 0);
  std::ostringstream printed;
  p.bar->print(printed);
  EXPECT_EQ(printed.str(), "(ZamScrollBar: 10 20 180 16)\n");
  EXPECT_STREQ(p.bar->getDefaultInteractor(), "ScrollBar");
}

TEST(ZamScrollBarTest, ABarReadFromAPanelFileTakesKeysPointerAndRepeat) {
  GadgetPanel p;
  // The entry gives a range of 0 to 200, value 100, slider 20, steps of 5 and pages of 40. Page
  // down gives 140, the press on the first arrow 135, and the two repeats 130 and 125.
  ZamScrollBar* bar = readBar(p, "10 20 180 -7 F1 2 0 200 100 20 5 40 32 5 40");
  ASSERT_NE(bar, nullptr);
  p.panel->setFocus(bar);
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyPageDown));
  EXPECT_EQ(bar->getValue(), 140);
  p.send(ZamKeyUp, ZamKeyPageDown);
  ZamScrollBarParts parts;
  // Computed from the bar as it was read, since its thickness comes from the look and not from the
  // entry.
  bar->computeBBoxes(parts, nullptr);
  ZamPoint first = BarPanel::middle(parts.firstArrow);
  p.send(ZamButtonDown, 1, first.x, first.y);
  EXPECT_EQ(bar->getValue(), 135);
  p.wait(250);
  p.wait(50);
  p.send(ZamButtonUp, 1, first.x, first.y, ZamLeftButtonMask);
  EXPECT_EQ(bar->getValue(), 125);
}

TEST(ZamScrollBarTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard board;
  ZamScrollBar bar(&board.display, ZamRect{0, 0, 100, 16}, ZamScrollBar::kHorizontal, 2);
  expectAccessorsInOrder(bar, {"minValue", "maxValue", "sliderSize", "value", "increment", "decrement", "pageIncrement",
                               "pageDecrement", "orientation"});
  // No number here is cut by the limits: even in the starting range of 0 to 100, a slider of 20
  // leaves room for values up to 80.
  expectPropertiesRoundTrip(bar, &board.display,
                            {{"maxValue", "200"},
                             {"minValue", "-10"},
                             {"sliderSize", "20"},
                             {"value", "60"},
                             {"increment", "4"},
                             {"decrement", "3"},
                             {"pageIncrement", "30"},
                             {"pageDecrement", "25"},
                             {"orientation", "vertical"}});
  expectUnknownNameRefused(bar);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(bar, "value", point);
}
