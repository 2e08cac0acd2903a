// A spline that returns to its first point.
#pragma once

#include "zamvistra/graphics/internal/ZamSpline.h"

// Adds no state to ZamSpline: closing the curve rests on draw, contains and computeBBox, which
// have to agree on one closed outline, so a change to its shape concerns all three.
class ZamClosedSpline : public ZamSpline {
 public:
  ZamClosedSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette = nullptr);
  ZamClosedSpline(const ZamClosedSpline& other) = default;
  ZamClosedSpline(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  // Builds this class, so that the copy stays closed.
  ZamGraphic* copy() const override { return new ZamClosedSpline(*this); }
  void computeBBox(ZamRect& box) const override;
  static ZamClassInfo* classInfo();
};
