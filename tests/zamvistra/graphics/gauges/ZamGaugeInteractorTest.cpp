/*
 * Drives a gauge with mouse and key events and checks its value, its pixels, the callbacks and
 * which events were taken. GaugePanel holds one gauge scaled so that a pixel is a unit. An event
 * passes from the container to the interactor, which works out a value and offers it to hooks or
 * value attributes before the gauge changes. A release can report twice, once for a changed value
 * and once for the commit. Keys reach the container's current object, so a press must come before
 * them.
 */
#include "zamvistra/graphics/internal/ZamGaugeInteractor.h"

#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/internal/ZamGaugeValueAttribute.h"
#include "zamvistra/graphics/internal/ZamRectangularGauge.h"
#include "zamvistra/graphics/internal/ZamReliefGauge.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <vector>

namespace {

constexpr std::uint16_t kUp = 550, kLeft = 551, kDown = 552, kRight = 553;

// The position (0, 0) lies outside the gauges used here, which does not matter because keys go to
// the current object rather than to the one under the pointer.
ZamEvent keyDown(std::uint16_t code) { return pressEvent(ZamKeyDown, code, 0, 0); }

// A gauge over x 0 .. 100 in a panel: the value under x is x.
struct GaugePanel : InteractorPanel {
  explicit GaugePanel(int direction = 1, float value = 0, ZamViewInteractor* interactor = nullptr) {
    // Directions 1 and 2 get a bar lying along x, the others one standing along y. Both contain
    // (15, 15), the point the key test presses to choose the gauge.
    ZamRect rect = direction == 1 || direction == 2 ? ZamRect{0, 10, 100, 10} : ZamRect{10, 0, 10, 100};
    gauge = new ZamRectangularGauge(b.display.get(), rect, 0, 100, value, direction, true, b.red);
    // Without an interactor of the caller's the panel uses the shared one registered as "Gauge".
    // One that is passed in has to outlive the panel.
    place("PBar", gauge, interactor ? interactor : ZamGetViewInteractor("Gauge"));
  }

  ZamRectangularGauge* gauge;
};

TEST(ZamGaugeInteractorTest, ThePointerSetsTheValueUnderIt) {
  // The count tells changes and commits apart. Press at 30, drag to 50 and release at 70 make
  // three changes and one commit, 4 calls; a release at the value already reached adds none.
  // Pointers beyond the ends are held to 0 or 100, and moving across the bar changes nothing, yet
  // the events are still taken.
  const EventCase<float> cases[] = {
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GaugePanel g;
    g.send(c.events);
    EXPECT_EQ(g.gauge->getValue(), c.expected);
    EXPECT_EQ(g.fired, c.fired);
    EXPECT_EQ(g.taken, std::vector<bool>(c.events.size(), true));
  }
}

TEST(ZamGaugeInteractorTest, ArrowKeysStepTheValueByOne) {
  struct Case {
    int direction;
    float start;
    std::uint16_t key;
    float value;
    bool taken;
  };
  // Keys move to whole numbers: 20.75 steps to 21, not 21.75. Directions 2 and 8 grow towards the
  // left and the top, so Left and Up raise their value, while Right and Down raise it for 1 and 4.
  // A key across the gauge's axis is not taken, but one at the end of the range is, with the value
  // held there.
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
    ZamEvent event = keyDown(c.key);
    // Keys go to the object last pressed: a press with the third button picks it.
    ZamEvent choose = pressEvent(ZamButtonDown, 3, 15, 15);
    choose.modifiers = 0;
    g.b.container->takeInput(choose);
    ASSERT_EQ(g.b.container->getCurrent(), g.gauge);
    g.gauge->setValue(c.start);  // the press set the value under it
    EXPECT_EQ(g.b.container->takeInput(event), c.taken);
    EXPECT_EQ(g.gauge->getValue(), c.value);
  }
}

TEST(ZamGaugeInteractorTest, TheChangedBandIsRedrawn) {
  GaugePanel g(1, 20);
  EXPECT_TRUE(g.b.inked(15, 15));
  EXPECT_FALSE(g.b.inked(45, 15));
  // From 20 to 60 the band between them must be filled, which x 45 shows; going back to 40 must
  // clear x 45 again while x 35 stays filled.
  g.send({pressEvent(ZamButtonDown, 1, 60, 15)});
  EXPECT_TRUE(g.b.inked(45, 15));
  EXPECT_FALSE(g.b.inked(65, 15));
  g.send({pressEvent(ZamButtonDragged, 1, 40, 15)});
  EXPECT_TRUE(g.b.inked(35, 15));
  EXPECT_FALSE(g.b.inked(45, 15));
}

std::vector<float> hooked;
// The argument is a factor, so a test can give the two hooks different signs and see from the
// recorded number which one ran.
void hook(ZamContainer*, ZamGauge*, float value, void* argument) {
  hooked.push_back(value * *static_cast<float*>(argument));
}

TEST(ZamGaugeInteractorTest, HooksTakeTheChangeAndTheCommit) {
  float drag = 1, release = -1;
  // The hooks and their arguments are declared before the panel, so they are still there when the
  // panel is destroyed.
  ZamGaugeInteractor hooks(hook, &drag, hook, &release);
  GaugePanel g(1, 0, &hooks);
  hooked.clear();
  g.send({pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonUp, 1, 40, 15)});
  // The press gives 30 and the release gives 40 as a change, then -40 from the commit hook. With
  // hooks in place the interactor neither sets the gauge nor runs its callbacks.
  EXPECT_EQ(hooked, (std::vector<float>{30, 40, -40}));
  EXPECT_EQ(g.gauge->getValue(), 0);  // the hooks chose to change nothing
  EXPECT_EQ(g.fired, 0);
}

