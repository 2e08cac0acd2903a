// A chart of several data sets, each drawn in its own palette; the kinds
// differ in where they place the points of one index (side by side or
// stacked). The chart holds a reference on each set and each palette.
#pragma once

#include "zamvistra/graphics/internal/ZamAbstractChart.h"

#include <functional>
#include <vector>

class ZamChartData;

class ZamMultiChart : public ZamAbstractChart {
 public:
  // More data sets than this are refused (the count is 16-bit in files).
  static constexpr std::size_t kMaxDataSets = 0xFFFF;
  // Wider bars are held to this, so that sums stay in range.
  static constexpr std::uint32_t kMaxHalfWidth = 1u << 24;

  ZamMultiChart(ZamDisplay* display, ZamPalette* palette);
  // Copies of the sets, the same palettes.
  ZamMultiChart(const ZamMultiChart& other);
  // The origin and scales, the count, then per set a palette number and a
  // data set as a single-set chart writes it.
  ZamMultiChart(ZamInputFile& input, ZamPalette* palette);
  ~ZamMultiChart() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();

  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  // The union of the index regions (at least 1 x 1); no size without sets.
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void write(ZamOutputFile& output) const override;
  // The graphics of the items of every set.
  void apply(ZamObjectFunction function, void* argument) override;
  void drawItems(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // The first set's box.
  bool getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const override;

  // A none palette stands for the chart's own. False for a position or
  // index beyond the sets, or when no set is given.
  virtual bool replaceData(std::size_t index, ZamChartData* data, ZamPalette* palette);
  virtual bool addData(ZamChartData* data, ZamPalette* palette);
  virtual bool insertData(std::size_t position, ZamChartData* data, ZamPalette* palette);
  virtual bool removeData(std::size_t index);
  // The rectangle of a set's point where the chart places it; no size for
  // a set the chart does not hold or an index beyond the set.
  virtual void getDataSetPointPosition(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                       const ZamTransformer* transformer) const = 0;

  std::size_t getDataCount() const { return sets_.size(); }
  ZamChartData* getData(std::size_t k) const { return k < sets_.size() ? sets_[k] : nullptr; }
  ZamPalette* getDataPalette(std::size_t k) const { return k < palettes_.size() ? palettes_[k] : nullptr; }
  // The position of a set in the chart, or -1.
  int positionOf(const ZamChartData* data) const;
  // The number of point indexes: the first set's count.
  std::uint32_t indexCount() const;
  // Whether the set has a point at the index.
  static bool hasPoint(const ZamChartData* data, std::uint32_t index);
  // The view position of a set's point (float form, truncated).
  ZamPoint pointPosition(ZamChartData* data, std::uint32_t index, const ZamTransformer* transformer) const;

 protected:
  // Where a set's item graphic at the index follows its point.
  virtual ZamPoint placedPoint(std::size_t k, std::uint32_t index, const ZamTransformer* transformer) const = 0;
  // A bar half-width read from a panel file, held to kMaxHalfWidth (0 and
  // the stream failed when it is missing).
  static std::uint32_t readHalfWidth(ZamInputFile& input);
  // The bar of a set's point: from the point to the base line, 2 * halfWidth
  // wide; no size for an index beyond the set.
  ZamRect barOf(ZamChartData* data, std::uint32_t index, std::uint32_t halfWidth,
                const ZamTransformer* transformer) const;
  // Draws each index in turn with the clip set on every palette, then the
  // items; nothing without data sets.
  void drawIndexes(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip,
                   const std::function<void(std::uint32_t)>& drawIndex);

 private:
  std::vector<ZamChartData*> sets_;
  std::vector<ZamPalette*> palettes_;
};
