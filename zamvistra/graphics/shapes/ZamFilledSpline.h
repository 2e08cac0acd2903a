// A closed spline filled with its palette.
#pragma once

#include "zamvistra/graphics/internal/ZamClosedSpline.h"

// Changes how a closed spline is drawn, hit, copied and named by class. It declares no data of its
// own, so the defaulted copy constructor only has to copy the base part.
class ZamFilledSpline : public ZamClosedSpline {
 public:
  ZamFilledSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette = nullptr);
  ZamFilledSpline(const ZamFilledSpline& other) = default;
  ZamFilledSpline(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  // Without this override a copy would come out as the base class's shape.
  ZamGraphic* copy() const override { return new ZamFilledSpline(*this); }

  static ZamClassInfo* classInfo();
};
