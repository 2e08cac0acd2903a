// A chart of one shared data set. The kinds differ in how they draw the
// view points that computePoints gives.
#pragma once

#include "zamvistra/graphics/internal/ZamAbstractChart.h"

#include <vector>

class ZamChart : public ZamAbstractChart {
 public:
  // The chart takes a reference on the set (none allowed).
  ZamChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette);
  // A copy of the set, held by the copy.
  ZamChart(const ZamChart& other);
  // Reads the origin and scale part, then the data part.
  ZamChart(ZamInputFile& input, ZamPalette* palette);
  ~ZamChart() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();

  void write(ZamOutputFile& output) const override;
  // The graphics of the set's items.
  void apply(ZamObjectFunction function, void* argument) override;
  const char* getDefaultInteractor() const override { return "ChDragY"; }
  void drawItems(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const override;
  void getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const override;

  // The view position of a point (float form, then truncated); (0, 0) for
  // an index outside the set.
  virtual ZamPoint getPointPosition(std::uint32_t index, const ZamTransformer* transformer) const;
  // Sets the point to the data value under the view point; nothing on a
  // read-only set.
  virtual void setPointFromView(std::uint32_t index, const ZamPoint& point, const ZamTransformer* transformer);
  virtual void dataSizeChanged() {}
  // The first point within the tolerance square, or -1.
  virtual std::int32_t pointIndexAt(std::int32_t tolerance, const ZamPoint& point,
                                    const ZamTransformer* transformer) const;
  // Scrolls a value set by one value; region is what to redraw. False (and
  // region untouched) for any other set.
  virtual bool pushValue(float value, ZamRect& region, const ZamTransformer* transformer);
  // The view points of the data (those of the clip's data window and one
  // beyond each end when a clip is given); valid until the next call.
  virtual const ZamPoint* computePoints(std::uint32_t& count, const ZamRect* clip,
                                        const ZamTransformer* transformer) const;

  // Takes a reference on the new set, then releases the old one.
  void setData(ZamChartData* data);
  ZamChartData* getData() const { return data_; }
  // The set of the class named next in the file, or none (reported).
  static ZamChartData* readData(ZamInputFile& input);

 protected:
  // The view point of a data point by the truncating rule of computePoints.
  ZamPoint mapPoint(const ZamFloatPoint& point, const ZamTransformer* transformer) const;
  // Room for count + 4 points in the chart's scratch.
  ZamPoint* scratch(std::size_t count) const;
  // The bounding box of a clip region, or none.
  static const ZamRect* clipBox(const ZamRegion* clip);

  ZamChartData* data_ = nullptr;

 private:
  mutable std::vector<ZamPoint> points_;
};
