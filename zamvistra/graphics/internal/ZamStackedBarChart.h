// Bars of several data sets, those of one index piled on each other.
#pragma once

#include "zamvistra/graphics/internal/ZamStackedChart.h"

class ZamStackedBarChart : public ZamStackedChart {
 public:
  ZamStackedBarChart(ZamDisplay* display, std::uint32_t halfWidth, ZamPalette* palette = nullptr);
  ZamStackedBarChart(const ZamStackedBarChart& other) = default;
  // The multi-chart fields, then the half-width.
  ZamStackedBarChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamStackedBarChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void write(ZamOutputFile& output) const override;
  bool drawsToBaseline() const override { return true; }
  // The point's bar.
  void getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                      const ZamTransformer* transformer) const override;

  std::uint32_t getHalfWidth() const { return halfWidth_; }

 private:
  std::uint32_t halfWidth_ = 0;
};
