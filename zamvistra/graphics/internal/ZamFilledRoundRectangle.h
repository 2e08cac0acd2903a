// A filled rectangle with rounded corners; the radius keeps its size at
// every zoom.
#pragma once

#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

class ZamFilledRoundRectangle : public ZamFilledRectangle {
 public:
  ZamFilledRoundRectangle(ZamDisplay* display, const ZamRect& rect, std::uint16_t radius,
                          ZamPalette* palette = nullptr);
  ZamFilledRoundRectangle(const ZamFilledRoundRectangle& other) = default;
  // The rectangle's fields, then the radius; a radius of 0 becomes an
  // eighth of the smaller side.
  ZamFilledRoundRectangle(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamFilledRoundRectangle(*this); }
  void write(ZamOutputFile& output) const override;

  std::uint16_t radius() const { return radius_; }
  static ZamClassInfo* classInfo();

 private:
  std::uint16_t radius_;
};
