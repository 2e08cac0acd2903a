// A filled polygon through the points of a data set, closed along the base
// line (the view y of the origin).
#pragma once

#include "zamvistra/graphics/internal/ZamChart.h"

class ZamPolygonChart : public ZamChart {
 public:
  ZamPolygonChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette = nullptr);
  ZamPolygonChart(const ZamPolygonChart& other) = default;
  ZamPolygonChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamPolygonChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  bool drawsToBaseline() const override { return true; }
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  // The data points and the two base-line points under the last and the
  // first; on a clip, the base line is held within the clip's rows.
  const ZamPoint* computePoints(std::uint32_t& count, const ZamRect* clip,
                                const ZamTransformer* transformer) const override;
};
