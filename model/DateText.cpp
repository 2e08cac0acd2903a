/*
 * Gives French month names and the local clock's date and time, every clock reading going through
 * localNow.
 */
#include "model/DateText.h"

#include <ctime>

namespace {

// The last name uses octal because a hex escape would swallow the "cec" after it as further
// digits.
const char* const kMonthNames[12] = {"Janvier", "F\xE9vrier", "Mars",      "Avril",   "Mai",      "Juin",
                                     "Juillet", "Ao\xFBt",    "Septembre", "Octobre", "Novembre", "D\351cembre"};

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string formatNow(const char* format) {
  std::tm local = localNow();
  char text[32];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

const char* monthName(int month) {
  if (month < 1 || month > 12) {
    return "";
  }
  return kMonthNames[month - 1];
}

void currentYearMonth(int& year, int& month) {
  std::tm local = localNow();
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
  year = local.tm_year + 1900;
  month = local.tm_mon + 1;
}

std::string currentDateText() { return formatNow("%d/%m/%Y"); }

std::string currentTimeText() { return formatNow("%H:%M"); }
