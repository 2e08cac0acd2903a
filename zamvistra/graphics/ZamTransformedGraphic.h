// A handle that shows its object under a transformer of its own, applied
// before the view's: transforming it changes that transformer and leaves
// the object as it is.
#pragma once

#include "zamvistra/graphics/internal/ZamGraphicHandle.h"

class ZamTransformedGraphic : public ZamGraphicHandle {
 public:
  ZamTransformedGraphic(ZamGraphic* object, bool owner, const ZamTransformer& transformer = ZamTransformer())
      : ZamGraphicHandle(object, owner), transformer_(transformer) {}
  ZamTransformedGraphic(const ZamTransformedGraphic& other) = default;
  // The handle's fields, then the six values of the transformer.
  explicit ZamTransformedGraphic(ZamInputFile& input);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  const ZamTransformer& getTransformer() const { return transformer_; }

  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                   const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override;
  void write(ZamOutputFile& output) const override;

 private:
  // Its own transformer, then the one given.
  ZamTransformer composed(const ZamTransformer* transformer) const;

  ZamTransformer transformer_;
};
