#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The integer value of text as atoi reads it (blanks, sign, digits), kept in a double so
// that long digit runs cannot overflow; negative tells whether a minus sign was read.
double leadingInteger(const char* text, const char* end, bool& negative) {
  while (text < end && (*text == ' ' || *text == '\t')) {
    ++text;
  }
  negative = false;
  if (text < end && (*text == '+' || *text == '-')) {
    negative = *text == '-';
    ++text;
  }
  double value = 0.0;
  while (text < end && *text >= '0' && *text <= '9') {
    value = value * 10.0 + (*text - '0');
    ++text;
  }
  return negative ? -value : value;
}

bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string formatDouble(double value, int decimals, int width) {
  if (decimals < 0 || decimals > 12) {
    decimals = 13;
  }
  // to_chars writes as printf does in the "C" locale, and never reads the process's
  // locale: the kernel's texts hold a point whatever the user's locale says.
  char text[400];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string result(text, written.ec == std::errc() ? written.ptr : text);
  // At most 14 blanks: a width read from a catalogue must not decide how much we allocate.
  constexpr int kMaxBlanks = 14;
  if (width > static_cast<int>(result.size())) {
    const int blanks = std::min(kMaxBlanks, width - static_cast<int>(result.size()));
    result.insert(0, static_cast<size_t>(blanks), ' ');
  }
  return result;
}

double parseDecimal(const char* text) {
  if (text == nullptr) {
    return 0.0;
  }
  const char* end = text + std::strlen(text);
  while (end > text && isTrailingBlank(end[-1])) {
    --end;
  }
  const char* point = static_cast<const char*>(std::memchr(text, '.', end - text));
  bool negative = false;
  if (point == nullptr) {
    return leadingInteger(text, end, negative);
  }
  double whole = leadingInteger(text, point, negative);
  bool fractionNegative = false;
  double fraction = leadingInteger(point + 1, end, fractionNegative);
  float scale = std::pow(10.0f, static_cast<float>(end - point - 1));
  double part = fraction / scale;
  return negative ? whole - part : whole + part;
}
