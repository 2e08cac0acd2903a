// Bars of several data sets, those of one index next to each other.
#pragma once

#include "zamvistra/graphics/internal/ZamSideBySideChart.h"

class ZamSideBySideBarChart : public ZamSideBySideChart {
 public:
  ZamSideBySideBarChart(ZamDisplay* display, std::uint16_t spacing, std::uint32_t halfWidth,
                        ZamPalette* palette = nullptr);
  ZamSideBySideBarChart(const ZamSideBySideBarChart& other) = default;
  // The side-by-side fields, then the half-width.
  ZamSideBySideBarChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamSideBySideBarChart(*this); }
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
