#pragma once
// The months of the sample IR5 catalogue: observed months from the smoothed sunspot
// numbers, later months from the solar-cycle forecast, both on the old scale that the
// coefficient maps are indexed on.

#include "tools/SunspotSeries.h"

#include <string>
#include <vector>

struct Ir5Month {
  int year = 0;
  int month = 0;
  int value = 0;
  bool predicted = false;
};

class Ir5Series {
 public:
  // The maps are indexed on the sunspot scale in use before 2015, about 0.6 times the
  // recalibrated (version 2.0) numbers of today.
  static constexpr double kOldScaleFactor = 0.6;

  // Every month of firstYear to lastYear: round(0.6 x value) where the series has a
  // value, else round(0.6 x forecast). False with a message when the series starts after
  // firstYear or is too short a record for the forecast.
  bool build(const SunspotSeries& series, int firstYear, int lastYear, std::string& error);

  const std::vector<Ir5Month>& months() const { return months_; }

  // Comment lines for the head of the catalogue: where the values come from.
  std::vector<std::string> headerLines() const;

 private:
  std::vector<Ir5Month> months_;
  int lastObserved_ = 0;  // month number
  int nextMinimum_ = 0;   // month number
};
