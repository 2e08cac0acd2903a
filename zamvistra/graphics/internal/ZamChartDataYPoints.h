// Values at x = 0, 1, 2 ...: point i is (i, value i).
#pragma once

#include "zamvistra/graphics/charts/ZamChartData.h"

class ZamChartDataYPoints : public ZamChartData {
 public:
  // With no array, one of count zeros is allocated and owned.
  ZamChartDataYPoints(std::uint32_t count, float* values = nullptr, bool owns = true);
  ZamChartDataYPoints(const ZamChartDataYPoints& other);
  ~ZamChartDataYPoints() override;

  ZamFloatPoint getPoint(std::uint32_t index) const override { return ZamFloatPoint{float(index), values_[index]}; }
  // Takes y only.
  void setPoint(std::uint32_t index, const ZamFloatPoint& point) override;
  void getBox(ZamChartDataBox& box) override { box = ZamChartDataBox{xMin_, yMin_, xMax_, yMax_}; }
  bool isReadOnly() const override { return false; }
  ZamChartData* copy() const override { return new ZamChartDataYPoints(*this); }
  void write(ZamOutputFile& output) const override;
  ZamClassInfo* getClassInfo() const override;
  static ZamClassInfo* classInfo();

  // Replaces the array; the old one is freed when owned and different.
  void setValues(std::uint32_t count, float* values, bool owns);
  float* getValues() { return values_; }
  // Drops the first value, moves the others one place down and appends the
  // value; an empty set is left as it is.
  void pushValue(float value);
  void computeRange();

 private:
  float* values_;
  float yMin_ = 0;
  float yMax_ = 0;
  bool owns_;
};
