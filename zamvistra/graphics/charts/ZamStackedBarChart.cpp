/*
 * Draws the data sets of a chart as bars piled up at an index. getPointRegion gives a bar as if it
 * stood alone on the base line; the parent's buildStack moves it onto the pile and hands it to
 * draw, which fills it with its set's palette.
 */
#include "zamvistra/graphics/internal/ZamStackedBarChart.h"

#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readStackedBars(ZamInputFile& input, ZamPalette* palette) { return new ZamStackedBarChart(input, palette); }

}  // namespace

ZamStackedBarChart::ZamStackedBarChart(ZamDisplay* display, std::uint32_t halfWidth, ZamPalette* palette)
    : ZamStackedChart(display, palette), halfWidth_(std::min(halfWidth, kMaxHalfWidth)) {}

ZamStackedBarChart::ZamStackedBarChart(ZamInputFile& input, ZamPalette* palette) : ZamStackedChart(input, palette) {
  // Read after the parent's fields, matching the order in write.
  halfWidth_ = readHalfWidth(input);
}

ZamClassInfo* ZamStackedBarChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamStackedBarChart", ZamStackedChart::classInfo(), nullptr, readStackedBars);
  return record;
}

ZamClassInfo* ZamStackedBarChart::getClassInfo() { return classInfo(); }

void ZamStackedBarChart::getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                        const ZamTransformer* transformer) const {
  // The bar must come unstacked, because buildStack takes its distance from the base line to place
  // it.
  rect = barOf(data, index, halfWidth_, transformer);
}

void ZamStackedBarChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  drawIndexes(port, transformer, clip, [&](std::uint32_t i) {
    // The set count is one past the last set, which buildStack's own limit allows for, so the
    // whole stack is visited.
    buildStack(i, getDataCount(), transformer,
               [&](std::size_t k, const ZamRect& bar) { port->fillRectangle(getDataPalette(k), bar); });
  });
}

void ZamStackedBarChart::write(ZamOutputFile& output) const {
  ZamStackedChart::write(output);
  output.stream() << ' ' << halfWidth_;
}
