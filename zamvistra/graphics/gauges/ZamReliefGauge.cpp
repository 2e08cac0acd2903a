/*
 * Draws the value as a rectangle with a relief edge, using three palettes made from shades of the
 * background colour. They are taken in each constructor and again when the palette changes, and
 * each is held by a lock until releaseRelief. The file record places the thickness between
 * direction and box, so reading and writing skip the direct superclass's handling of those fields.
 */
#include "zamvistra/graphics/internal/ZamReliefGauge.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

ZamGraphic* readRelief(ZamInputFile& input, ZamPalette* palette) { return new ZamReliefGauge(input, palette); }

}  // namespace

ZamReliefGauge::ZamReliefGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value,
                               int direction, std::uint16_t thickness, bool showBox, ZamPalette* palette)
    : ZamRectangularGauge(display, rect, min, max, value, direction, showBox, palette), thickness_(thickness) {
  // The base constructor cannot reach this class's palettesChanged, so the relief palettes are
  // taken here.
  takeRelief();
}

ZamReliefGauge::ZamReliefGauge(const ZamReliefGauge& other) : ZamRectangularGauge(other), thickness_(other.thickness_) {
  takeRelief();
}

ZamReliefGauge::ZamReliefGauge(ZamInputFile& input, ZamPalette* palette) : ZamRectangularGauge(input, palette, false) {
  std::uint32_t thickness = 0;
  std::int32_t box = 0;
  // thickness_ and showBox_ change only when all three fields are read, while direction_ is filled
  // as soon as its own read succeeds.
  if (input.stream() && input.readInt(direction_) && input.readUInt(thickness) && input.readInt(box)) {
    thickness_ = std::uint16_t(thickness);
    showBox_ = box != 0;
  }
  takeRelief();
}

ZamReliefGauge::~ZamReliefGauge() { releaseRelief(); }

ZamClassInfo* ZamReliefGauge::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamReliefGauge", ZamRectangularGauge::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readRelief);
  return record;
}

ZamClassInfo* ZamReliefGauge::getClassInfo() { return classInfo(); }

void ZamReliefGauge::releaseRelief() {
  for (ZamPalette*& p : relief_) {
    if (p != nullptr) p->unLock();
    // Clearing the entry keeps a second call from releasing the same lock again.
    p = nullptr;
  }
}

void ZamReliefGauge::takeRelief() {
  ZamPalette* p = getPalette();
  ZamColor* shades[3] = {nullptr, nullptr, nullptr};
  ZamComputeReliefColors(p->background(), &shades[0], &shades[1], &shades[2]);
  ZamPalette* made[3];
  for (int i = 0; i < 3; ++i) {
    // A missing shade falls back to the background colour, and below a missing palette falls back
    // to the gauge's own, so each entry is usable without a null test.
    ZamColor* colour = shades[i] ? shades[i] : p->background();
    made[i] = getDisplay()->getPalette(p->background(), colour, p->pattern(), p->colorPattern(), p->font(),
                                       p->lineStyle(), p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
    if (made[i] == nullptr) made[i] = p;
    made[i]->lock();
  }
  // The old palettes are released only after all new ones are locked, because the display may
  // return the same objects again.
  releaseRelief();
  std::copy(made, made + 3, relief_);
}

void ZamReliefGauge::palettesChanged() {
  ZamRectangularGauge::palettesChanged();
  takeRelief();
}

void ZamReliefGauge::setMode(std::int32_t mode) {
  ZamRectangularGauge::setMode(mode);
  // Relies on takeRelief having filled all entries, which each constructor ensures.
  for (ZamPalette* p : relief_) p->setMode(mode);
}

// Unlike the base version, this leaves the graphic's own palette alone and exchanges pointers
// only. The locks travel with the pointers, so none is taken or released, and a second call
// restores the first state.
void ZamReliefGauge::invert() {
  std::swap(relief_[0], relief_[1]);
  std::swap(inverted_, relief_[2]);
}

void ZamReliefGauge::drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect r = transformedRect(transformer);
  // The test is on the whole gauge, not on the value's part. The clip goes straight to the port
  // call, so no clip guard is needed.
  if (r.width <= 1 || r.height <= 1) return;
  ZamRect v = getValueRect(transformer);
  port->drawReliefRectangle(inverted_, getPalette(), relief_[0], relief_[1], v, thickness_, clip);
}

// Widens the strip by the thickness at both ends along the fill axis, since the relief edge moves
// with the end of the value. A strip at x 60 with width 30 and thickness 2 becomes x 58 with width
// 34. Even equal values then give a strip of twice the thickness.
ZamRect ZamReliefGauge::getValueRegion(float a, float b, const ZamTransformer* transformer) {
  ZamRect r = ZamRectangularGauge::getValueRegion(a, b, transformer);
  std::int64_t t = thickness_;
  if (horizontal()) {
    r.x = std::int32_t(r.x - t);
    r.width = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(r.width) + 2 * t));
  } else {
    r.y = std::int32_t(r.y - t);
    r.height = std::uint32_t(std::max<std::int64_t>(0, std::int64_t(r.height) + 2 * t));
  }
  return r;
}

const ZamPropertyTable<ZamReliefGauge>& ZamReliefGauge::propertyTable() {
  using G = ZamReliefGauge;
  using V = ZamValue;
  static const ZamPropertyTable<ZamReliefGauge> table{
      {"thickness", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = std::uint32_t(g.thickness_); },
       [](G& g, V& v) { g.thickness_ = std::uint16_t(v.toUInt()); }},
  };
  return table;
}

void ZamReliefGauge::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamRectangularGauge::queryValue(value);
}

bool ZamReliefGauge::applyAccessor(ZamValue& value) {
  bool answer = false;
  return propertyTable().apply(*this, value, answer) ? answer : ZamRectangularGauge::applyAccessor(value);
}

bool ZamReliefGauge::applyValue(ZamValue& value) {
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value);
  return ZamRectangularGauge::applyValue(value);
}

void ZamReliefGauge::write(ZamOutputFile& output) const {
  // Starts from the gauge's fields, because the rectangular version would write the box before the
  // thickness.
  ZamGauge::write(output);
  output.stream() << ' ' << direction_ << ' ' << thickness_ << ' ' << (showBox_ ? 1 : 0);
}
