/*
 * Draws a marker at the points of one data set and answers hit tests and bounds from the same
 * marker size. The base chart turns data into view points, and this code adds the marker's extent
 * around them. The two marker fields stand before the base chart's fields in the stream, which is
 * why reading goes through readFields and a second, delegated constructor.
 */
#include "zamvistra/graphics/internal/ZamScatterChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readScatter(ZamInputFile& input, ZamPalette* palette) { return new ZamScatterChart(input, palette); }

// Markers larger than this are held to it, so that sums stay in range.
constexpr std::uint32_t kMaxMarkerSize = 1u << 24;

}  // namespace

ZamScatterChart::ZamScatterChart(ZamDisplay* display, ZamChartData* data, std::uint32_t markerSize,
                                 std::uint16_t markerType, ZamPalette* palette)
    : ZamChart(display, data, palette), markerSize_(std::min(markerSize, kMaxMarkerSize)), markerType_(markerType) {}

// readFields runs as an argument, before the delegated constructor starts ZamChart(input,
// palette). The marker fields are thus off the stream when the base chart begins to read its own.
ZamScatterChart::ZamScatterChart(ZamInputFile& input, ZamPalette* palette)
    : ZamScatterChart(readFields(input), input, palette) {}

ZamScatterChart::ZamScatterChart(const Fields& fields, ZamInputFile& input, ZamPalette* palette)
    : ZamChart(input, palette),
      markerSize_(std::min(fields.size, kMaxMarkerSize)),
      markerType_(std::uint16_t(fields.type)) {}

ZamScatterChart::Fields ZamScatterChart::readFields(ZamInputFile& input) {
  Fields fields;
  // The && stops at the first failure, so an unread type keeps its initial value.
  input.readUInt(fields.size) && input.readUInt(fields.type);
  return fields;
}

ZamClassInfo* ZamScatterChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScatterChart", ZamChart::classInfo(), nullptr, readScatter);
  return record;
}

ZamClassInfo* ZamScatterChart::getClassInfo() { return classInfo(); }

void ZamScatterChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, clipBox(clip), transformer);
  ZamPalette* palette = getPalette();
  {
    // The inner block ends this guard before drawItems, which is handed the clip itself.
    ZamClipGuard clipGuard(palette, clip);
    for (std::uint32_t i = 0; i < n; ++i) port->drawMarker(palette, points[i], markerType_, int(markerSize_));
  }
  drawItems(port, transformer, clip);
}

// Only the second point is tested. The marker size is the tolerance, and a negative index means
// that no data point was hit.
bool ZamScatterChart::contains(const ZamPoint&, const ZamPoint& q, const ZamTransformer* transformer) {
  return pointIndexAt(std::int32_t(markerSize_), q, transformer) >= 0;
}

void ZamScatterChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = dataBoxInView(transformer);
  // Signed 64 bits, so that neither the subtraction nor width + 2 * s wraps.
  std::int64_t s = markerSize_;
  rect.x = truncate(double(rect.x) - s);
  rect.y = truncate(double(rect.y) - s);
  // Grown by the marker size on both sides and held between 1 and INT32_MAX: a width of 100 with
  // size 3 gives 106.
  rect.width = std::uint32_t(std::max<std::int64_t>(1, std::min<std::int64_t>(rect.width + 2 * s, INT32_MAX)));
  rect.height = std::uint32_t(std::max<std::int64_t>(1, std::min<std::int64_t>(rect.height + 2 * s, INT32_MAX)));
}

void ZamScatterChart::getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                     const ZamTransformer* transformer) const {
  // Stays an empty rectangle for null data or an index past the end.
  rect = ZamRect{};
  if (data == nullptr || index >= data->getCount()) return;
  ZamFloatPoint d = data->getPoint(index);
  ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
  std::int32_t s = std::int32_t(markerSize_);
  // A square around the point: a view point of 50, 40 with size 3 gives x 47, y 37 and sides of 6.
  rect = ZamRect{truncate(v.x) - s, truncate(v.y) - s, 2 * markerSize_, 2 * markerSize_};
}

void ZamScatterChart::write(ZamOutputFile& output) const {
  // Size and type go ahead of the base fields, in the order readFields takes them.
  output.stream() << markerSize_ << ' ' << markerType_ << ' ';
  ZamChart::write(output);
}
