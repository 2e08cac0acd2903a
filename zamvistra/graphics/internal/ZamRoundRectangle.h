// A outline rectangle with rounded corners; the radius keeps its size at
// every zoom.
#pragma once

#include "zamvistra/graphics/shapes/ZamRectangle.h"

class ZamRoundRectangle : public ZamRectangle {
 public:
  ZamRoundRectangle(ZamDisplay* display, const ZamRect& rect, std::uint16_t radius, ZamPalette* palette = nullptr);
  ZamRoundRectangle(const ZamRoundRectangle& other) = default;
  // The rectangle's fields, then the radius; a radius of 0 becomes an
  // eighth of the smaller side.
  ZamRoundRectangle(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamRoundRectangle(*this); }
  void write(ZamOutputFile& output) const override;

  std::uint16_t radius() const { return radius_; }
  static ZamClassInfo* classInfo();
  // The radius after a rectangle's fields; one not greater than 0 becomes
  // min(width, height) / 8. The stream fails on a missing or too large one.
  static std::uint16_t readRadius(ZamInputFile& input, const ZamRect& rect);

 private:
  std::uint16_t radius_;
};
