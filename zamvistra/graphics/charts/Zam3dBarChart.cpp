/*
 * Draws each data point as a bar with a front, a top and a side face, reaching from the point to
 * the base line. The front uses the chart's own palette, while the two other faces use palettes
 * that takeShading derives from it, so a change of colour or palette must run takeShading again.
 * The depths are in view units and do not grow with a transformer, which is why the bounding box
 * adds them after mapping and applyTransform takes them off before it works out new scales. Hit
 * testing and point regions share one rectangle per bar.
 */
#include "zamvistra/graphics/internal/Zam3dBarChart.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

ZamGraphic* read3dBars(ZamInputFile& input, ZamPalette* palette) { return new Zam3dBarChart(input, palette); }

// Caps a depth that comes from a caller or a file. The copy constructor needs no cap, since it
// takes depths that have been through here.
std::uint32_t held(std::uint32_t depth) { return std::min(depth, Zam3dBarChart::kMaxDepth); }

}  // namespace

Zam3dBarChart::Zam3dBarChart(ZamDisplay* display, ZamChartData* data, std::uint32_t depthX, std::uint32_t depthY,
                             ZamPalette* palette)
    : ZamChart(display, data, palette), depthX_(held(depthX)), depthY_(held(depthY)) {
  takeShading();
}

Zam3dBarChart::Zam3dBarChart(const Zam3dBarChart& other)
    : ZamChart(other), depthX_(other.depthX_), depthY_(other.depthY_) {
  // The copy gets shading palettes with locks of its own, because its destructor will release one
  // lock on each.
  takeShading();
}

// The depths stand before the chart's fields in the file, but the base class is built before the
// members. Reading them as an argument of the delegated constructor keeps the file order.
Zam3dBarChart::Zam3dBarChart(ZamInputFile& input, ZamPalette* palette)
    : Zam3dBarChart(readDepths(input), input, palette) {}

Zam3dBarChart::Zam3dBarChart(const Depths& depths, ZamInputFile& input, ZamPalette* palette)
    : ZamChart(input, palette), depthX_(held(depths.x)), depthY_(held(depths.y)) {
  takeShading();
}

Zam3dBarChart::Depths Zam3dBarChart::readDepths(ZamInputFile& input) {
  Depths depths;
  // A failed first read skips the second, and depths.y then keeps its initial value.
  input.readUInt(depths.x) && input.readUInt(depths.y);
  return depths;
}

// Each constructor ends in takeShading, so both palettes are set here and each holds one lock to
// give back.
Zam3dBarChart::~Zam3dBarChart() {
  top_->unLock();
  side_->unLock();
}

ZamClassInfo* Zam3dBarChart::classInfo() {
  // Built on the first call and kept for the life of the program; read3dBars is what makes a chart
  // of this class from a file.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("Zam3dBarChart", ZamChart::classInfo(), nullptr, read3dBars);
  return record;
}

ZamClassInfo* Zam3dBarChart::getClassInfo() { return classInfo(); }

// Derives the palettes of the top and side faces from the chart's current palette. It may be
// called any number of times: the first call finds no old palettes to release.
void Zam3dBarChart::takeShading() {
  ZamPalette* p = getPalette();
  ZamDisplay* display = getDisplay();
  ZamColor* light = p->foreground();
  ZamColor* dark = p->foreground();
  ZamPattern* topPattern = display->getPattern("solid");
  ZamPattern* sidePattern = topPattern;
  // With a depth of one there are no lighter or darker shades to use, so the faces differ by
  // pattern and both keep the foreground colour.
  if (display->getDepth() == 1) {
    topPattern = display->getPattern("light2");
    sidePattern = display->getPattern("dark2");
  } else {
    ZamColor* middle = nullptr;
    ZamComputeReliefColors(p->foreground(), &light, &dark, &middle);
    // If no relief colour could be had, the face falls back to the foreground, so make is not
    // given a null colour.
    if (light == nullptr) light = p->foreground();
    if (dark == nullptr) dark = p->foreground();
  }
  auto make = [&](ZamColor* foreground, ZamPattern* pattern) {
    ZamPalette* made = display->getPalette(p->background(), foreground, pattern, nullptr, p->font(), p->lineStyle(),
                                           p->lineWidth(), 0, p->fillRule(), p->arcMode());
    // If the display gives no palette, the chart's own stands in. It is locked like a made one, so
    // the later unLock stays balanced.
    if (made == nullptr) made = p;
    made->lock();
    made->setMode(p->mode());
    return made;
  };
  ZamPalette* top = make(light, topPattern);
  ZamPalette* side = make(dark, sidePattern);
  // The new palettes are already locked at this point. Were the old ones released first, a palette
  // that serves both before and after could lose its last lock in between.
  if (top_ != nullptr) top_->unLock();
  if (side_ != nullptr) side_->unLock();
  top_ = top;
  side_ = side;
}

void Zam3dBarChart::setBackground(ZamColor* color) {
  // The base class must change the palette first, since takeShading reads its colours from
  // getPalette.
  ZamChart::setBackground(color);
  takeShading();
}

void Zam3dBarChart::setForeground(ZamColor* color) {
  ZamChart::setForeground(color);
  takeShading();
}

void Zam3dBarChart::setPalette(ZamPalette* palette) {
  ZamChart::setPalette(palette);
  takeShading();
}

// The mode alters no colour, so the shading palettes are kept and only told the new mode.
void Zam3dBarChart::setMode(std::int32_t mode) {
  ZamChart::setMode(mode);
  top_->setMode(mode);
  side_->setMode(mode);
}

