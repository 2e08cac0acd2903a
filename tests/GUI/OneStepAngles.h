// An angle field's text moved by one step of its last decimal, worked out on its digits
// as a user does it, apart from the program's own arithmetic: a hundredth in decimal
// degrees, a minute in degrees and minutes (2.00 less a minute is 1.59, 1.59 and a minute
// 2.00). A field may leave out the zeros that end its decimals ("2", "36.5").
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace one_step {

// The text as whole hundredths, its decimals after the point the minutes in unit 1.
inline long hundredths(const std::string& text) {
  const std::size_t point = text.find('.');
  const long whole = std::strtol(text.substr(0, point).c_str(), nullptr, 10);
  std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  decimals = (decimals + "00").substr(0, 2);
  return whole * 100 + std::strtol(decimals.c_str(), nullptr, 10);
}

inline std::string text(long hundredths) {
  char written[32];
  std::snprintf(written, sizeof written, "%ld.%02ld", hundredths / 100, hundredths % 100);
  return written;
}

// The text one step up (direction 1) or down (-1); empty below zero.
inline std::string away(const std::string& shown, int unit, int direction) {
  long value = hundredths(shown);
  if (unit == 1) {
    const long minutes = (value / 100) * 60 + value % 100 + direction;
    if (minutes < 0) return "";
    value = (minutes / 60) * 100 + minutes % 60;
  } else {
    value += direction;
  }
  return value < 0 ? "" : text(value);
}

// The absolute angle the text stands for, decimal degrees.
inline double degrees(const std::string& text, int unit) {
  const long value = hundredths(text);
  return unit == 1 ? double(value / 100) + double(value % 100) / 60.0 : double(value) / 100.0;
}

}  // namespace one_step
