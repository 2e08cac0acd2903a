#include "GUI/results/CurveShapes.h"

#include "GUI/results/NoBandText.h"
#include "model/Link.h"
#include "zamvistra/graphics/shapes/ZamLabel.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr double kChartTop_mhz = 40;
constexpr double kChartBottom_mhz = 2;
constexpr double kChartHours = 24;
// Half the width of a single-hour bar.
constexpr double kHalfBar_h = 0.3;
// The most points of one band: both edges of a whole day and three at each end.
constexpr std::size_t kMostOutlinePoints = 818;
// The lines saying why a chart is empty lie a twentieth of its height apart.
constexpr std::int32_t kNoBandLineSpacing = 20;

struct BandTables {
  const float (&lower)[kHourCount][kMinuteSteps];
  const float (&upper)[kHourCount][kMinuteSteps];
  bool usable(int slot) const {
    const float low = lower[slot / kMinuteSteps][slot % kMinuteSteps];
    const float high = upper[slot / kMinuteSteps][slot % kMinuteSteps];
    return !isNoBand(low) && !isNoBand(high);
  }
  float low(int slot) const { return lower[slot / kMinuteSteps][slot % kMinuteSteps]; }
  float high(int slot) const { return upper[slot / kMinuteSteps][slot % kMinuteSteps]; }
};

double slotHours(int slot) { return double(slot) / kMinuteSteps; }

// One run of usable slots [first, last]: the lower edge forward, the upper edge back;
// where the run touches an end of the time grid the band is closed along that edge by
// three points (low, middle, high), so that it meets the border squarely.
CurveOutline runOutline(int row, const BandTables& band, const ZamRect& area, int first, int last, int gridStart,
                        int gridEnd) {
  CurveOutline outline;
  outline.row = row;
  std::vector<ZamPoint>& points = outline.points;
  for (int slot = first; slot <= last; ++slot)
    points.push_back(ZamPoint{curveX(area, slotHours(slot)), curveY(area, band.low(slot))});
  if (last == gridEnd - 1) {
    const std::int32_t x = curveX(area, slotHours(gridEnd));
    const std::int32_t low = curveY(area, band.low(last));
    const std::int32_t high = curveY(area, band.high(last));
    points.insert(points.end(), {ZamPoint{x, low}, ZamPoint{x, (low + high) / 2}, ZamPoint{x, high}});
  }
  for (int slot = last; slot >= first; --slot)
    points.push_back(ZamPoint{curveX(area, slotHours(slot)), curveY(area, band.high(slot))});
  if (first == gridStart) {
    const std::int32_t x = curveX(area, slotHours(gridStart));
    const std::int32_t low = curveY(area, band.low(first));
    const std::int32_t high = curveY(area, band.high(first));
    points.insert(points.end(), {ZamPoint{x, high}, ZamPoint{x, (low + high) / 2}, ZamPoint{x, low}});
  }
  if (points.size() > kMostOutlinePoints) points.resize(kMostOutlinePoints);
  return outline;
}

void dayOutlines(const Link& link, int row, const ZamRect& area, std::vector<CurveOutline>& outlines) {
  const BandTables band{link.results().luf[row], link.results().muf[row]};
  // A whole day: the all-hours link's first hour is 0 and its end hour 24.
  const int gridStart = 0;
  const int gridEnd = kHourCount * kMinuteSteps;
  for (int slot = gridStart; slot < gridEnd;) {
    if (!band.usable(slot)) {
      ++slot;
      continue;
    }
    int last = slot;
    while (last + 1 < gridEnd && band.usable(last + 1)) ++last;
    outlines.push_back(runOutline(row, band, area, slot, last, gridStart, gridEnd));
    slot = last + 1;
  }
}

CurveOutline bar(int row, const ZamRect& area, double from_h, double to_h, std::int32_t top, std::int32_t bottom) {
  CurveOutline outline;
  outline.row = row;
  outline.bar = true;
  outline.points = {ZamPoint{curveX(area, from_h), top}, ZamPoint{curveX(area, to_h), bottom}};
  return outline;
}

