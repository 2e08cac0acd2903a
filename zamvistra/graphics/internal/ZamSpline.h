// An open curve through the cubic segments of its control points.
#pragma once

#include "zamvistra/graphics/internal/ZamPolyPoints.h"

class ZamSpline : public ZamPolyPoints {
 public:
  ZamSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette = nullptr);
  ZamSpline(const ZamSpline& other) = default;
  ZamSpline(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  ZamGraphic* copy() const override { return new ZamSpline(*this); }
  // The box of the flattened curve.
  void computeBBox(ZamRect& box) const override;

  static ZamClassInfo* classInfo();

 protected:
  // The box of a flattened curve, at least 1 x 1.
  static ZamRect curveBox(int count, const ZamPoint* points);
};
