/*
 * Follows the curves from numbers to drawn objects: frequencies and hours become pixels, the lower
 * and upper limits of each probability row become outlines, and the outlines become graphics with
 * a layer and a palette. The tests fill chosen time slots of a link and compare the resulting
 * points. A link for all hours gives closed bands along the day, while a link for one hour gives
 * bars.
 */
#include "GUI/results/CurveShapes.h"

#include "GUI/GuiDisplay.h"
#include "model/Link.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"

#include <memory>

namespace {

// The width stands for 24 hours and the height for 40 MHz at the top down to 2 MHz at the bottom,
// so 21 MHz falls at y 300.
const ZamRect kArea{0, 0, 1000, 600};

// A link with valid results, every band "never calculated" until a test fills some.
struct ResultLink : Link {
  // The results must be marked valid, since curveOutlines returns nothing otherwise, whatever the
  // bands hold.
  explicit ResultLink(int hour) {
    setHour(hour);
    setResultsValid(1);
    results().clear();
  }
  // The band of a row over the slots [first, last] of the day (hour x 15 + step).
  void band(int row, int first, int last, float low, float high) {
    // Both ends are included, and must stay within 0 and kDaySlots - 1 to remain inside the
    // arrays. Slot 100, for example, is hour 6, step 10.
    for (int slot = first; slot <= last; ++slot) {
      results().luf[row][slot / kMinuteSteps][slot % kMinuteSteps] = low;
      results().muf[row][slot / kMinuteSteps][slot % kMinuteSteps] = high;
    }
  }
};

// 24 hours of 15 steps make 360 slots of four minutes.
constexpr int kDaySlots = kHourCount * kMinuteSteps;

}  // namespace

TEST(CurveShapesTest, FrequenciesAndHoursMapIntoTheRectangleClippedAtItsEdges) {
  struct Case {
    double frequency_mhz;
    std::int32_t y;
  };
  // Positions are cut down to whole pixels, not rounded: 2.01 MHz gives (40 - 2.01) x 600 / 38 =
  // 599.8, hence 599. Values beyond the scale stop at its edge.
  static const Case cases[] = {{41, 0}, {40, 0}, {39.99f, 0}, {21, 300}, {2.01f, 599}, {2, 600}, {1.5, 600}, {0, 600}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.frequency_mhz);
    EXPECT_EQ(curveY(kArea, row.frequency_mhz), row.y);
  }
  // A page's rectangle, away from the origin.
  const ZamRect page{10, 20, 480, 190};
  EXPECT_EQ(curveY(page, 41), 20);
  EXPECT_EQ(curveY(page, 1.5), 210);
  EXPECT_EQ(curveX(page, 0), 10);
  EXPECT_EQ(curveX(page, 12), 250);
  EXPECT_EQ(curveX(page, 24), 490);
  // 6.5 x 1000 / 24 is 270.8, cut to 270.
  EXPECT_EQ(curveX(kArea, 6.5), 270);
}

TEST(CurveShapesTest, NoResultsAndNoValueMarkersDrawNothing) {
  ResultLink link(kAllHours);
  link.setResultsValid(0);
  // The limits are good ones, so only the invalid flag can keep the outlines empty.
  link.band(0, 0, kDaySlots - 1, 5, 10);
  EXPECT_TRUE(curveOutlines(link, kArea).empty());
  struct Case {
    float low;
    float high;
  };
  // 0 is a closed hour; 16777216 and above were never calculated.
  static const Case cases[] = {{0, 0},           {0, 10},      {5, 0},   {16777216.0f, 16777216.0f},
                               {5, 16777216.0f}, {2e7f, 2e7f}, {5, 3e7f}};
  // One marker among the two limits is enough to drop the slot, whichever side it is on.
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.low) + " " + std::to_string(row.high));
    // The all-day bands and the single-hour bars must both skip the markers.
    for (int hour : {kAllHours, 0, 13}) {
      SCOPED_TRACE(hour);
      ResultLink markers(hour);
      for (int r = 0; r < kProbabilityCount; ++r) markers.band(r, 0, kDaySlots - 1, row.low, row.high);
      EXPECT_TRUE(curveOutlines(markers, kArea).empty());
    }
  }
}

