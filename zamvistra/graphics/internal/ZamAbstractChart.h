// The root of the charts: graphics that draw chart data sets in view
// coordinates through an origin (the view position of the data point
// (0, 0)) and a scale per axis. Data y grows upwards, view y downwards.
#pragma once

#include "zamvistra/graphics/internal/ZamChartDataBox.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

class ZamChartData;
class ZamChartDataItem;

class ZamAbstractChart : public ZamSimpleGraphic {
 public:
  ZamAbstractChart(ZamDisplay* display, ZamPalette* palette);
  ZamAbstractChart(const ZamAbstractChart& other) = default;
  // Reads origin x, origin y, scale x and scale y.
  ZamAbstractChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();

  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  void write(ZamOutputFile& output) const override;
  // The name of the view interactor a chart takes by default; empty here.
  const char* getDefaultInteractor() const override { return ""; }

  virtual bool drawsToBaseline() const { return false; }
  virtual int getDirection() const { return 64; }
  virtual void drawItems(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) {}
  // The data-space part of a view rectangle, clipped to the data box; false
  // (and a degenerate box at the data box's corner) when nothing is shown.
  virtual bool computeDataWindow(const ZamRect& view, const ZamChartDataBox& data, ZamChartDataBox& out,
                                 const ZamTransformer* transformer) const;
  // False when there are no data.
  virtual bool getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const = 0;
  virtual void getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                              const ZamTransformer* transformer) const;
  virtual void getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const = 0;
  // Origin and scales so that the data box fills the rectangle.
  virtual void fitInRect(const ZamRect& rect);

  std::int32_t getOriginX() const { return originX_; }
  std::int32_t getOriginY() const { return originY_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setOrigin(std::int32_t x, std::int32_t y);
  void setScales(float x, float y);

  // The float view position of a data point, before truncation.
  ZamFloatPoint toViewFloat(float x, float y, const ZamTransformer* transformer) const;
  // The fraction dropped; NaN gives 0 and values beyond the coordinate
  // range are held at its limits.
  static std::int32_t truncate(double value);
  // The transformed origin.
  ZamPoint basePoint(const ZamTransformer* transformer) const;

 protected:
  // Sets a point of the set to the data value under a view point; nothing
  // on a read-only set or where a value would not be finite.
  void setDataPointFromView(ZamChartData* data, std::uint32_t index, const ZamPoint& point,
                            const ZamTransformer* transformer);
  // Moves an item's graphic to its place beside the view point and draws it.
  static void drawItem(ZamAbstractPort* port, ZamChartDataItem* item, ZamPoint at, const ZamTransformer* transformer,
                       const ZamRegion* clip);
  // The data box mapped to view (at least 1 x 1); the origin alone when
  // there are no data.
  ZamRect dataBoxInView(const ZamTransformer* transformer) const;

  std::int32_t originX_ = 0;
  std::int32_t originY_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
};
