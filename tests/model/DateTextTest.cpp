/*
 * Checks the French month names and the shape of the current date and time. The clock's values
 * can't be known beforehand, so they are compared with a pattern, a range and each other.
 */
#include "model/DateText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

TEST(DateTextTest, NamesMonthsInFrench) {
  // Indexed by month, with blanks at 0 and 13 for numbers out of range. December uses an octal
  // escape, which stops after three digits; a hex one would take in the c.
  const char* const expected[] = {"",        "Janvier", "F\xE9vrier", "Mars",    "Avril",    "Mai",         "Juin",
                                  "Juillet", "Ao\xFBt", "Septembre",  "Octobre", "Novembre", "D\351cembre", ""};
  for (int month = 0; month <= 13; ++month) {
    SCOPED_TRACE(month);
    EXPECT_STREQ(monthName(month), expected[month]);
  }
  EXPECT_STREQ(monthName(-1), "");
}

bool matchesPattern(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) {
    return false;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    // A 9 stands for any digit; other characters must match exactly.
    const bool ok = pattern[i] == '9' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == pattern[i];
    if (!ok) {
      return false;
    }
  }
  return true;
}

TEST(DateTextTest, WritesTodayAndNow) {
  const std::string date = currentDateText();
  EXPECT_TRUE(matchesPattern(date, "99/99/9999")) << date;
  EXPECT_TRUE(matchesPattern(currentTimeText(), "99:99")) << currentTimeText();
  int year = 0;
  int month = 0;
  currentYearMonth(year, month);
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
  // The year follows the six characters of "99/99/".
  EXPECT_EQ(date.substr(6), std::to_string(year));
}

}  // namespace