TEST(CurveShapesTest, AnAllZeroRowDrawsNothingWhileTheOthersDraw) {
  ResultLink link(kAllHours);
  for (int r = 0; r < kProbabilityCount; ++r) link.band(r, 0, kDaySlots - 1, r == 3 ? 0 : 5, r == 3 ? 0 : 20);
  const std::vector<CurveOutline> outlines = curveOutlines(link, kArea);
  ASSERT_EQ(outlines.size(), 6u);
  // Row 6 first, down to row 0, skipping row 3.
  const int rows[] = {6, 5, 4, 2, 1, 0};
  for (std::size_t i = 0; i < outlines.size(); ++i) EXPECT_EQ(outlines[i].row, rows[i]);
}

TEST(CurveShapesTest, ARunInsideTheDayIsItsLowerEdgeForwardThenItsUpperEdgeBack) {
  ResultLink link(kAllHours);
  // 06h00 to 08h56, lower edge 5 MHz rising, upper edge 15 MHz.
  const int first = 6 * kMinuteSteps, last = 9 * kMinuteSteps - 1;
  link.band(1, first, last, 5, 15);
  // Overwrites the second slot only, so that a point out of order along the lower edge would show.
  link.band(1, first + 1, first + 1, 8, 15);
  const std::vector<CurveOutline> outlines = curveOutlines(link, kArea);
  ASSERT_EQ(outlines.size(), 1u);
  const CurveOutline& band = outlines[0];
  EXPECT_EQ(band.row, 1);
  EXPECT_FALSE(band.bar);
  const std::size_t slots = std::size_t(last - first + 1);
  // Slots 90 to 134 are 45, giving 90 points. The run touches neither end of the day, so no border
  // points are added.
  ASSERT_EQ(band.points.size(), 2 * slots);
  EXPECT_EQ(band.points[0], (ZamPoint{250, curveY(kArea, 5)}));
  EXPECT_EQ(band.points[1], (ZamPoint{curveX(kArea, 6 + 1.0 / 15), curveY(kArea, 8)}));
  EXPECT_EQ(band.points[slots - 1], (ZamPoint{curveX(kArea, 8 + 14.0 / 15), curveY(kArea, 5)}));
  // The way back starts at the last slot again, now on the upper edge.
  EXPECT_EQ(band.points[slots], (ZamPoint{curveX(kArea, 8 + 14.0 / 15), curveY(kArea, 15)}));
  EXPECT_EQ(band.points.back(), (ZamPoint{250, curveY(kArea, 15)}));
}

TEST(CurveShapesTest, RunsMeetingTheEndsOfTheDayCloseAlongTheBorder) {
  ResultLink link(kAllHours);
  // Row 2: two runs, one from 00h00, one to the end of the day, a gap between.
  link.band(2, 0, 29, 4, 12);
  link.band(2, 330, kDaySlots - 1, 6, 18);
  // Row 4: the whole day.
  link.band(4, 0, kDaySlots - 1, 7, 9);
  const std::vector<CurveOutline> outlines = curveOutlines(link, kArea);
  ASSERT_EQ(outlines.size(), 3u);
  const CurveOutline& day = outlines[0];
  EXPECT_EQ(day.row, 4);
  // Three extra points at each border: 2 x 360 + 6 = 726. Row 4 comes before row 2 because higher
  // rows are listed first.
  EXPECT_EQ(day.points.size(), std::size_t(2 * kDaySlots + 6));
  const CurveOutline& morning = outlines[1];
  ASSERT_EQ(morning.points.size(), 2u * 30 + 3);
  // Back at 00h00: upper, middle and lower at the left border.
  const std::size_t n = morning.points.size();
  EXPECT_EQ(morning.points[n - 3], (ZamPoint{0, curveY(kArea, 12)}));
  EXPECT_EQ(morning.points[n - 2].x, 0);
  EXPECT_EQ(morning.points[n - 1], (ZamPoint{0, curveY(kArea, 4)}));
  const CurveOutline& evening = outlines[2];
  ASSERT_EQ(evening.points.size(), 2u * 30 + 3);
  // At 24h00 after the lower edge: lower, middle and upper at the right border.
  EXPECT_EQ(evening.points[30], (ZamPoint{1000, curveY(kArea, 6)}));
  EXPECT_EQ(evening.points[31].x, 1000);
  EXPECT_EQ(evening.points[32], (ZamPoint{1000, curveY(kArea, 18)}));
}

