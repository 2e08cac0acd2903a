// A filled staircase: each data point holds its value from its own x to the
// next point's x, down to the base line. The results chart is one.
#pragma once

#include "zamvistra/graphics/internal/ZamPolygonChart.h"

class ZamStairChart : public ZamPolygonChart {
 public:
  ZamStairChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette = nullptr);
  ZamStairChart(const ZamStairChart& other) = default;
  ZamStairChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamStairChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
};
