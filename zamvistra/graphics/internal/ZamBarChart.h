// One filled bar per point, rising from the base line: vertical bars
// (direction 64) from y = origin y, horizontal bars from x = origin x.
#pragma once

#include "zamvistra/graphics/internal/ZamChart.h"

class ZamBarChart : public ZamChart {
 public:
  ZamBarChart(ZamDisplay* display, ZamChartData* data, std::uint32_t halfWidth, int direction = 64,
              ZamPalette* palette = nullptr);
  ZamBarChart(const ZamBarChart& other) = default;
  // Half-width and direction, then the chart fields.
  ZamBarChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamBarChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;
  bool drawsToBaseline() const override { return true; }
  int getDirection() const override { return direction_; }

  // The bar of a view point.
  ZamRect barOf(const ZamPoint& point, const ZamPoint& base) const;
  std::uint32_t getHalfWidth() const { return halfWidth_; }
  void setHalfWidth(std::uint32_t halfWidth) { halfWidth_ = halfWidth; }
  void setDirection(int direction) { direction_ = direction; }

 private:
  struct Fields {
    std::uint32_t halfWidth = 0;
    std::int32_t direction = 64;
  };
  static Fields readFields(ZamInputFile& input);
  ZamBarChart(const Fields& fields, ZamInputFile& input, ZamPalette* palette);

  std::uint32_t halfWidth_;
  std::int32_t direction_;
};
