// A polyline through the points of a data set.
#pragma once

#include "zamvistra/graphics/internal/ZamChart.h"

// Overrides only drawing, hit testing, copying and class identity; the points, box and base-line
// answer stay as ZamChart gives them, where ZamPolygonChart replaces all three.
class ZamPolylineChart : public ZamChart {
 public:
  ZamPolylineChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette = nullptr);
  ZamPolylineChart(const ZamPolylineChart& other) = default;
  ZamPolylineChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  // A subclass must override this too, or its copies come out as plain ZamPolylineChart objects.
  ZamGraphic* copy() const override { return new ZamPolylineChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
};
