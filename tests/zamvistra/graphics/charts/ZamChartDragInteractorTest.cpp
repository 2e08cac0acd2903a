/*
 * Checks the interactors that let the pointer drag or pick a chart's points. Events are sent to a
 * panel holding one chart; a press on a point starts a drag, moves carry a marker, and the release
 * turns the marker's place back into a chart value, stores it and fires the callbacks. The fixture
 * records which events were taken and how often callbacks fired. Drag state is shared by the
 * interactors, so a finished drag must leave it cleared.
 */
#include "zamvistra/graphics/internal/ZamChartDragInteractor.h"

#include "zamvistra/graphics/InteractorPanelFixture.h"
#include "zamvistra/graphics/PressEventFixture.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/graphics/internal/ZamChartDataFunction.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"
#include "zamvistra/graphics/internal/ZamChartSelectInteractor.h"
#include "zamvistra/graphics/internal/ZamSideBySideBarChart.h"

#include <vector>

namespace {

// A stair chart in a panel over the points (0, 2), (1, 4), (2, 1): in view
// (10, 50), (30, 30), (50, 60) above the base line y = 70.
struct StairPanel : InteractorPanel {
  // A null interactor name places the chart with none, and null data stands for the three pairs
  // above. With scales 20 and 10, (1, 4) shows at (10 + 1 * 20, 70 - 4 * 10) = (30, 30). A set
  // passed in is handed to the chart.
  explicit StairPanel(const char* interactor, ZamChartData* data = nullptr) {
    if (data == nullptr) {
      auto* pairs = new ZamChartDataPoints(3);
      const ZamFloatPoint points[] = {{0, 2}, {1, 4}, {2, 1}};
      for (std::uint32_t i = 0; i < 3; ++i) pairs->setPoint(i, points[i]);
      data = pairs;
    }
    chart = new ZamStairChart(b.display.get(), data, b.red);
    chart->setOrigin(10, 70);
    chart->setScales(20, 10);
    place("Histo", chart, interactor != nullptr ? ZamGetViewInteractor(interactor) : nullptr);
  }
  // Reads from the chart's live set, so a check after a drag sees what the release stored.
  ZamFloatPoint point(std::uint32_t i) const { return chart->getData()->getPoint(i); }

