/*
 * Reads and writes panel files that contain charts, and checks both the objects built and the text
 * produced. Good files go through readBack, which compares two generations of output; broken
 * entries are read straight from text and must leave a report in the board's error list. A chart
 * entry gives its class, any settings of its kind, origin and scales, then optionally a data set
 * with its class, count and values.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/graphics/ZamBarChart.h"
#include "zamvistra/graphics/ZamChartDataPoints.h"
#include "zamvistra/graphics/ZamChartDataYPoints.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"
#include "zamvistra/graphics/ZamScatterChart.h"
#include "zamvistra/graphics/ZamStairChart.h"
#include "zamvistra/graphics/ZamViewInteractor.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kHeader =
    "// Zam Version: 3.0\n"
    "// File generated: Wed Mar 04 09:19:17 1998\n"
    "// Creator class: ZamContainerOutput\n"
    "Palettes 1\n"
    "0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n";

// The origin is 422 331 and the scales are 7.75487 and 6.12799; 40 y values follow. After the
// brace come the object's name and the name of its interactor.
const char* const kResultsChart =
    "ZamObjects 1\n"
    "{ 0 0 ZamStairChart 422 331 7.75487 6.12799\n"
    "ZamChartDataYPoints 40\n"
    "38 23 36 21 2 27 32 25 22 15 4 13 18 35 32 25 38 39 36 5 18 35 16 9 22 31 36 29 10 27 32 25 38 15 20 37 2 "
    "19 0 9 } 96 \"Histo\" \"ChDragY\"\n"
    "EOF\n";

// Writes the panel, reads the text into a second panel and writes that one: equal texts mean that
// nothing written was lost or changed in reading. The date is passed in, so the output doesn't
// depend on the clock. The checks are EXPECT because ASSERT can't be used in a function that
// returns a value.
std::string readBack(PanelBoard& b, ZamContainer& panel) {
  std::ostringstream out;
  panel.write(out, "Wed Mar 04 09:19:17 1998");
  ZamContainer again(b.container.get(), ZamRect{0, 0, 50, 50}, true);
  std::istringstream in(out.str());
  EXPECT_TRUE(again.read(in));
  std::ostringstream second;
  again.write(second, "Wed Mar 04 09:19:17 1998");
  EXPECT_EQ(second.str(), out.str());
  return out.str();
}

TEST(ZamChartPanelFileTest, TheResultsChartReads) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  std::istringstream in(std::string(kHeader) + kResultsChart);
  ASSERT_TRUE(panel.read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  auto* chart = dynamic_cast<ZamStairChart*>(panel.getObject("Histo"));
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(ZamViewInteractor::of(chart), nullptr);
  EXPECT_EQ(ZamViewInteractor::of(chart)->getName(), std::string("ChDragY"));
  EXPECT_EQ(chart->getOriginX(), 422);
  EXPECT_EQ(chart->getScaleX(), 7.75487f);
  ASSERT_NE(chart->getData(), nullptr);
  EXPECT_EQ(chart->getData()->getCount(), 40u);
  EXPECT_EQ(chart->getData()->getPoint(39).y, 9);
  // The chart's own reference is the only one left after reading.
  EXPECT_EQ(chart->getData()->getReferences(), 1u);
  std::string text = readBack(b, panel);
  EXPECT_NE(text.find("ZamStairChart 422 331 7.75487 6.12799\nZamChartDataYPoints 40\n38 23 "), std::string::npos);
  // Each value is written with a space after it and the brace with one before, hence the two
  // spaces.
  EXPECT_NE(text.find("19 0 9  } 96 \"Histo\" \"ChDragY\""), std::string::npos) << text;
}

TEST(ZamChartPanelFileTest, EveryKindWritesAndReadsBack) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* pairs = new ZamChartDataPoints(2);
  pairs->setPoint(0, ZamFloatPoint{0.5f, -2.25f});
  pairs->setPoint(1, ZamFloatPoint{3, 1e-3f});
  auto* bars = new ZamBarChart(b.display.get(), pairs, 6, 32, b.red);
  bars->setOrigin(5, 90);
  bars->setScales(2.5f, 0.125f);
  panel.addObject("Bars", bars, false);
  auto* values = new ZamChartDataYPoints(2);
  // An item brings its own graphic and position, here (3, -2), into a set of plain y values. The
  // written count stays 2 because it covers just the plain values, which are still 0 0; the item
  // follows them after the letter I.
  values->addItem(new ZamChartDataItem(new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 4, 4}), 3, -2, 1));
  panel.addObject("Dots", new ZamScatterChart(b.display.get(), values, 4, 128, nullptr), false);
  panel.addObject("Bare", new ZamStairChart(b.display.get(), nullptr, nullptr), false);
  std::string text = readBack(b, panel);
  EXPECT_NE(text.find("ZamBarChart 6 32 5 90 2.5 0.125\nZamChartDataPoints 2\n0.5 -2.25 3 0.001 "),
            std::string::npos);
  EXPECT_NE(text.find("ZamChartDataYPoints 2\n0 0  I 1 1 { -1 1 ZamFilledRectangle 0 0 4 4 } 3 -2"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ZamStairChart 0 0 1 1 }"), std::string::npos);  // no data part
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamChartPanelFileTest, BadDataEntriesAreReported) {
  struct Case {
    const char* entry;
    bool chartRead;  // the chart still stands, without its data
  };
  // An unknown data class costs the chart only its data. A count larger than the values present, a
  // word among the numbers or an entry that stops early loses the whole chart.
  const Case cases[] = {
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataNone 3 } 0\n", true},
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataYPoints 4000000000 1 2 } 0\n", false},
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataYPoints 3 1 x 2 } 0\n", false},
      {"{ 0 0 ZamBarChart 4 } 0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    PanelBoard b;
    ZamContainer& panel = *b.container;
    std::istringstream in(std::string(kHeader) + "ZamObjects 1\n" + c.entry + "EOF\n");
    // The result is checked only where the chart is lost; for the unknown data class the report is
    // what counts.
    bool read = panel.read(in);
    EXPECT_FALSE(b.errors.lines.empty());
    if (!c.chartRead) {
      EXPECT_FALSE(read);
    }
    ASSERT_EQ(panel.getObjects().size(), c.chartRead ? 1u : 0u);
    if (c.chartRead) {
      EXPECT_EQ(static_cast<ZamChart*>(panel.getObjects()[0])->getData(), nullptr);
    }
  }
}

}  // namespace
