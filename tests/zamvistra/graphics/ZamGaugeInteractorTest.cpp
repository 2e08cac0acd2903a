/*
 * Sends pointer and key events through a panel's container to a gauge and checks the value, the
 * callback count and the drawn ink that result. GaugePanel joins the parts: a PanelBoard for
 * display and container, one gauge over 0 to 100, an interactor and a counting callback. Events go
 * in through takeInput, the interactor set on the gauge turns them into values, and each test then
 * reads the gauge or the bitmap. One test swaps in an interactor with its own hooks, which receive
 * the value in place of the gauge.
 */
#include "zamvistra/graphics/ZamGaugeInteractor.h"

#include "PanelBoard.h"
#include "PressEventFixture.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"
#include "zamvistra/graphics/ZamRectangularGauge.h"

#include <vector>

namespace {

constexpr std::uint16_t kUp = 550, kLeft = 551, kDown = 552, kRight = 553;

// The data word carries the address of an int, so the counter must stay alive and in place as long
// as the callback can run.
void countCall(ZamGraphic*, ZamWord data) { ++*reinterpret_cast<int*>(data); }

ZamEvent key(std::uint16_t code) { return pressEvent(ZamKeyDown, code, 0, 0); }

// A gauge over x 0 .. 100 in a panel: the value under x is x.
struct GaugePanel {
  // Directions 1 and 2 get a flat box 100 wide, the others an upright one 100 high, so one pixel
  // is one unit of value along either axis.
  explicit GaugePanel(int direction = 1, float value = 0, ZamViewInteractor* interactor = nullptr) {
    ZamRect rect = direction == 1 || direction == 2 ? ZamRect{0, 10, 100, 10} : ZamRect{10, 0, 10, 100};
    gauge = new ZamRectangularGauge(b.display.get(), rect, 0, 100, value, direction, true, b.red);
    b.container->addObject("PBar", gauge, false);
    ZamViewInteractor::set(gauge, interactor ? interactor : ZamGetViewInteractor("Gauge"));
    // The callback keeps the address of this object's own counter, so a GaugePanel must not be
    // copied or moved: a copy's gauge would go on counting in the first object.
    gauge->addCallback(ZamGraphicSymbols::get().genericCallback, countCall, reinterpret_cast<ZamWord>(&fired));
    b.container->reDraw();
  }
  // Adds one answer per event to taken and does not clear it, so answers from several calls pile
  // up in order.
  void send(std::vector<ZamEvent> events) {
    for (ZamEvent& event : events) taken.push_back(b.container->takeInput(event));
  }

  // Declared first because the constructor body builds the gauge from the board's display and
  // container.
  PanelBoard b;
  ZamRectangularGauge* gauge;
  int fired = 0;
  std::vector<bool> taken;
};

// The callback runs once per change of value and once more for a commit. With press 30, drag 50,
// release 70 the count goes 1, 2, then 3 for the change to 70 and 4 for the commit. A release at
// 50, where the drag already was, adds nothing and the count stays 2. Positions off the ends are
// clamped, 119 to 100 and -9 to 0, and moving only in y leaves the value at 30 without a call.
TEST(ZamGaugeInteractorTest, ThePointerSetsTheValueUnderIt) {
  struct Case {
    const char* what;
    std::vector<ZamEvent> events;
    float value;
    int fired;
  };
  const Case cases[] = {
      {"press", {pressEvent(ZamButtonDown, 1, 30, 15)}, 30, 1},
      {"press, drag, release",
       {pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, 50, 15),
        pressEvent(ZamButtonUp, 1, 70, 15)},
       70,
       4},  // the release both changes and commits
      {"release where the drag ended",
       {pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, 50, 15),
        pressEvent(ZamButtonUp, 1, 50, 15)},
       50,
       2},
      {"dragged past the end",
       {pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, 119, 15)},
       100,
       2},
      {"dragged before the start",
       {pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, -9, 5)},
       0,
       2},
      {"dragged across", {pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, 30, 60)}, 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GaugePanel g;
    g.send(c.events);
    EXPECT_EQ(g.gauge->getValue(), c.value);
    EXPECT_EQ(g.fired, c.fired);
    // Every event must be taken, even a drag that leaves the value as it was.
    EXPECT_EQ(g.taken, std::vector<bool>(c.events.size(), true));
  }
}

