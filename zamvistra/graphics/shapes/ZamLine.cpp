/*
 * Keeps a segment as two end points that can be read from a panel file, set as properties,
 * transformed, drawn and written back. endPoints() is the common step: draw(), contains() and
 * boundingBox() take their coordinates from it, so they agree under any transformer.
 * applyTransform() uses the same method to change the stored ends for good.
 */
#include "zamvistra/graphics/shapes/ZamLine.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamPointOfValue.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

ZamGraphic* readLine(ZamInputFile& input, ZamPalette* palette) { return new ZamLine(input, palette); }

// Refused, leaving the end where it was, unless the value is a point object.
bool setEnd(ZamLine& line, ZamValue& value, ZamPoint& end) {
  ZamPoint point;
  if (!line.checkValue(value) || !ZamPointOfValue(value, point)) return false;
  end = point;
  return true;
}

}  // namespace

ZamLine::ZamLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), from_(from), to_(to) {}

// The chain stops at the first field that cannot be read, so the later coordinates are not read
// either. The result is dropped on purpose, as a constructor has none to return.
ZamLine::ZamLine(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  (void)(input.readInt(from_.x) && input.readInt(from_.y) && input.readInt(to_.x) && input.readInt(to_.y));
}

ZamClassInfo* ZamLine::classInfo() {
  // The record is built on the first call, after the parent's record, and is kept for the life of
  // the program.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamLine", ZamSimpleGraphic::classInfo(), addOwnAccessors, readLine);
  return record;
}

ZamClassInfo* ZamLine::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamLine>& ZamLine::propertyTable() {
  using L = ZamLine;
  using V = ZamValue;
  // Both rows leave the plain setter null and give one that returns a bool, so that a value of the
  // wrong kind can be refused.
  static const ZamPropertyTable<ZamLine> table{
      {"from", ZamTypeOf<ZamTypeCode::Object>, [](L& l, V& v) { v = l.from_; }, nullptr,
       [](L& l, V& v) { return setEnd(l, v, l.from_); }},
      {"to", ZamTypeOf<ZamTypeCode::Object>, [](L& l, V& v) { v = l.to_; }, nullptr,
       [](L& l, V& v) { return setEnd(l, v, l.to_); }},
  };
  return table;
}

void ZamLine::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamLine, ZamSimpleGraphic)

void ZamLine::endPoints(const ZamTransformer* transformer, ZamPoint& from, ZamPoint& to) const {
  from = from_;
  to = to_;
  if (transformer == nullptr) return;
  transformer->applyPoint(from);
  transformer->applyPoint(to);
}

void ZamLine::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamPoint from, to;
  endPoints(transformer, from, to);
  // The guard must be made before the port call and stay in scope until it is done.
  ZamClipGuard clipGuard(palette, clip);
  port->drawLine(palette, from, to);
}

// Only the transformed point is used, since the ends it is compared with have gone through the
// transformer too.
bool ZamLine::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  ZamPoint from, to;
  endPoints(transformer, from, to);
  return ZamPointOnSegment(p, from, to);
}

void ZamLine::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamPoint from, to;
  endPoints(transformer, from, to);
  // The difference is taken in 64 bits: ends at -2000000000 and 2000000000 are 4000000000 apart,
  // which fits the unsigned width but not a signed 32-bit value. A horizontal line has height 0,
  // which is raised to 1.
  auto w = std::uint32_t(std::llabs(std::int64_t(to.x) - from.x));
  auto h = std::uint32_t(std::llabs(std::int64_t(to.y) - from.y));
  rect = ZamRect{std::min(from.x, to.x), std::min(from.y, to.y), w ? w : 1, h ? h : 1};
}

// The members serve as both source and result: endPoints() first assigns them to themselves and
// then transforms them in place.
void ZamLine::applyTransform(const ZamTransformer& transformer) { endPoints(&transformer, from_, to_); }

// Each case keeps the bounding box. For 0,0 to 10,4 the value 16 only exchanges the ends, while 32
// gives 10,0 to 0,4 and 64 gives 0,4 to 10,0. Other values change nothing.
void ZamLine::symmetry(int direction) {
  if (direction == 16) {
    std::swap(from_, to_);
  } else if (direction == 32) {
    std::swap(from_.x, to_.x);
  } else if (direction == 64) {
    std::swap(from_.y, to_.y);
  }
}

void ZamLine::write(ZamOutputFile& output) const {
  output.stream() << from_.x << ' ' << from_.y << ' ' << to_.x << ' ' << to_.y;
}

// The box printed after the ends is the untransformed one.
void ZamLine::print(std::ostream& out) {
  ZamRect box;
  boundingBox(box, nullptr);
  out << "(" << getClassInfo()->getName() << ": " << from_.x << ' ' << from_.y << ' ' << to_.x << ' ' << to_.y << ' '
      << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << ")\n";
}