TEST(CurveShapesTest, AnHourLinkDrawsBarsAndHourZeroSplitsThemOverBothEdges) {
  struct Case {
    int hour;
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;  // x from, x to
  };
  // A bar reaches 12.5 pixels to each side of its hour, cut to whole pixels: hour 12 is centred on
  // 500 and runs from 487 to 512. Hour 0 would start at -12.5, so that half moves to the end of
  // the day, from 987 to 1000.
  static const Case cases[] = {{12, {{487, 512}}}, {0, {{0, 12}, {987, 1000}}}, {23, {{945, 970}}}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.hour);
    ResultLink link(row.hour);
    // Only step 0 of the hour is filled, which is enough for a bar. Both limits lie above 40 MHz,
    // so the bar is flattened onto the top edge but still returned.
    link.band(5, row.hour * kMinuteSteps, row.hour * kMinuteSteps, 41, 45);
    link.band(0, row.hour * kMinuteSteps, row.hour * kMinuteSteps, 1.5f, 21);
    const std::vector<CurveOutline> outlines = curveOutlines(link, kArea);
    ASSERT_EQ(outlines.size(), 2 * row.spans.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      const CurveOutline& bar = outlines[i];
      EXPECT_TRUE(bar.bar);
      const bool clippedHigh = bar.row == 5;
      EXPECT_EQ(bar.row, i < row.spans.size() ? 5 : 0);
      // The bars of row 5 come first, then those of row 0, over the same spans.
      const auto& span = row.spans[i % row.spans.size()];
      ASSERT_EQ(bar.points.size(), 2u);
      // A bar is two opposite corners: left at the upper limit, right at the lower one.
      EXPECT_EQ(bar.points[0], (ZamPoint{span.first, clippedHigh ? 0 : 300}));
      EXPECT_EQ(bar.points[1], (ZamPoint{span.second, clippedHigh ? 0 : 600}));
    }
  }
}

TEST(CurveShapesTest, EachRowGoesToItsLayerInTheColourOfTheSquareAboveIt) {
  GuiDisplay d;
  ZamDisplay* display = d.display.get();
  std::array<ZamPalette*, 8> palettes{};
  const char* const names[] = {"white", "cyan", "blue", "green", "yellow", "orange", "red", "magenta"};
  for (int i = 0; i < 8; ++i) {
    ZamColor* colour = display->getColor(names[i]);
    // Held for the test, as the legend squares hold theirs.
    palettes[std::size_t(i)] = display->getPalette(colour, colour, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    palettes[std::size_t(i)]->lock();
  }
  for (int hour : {kAllHours, 7}) {
    SCOPED_TRACE(hour);
    ResultLink link(hour);
    for (int r = 0; r < kProbabilityCount; ++r) link.band(r, 0, kDaySlots - 1, 5 + r, 30 - r);
    std::vector<CurveGraphic> graphics = makeCurveGraphics(display, link, kArea, palettes);
    ASSERT_EQ(graphics.size(), std::size_t(kProbabilityCount));
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      // The graphics come back as plain pointers, so the test takes each one over and deletes it
      // at the end of the pass, before the palettes are unlocked.
      std::unique_ptr<ZamGraphic> graphic(graphics[i].graphic);
      const int row = kProbabilityCount - 1 - int(i);
      // Row 6 goes to layer 8 with palette 7, and row 0 to layer 2 with palette 1; the first
      // palette, white, belongs to no row.
      EXPECT_EQ(graphics[i].layer, row + 2);
      EXPECT_EQ(graphic->getPalette(), palettes[std::size_t(row + 1)]);
      if (hour == kAllHours)
        EXPECT_NE(dynamic_cast<ZamFilledSpline*>(graphic.get()), nullptr);
      else
        EXPECT_NE(dynamic_cast<ZamFilledRectangle*>(graphic.get()), nullptr);
    }
    // The 90 % row lies in the top row layer, above every other.
    EXPECT_EQ(graphics.front().layer, kLastRowLayer);
  }
  // Balances the lock taken on each palette above.
  for (ZamPalette* palette : palettes) palette->unLock();
}