// The hour's band as a bar 0.6 hour wide centred on the hour; at hour 0 it is split
// between both edges of the day.
void hourBars(const Link& link, int row, const ZamRect& area, std::vector<CurveOutline>& outlines) {
  const int hour = link.hour();
  const float low = link.results().luf[row][hour][0];
  const float high = link.results().muf[row][hour][0];
  if (isNoBand(low) || isNoBand(high)) return;
  const std::int32_t top = curveY(area, high);
  const std::int32_t bottom = curveY(area, low);
  if (hour == 0) {
    outlines.push_back(bar(row, area, 0, kHalfBar_h, top, bottom));
    outlines.push_back(bar(row, area, kChartHours - kHalfBar_h, kChartHours, top, bottom));
  } else {
    outlines.push_back(bar(row, area, hour - kHalfBar_h, hour + kHalfBar_h, top, bottom));
  }
}

// A link without any usable band says why in the middle of its empty chart, in the
// top row's layer so that it goes with the curves.
void addNoBandLines(ZamDisplay* display, const Link& link, const ZamRect& area, std::vector<CurveGraphic>& graphics) {
  const std::vector<std::string> lines = noBandLines(link);
  const std::int32_t step = std::int32_t(area.height) / kNoBandLineSpacing;
  std::int32_t y = area.y + std::int32_t(area.height) / 2 - step * std::int32_t(lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    graphics.push_back(CurveGraphic{
        kLastRowLayer, new ZamLabel(display, ZamPoint{area.x + std::int32_t(area.width) / 2, y}, line.c_str())});
    y += step;
  }
}

}  // namespace

std::int32_t curveX(const ZamRect& area, double hours) {
  return area.x + std::int32_t(double(area.width) * hours / kChartHours);
}

std::int32_t curveY(const ZamRect& area, double frequency_mhz) {
  if (frequency_mhz >= kChartTop_mhz) return area.y;
  if (frequency_mhz <= kChartBottom_mhz) return area.y + std::int32_t(area.height);
  return area.y +
         std::int32_t(double(area.height) * (kChartTop_mhz - frequency_mhz) / (kChartTop_mhz - kChartBottom_mhz));
}

bool isNoBand(float frequency_mhz) { return frequency_mhz == 0.0f || frequency_mhz >= kNoFrequency_mhz; }

std::vector<CurveOutline> curveOutlines(const Link& link, const ZamRect& area) {
  std::vector<CurveOutline> outlines;
  if (!link.resultsValid()) return outlines;
  const bool allHours = link.hour() < 0 || link.hour() >= kHourCount;
  for (int row = kProbabilityCount - 1; row >= 0; --row) {
    if (allHours)
      dayOutlines(link, row, area, outlines);
    else
      hourBars(link, row, area, outlines);
  }
  return outlines;
}

std::vector<CurveGraphic> makeCurveGraphics(ZamDisplay* display, const Link& link, const ZamRect& area,
                                            const std::array<ZamPalette*, 8>& palettes) {
  std::vector<CurveGraphic> graphics;
  for (const CurveOutline& outline : curveOutlines(link, area)) {
    ZamPalette* palette = palettes[std::size_t(outline.row + 1)];
    ZamGraphic* graphic = nullptr;
    if (outline.bar) {
      const ZamPoint& a = outline.points[0];
      const ZamPoint& b = outline.points[1];
      const ZamRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::uint32_t(std::abs(b.x - a.x)),
                         std::uint32_t(std::abs(b.y - a.y))};
      graphic = new ZamFilledRectangle(display, rect, palette);
    } else {
      graphic = new ZamFilledSpline(display, outline.points, palette);
    }
    graphics.push_back(CurveGraphic{kFirstRowLayer + outline.row, graphic});
  }
  addNoBandLines(display, link, area, graphics);
  return graphics;
}
