/*
 * Draws the data sets of a chart as bars standing next to each other at an index. getPointRegion
 * gives a bar in its unshifted place, and the parent's getDataSetPointPosition calls it and adds
 * the sideways shift, so draw uses the same rectangles that the chart reports.
 */
#include "zamvistra/graphics/internal/ZamSideBySideBarChart.h"

#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readSideBySideBars(ZamInputFile& input, ZamPalette* palette) {
  return new ZamSideBySideBarChart(input, palette);
}

}  // namespace

ZamSideBySideBarChart::ZamSideBySideBarChart(ZamDisplay* display, std::uint16_t spacing, std::uint32_t halfWidth,
                                             ZamPalette* palette)
    : ZamSideBySideChart(display, spacing, palette), halfWidth_(std::min(halfWidth, kMaxHalfWidth)) {}

ZamSideBySideBarChart::ZamSideBySideBarChart(ZamInputFile& input, ZamPalette* palette)
    : ZamSideBySideChart(input, palette) {
  // The parent's constructor has taken its fields by now, so the half width is next in the stream,
  // where write puts it.
  halfWidth_ = readHalfWidth(input);
}

ZamClassInfo* ZamSideBySideBarChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSideBySideBarChart", ZamSideBySideChart::classInfo(), nullptr, readSideBySideBars);
  return record;
}

ZamClassInfo* ZamSideBySideBarChart::getClassInfo() { return classInfo(); }

void ZamSideBySideBarChart::getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                           const ZamTransformer* transformer) const {
  // The bar comes without its set's shift. Adding the shift here would count it twice, since the
  // parent adds it to this result.
  rect = barOf(data, index, halfWidth_, transformer);
}

void ZamSideBySideBarChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  drawIndexes(port, transformer, clip, [&](std::uint32_t i) {
    for (std::size_t k = 0; k < getDataCount(); ++k) {
      // Sets may differ in length. A set with no point here is skipped and its place stays free,
      // because the shifts depend on the set's position and not on the bars drawn.
      if (!hasPoint(getData(k), i)) continue;
      ZamRect bar;
      getDataSetPointPosition(getData(k), i, bar, transformer);
      port->fillRectangle(getDataPalette(k), bar);
    }
  });
}

void ZamSideBySideBarChart::write(ZamOutputFile& output) const {
  ZamSideBySideChart::write(output);
  output.stream() << ' ' << halfWidth_;
}
