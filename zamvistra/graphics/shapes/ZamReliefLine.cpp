/*
 * Draws a segment as two filled bands, one on each side, using two palettes derived from the
 * graphic's own. makeReliefPalettes() builds and locks that pair; the constructors call it, and so
 * do the setters, after the base class has changed the main palette. corners() works out the band
 * geometry once for draw(), contains() and boundingBox(). The object holds one lock on each of
 * light_ and dark_ until they are replaced or it is destroyed.
 */
#include "zamvistra/graphics/shapes/ZamReliefLine.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

ZamGraphic* readReliefLine(ZamInputFile& input, ZamPalette* palette) { return new ZamReliefLine(input, palette); }

std::uint16_t readThickness(ZamInputFile& input) {
  std::uint32_t value = 0;
  // The base class has already read the end points from this stream, so it may have failed by now;
  // the thickness then falls back to 1.
  if (!input.stream() || !input.readUInt(value)) return 1;
  // A larger number does not fit the 16-bit field. Cutting it would turn 65537 into 1 unnoticed,
  // so the stream is marked as failed.
  if (value > 0xFFFF) {
    input.stream().setstate(std::ios::failbit);
    return 1;
  }
  return std::uint16_t(value);
}

}  // namespace

ZamReliefLine::ZamReliefLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, std::uint16_t thickness,
                             ZamPalette* palette)
    : ZamLine(display, from, to, palette), thickness_(thickness) {
  makeReliefPalettes();
}

// light_ and dark_ are not copied but start as null, and makeReliefPalettes() takes fresh locks.
// Sharing the pointers without locking would make two destructors release one lock.
ZamReliefLine::ZamReliefLine(const ZamReliefLine& other) : ZamLine(other), thickness_(other.thickness_) {
  makeReliefPalettes();
}

ZamReliefLine::ZamReliefLine(ZamInputFile& input, ZamPalette* palette)
    : ZamLine(input, palette), thickness_(readThickness(input)) {
  makeReliefPalettes();
}

ZamReliefLine::~ZamReliefLine() {
  // No null check is needed, since each constructor ends in makeReliefPalettes(), which sets both.
  light_->unLock();
  dark_->unLock();
}

ZamClassInfo* ZamReliefLine::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamReliefLine", ZamLine::classInfo(), nullptr, readReliefLine);
  return record;
}

ZamClassInfo* ZamReliefLine::getClassInfo() { return classInfo(); }

