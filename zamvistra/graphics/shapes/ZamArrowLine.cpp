/*
 * A line with an arrow on it, whose place is governed by arrowPosition_. That number comes from
 * the constructor, the panel file or the "arrowPosition" property; draw passes it to the port and
 * boundingBox to ZamComputeArrow. In a panel file it follows the fields of the base line and does
 * not depend on the process's locale.
 */
#include "zamvistra/graphics/internal/ZamArrowLine.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace {

ZamGraphic* readArrowLine(ZamInputFile& input, ZamPalette* palette) { return new ZamArrowLine(input, palette); }

// One finite decimal number, written with a point whatever the process's locale says;
// the stream fails on anything else.
float readFloat(std::istream& in) {
  // The word is gathered first so that from_chars can be held to all of it: "1.5e2" gives 150,
  // while "1-2" stops at the minus sign and fails.
  std::string word;
  in >> std::ws;
  while (word.size() < 64 && in.peek() != EOF && std::strchr("+-.0123456789eE", in.peek()) != nullptr)
    word += char(in.get());
  // from_chars reads a minus sign but no plus sign.
  const std::size_t sign = !word.empty() && word[0] == '+' ? 1 : 0;
  float number = 0.0f;
  const std::from_chars_result read = std::from_chars(word.data() + sign, word.data() + word.size(), number);
  // The first test catches both an empty word and a lone plus sign.
  if (word.size() == sign || read.ec != std::errc() || read.ptr != word.data() + word.size() ||
      !std::isfinite(number)) {
    in.setstate(std::ios::failbit);
    return 0.0f;
  }
  return number;
}

}  // namespace

ZamArrowLine::ZamArrowLine(ZamDisplay* display, const ZamPoint& from, const ZamPoint& to, float arrowPosition,
                           ZamPalette* palette)
    : ZamLine(display, from, to, palette), arrowPosition_(arrowPosition) {}

// The base constructor takes the line's own fields first. If that leaves the stream failed,
// nothing more is read and the position is 0.
ZamArrowLine::ZamArrowLine(ZamInputFile& input, ZamPalette* palette)
    : ZamLine(input, palette), arrowPosition_(input.stream() ? readFloat(input.stream()) : 0.0f) {}

ZamClassInfo* ZamArrowLine::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamArrowLine", ZamLine::classInfo(), addOwnAccessors, readArrowLine);
  return record;
}

ZamClassInfo* ZamArrowLine::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamArrowLine>& ZamArrowLine::propertyTable() {
  using A = ZamArrowLine;
  using V = ZamValue;
  static const ZamPropertyTable<ZamArrowLine> table{
      // Refused, with the check's error, unless the value is a number.
      {"arrowPosition", ZamTypeOf<ZamTypeCode::Float>, [](A& a, V& v) { v = a.arrowPosition_; }, nullptr,
       [](A& a, V& v) {
         // Checked before the field is touched, so a refused value leaves the arrow where it was.
         if (!a.checkValue(v)) return false;
         a.arrowPosition_ = v.toFloat();
         return true;
       }},
  };
  return table;
}

void ZamArrowLine::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamArrowLine, ZamLine)

void ZamArrowLine::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamPoint from, to;
  endPoints(transformer, from, to);
  // Declared ahead of the drawing so that it lives through both port calls.
  ZamClipGuard clipGuard(palette, clip);
  port->drawLine(palette, from, to);
  port->drawArrow(palette, from, to, arrowPosition_);
}

void ZamArrowLine::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  // Slots 0 and 1 hold the ends and 2 to 4 the points of the arrow, so a box over all five also
  // covers an arrow that sticks out beside the line.
  ZamPoint points[5];
  endPoints(transformer, points[0], points[1]);
  ZamComputeArrow(points[0], points[1], arrowPosition_, points + 2);
  std::int32_t minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const ZamPoint& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The difference is taken in 64 bits because it can overflow a signed 32-bit number: from
  // -2000000000 to 2000000000 it is 4000000000, which still fits the unsigned width.
  rect = ZamRect{minX, minY, std::uint32_t(std::int64_t(maxX) - minX), std::uint32_t(std::int64_t(maxY) - minY)};
}

void ZamArrowLine::write(ZamOutputFile& output) const {
  ZamLine::write(output);
  // As "%g" writes it in the "C" locale.
  char text[32];
  // Six significant digits are kept, so 0.123456789 is written as 0.123457 and may come back
  // slightly changed.
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, double(arrowPosition_), std::chars_format::general, 6);
  output.stream() << ' ' << std::string(text, written.ec == std::errc() ? written.ptr : text);
}
