/*
 * Checks that charts survive the panel file format. Charts are built in code or read from text,
 * written out, read into a second container and written again; the two texts must match. The
 * expected fragments fix the field order: chart fields, then the data set, its items and the
 * closing brace. Damaged entries must be reported, and the palettes of charts, sets and item
 * graphics must come back as they were.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/internal/Zam3dBarChart.h"
#include "zamvistra/graphics/internal/ZamBarChart.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"
#include "zamvistra/graphics/internal/ZamScatterChart.h"
#include "zamvistra/graphics/internal/ZamSideBySideBarChart.h"
#include "zamvistra/graphics/internal/ZamStackedBarChart.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kResultsChart =
    "ZamObjects 1\n"
    "{ 0 0 ZamStairChart 422 331 7.75487 6.12799\n"
    "ZamChartDataYPoints 40\n"
    "38 23 36 21 2 27 32 25 22 15 4 13 18 35 32 25 38 39 36 5 18 35 16 9 22 31 36 29 10 27 32 25 38 15 20 37 2 "
    "19 0 9 } 96 \"Histo\" \"ChDragY\"\n"
    "EOF\n";

// Writes the panel, reads that text into a second container and writes again; equal texts mean
// nothing was lost or changed on the way. Both writes pass the same date so that it cannot make
// them differ. Returns the first text for checks on details.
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
  std::istringstream in(std::string(kOnePalettePanelHead) + kResultsChart);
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
  // The reader keeps no reference of its own, so the chart is the one holder and its release frees
  // the set.
  EXPECT_EQ(chart->getData()->getReferences(), 1u);
  std::string text = readBack(b, panel);
  EXPECT_NE(text.find("ZamStairChart 422 331 7.75487 6.12799\nZamChartDataYPoints 40\n38 23 "), std::string::npos);
  // The two spaces before the brace are part of the format: one follows the last value, one comes
  // before the brace.
  EXPECT_NE(text.find("19 0 9  } 96 \"Histo\" \"ChDragY\""), std::string::npos) << text;
}

TEST(ZamChartPanelFileTest, EveryKindWritesAndReadsBack) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* pairs = new ZamChartDataPoints(2);
  // Fractions, a negative and a small number check the number format: 1e-3 must come out as 0.001
  // and read back to the same text.
  pairs->setPoint(0, ZamFloatPoint{0.5f, -2.25f});
  pairs->setPoint(1, ZamFloatPoint{3, 1e-3f});
  auto* bars = new ZamBarChart(b.display.get(), pairs, 6, 32, b.red);
  bars->setOrigin(5, 90);
  bars->setScales(2.5f, 0.125f);
  panel.addObject("Bars", bars, false);
  auto* values = new ZamChartDataYPoints(2);
  // The item is written after the values of its set, with its graphic nested in braces and the
  // numbers 3 and -2 behind it.
  values->addItem(new ZamChartDataItem(new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 4, 4}), 3, -2, 1));
  panel.addObject("Dots", new ZamScatterChart(b.display.get(), values, 4, 128, nullptr), false);
  panel.addObject("Bare", new ZamStairChart(b.display.get(), nullptr, nullptr), false);
  std::string text = readBack(b, panel);
  EXPECT_NE(text.find("ZamBarChart 6 32 5 90 2.5 0.125\nZamChartDataPoints 2\n0.5 -2.25 3 0.001 "), std::string::npos);
  EXPECT_NE(text.find("ZamChartDataYPoints 2\n0 0  I 1 1 { -1 1 ZamFilledRectangle 0 0 4 4 } 3 -2"), std::string::npos)
      << text;
  // Without a set the entry closes right after origin and scales, and the reader must take that as
  // a chart with no data.
  EXPECT_NE(text.find("ZamStairChart 0 0 1 1 }"), std::string::npos);  // no data part
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamChartPanelFileTest, ThreeDimensionalAndMultiSetChartsWriteAndReadBack) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  ZamPalette* blue = b.display->getPalette(b.display->getColor("white"), b.display->getColor("blue"), nullptr, nullptr,
                                           nullptr, nullptr, 0, 0, 0, 0);
  // The sets below share this array without owning it; it outlives the charts' use in this test,
  // and the set of one point uses just the first value.
  float values[] = {1.5f, -2};
  auto* solid = new Zam3dBarChart(b.display.get(), new ZamChartDataYPoints(2, values, false), 10, 6, b.red);
  solid->setOrigin(30, 60);
  panel.addObject("Solid", solid, false);
  auto* side = new ZamSideBySideBarChart(b.display.get(), 5, 3, b.red);
  side->addData(new ZamChartDataYPoints(2, values, false), blue);
  // This set is given no palette of its own and is written with palette number 0 before it, where
  // the blue one has 1.
  side->addData(new ZamChartDataYPoints(1, values, false), nullptr);
  panel.addObject("Side", side, false);
  auto* stacked = new ZamStackedBarChart(b.display.get(), 4, nullptr);
  stacked->addData(new ZamChartDataYPoints(2, values, false), blue);
  panel.addObject("Stacked", stacked, false);
  panel.addObject("Empty", new ZamStackedBarChart(b.display.get(), 2, nullptr), false);
  std::string text = readBack(b, panel);
  EXPECT_NE(text.find("Zam3dBarChart 10 6 30 60 1 1\nZamChartDataYPoints 2\n1.5 -2  }"), std::string::npos) << text;
  // After origin and scales come the number of sets, then for each set its palette number and its
  // data, and last the spacing 5 and half width 3.
  EXPECT_NE(text.find("ZamSideBySideBarChart 0 0 1 1 2 1\nZamChartDataYPoints 2\n1.5 -2  0\nZamChartDataYPoints 1\n"
                      "1.5  5 3 }"),
            std::string::npos);
  EXPECT_NE(text.find("ZamStackedBarChart 0 0 1 1 1 1\nZamChartDataYPoints 2\n1.5 -2  4 }"), std::string::npos) << text;
  // No sets: the count 0 is followed directly by the half width 2, so the reader must not look for
  // a palette number.
  EXPECT_NE(text.find("ZamStackedBarChart 0 0 1 1 0 2 }"), std::string::npos);
  EXPECT_NE(text.find("Palettes 3\n"), std::string::npos);
  ZamContainer again(b.container.get(), ZamRect{0, 0, 50, 50}, true);
  std::istringstream in(text);
  ASSERT_TRUE(again.read(in));
  auto* sideAgain = dynamic_cast<ZamSideBySideBarChart*>(again.getObject("Side"));
  ASSERT_NE(sideAgain, nullptr);
  ASSERT_EQ(sideAgain->getDataCount(), 2u);
  // Compares the colours behind the palettes, which shows that the number in the file led back to
  // the blue one.
  EXPECT_EQ(sideAgain->getDataPalette(0)->foreground(), blue->foreground());
  EXPECT_EQ(sideAgain->getHalfWidth(), 3u);
  EXPECT_EQ(sideAgain->getSpacing(), 5u);
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamChartPanelFileTest, BadDataEntriesAreReported) {
  struct Case {
    const char* entry;
    bool chartRead;  // the chart still stands, without its data
  };
  // In order: an unknown data class, a count far beyond the values present, a value that is no
  // number, missing fields, too many sets, and an unknown class within a chart of several sets. A
  // single-set chart can stand without its data, but a chart of several sets is dropped whole, as
  // the fields behind the unknown set cannot be reached.
  const Case cases[] = {
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataNone 3 } 0\n", true},
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataYPoints 4000000000 1 2 } 0\n", false},
      {"{ 0 0 ZamStairChart 1 2 3 4\nZamChartDataYPoints 3 1 x 2 } 0\n", false},
      {"{ 0 0 ZamBarChart 4 } 0\n", false},
      {"{ 0 0 ZamStackedBarChart 1 2 3 4 70000 } 0\n", false},
      {"{ 0 0 ZamSideBySideBarChart 1 2 3 4 1 0\nZamChartDataNone 3 } 0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Errors and objects must not carry over from one case to the next.
    PanelBoard b;
    ZamContainer& panel = *b.container;
    std::istringstream in(std::string(kOnePalettePanelHead) + "ZamObjects 1\n" + c.entry + "EOF\n");
    bool read = panel.read(in);
    EXPECT_FALSE(b.errors.lines.empty());
    if (!c.chartRead) {
      EXPECT_FALSE(read);
    }
    ASSERT_EQ(panel.getObjects().size(), c.chartRead ? 1u : 0u);
    if (c.chartRead) {
      // The cast is sound because the one case that keeps its chart holds a stair chart as its
      // single object.
      EXPECT_EQ(static_cast<ZamChart*>(panel.getObjects()[0])->getData(), nullptr);
    }
  }
}

}  // namespace

namespace {

// The foreground of the first item graphic of the chart named "Chart".
ZamColor* itemInk(ZamContainer& panel) {
  ZamColor* ink = nullptr;
  if (ZamGraphic* chart = panel.getObject("Chart"))
    chart->apply(
        [](ZamGraphic* item, void* found) { *static_cast<ZamColor**>(found) = item->getPalette()->foreground(); },
        &ink);
  return ink;
}

}  // namespace

TEST(ZamChartPanelFileTest, AnItemGraphicKeepsItsOwnPaletteThroughTheFile) {
  // The two kinds of chart store and write their sets in different ways, so the same checks run on
  // both.
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "multi-set chart" : "single-set chart");
    PanelBoard b;
    // Green differs from the chart's red, so an item that took over its chart's palette would show
    // at once.
    ZamPalette* green = b.display->getPalette(b.display->getColor("white"), b.display->getColor("green"), nullptr,
                                              nullptr, nullptr, nullptr, 0, 0, 0, 0);
    auto* values = new ZamChartDataYPoints(2);
    values->addItem(
        new ZamChartDataItem(new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 4, 4}, green), 3, -2, 1));
    ZamGraphic* chart = nullptr;
    if (multi) {
      auto* stacked = new ZamStackedBarChart(b.display.get(), 4, b.red);
      stacked->addData(values, nullptr);
      chart = stacked;
    } else {
      chart = new ZamScatterChart(b.display.get(), values, 4, 128, b.red);
    }
    b.container->addObject("Chart", chart, false);
    // Checked before writing: adding the item's set to a chart, and the chart to a panel, must not
    // replace the item's palette.
    EXPECT_EQ(itemInk(*b.container), b.display->getColor("green"));
    std::string text = readBack(b, *b.container);
    // The palette list must include the one used by the nested item as well as the chart's;
    // otherwise the item would have no number to refer to.
    EXPECT_NE(text.find("Palettes 2\n"), std::string::npos) << text;
    ZamContainer again(b.container.get(), ZamRect{0, 0, 50, 50}, true);
    std::istringstream in(text);
    ASSERT_TRUE(again.read(in));
    // The colour is looked up after a real read, since equal texts in readBack would also result
    // if the palette were lost in both.
    EXPECT_EQ(itemInk(again), b.display->getColor("green"));
    EXPECT_TRUE(b.errors.lines.empty());
  }
}
