#include "zamvistra/graphics/internal/ZamChartDataFunction.h"

#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"

namespace {

// The fields of a written function set are its points, which it cannot
// take back: it reads nothing and is empty.
ZamChartData* readFunction(ZamInputFile&) { return new ZamChartDataFunction(0, 0, 0); }

}  // namespace

ZamChartDataFunction::ZamChartDataFunction(float xMin, float xMax, std::uint32_t count, ZamChartFunction function)
    : ZamChartData(xMin, xMax, count), function_(function) {}

ZamClassInfo* ZamChartDataFunction::classInfo() {
  static ZamChartDataClassInfo* record =
      new ZamChartDataClassInfo("ZamChartDataFunction", ZamChartData::classInfo(), readFunction);
  return record;
}

ZamClassInfo* ZamChartDataFunction::getClassInfo() const { return classInfo(); }

ZamFloatPoint ZamChartDataFunction::getPoint(std::uint32_t index) const {
  float x = xMin_ + float(index) * xStep_;
  return ZamFloatPoint{x, function_ ? function_(x) : 0.0f};
}

void ZamChartDataFunction::write(ZamOutputFile& output) const { writePairs(output); }