// The rectangle around all three faces. With depths 4 and 3, a point at (50, 20) and a base of
// 100, it starts at (46, 17) and is 8 wide and 83 high: the front takes the left 4, the side face
// the right 4, and the top adds 3 above.
ZamRect Zam3dBarChart::barOf(const ZamPoint& p, std::int32_t base) const {
  std::int64_t w = depthX_, d = depthY_;
  std::int64_t top = std::min(p.y, base) - d;
  std::int64_t height = std::llabs(std::int64_t(base) - p.y) + d;
  return ZamRect{truncate(double(p.x - w)), truncate(double(top)), std::uint32_t(2 * w),
                 std::uint32_t(std::min<std::int64_t>(height, INT32_MAX))};
}

void Zam3dBarChart::getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                   const ZamTransformer* transformer) const {
  // A null data set or an index out of range leaves this empty rectangle as the result.
  rect = ZamRect{};
  if (data == nullptr || index >= data->getCount()) return;
  ZamFloatPoint d = data->getPoint(index);
  ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
  rect = barOf(ZamPoint{truncate(v.x), truncate(v.y)}, basePoint(transformer).y);
}

void Zam3dBarChart::drawBar(ZamAbstractPort* port, const ZamPoint& p, std::int32_t base) {
  std::int32_t top = std::min(p.y, base);
  std::int16_t w = std::int16_t(depthX_), d = std::int16_t(depthY_);
  // The polygon steps are 16 bits wide, so the height is held to what they can carry; the front
  // uses the same value to match the side face.
  auto h = std::int16_t(std::min<std::int64_t>(std::llabs(std::int64_t(base) - p.y), INT16_MAX));
  port->fillRectangle(getPalette(), ZamRect{p.x - w, top, std::uint32_t(w), std::uint32_t(h)});
  // With depths 4 and 3 and a start at (50, 20), the steps lead to (46, 20), (50, 17) and (54,
  // 17), the slanted top over the front and side.
  const std::int16_t topSteps[] = {std::int16_t(-w), 0, w, std::int16_t(-d), w, 0};
  port->fillPolygonDeltas(top_, ZamPoint{p.x, top}, 3, topSteps);
  // From the same start with a height of 80, the steps lead to (54, 17), (54, 97) and (50, 100),
  // so the side shares its left edge with the front.
  const std::int16_t sideSteps[] = {w, std::int16_t(-d), 0, h, std::int16_t(-w), d};
  port->fillPolygonDeltas(side_, ZamPoint{p.x, top}, 3, sideSteps);
}

void Zam3dBarChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t n = 0;
  {
    // The guard covers all three palettes and ends with this block, before drawItems sets a guard
    // of its own on the chart's palette.
    ZamClipGuard guard({getPalette(), top_, side_}, clip);
    const ZamPoint* points = computePoints(n, clipBox(clip), transformer);
    std::int32_t base = basePoint(transformer).y;
    for (std::uint32_t i = 0; i < n; ++i) drawBar(port, points[i], base);
  }
  if (n > 0) drawItems(port, transformer, clip);
}

bool Zam3dBarChart::contains(const ZamPoint&, const ZamPoint& q, const ZamTransformer* transformer) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, nullptr, transformer);
  std::int32_t base = basePoint(transformer).y;
  for (std::uint32_t i = 0; i < n; ++i) {
    // The whole rectangle counts as a hit, edges included, so the small corners beside the slanted
    // faces count too.
    ZamRect r = barOf(points[i], base);
    if (r.x <= q.x && q.x <= r.right() && r.y <= q.y && q.y <= r.bottom()) return true;
  }
  return false;
}

void Zam3dBarChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = dataBoxInView(transformer);
  // Bars reach to the base line, so the box must take it in even when no data value lies there.
  rect.addPoint(ZamPoint{rect.x, basePoint(transformer).y});
  std::int64_t w = depthX_, d = depthY_;
  rect.x = truncate(double(rect.x) - w);
  rect.y = truncate(double(rect.y) - d);
  rect.width = std::uint32_t(std::min<std::int64_t>(rect.width + 2 * w, INT32_MAX));
  rect.height = std::uint32_t(std::min<std::int64_t>(rect.height + d, INT32_MAX));
}

void Zam3dBarChart::applyTransform(const ZamTransformer& transformer) {
  // A plain move needs no new scales, so shifting the origin avoids the rounding of the route
  // below.
  if (transformer.isTranslationOnly()) {
    ZamPoint origin{originX_, originY_};
    transformer.applyPoint(origin);
    setOrigin(origin.x, origin.y);
    return;
  }
  ZamChartDataBox b;
  if (!getDataBox(b, nullptr, nullptr)) b = ZamChartDataBox{};
  ZamRect before, after;
  // Both boxes are taken before any field changes, because boundingBox reads the scales and origin
  // that are replaced below.
  boundingBox(before, nullptr);
  boundingBox(after, &transformer);
  double w = depthX_, d = depthY_;
  // Without room beside the faces the scale has nothing to follow: it stays.
  if (before.width > 2 * w && after.width > 2 * w)
    scaleX_ = float(scaleX_ * (after.width - 2 * w) / (before.width - 2 * w));
  if (before.height > d && after.height > d) scaleY_ = float(scaleY_ * (after.height - d) / (before.height - d));
  // Sets the origin so that the lowest x lands one depth inside the new box: with after.x 6, depth
  // 4, xMin 2 and scale 10 it is 10 - 20 = -10.
  originX_ = truncate(after.x + w - std::trunc(double(b.xMin) * scaleX_ + 0.5));
  originY_ = truncate(after.y + d + std::trunc(double(b.yMax) * scaleY_ + 0.5));
}

void Zam3dBarChart::write(ZamOutputFile& output) const {
  // The depths go first, in the order in which readDepths takes them back.
  output.stream() << depthX_ << ' ' << depthY_ << ' ';
  ZamChart::write(output);
}