  ZamStairChart* chart;
};

TEST(ZamChartDragInteractorTest, EachKindLeavesThePointWhereItsMarkerWas) {
  // Under ChDrag the press at (31, 32) is slightly off the point, yet the end (40, 20) gives
  // exactly (40 - 10) / 20 = 1.5 and (70 - 20) / 10 = 5: moving puts the point under the pointer
  // and drops the first offset. A press alone does not move it, so a release at (32, 33) keeps 4.
  const EventCase<ZamFloatPoint> cases[] = {
      // 30 units left and 20 up: the y only, 2 units of value higher.
      {"ChDragY",
       {pressEvent(ZamButtonDown, 1, 30, 30), pressEvent(ZamButtonDragged, 1, 0, 10),
        pressEvent(ZamButtonUp, 1, 0, 10)},
       {1, 6},
       1},
      {"ChDragX",
       {pressEvent(ZamButtonDown, 1, 30, 30), pressEvent(ZamButtonDragged, 1, 40, 10),
        pressEvent(ZamButtonUp, 1, 40, 10)},
       {1.5f, 4},
       1},
      {"ChDrag",
       {pressEvent(ZamButtonDown, 1, 31, 32), pressEvent(ZamButtonDragged, 1, 40, 20),
        pressEvent(ZamButtonUp, 1, 40, 20)},
       {1.5f, 5},
       1},
      // A release where the press was leaves the value as it was and reports it.
      {"ChDragY", {pressEvent(ZamButtonDown, 1, 32, 33), pressEvent(ZamButtonUp, 1, 32, 33)}, {1, 4}, 1},
      // Not starting: a modifier, the second button, a press off every point.
      {"ChDragY",
       {pressEvent(ZamButtonDown, 1, 30, 30, ZamShiftMask), pressEvent(ZamButtonDragged, 1, 30, 10),
        pressEvent(ZamButtonUp, 1, 30, 10)},
       {1, 4},
       0},
      {"ChDrag",
       {pressEvent(ZamButtonDown, 2, 30, 30), pressEvent(ZamButtonDragged, 2, 30, 10, 2),
        pressEvent(ZamButtonUp, 2, 30, 10)},
       {1, 4},
       0},
      {"ChDrag",
       {pressEvent(ZamButtonDown, 1, 40, 50), pressEvent(ZamButtonDragged, 1, 40, 10),
        pressEvent(ZamButtonUp, 1, 40, 10)},
       {1, 4},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " ending at " << c.expected.x << "," << c.expected.y);
    // A new panel for each case starts with the original points and a callback count of 0.
    StairPanel s(c.name);
    s.send(c.events);
    EXPECT_EQ(s.point(1).x, c.expected.x);
    EXPECT_EQ(s.point(1).y, c.expected.y);
    EXPECT_EQ(s.fired, c.fired);
    EXPECT_EQ(s.point(0).y, 2);
    // This state outlives the panel; if it stayed set, the next case would begin in the middle of
    // a drag.
    EXPECT_FALSE(ZamChartDragInteractor::state().dragging);
    EXPECT_TRUE(s.b.errors.lines.empty());
  }
}

TEST(ZamChartDragInteractorTest, TheResultsStairIsDraggedUpAndRedrawn) {
  float values[] = {2, 4, 1};
  // The set uses the local array without owning it, so the value stored by the drag can be read
  // from the array itself.
  StairPanel s("ChDragY", new ZamChartDataYPoints(3, values, false));
  EXPECT_FALSE(s.b.inked(35, 20));
  EXPECT_FALSE(s.b.inked(28, 28));
  s.send({pressEvent(ZamButtonDown, 1, 30, 30)});
  EXPECT_TRUE(s.b.inked(28, 28));  // the marker over the point
  s.send({pressEvent(ZamButtonDragged, 1, 0, 10)});
  EXPECT_FALSE(s.b.inked(28, 28));  // moved away: the first one erased
  // The pointer is at x 0 but the marker stays around (30, 10), since this kind changes the y
  // alone.
  EXPECT_TRUE(s.b.inked(28, 8));    // kept on the point's x
  s.send({pressEvent(ZamButtonUp, 1, 0, 10)});
  // (70 - 10) / 10 = 6.
  EXPECT_EQ(values[1], 6);
  EXPECT_EQ(s.fired, 1);
  EXPECT_FALSE(s.b.inked(28, 8));  // the marker is gone
  EXPECT_TRUE(s.b.inked(35, 20));  // the step stands higher
  // The step's top is now at y 10: one pixel below it is painted, one above is not.
  EXPECT_TRUE(s.b.inked(45, 11));
  EXPECT_FALSE(s.b.inked(45, 9));
  EXPECT_EQ(s.taken, (std::vector<bool>{true, true, true}));
}

TEST(ZamChartDragInteractorTest, ThroughAZoomTheValueIsTheOneUnderThePointer) {
  StairPanel s("ChDragY");
  // Events come in view coordinates and must go back through this zoom first. The release at y 5
  // is chart y 10, so the value is (70 - 10) / 10 = 6; without the way back it would be 6.5.
  ZamTransformer half(0.5, 0, 0, 0.5, 0, 0);
  s.b.container->setTransformer(&half);
  // The point (30, 30) shows at (15, 15); 10 view units up are 20 chart units.
  s.send({pressEvent(ZamButtonDown, 1, 15, 15), pressEvent(ZamButtonDragged, 1, 15, 5),
          pressEvent(ZamButtonUp, 1, 15, 5)});
  EXPECT_EQ(s.point(1).y, 6);
  EXPECT_EQ(s.fired, 1);
}

TEST(ZamChartDragInteractorTest, EmptyAndReadOnlySetsNeverStartADrag) {
  {
    // With no points there is nothing to pick, even by a press right on the origin.
    StairPanel s("ChDrag", new ZamChartDataYPoints(0));
    s.send({pressEvent(ZamButtonDown, 1, 10, 70), pressEvent(ZamButtonUp, 1, 10, 70)});
    EXPECT_EQ(s.fired, 0);
  }
  {
    auto* function = new ZamChartDataFunction(0, 2, 3);
    function->setFunction([](float x) { return x + 1; });
    StairPanel s("ChDragY", function);
    // The function gives 2 at x 1, shown at (30, 50). The press hits that point exactly, so being
    // read-only is what refuses the drag.
    s.send({pressEvent(ZamButtonDown, 1, 30, 50), pressEvent(ZamButtonDragged, 1, 30, 10),
            pressEvent(ZamButtonUp, 1, 30, 10)});
    EXPECT_EQ(s.taken, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s.fired, 0);
    EXPECT_EQ(s.point(1).y, 2);
  }
}

TEST(ZamChartDragInteractorTest, AZeroScaleKeepsTheValue) {
  StairPanel s("ChDrag");
  s.chart->setScales(20, 0);  // every point on the base line
  s.send({pressEvent(ZamButtonDown, 1, 30, 70), pressEvent(ZamButtonDragged, 1, 60, 10),
          pressEvent(ZamButtonUp, 1, 60, 10)});
  // The x scale still works: (60 - 10) / 20 = 2.5. The y cannot be divided back by a scale of 0,
  // so it stays as it was.
  EXPECT_EQ(s.point(1).x, 2.5f);
  EXPECT_EQ(s.point(1).y, 4);
}

TEST(ZamChartDragInteractorTest, AValueBeyondTheFloatsIsRefused) {
  StairPanel s("ChDragY");
  // The release 20 units above the base would mean 20 / 1e-38 = 2e39, more than a float holds
  // (about 3.4e38). The old value stays, but the callbacks still fire for the finished drag.
  s.chart->setScales(20, 1e-38f);  // every point a hair above the base line
  s.send({pressEvent(ZamButtonDown, 1, 30, 70), pressEvent(ZamButtonDragged, 1, 30, 50),
          pressEvent(ZamButtonUp, 1, 30, 50)});
  EXPECT_EQ(s.point(1).y, 4);
  EXPECT_EQ(s.fired, 1);
}

TEST(ZamChartDragInteractorTest, SelectFiresTheCallbacksOfAPickedPoint) {
  StairPanel s("ChSelect");
  s.send({pressEvent(ZamButtonDown, 1, 50, 62), pressEvent(ZamButtonUp, 1, 50, 62),
          pressEvent(ZamButtonDown, 1, 40, 50), pressEvent(ZamButtonDown, 2, 50, 60)});
  // The first press is 2 pixels off the point at (50, 60), which still picks it. The release is
  // not taken, the third event is off every point, and the last is on a point but with the second
  // button.
  EXPECT_EQ(s.taken, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(s.fired, 1);
  EXPECT_EQ(s.point(2).y, 1);
}

TEST(ZamChartDragInteractorTest, AChartWithoutAnInteractorInItsPanelTakesItsClassDefault) {
  // The results stair of the panel file without its interactor: "ChDragY" all the same.
  InteractorPanel p;
  auto* chart = dynamic_cast<ZamStairChart*>(p.read(
      "ZamObjects 1\n{ 0 0 ZamStairChart 10 70 20 10\nZamChartDataYPoints 3\n2 4 1 } 32 \"Histo\"\nEOF\n", "Histo"));
  ASSERT_NE(chart, nullptr);
  // The chart itself holds no interactor; the drag below works because the panel falls back to the
  // name the chart gives as its default.
  EXPECT_EQ(ZamViewInteractor::of(chart), nullptr);
  p.send({pressEvent(ZamButtonDown, 1, 30, 30), pressEvent(ZamButtonDragged, 1, 0, 10),
          pressEvent(ZamButtonUp, 1, 0, 10)});
  EXPECT_EQ(p.taken, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(chart->getData()->getPoint(1).x, 1);
  EXPECT_EQ(chart->getData()->getPoint(1).y, 6);
  EXPECT_EQ(p.fired, 1);
  EXPECT_TRUE(p.b.errors.lines.empty());
}

TEST(ZamChartDragInteractorTest, TheSideBySideDefaultIsNoInteractorAndNoReport) {
  // Side-by-side charts name "SSChDragY", which nobody registers.
  InteractorPanel p;
  auto* bars = new ZamSideBySideBarChart(p.b.display.get(), 5, 2, nullptr);
  bars->setOrigin(60, 70);
  bars->addData(new ZamChartDataYPoints(1), p.b.red);
  p.place("Bars", bars, nullptr);
  // The name leads to no interactor, so the events pass untaken and, as checked below, no error is
  // reported: a missing default counts as normal.
  EXPECT_EQ(bars->getDefaultInteractor(), std::string("SSChDragY"));
  p.send({pressEvent(ZamButtonDown, 1, 60, 70), pressEvent(ZamButtonUp, 1, 60, 60)});
  EXPECT_EQ(p.taken, (std::vector<bool>{false, false}));
  EXPECT_EQ(p.fired, 0);
  EXPECT_TRUE(p.b.errors.lines.empty());
}

}  // namespace
