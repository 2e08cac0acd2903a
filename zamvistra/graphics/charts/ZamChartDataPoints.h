// Explicit (x, y) pairs, x ascending, with their box kept up to date.
#pragma once

#include "zamvistra/graphics/charts/ZamChartData.h"

class ZamChartDataPoints : public ZamChartData {
 public:
  // With no array, one of count pairs is allocated (zeros) and owned.
  ZamChartDataPoints(std::uint32_t count, ZamFloatPoint* points = nullptr, bool owns = true);
  ZamChartDataPoints(const ZamChartDataPoints& other);
  ~ZamChartDataPoints() override;

  ZamFloatPoint getPoint(std::uint32_t index) const override { return points_[index]; }
  void setPoint(std::uint32_t index, const ZamFloatPoint& point) override;
  const ZamFloatPoint* getPointsInRange(const ZamChartDataBox& box, std::uint32_t& count) override;
  const ZamFloatPoint* getPoints(std::uint32_t& count) override;
  void getBox(ZamChartDataBox& box) override { box = box_; }
  bool isReadOnly() const override { return false; }
  ZamChartData* copy() const override { return new ZamChartDataPoints(*this); }
  void write(ZamOutputFile& output) const override { writePairs(output); }
  ZamClassInfo* getClassInfo() const override;
  static ZamClassInfo* classInfo();

  // Replaces the array; the old one is freed when owned and different.
  void setPoints(std::uint32_t count, ZamFloatPoint* points, bool owns);

 private:
  void computeBox();

  ZamFloatPoint* points_;
  ZamChartDataBox box_;
  bool owns_;
};
