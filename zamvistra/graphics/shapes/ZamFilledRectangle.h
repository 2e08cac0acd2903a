// A filled rectangle; any point inside, border included, hits it.
#pragma once

#include "zamvistra/graphics/shapes/ZamRectangle.h"

// Takes its constructors and its rectangle from ZamRectangle and replaces drawing, hit testing,
// copying and the class record.
class ZamFilledRectangle : public ZamRectangle {
 public:
  using ZamRectangle::ZamRectangle;
  ZamFilledRectangle(const ZamFilledRectangle& other) = default;

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  // A subclass needs its own copy(), or its copies would be plain filled rectangles.
  ZamGraphic* copy() const override { return new ZamFilledRectangle(*this); }

  static ZamClassInfo* classInfo();
};
