#pragma once
// A deliberately simple forecast of the smoothed sunspot number, for filling the months
// after the last observed one with a plausible value rather than leaving them empty.
//
// The record's cycle minima are found, and the cycles between them, each brought to the
// mean cycle length, are averaged month by month from their minimum: the average cycle.
// The current cycle is assumed to end one mean length after its minimum; until then it
// follows the average cycle scaled to meet the last observed value, the scale easing back
// to 1 at the next minimum. Average cycles follow one another after that.
// Nothing here knows the physics of the Sun: it is a climatological guess, and users are
// expected to replace it with published forecasts.

#include <string>
#include <vector>

class SolarCycleModel {
 public:
  // A minimum must be the lowest value within this many months on either side.
  static constexpr int kHalfWindowMonths = 40;
  // The newest minimum counts once this many months of the rise after it are observed.
  static constexpr int kRiseSeenMonths = 12;

  // Fits the model to the smoothed values of consecutive months, the first being month
  // number firstMonth. False with a message when the record holds no complete cycle.
  bool fit(int firstMonth, const std::vector<double>& values, std::string& error);

  // The forecast for a month number after the last observed month.
  double predict(int month) const;

  const std::vector<int>& minima() const { return minima_; }  // month numbers
  int cycleLengthMonths() const { return static_cast<int>(averageCycle_.size()); }
  int nextMinimum() const { return nextMinimum_; }
  const std::vector<double>& averageCycle() const { return averageCycle_; }

 private:
  std::vector<int> findMinima(const std::vector<double>& values) const;
  void averageCycles(const std::vector<double>& values);

  int firstMonth_ = 0;
  int lastMonth_ = 0;
  double lastValue_ = 0.0;
  std::vector<int> minima_;
  std::vector<double> averageCycle_;
  int nextMinimum_ = 0;
  double scale_ = 1.0;
};