// The direction decides which key raises the value: right for 1, left for 2, down for 4, up for 8.
// Keys across the gauge's axis are not taken. A step ends on a whole number: 20.75 goes up to 21,
// not 21.75, and 99.5 to 100.
TEST(ZamGaugeInteractorTest, ArrowKeysStepTheValueByOne) {
  struct Case {
    int direction;
    float start;
    std::uint16_t key;
    float value;
    bool taken;
  };
  const Case cases[] = {
      {1, 20.75f, kRight, 21, true}, {1, 20, kLeft, 19, true},      {2, 20, kRight, 19, true},
      {2, 20, kLeft, 21, true},      {4, 20, kUp, 19, true},        {4, 20, kDown, 21, true},
      {8, 20, kUp, 21, true},        {8, 20, kDown, 19, true},      {1, 20, kUp, 20, false},
      {4, 20, kRight, 20, false},    {1, 100, kRight, 100, true},  // one past the end: taken, unchanged
      {1, 0, kLeft, 0, true},        {1, 99.5f, kRight, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " from " << c.start << " key " << c.key);
    GaugePanel g(c.direction, c.start);
    ZamEvent event = key(c.key);
    // Keys go to the object last pressed: a press with the third button picks it.
    ZamEvent choose = pressEvent(ZamButtonDown, 3, 15, 15);
    choose.modifiers = 0;
    // The point 15, 15 lies inside both the flat and the upright box, so one press serves all
    // directions.
    g.b.container->takeInput(choose);
    ASSERT_EQ(g.b.container->getCurrent(), g.gauge);
    g.gauge->setValue(c.start);  // the press set the value under it
    EXPECT_EQ(g.b.container->takeInput(event), c.taken);
    EXPECT_EQ(g.gauge->getValue(), c.value);
  }
}

// The bar fills from 0 up to the value, so probes on either side of it show its end. Going from 20
// to 60 must ink x 45, and going back to 40 must clear it again, without the test asking for a
// redraw.
TEST(ZamGaugeInteractorTest, TheChangedBandIsRedrawn) {
  GaugePanel g(1, 20);
  EXPECT_TRUE(g.b.inked(15, 15));
  EXPECT_FALSE(g.b.inked(45, 15));
  g.send({pressEvent(ZamButtonDown, 1, 60, 15)});
  EXPECT_TRUE(g.b.inked(45, 15));
  EXPECT_FALSE(g.b.inked(65, 15));
  g.send({pressEvent(ZamButtonDragged, 1, 40, 15)});
  EXPECT_TRUE(g.b.inked(35, 15));
  EXPECT_FALSE(g.b.inked(45, 15));
}

std::vector<float> hooked;
// The argument points to a factor, and its sign tells the two uses of this function apart in the
// list.
void hook(ZamContainer*, ZamGauge*, float value, void* argument) {
  hooked.push_back(value * *static_cast<float*>(argument));
}

TEST(ZamGaugeInteractorTest, HooksTakeTheChangeAndTheCommit) {
  float drag = 1, release = -1;
  ZamGaugeInteractor hooks(hook, &drag, hook, &release);
  GaugePanel g(1, 0, &hooks);
  // Emptied after the panel is built, so that only what the two events cause is compared.
  hooked.clear();
  // The press reports 30, the release first reports the change to 40 and then commits it, which
  // the factor -1 turns into -40.
  g.send({pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonUp, 1, 40, 15)});
  EXPECT_EQ(hooked, (std::vector<float>{30, 40, -40}));
  EXPECT_EQ(g.gauge->getValue(), 0);  // the hooks chose to change nothing
  EXPECT_EQ(g.fired, 0);
}

TEST(ZamGaugeInteractorTest, OnlyGaugesAreHandled) {
  PanelBoard b;
  // The box has the same rectangle as a flat gauge and the press lies inside it, so the refusal
  // comes from the type and not from the position.
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 10, 100, 10}, b.red);
  b.container->addObject(box, false);
  ZamEvent press = pressEvent(ZamButtonDown, 1, 30, 15);
  EXPECT_FALSE(ZamGaugeInteractor::instance()->handleEvent(box, press, b.container.get(), nullptr));
  EXPECT_EQ(ZamGetViewInteractor("Gauge"), ZamGaugeInteractor::instance());
}

}  // namespace
