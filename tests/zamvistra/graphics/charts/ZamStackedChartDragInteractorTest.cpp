/*
 * Presses, drags and releases the mouse on the bars of a three-set stacked chart and checks the
 * data that results. StackPanel puts the chart in a panel, gesture builds the three events, and
 * the panel's taken and fired tell which events were accepted and how often the callbacks ran. The
 * drag state is static and outlives a panel, so a gesture must end with its release before the
 * next one starts.
 */
#include "zamvistra/graphics/internal/ZamStackedChartDragInteractor.h"

#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/internal/ZamChartDataFunction.h"
#include "zamvistra/graphics/internal/ZamStackedBarChart.h"

#include <vector>

namespace {

// Three sets at x 0 with the values 2, -1 and 3 stacked over the base line
// y = 40 at x = 60: tops at y 30, 45 and 15.
struct StackPanel : InteractorPanel {
  // Positive values stack upwards and the negative one hangs below the base line: set 2 tops at 40
  // - (2 + 3) * 5 = 15, set 1 at 40 + 5 = 45. A given last set takes the place of the value 3, and
  // a null name leaves the chart without an interactor.
  explicit StackPanel(const char* interactor, ZamChartData* last = nullptr) {
    chart = new ZamStackedBarChart(b.display.get(), 3, b.red);
    chart->setOrigin(60, 40);
    chart->setScales(10, 5);
    for (float value : {2.0f, -1.0f}) chart->addData(pointAt(value), nullptr);
    chart->addData(last != nullptr ? last : pointAt(3), nullptr);
    place("Stack", chart, interactor != nullptr ? ZamGetViewInteractor(interactor) : nullptr);
  }
  static ZamChartDataPoints* pointAt(float value) {
    auto* set = new ZamChartDataPoints(1);
    set->setPoint(0, ZamFloatPoint{0, value});
    return set;
  }
  ZamFloatPoint point(std::size_t k) const { return chart->getData(k)->getPoint(0); }

  ZamStackedBarChart* chart;
};

std::vector<ZamEvent> gesture(ZamPoint from, ZamPoint to) {
  return {pressEvent(ZamButtonDown, 1, from.x, from.y), pressEvent(ZamButtonDragged, 1, to.x, to.y),
          pressEvent(ZamButtonUp, 1, to.x, to.y)};
}

TEST(ZamStackedChartDragInteractorTest, TheDraggedValueBecomesItsBarsOwnHeight) {
  struct Case {
    const char* interactor;
    ZamPoint from, to;
    std::size_t set;
    ZamFloatPoint expected;
    int fired;
  };
  // The new value is the height under the pointer less what the bar stands on: y 5 means (40 - 5)
  // / 5 = 7, and 7 - 2 leaves 5 for set 2. x 70 gives (70 - 60) / 10 = 1. A press at (61, 16)
  // still picks the top at (60, 15); y 36 is 6 pixels from the nearest top and picks none.
  const Case cases[] = {
      {"SChDragY", {60, 15}, {40, 5}, 2, {0, 5}, 1},  {"SChDrag", {60, 15}, {70, 5}, 2, {1, 5}, 1},
      {"SChDragX", {61, 16}, {70, 5}, 2, {1, 3}, 1},  {"SChDragY", {60, 45}, {60, 50}, 1, {0, -2}, 1},
      {"SChDragY", {60, 30}, {60, 25}, 0, {0, 3}, 1}, {"SChDrag", {60, 36}, {60, 10}, 0, {0, 2}, 0},  // off every top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interactor << " from " << c.from.x << "," << c.from.y);
    StackPanel s(c.interactor);
    s.send(gesture(c.from, c.to));
    EXPECT_EQ(s.point(c.set).x, c.expected.x);
    EXPECT_EQ(s.point(c.set).y, c.expected.y);
    EXPECT_EQ(s.fired, c.fired);
    EXPECT_EQ(s.taken, std::vector<bool>(3, c.fired == 1));
    // A new x is every set's.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(s.point(k).x, c.expected.x);
    EXPECT_FALSE(ZamStackedChartDragInteractor::state().dragging);
  }
}

TEST(ZamStackedChartDragInteractorTest, AReadOnlySetIsNotDragged) {
  // The function yields 3 at its one point, so the stack has its usual shape and the press does
  // hit a top: the refusal is due to the set.
  auto* function = new ZamChartDataFunction(0, 0, 1);
  function->setFunction([](float) { return 3.0f; });
  StackPanel s("SChDragY", function);
  s.send(gesture(ZamPoint{60, 15}, ZamPoint{60, 5}));
  EXPECT_EQ(s.taken, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(s.fired, 0);
  // The other sets still move.
  s.send(gesture(ZamPoint{60, 30}, ZamPoint{60, 25}));
  EXPECT_EQ(s.point(0).y, 3);
}

TEST(ZamStackedChartDragInteractorTest, SingleSetChartsAreNotItsCharts) {
  StackPanel s("SChDrag");
  EXPECT_EQ(ZamGetViewInteractor("SChDragY")->getName(), std::string("SChDragY"));
  ZamViewInteractor::set(s.chart, ZamGetViewInteractor("ChDragY"));
  s.send(gesture(ZamPoint{60, 15}, ZamPoint{60, 5}));
  EXPECT_EQ(s.taken, (std::vector<bool>{false, false, false}));
}

TEST(ZamStackedChartDragInteractorTest, AStackWithoutAnInteractorTakesItsClassDefault) {
  StackPanel s(nullptr);
  ASSERT_EQ(ZamViewInteractor::of(s.chart), nullptr);
  s.send(gesture(ZamPoint{60, 15}, ZamPoint{40, 5}));  // as "SChDragY": the x stays
  EXPECT_EQ(s.taken, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(s.point(2).x, 0);
  EXPECT_EQ(s.point(2).y, 5);
  EXPECT_EQ(s.fired, 1);
}

}  // namespace
