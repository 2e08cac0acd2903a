#pragma once
// The 13-month smoothed monthly sunspot numbers as WDC-SILSO publishes them: one month a
// line, fields separated by ";": year, month, decimal date, smoothed value (-1 where the
// smoothing has no value yet), standard deviation, number of observations, and a marker.

#include <iosfwd>
#include <string>
#include <vector>

// Months are numbered from year 0 so that consecutive months differ by one.
inline int monthNumber(int year, int month) { return year * 12 + month - 1; }
inline int yearOfMonthNumber(int number) { return number / 12; }
inline int monthOfMonthNumber(int number) { return number % 12 + 1; }

class SunspotSeries {
 public:
  // Reads the whole text. False with a message naming the line when a line is malformed,
  // a month does not follow the one before, or a month inside the stretch of values has
  // none. The series is then unchanged.
  bool read(std::istream& in, std::string& error);
  // Reads the file at path as read does; false with the reason too when it cannot be
  // opened or read, or is larger than any source (readSourceFile).
  bool load(const std::string& path, std::string& error);

  // The stretch of months that hold a value, with its first and last month number;
  // empty (and both numbers -1) when the text holds no value.
  const std::vector<double>& values() const { return values_; }
  int firstMonth() const { return firstMonth_; }
  int lastMonth() const { return values_.empty() ? -1 : firstMonth_ + lastIndex(); }

  // The value of a month number, or -1 outside the stretch.
  double valueAt(int month) const;

 private:
  int lastIndex() const { return static_cast<int>(values_.size()) - 1; }

  std::vector<double> values_;
  int firstMonth_ = -1;
};
