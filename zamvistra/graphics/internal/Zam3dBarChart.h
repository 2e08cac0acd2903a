// Solid-looking bars of one data set: a front face from the base line to
// the point in the chart's palette, a lighter top face and a darker side
// face shifted right by depth x and up by depth y. Depth x is also the
// width of the front face.
#pragma once

#include "zamvistra/graphics/internal/ZamChart.h"

class Zam3dBarChart : public ZamChart {
 public:
  // Deeper faces are held to this: the outlines take 16-bit steps.
  static constexpr std::uint32_t kMaxDepth = 0x7FFF;

  Zam3dBarChart(ZamDisplay* display, ZamChartData* data, std::uint32_t depthX, std::uint32_t depthY,
                ZamPalette* palette = nullptr);
  Zam3dBarChart(const Zam3dBarChart& other);
  // Depth x and depth y, then the chart fields.
  Zam3dBarChart(ZamInputFile& input, ZamPalette* palette);
  ~Zam3dBarChart() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new Zam3dBarChart(*this); }
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;
  bool drawsToBaseline() const override { return true; }
  // The shading follows the chart's colours.
  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setPalette(ZamPalette* palette) override;
  void setMode(std::int32_t mode) override;
  // The bar with its faces.
  void getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                      const ZamTransformer* transformer) const override;

  std::uint32_t getDepthX() const { return depthX_; }
  std::uint32_t getDepthY() const { return depthY_; }
  ZamPalette* getTopPalette() const { return top_; }
  ZamPalette* getSidePalette() const { return side_; }

 private:
  struct Depths {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
  };
  static Depths readDepths(ZamInputFile& input);
  Zam3dBarChart(const Depths& depths, ZamInputFile& input, ZamPalette* palette);
  // The bar of a view point over the base line, faces included.
  ZamRect barOf(const ZamPoint& point, std::int32_t base) const;
  void takeShading();
  void drawBar(ZamAbstractPort* port, const ZamPoint& point, std::int32_t base);

  ZamPalette* top_ = nullptr;
  ZamPalette* side_ = nullptr;
  std::uint32_t depthX_;
  std::uint32_t depthY_;
};