void ZamReliefLine::makeReliefPalettes() {
  ZamPalette* p = getPalette();
  ZamDisplay* display = getDisplay();
  ZamPalette *light, *dark;
  // With more than one bit of depth the shades are colours computed from the background. On a
  // one-bit display they are made with patterns, in the foreground colour. The remaining
  // attributes are taken from the main palette.
  if (display->getDepth() > 1) {
    ZamColor *highlight = nullptr, *shadow = nullptr, *middle = nullptr;
    ZamComputeReliefColors(p->background(), &highlight, &shadow, &middle);
    light = display->getPalette(p->background(), highlight, p->pattern(), p->colorPattern(), p->font(), p->lineStyle(),
                                p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
    dark = display->getPalette(p->background(), shadow, p->pattern(), p->colorPattern(), p->font(), p->lineStyle(),
                               p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
  } else {
    light = display->getPalette(p->background(), p->foreground(), display->getPattern("light2"), p->colorPattern(),
                                p->font(), p->lineStyle(), p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
    dark = display->getPalette(p->background(), p->foreground(), display->getPattern("dark2"), p->colorPattern(),
                               p->font(), p->lineStyle(), p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
  }
  // The new pair is locked before the old one is released, so a palette that belongs to both pairs
  // keeps a lock throughout. On the first call the old pair is null.
  light->lock();
  dark->lock();
  if (light_) light_->unLock();
  if (dark_) dark_->unLock();
  light_ = light;
  dark_ = dark;
}

// The base call must come first, as makeReliefPalettes() reads its attributes from the current
// palette. The same order holds in the setters below.
void ZamReliefLine::setBackground(ZamColor* color) {
  ZamLine::setBackground(color);
  makeReliefPalettes();
}

// The foreground enters the relief palettes only on a one-bit display.
void ZamReliefLine::setForeground(ZamColor* color) {
  ZamLine::setForeground(color);
  makeReliefPalettes();
}

void ZamReliefLine::setMode(std::int32_t mode) {
  ZamLine::setMode(mode);
  makeReliefPalettes();
}

void ZamReliefLine::setLineWidth(std::uint16_t width) {
  ZamLine::setLineWidth(width);
  makeReliefPalettes();
}

void ZamReliefLine::setPalette(ZamPalette* palette) {
  ZamLine::setPalette(palette);
  makeReliefPalettes();
}

void ZamReliefLine::setLineStyle(ZamLineStyle* style) {
  ZamLine::setLineStyle(style);
  makeReliefPalettes();
}

// Each pointer still carries its one lock after the swap, so the destructor stays balanced. The
// swap lasts until makeReliefPalettes() next assigns the pair.
void ZamReliefLine::invert(int) { std::swap(light_, dark_); }

// The ends go through the transformer but the thickness does not, so the bands keep their pixel
// width at any zoom. Entries 0 and 1 of outer lie beside from and to on one side, 2 and 3 on the
// other.
void ZamReliefLine::corners(const ZamTransformer* transformer, ZamPoint outer[4], ZamPoint& from, ZamPoint& to) const {
  endPoints(transformer, from, to);
  const std::int32_t t = thickness_;
  // A segment of no length also lands here, which keeps it away from the division by len below.
  if (from.x == to.x) {
    outer[0] = {from.x - t, from.y};
    outer[1] = {from.x - t, to.y};
    outer[2] = {from.x + t, from.y};
    outer[3] = {from.x + t, to.y};
  } else if (from.y == to.y) {
    outer[0] = {from.x, from.y - t};
    outer[1] = {to.x, to.y - t};
    outer[2] = {from.x, from.y + t};
    outer[3] = {to.x, to.y + t};
  } else {
    float dx = float(from.x) - float(to.x), dy = float(from.y) - float(to.y);
    float len = std::sqrt(dx * dx + dy * dy);
    // The offset (-a, b) is perpendicular to the segment and t long. From 0,0 to 30,40 with t 5,
    // len is 50, a is -4 and b is -3, so outer[0] is 4,-3 and outer[2] is -4,3.
    float a = float(t) * dy / len, b = float(t) * dx / len;
    auto at = [](float x, float y) { return ZamPoint{std::int32_t(x), std::int32_t(y)}; };
    outer[0] = at(float(from.x) - a, float(from.y) + b);
    outer[1] = at(float(to.x) - a, float(to.y) + b);
    outer[2] = at(float(from.x) + a, float(from.y) - b);
    outer[3] = at(float(to.x) + a, float(to.y) - b);
  }
}

void ZamReliefLine::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPoint outer[4], from, to;
  corners(transformer, outer, from, to);
  // The order walks round the band, and both bands share the segment itself as their inner edge.
  ZamPoint bandA[4] = {outer[0], outer[1], to, from};
  ZamPoint bandB[4] = {outer[2], outer[3], to, from};
  // The lower band (the left one of a vertical line) takes the light shade.
  bool aIsLower = from.x == to.x ? outer[0].x < outer[2].x : outer[0].y > outer[2].y;
  // Since y grows downward, the larger y is the lower band. For a horizontal line band A lies at
  // from.y - t, above the segment, and gets dark_.
  ZamPalette* forA = aIsLower ? light_ : dark_;
  ZamPalette* forB = aIsLower ? dark_ : light_;
  // Both palettes are handed to the guard because each of them fills one band.
  ZamClipGuard clipGuard({forA, forB}, clip);
  port->fillPolygon(forA, 4, bandA);
  port->fillPolygon(forB, 4, bandB);
}

bool ZamReliefLine::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  ZamPoint outer[4], from, to;
  corners(transformer, outer, from, to);
  // Corners 3 and 2 change places so that the outline runs round the shape; in index order two
  // sides would cross. Both bands are sensitive.
  ZamPoint outline[4] = {outer[0], outer[1], outer[3], outer[2]};
  return ZamPointInPolygon(p, 4, outline);
}

void ZamReliefLine::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamPoint points[6];
  // The last two slots receive the segment's ends, so the loop covers all six points.
  corners(transformer, points, points[4], points[5]);
  std::int32_t minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const ZamPoint& q : points) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  // A vertical line at x 100 with thickness 2 reaches from 98 to 102 and gives width 4.
  auto w = std::uint32_t(std::int64_t(maxX) - minX), h = std::uint32_t(std::int64_t(maxY) - minY);
  rect = ZamRect{minX, minY, w ? w : 1, h ? h : 1};
}

void ZamReliefLine::write(ZamOutputFile& output) const {
  // The coordinates go first because the reading constructor lets ZamLine read them before the
  // thickness.
  ZamLine::write(output);
  output.stream() << ' ' << thickness_;
}
