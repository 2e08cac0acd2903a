/*
 * Draws, measures and hit-tests a held graphic through a transformer of its own. Each of these
 * combines that transformer with the caller's in composed() and hands the result to the held
 * graphic. The six matrix values follow the object part in a panel file, on reading as on writing.
 */
#include "zamvistra/graphics/ZamTransformedGraphic.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace {

ZamGraphic* readTransformed(ZamInputFile& input, ZamPalette*) { return new ZamTransformedGraphic(input); }

}  // namespace

ZamTransformedGraphic::ZamTransformedGraphic(ZamInputFile& input) : ZamGraphicHandle(input) {
  double v[6];
  // All six values are read before any is used, so a missing or non-finite one fails the stream
  // and leaves transformer_ as it was constructed.
  for (double& value : v)
    if (!(input.stream() >> value) || !std::isfinite(value)) {
      input.stream().setstate(std::ios::failbit);
      return;
    }
  transformer_.setValues(v[0], v[1], v[2], v[3], v[4], v[5]);
}

ZamClassInfo* ZamTransformedGraphic::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamTransformedGraphic", ZamGraphicHandle::classInfo(), nullptr, readTransformed);
  return record;
}

ZamClassInfo* ZamTransformedGraphic::getClassInfo() { return classInfo(); }

ZamTransformer ZamTransformedGraphic::composed(const ZamTransformer* transformer) const {
  ZamTransformer t = transformer_;
  if (transformer != nullptr) t.compose(*transformer);
  return t;
}

void ZamTransformedGraphic::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamTransformer t = composed(transformer);
  if (getObject() != nullptr) getObject()->draw(port, &t, clip);
}

void ZamTransformedGraphic::drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                                        const ZamRegion* clip) {
  ZamTransformer t = composed(transformer);
  if (getObject() != nullptr) getObject()->drawPalette(palette, port, &t, clip);
}

bool ZamTransformedGraphic::contains(const ZamPoint&, const ZamPoint& transformed, const ZamTransformer* transformer) {
  ZamTransformer t = composed(transformer);
  ZamTransformer back;
  if (getObject() == nullptr || !t.computeInverse(back)) return false;
  ZamPoint inObject = transformed;
  // Maps the point back to the held graphic's coordinates: if t doubles x and then shifts it by
  // 10, a transformed x of 30 becomes 10.
  back.applyPoint(inObject);
  return getObject()->contains(inObject, transformed, &t);
}

void ZamTransformedGraphic::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = ZamRect{};
  if (getObject() == nullptr) return;
  ZamTransformer t = composed(transformer);
  getObject()->boundingBox(rect, &t);
  // A held graphic of no height, such as a level line, still gets a height of 1; with no held
  // graphic the rectangle stays as cleared above.
  if (rect.width == 0) rect.width = 1;
  if (rect.height == 0) rect.height = 1;
}

void ZamTransformedGraphic::applyTransform(const ZamTransformer& transformer) { transformer_.compose(transformer); }

ZamGraphic* ZamTransformedGraphic::copy() const { return keptIfHolding(new ZamTransformedGraphic(*this)); }

void ZamTransformedGraphic::write(ZamOutputFile& output) const {
  writeObjectPart(output);
  double x11, x12, x21, x22, x0, y0;
  transformer_.getValues(x11, x12, x21, x22, x0, y0);
  std::ostream& out = output.stream();
  // 17 significant digits bring a double back exactly when read; the old precision is restored
  // because the stream goes on to serve other writers.
  std::streamsize precision = out.precision(17);
  out << ' ' << x11 << ' ' << x12 << ' ' << x21 << ' ' << x22 << ' ' << x0 << ' ' << y0;
  out.precision(precision);
}
