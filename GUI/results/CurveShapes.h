#pragma once
// The probability curves of a link: for each of the seven probability rows, the band of
// usable frequencies over the day, as filled shapes in a drawing rectangle over the
// frequency scale 2 to 40 MHz (top 40) and the hours 0 to 24. The main window's curve
// area and the printed page build theirs with the same function, so they cannot differ.

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"

#include <array>
#include <vector>

class Link;
class ZamDisplay;
class ZamGraphic;
class ZamPalette;

// The band of one probability row (0 = 30 %, ... 6 = 90 %) at one moment or over a run
// of moments: a closed outline, or a bar for a link calculated for one hour.
struct CurveOutline {
  int row = 0;
  bool bar = false;
  std::vector<ZamPoint> points;  // the outline; a bar's two opposite corners
};

// A graphic made for the curve area and the manager layer it goes into.
struct CurveGraphic {
  int layer = 0;
  ZamGraphic* graphic = nullptr;  // owned by the caller
};

// Frequencies and times in the rectangle, coordinates truncated. A frequency of 40 MHz
// or more lies on the top edge, one of 2 MHz or less on the bottom edge.
std::int32_t curveX(const ZamRect& area, double hours);
std::int32_t curveY(const ZamRect& area, double frequency_mhz);

// A band edge value that stands for nothing: 0 (no band at that time) or 16777216 and
// above (never calculated).
bool isNoBand(float frequency_mhz);

// The outlines of the link's results, rows 6 down to 0; none without valid results.
std::vector<CurveOutline> curveOutlines(const Link& link, const ZamRect& area);

// The curve graphics of the link: each row's shapes filled with the palette of its
// row + 1 (palettes[0] is the background's), in layer row + 2; a link calculated without
// any usable band gets the lines that say why, centred, in the top row's layer.
std::vector<CurveGraphic> makeCurveGraphics(ZamDisplay* display, const Link& link, const ZamRect& area,
                                            const std::array<ZamPalette*, 8>& palettes);

// The layers of the curve area: the background in 1, the rows in 2 to 8, the cursor in 9.
constexpr int kCurveLayerCount = 10;
constexpr int kBackgroundLayer = 1;
constexpr int kFirstRowLayer = 2;
constexpr int kLastRowLayer = 8;
constexpr int kCursorLayer = 9;
