// Points given by a function of x at evenly spaced x values. Read-only:
// the application sets the function; a set read from a file has none.
#pragma once

#include "zamvistra/graphics/charts/ZamChartData.h"

using ZamChartFunction = float (*)(float x);

class ZamChartDataFunction : public ZamChartData {
 public:
  ZamChartDataFunction(float xMin, float xMax, std::uint32_t count, ZamChartFunction function = nullptr);
  ZamChartDataFunction(const ZamChartDataFunction& other) = default;

  // A missing function gives y = 0.
  ZamFloatPoint getPoint(std::uint32_t index) const override;
  ZamChartData* copy() const override { return new ZamChartDataFunction(*this); }
  void write(ZamOutputFile& output) const override;
  ZamClassInfo* getClassInfo() const override;
  static ZamClassInfo* classInfo();

  void setFunction(ZamChartFunction function) { function_ = function; }
  ZamChartFunction getFunction() const { return function_; }

 private:
  ZamChartFunction function_;
};