// Records the values it is given and the view it is given them for; takes
// them when told to.
class ValueFollower : public ZamGaugeValueAttribute {
 public:
  // The vectors stay with the test, which can go on reading them after the attribute has been
  // handed to the gauge.
  ValueFollower(bool takes, std::vector<float>& seen, std::vector<ZamContainer*>& views)
      : takes_(takes), seen_(seen), views_(views) {}
  // Returning true tells the interactor that the value has been dealt with, and the gauge then
  // keeps its old one.
  bool takeValue(ZamGauge*, float value, ZamContainer* view) override {
    seen_.push_back(value);
    views_.push_back(view);
    return takes_;
  }

 private:
  bool takes_;
  std::vector<float>& seen_;
  std::vector<ZamContainer*>& views_;
};

TEST(ZamGaugeInteractorTest, TheValueAttributeFollowsDragsAndKeysAndMayTakeTheValue) {
  for (bool takes : {false, true}) {
    SCOPED_TRACE(takes ? "taking" : "following");
    GaugePanel g(1, 20);
    std::vector<float> seen;
    std::vector<ZamContainer*> views;
    g.gauge->addValueAttribute(new ValueFollower(takes, seen, views));
    g.send({pressEvent(ZamButtonDown, 1, 30, 15), pressEvent(ZamButtonDragged, 1, 60, 15),
            pressEvent(ZamButtonUp, 1, 70, 15)});
    EXPECT_EQ(seen, (std::vector<float>{30, 60, 70, 70}));  // the release changes and commits
    EXPECT_EQ(g.fired, 4);                                  // the callbacks run either way
    EXPECT_EQ(g.gauge->getValue(), takes ? 20 : 70);
    EXPECT_EQ(g.b.inked(65, 15), !takes);  // a taken value is not drawn by the gauge
    // The key step starts from the gauge's own value: 20 + 1 = 21 when the drag was taken by the
    // attribute, 70 + 1 = 71 when the gauge followed it.
    ZamEvent right = keyDown(kRight);
    EXPECT_TRUE(g.b.container->takeInput(right));
    EXPECT_EQ(seen.back(), takes ? 21 : 71);
    EXPECT_EQ(g.gauge->getValue(), takes ? 20 : 71);
    EXPECT_EQ(views, std::vector<ZamContainer*>(seen.size(), g.b.container.get()));
  }
}

TEST(ZamGaugeInteractorTest, AGaugeValueAttributeFollowsGaugesOnly) {
  PanelBoard b;
  std::vector<float> seen;
  std::vector<ZamContainer*> views;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 10, 100, 10}, b.red);
  b.container->addObject(box, false);
  box->addValueAttribute(new ValueFollower(true, seen, views));
  // The attribute would take the value, so the false comes from the object not being a gauge.
  EXPECT_FALSE(box->propagateDoubleAttribute(ZamGaugeValueAttribute::kClassName, 5, b.container.get()));
  auto* gauge = new ZamRectangularGauge(b.display.get(), ZamRect{0, 30, 100, 10}, 0, 100, 0, 1, true, b.red);
  b.container->addObject(gauge, false);
  gauge->addValueAttribute(new ValueFollower(true, seen, views));
  EXPECT_FALSE(gauge->propagateDoubleAttribute("ZamSliderValueAttribute", 5, nullptr));
  EXPECT_FALSE(gauge->propagateAttribute(ZamGaugeValueAttribute::kClassName, 5, nullptr));  // not the integer form
  EXPECT_TRUE(gauge->propagateDoubleAttribute(ZamGaugeValueAttribute::kClassName, 5.5, nullptr));
  // The single entry shows that the refused calls above never got as far as takeValue, and that
  // the double form keeps the fraction.
  EXPECT_EQ(seen, std::vector<float>{5.5f});
}

TEST(ZamGaugeInteractorTest, AGaugeWithoutAnInteractorInItsPanelTakesItsClassDefault) {
  InteractorPanel p;
  // The text names the object but no interactor, so the press has to fall back on the one the
  // gauge's class names.
  auto* bar = dynamic_cast<ZamReliefGauge*>(
      p.read("ZamObjects 1\n{ 0 0 ZamReliefGauge 0 10 100 10 0 100 20 1 2 1 } 32 \"PBar\"\nEOF\n", "PBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ZamViewInteractor::of(bar), nullptr);
  p.send({pressEvent(ZamButtonDown, 1, 50, 15), pressEvent(ZamButtonDragged, 1, 80, 15),
          pressEvent(ZamButtonUp, 1, 80, 15)});
  EXPECT_EQ(p.taken, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(bar->getValue(), 80);
  EXPECT_EQ(p.fired, 2);  // the release found the value it had
  EXPECT_TRUE(p.b.errors.lines.empty());
}

TEST(ZamGaugeInteractorTest, OnlyGaugesAreHandled) {
  PanelBoard b;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 10, 100, 10}, b.red);
  b.container->addObject(box, false);
  ZamEvent press = pressEvent(ZamButtonDown, 1, 30, 15);
  // The handler is called directly, since a rectangle without an interactor would not bring the
  // event here.
  EXPECT_FALSE(ZamGaugeInteractor::instance()->handleEvent(box, press, b.container.get(), nullptr));
  EXPECT_EQ(ZamGetViewInteractor("Gauge"), ZamGaugeInteractor::instance());
}

}  // namespace
