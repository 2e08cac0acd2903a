// The outline of an axis-aligned rectangle; only the outline is sensitive.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

class ZamRectangle : public ZamSimpleGraphic {
 public:
  ZamRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette = nullptr);
  ZamRectangle(const ZamRectangle& other) = default;
  // The fields "x y width height" of a panel file; a none palette means
  // the display's default palette.
  ZamRectangle(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamRectangle(*this); }
  void write(ZamOutputFile& output) const override;

  const ZamRect& rect() const { return rect_; }
  static ZamClassInfo* classInfo();

 protected:
  // The rectangle through the transformer (at least 1 x 1).
  ZamRect transformed(const ZamTransformer* transformer) const;

  ZamRect rect_;
};
