/*
 * Builds a monthly index table for a range of years, from a sunspot series as far as it reaches
 * and from a cycle model after that. build() replaces the stored months only once the model has
 * been fitted, so a failed call leaves the earlier result in place. headerLines() words the two
 * month numbers that build() stores, so it needs a successful build first.
 */
#include "tools/Ir5Series.h"

#include "tools/SolarCycleModel.h"

#include <cmath>
#include <cstdio>

namespace {

// Rounds to the nearest whole number: 151.2 becomes 90.72, then 91.
int toOldScale(double value) { return static_cast<int>(std::lround(Ir5Series::kOldScaleFactor * value)); }

std::string monthText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", yearOfMonthNumber(number) % 10000, monthOfMonthNumber(number));
  return text;
}

}  // namespace

bool Ir5Series::build(const SunspotSeries& series, int firstYear, int lastYear, std::string& error) {
  const int first = monthNumber(firstYear, 1);
  const int last = monthNumber(lastYear, 12);
  if (series.values().empty() || series.firstMonth() > first) {
    error = "the sunspot series does not reach back to the start of the catalogue";
    return false;
  }
  SolarCycleModel model;
  // Fitted even when no month needs a prediction, since the header quotes the model's next
  // minimum.
  if (!model.fit(series.firstMonth(), series.values(), error)) {
    return false;
  }
  months_.clear();
  for (int number = first; number <= last; ++number) {
    Ir5Month month;
    month.year = yearOfMonthNumber(number);
    month.month = monthOfMonthNumber(number);
    // This flag also chooses the source of the value below, so the O or P origin cannot disagree
    // with the number.
    month.predicted = number > series.lastMonth();
    month.value = toOldScale(month.predicted ? model.predict(number) : series.valueAt(number));
    months_.push_back(month);
  }
  lastObserved_ = series.lastMonth();
  nextMinimum_ = model.nextMinimum();
  return true;
}

std::vector<std::string> Ir5Series::headerLines() const {
  return {
      "# Solar index IR5, one month a line: year, month, IR5, O (observed) or P (predicted).",
      "# O: round(0.6 x the 13-month smoothed total sunspot number, version 2.0) of",
      "#    WDC-SILSO, Royal Observatory of Belgium, Brussels (data licence CC BY-NC 4.0),",
      "#    up to " + monthText(lastObserved_) + "; 0.6 brings the numbers back to the old scale of the maps.",
      "# P: a simple model, not a forecast of record: the current cycle declines along the",
      "#    average cycle of the record to a minimum about " + monthText(nextMinimum_) +
          ", then average cycles follow.",
      "# Replace the P values with your own predictions (SILSO and NOAA SWPC publish some).",
  };
}
