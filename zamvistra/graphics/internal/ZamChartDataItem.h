// A graphic that follows one data point of a chart data set, drawn at the
// point's view position moved by an offset. The item owns its graphic.
#pragma once

#include <cstdint>

class ZamGraphic;

class ZamChartDataItem {
 public:
  ZamChartDataItem(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, std::int32_t index);
  ~ZamChartDataItem();
  ZamChartDataItem(const ZamChartDataItem&) = delete;
  ZamChartDataItem& operator=(const ZamChartDataItem&) = delete;

  // A copy with a copy of the graphic.
  ZamChartDataItem* copy() const;

  ZamGraphic* getGraphic() const { return graphic_; }
  std::int32_t getDx() const { return dx_; }
  std::int32_t getDy() const { return dy_; }
  std::int32_t getIndex() const { return index_; }

 private:
  ZamGraphic* graphic_;
  std::int32_t dx_;
  std::int32_t dy_;
  std::int32_t index_;
};
