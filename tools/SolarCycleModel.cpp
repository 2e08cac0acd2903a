#include "tools/SolarCycleModel.h"

#include <algorithm>

std::vector<int> SolarCycleModel::findMinima(const std::vector<double>& values) const {
  std::vector<int> minima;
  const int count = static_cast<int>(values.size());
  for (int i = kHalfWindowMonths; i + kRiseSeenMonths < count; ++i) {
    const int last = std::min(count - 1, i + kHalfWindowMonths);
    bool lowest = true;
    for (int j = i - kHalfWindowMonths; j <= last && lowest; ++j) {
      // Ties go to the earlier month, so a flat bottom gives one minimum.
      lowest = j < i ? values[j] > values[i] : values[j] >= values[i];
    }
    if (lowest) {
      minima.push_back(firstMonth_ + i);
    }
  }
  return minima;
}

// Each complete cycle is stretched or shrunk to the mean length, so that every one runs
// from its minimum to the next, and the month-by-month mean is taken. The average cycle
// thus starts and ends at a mean minimum, and successive average cycles join smoothly.
void SolarCycleModel::averageCycles(const std::vector<double>& values) {
  const int cycles = static_cast<int>(minima_.size()) - 1;
  const int span = minima_.back() - minima_.front();
  const int length = (span + cycles / 2) / cycles;
  averageCycle_.assign(static_cast<size_t>(length), 0.0);
  for (int c = 0; c < cycles; ++c) {
    const int start = minima_[static_cast<size_t>(c)] - firstMonth_;
    const int ownLength = minima_[static_cast<size_t>(c) + 1] - minima_[static_cast<size_t>(c)];
    for (int k = 0; k < length; ++k) {
      const double position = static_cast<double>(k) * ownLength / length;
      const int before = static_cast<int>(position);
      const double fraction = position - before;
      const size_t index = static_cast<size_t>(start + before);
      const double value = values[index] * (1.0 - fraction) + values[index + 1] * fraction;
      averageCycle_[static_cast<size_t>(k)] += value / cycles;
    }
  }
}

bool SolarCycleModel::fit(int firstMonth, const std::vector<double>& values, std::string& error) {
  firstMonth_ = firstMonth;
  minima_ = findMinima(values);
  if (minima_.size() < 2) {
    error = "the record holds no complete solar cycle";
    return false;
  }
  averageCycles(values);
  lastMonth_ = firstMonth + static_cast<int>(values.size()) - 1;
  lastValue_ = values.back();
  const int length = cycleLengthMonths();
  nextMinimum_ = std::max(minima_.back() + length, lastMonth_ + 1);
  const int sinceMinimum = std::min(lastMonth_ - minima_.back(), length - 1);
  const double expected = averageCycle_[static_cast<size_t>(sinceMinimum)];
  scale_ = expected > 0.0 ? lastValue_ / expected : 1.0;
  return true;
}

double SolarCycleModel::predict(int month) const {
  const int length = cycleLengthMonths();
  if (month >= nextMinimum_) {
    return averageCycle_[static_cast<size_t>((month - nextMinimum_) % length)];
  }
  // The current cycle: its own level at the last observation, the average at its end.
  const int sinceMinimum = std::min(month - minima_.back(), length - 1);
  const double eased = static_cast<double>(month - lastMonth_) / (nextMinimum_ - lastMonth_);
  const double scale = scale_ + (1.0 - scale_) * eased;
  return averageCycle_[static_cast<size_t>(sinceMinimum)] * scale;
}
