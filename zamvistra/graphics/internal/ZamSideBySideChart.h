// A multi-set chart whose sets stand side by side: the points of set k (of
// n) move along x by ((2k - n + 1) * spacing) / 2, rounded down.
#pragma once

#include "zamvistra/graphics/internal/ZamMultiChart.h"

class ZamSideBySideChart : public ZamMultiChart {
 public:
  ZamSideBySideChart(ZamDisplay* display, std::uint16_t spacing, ZamPalette* palette);
  ZamSideBySideChart(const ZamSideBySideChart& other) = default;
  // The multi-chart fields, then the spacing.
  ZamSideBySideChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  const char* getDefaultInteractor() const override { return "SSChDragY"; }
  void write(ZamOutputFile& output) const override;
  // The x range of the first set, the y range of them all.
  bool getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const override;
  // The placed rectangles of every set at the index.
  void getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const override;
  void getDataSetPointPosition(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                               const ZamTransformer* transformer) const override;

  std::uint16_t getSpacing() const { return spacing_; }
  void setSpacing(std::uint16_t spacing) { spacing_ = spacing; }
  // The x shift of the set at position k.
  std::int32_t shiftOf(std::size_t k) const;

 protected:
  ZamPoint placedPoint(std::size_t k, std::uint32_t index, const ZamTransformer* transformer) const override;

 private:
  std::uint16_t spacing_ = 0;
};
