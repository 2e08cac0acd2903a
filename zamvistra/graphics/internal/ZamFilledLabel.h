// A label drawn on its background.
#pragma once

#include "zamvistra/graphics/shapes/ZamLabel.h"

// Takes its constructors and state from ZamLabel and changes how the label is drawn.
class ZamFilledLabel : public ZamLabel {
 public:
  using ZamLabel::ZamLabel;
  ZamFilledLabel(const ZamFilledLabel& other) = default;

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // Builds this class, so the copy keeps its background.
  ZamGraphic* copy() const override { return new ZamFilledLabel(*this); }

  static ZamClassInfo* classInfo();
};
