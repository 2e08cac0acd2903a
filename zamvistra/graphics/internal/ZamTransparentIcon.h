// An icon drawn through its bitmap's mask, so that the background shows
// where the bitmap is transparent.
#pragma once

#include "zamvistra/graphics/shapes/ZamIcon.h"

class ZamTransparentIcon : public ZamIcon {
 public:
  ZamTransparentIcon(ZamDisplay* display, const ZamPoint& position, ZamBitmap* bitmap, ZamPalette* palette = nullptr);
  ZamTransparentIcon(const ZamTransparentIcon& other) = default;
  // The icon's fields, then an optional mask name.
  ZamTransparentIcon(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamTransparentIcon(*this); }
  void write(ZamOutputFile& output) const override;
  void setBitmap(ZamBitmap* bitmap) override;

  static ZamClassInfo* classInfo();

 private:
  // Gives the bitmap its mask; false when that fails.
  bool maskStep();
  void readMask(ZamInputFile& input);
};
