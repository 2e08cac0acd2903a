#include "kernel/text/FortranFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kernel {

namespace {

// Text right-aligned in a field of width characters at out, or asterisks when it is wider;
// the end of the field.
char* fitted(char* out, const char* text, const char* end, int width) {
  const int length = static_cast<int>(end - text);
  if (length > width) return std::fill_n(out, width, '*');
  out = std::fill_n(out, width - length, ' ');
  return std::copy(text, end, out);
}

// The same appended to a line: made whole, then appended once (an append costs a call
// whatever its length).
void appendFitted(std::string& line, const char* text, const char* end, int width) {
  if (width >= 0 && width <= kLargeurChampEcrit) {
    char field[kLargeurChampEcrit];
    line.append(field, static_cast<std::size_t>(fitted(field, text, end, width) - field));
    return;
  }
  const int length = static_cast<int>(end - text);
  if (length > width) {
    line.append(static_cast<std::size_t>(width), '*');
    return;
  }
  line.append(static_cast<std::size_t>(width - length), ' ');
  line.append(text, static_cast<std::size_t>(length));
}

constexpr int kFastDecimals = 4;
constexpr double kPowersOfTen[kFastDecimals + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
constexpr double kFastLimit = 2147483648.0;  // 2^31: the scaled value keeps 22 bits of fraction
constexpr double kHalfMargin = 1.0e-6;       // far above the rounding error of one product there

// The digits of value at decimals places (without the point when decimals is 0) for the
// common small values: the scaled value is rounded to an integer, which gives exactly the
// digits of a correctly rounding writer as long as the product's own rounding (at most 2^-23)
// cannot cross the half between two integers. False, writing nothing, in the other cases.
bool fastDigits(double value, int decimals, char* buffer, char*& end) {
  if (decimals < 0 || decimals > kFastDecimals) return false;
  const double scaled = std::fabs(value) * kPowersOfTen[decimals];
  if (!(scaled < kFastLimit)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact: both lie within the same binade or below
  if (std::fabs(fraction - 0.5) <= kHalfMargin) return false;
  const long digits = static_cast<long>(whole) + (fraction > 0.5 ? 1 : 0);
  char* p = buffer;
  if (value < 0.0 && digits != 0) *p++ = '-';  // a value rounding to zero shows no sign
  long power = static_cast<long>(kPowersOfTen[decimals]);
  p = std::to_chars(p, buffer + 32, digits / power).ptr;
  if (decimals > 0) {
    *p++ = '.';
    long rest = digits % power;
    for (power /= 10; power > 0; power /= 10) {
      *p++ = static_cast<char>('0' + rest / power);
      rest %= power;
    }
  }
  end = p;
  return true;
}

// The digits of a real field (its point always shown), or false when it has none to show: not
// finite, or far wider than any field.
bool realDigits(double value, int decimals, char* buffer, std::size_t size, char*& text, char*& end) {
  text = buffer;
  if (fastDigits(value, decimals, buffer, end)) {
    if (decimals == 0) *end++ = '.';
    return true;
  }
  // to_chars writes the same correctly rounded digits as printf's %.*f, without its parsing
  // of a format and its arbitrary-precision arithmetic.
  const std::to_chars_result written =
      std::isfinite(value) ? std::to_chars(buffer, buffer + size - 1, value, std::chars_format::fixed, decimals)
                           : std::to_chars_result{buffer, std::errc::value_too_large};
  if (written.ec != std::errc()) return false;
  end = written.ptr;
  if (decimals == 0) *end++ = '.';  // a fixed layout always shows its point
  // A negative value that rounds to zero is written without its sign.
  if (*text == '-' && std::find_if(text + 1, end, [](char c) { return c != '0' && c != '.'; }) == end) ++text;
  return true;
}

bool truncatedFits(double value) { return std::isfinite(value) && std::fabs(value) < 1e9; }

}  // namespace

void appendI(std::string& line, long value, int width) {
  char buffer[24];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  appendFitted(line, buffer, end, width);
}

void appendF(std::string& line, double value, int width, int decimals) {
  char buffer[400];
  char* text = nullptr;
  char* end = nullptr;
  if (realDigits(value, decimals, buffer, sizeof buffer, text, end))
    appendFitted(line, text, end, width);
  else
    line.append(static_cast<std::size_t>(width), '*');
}

void appendTruncated(std::string& line, double value, int width) {
  if (truncatedFits(value))
    appendI(line, static_cast<long>(std::trunc(value)), width);
  else
    line.append(static_cast<std::size_t>(width), '*');
}

char* writeI(char* out, long value, int width) {
  char buffer[24];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return fitted(out, buffer, end, width);
}

char* writeF(char* out, double value, int width, int decimals) {
  char buffer[400];
  char* text = nullptr;
  char* end = nullptr;
  if (!realDigits(value, decimals, buffer, sizeof buffer, text, end)) return std::fill_n(out, width, '*');
  return fitted(out, text, end, width);
}

char* writeTruncated(char* out, double value, int width) {
  if (!truncatedFits(value)) return std::fill_n(out, width, '*');
  return writeI(out, static_cast<long>(std::trunc(value)), width);
}

std::string formatI(long value, int width) {
  std::string text;
  appendI(text, value, width);
  return text;
}

std::string formatI2_2(int value) {
  if (value >= 0 && value <= 99) return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  return formatI(value, 2);  // a negative value has no room for a leading zero
}

std::string formatF(double value, int width, int decimals) {
  std::string text;
  appendF(text, value, width, decimals);
  return text;
}

std::string formatTruncated(double value, int width) {
  std::string text;
  appendTruncated(text, value, width);
  return text;
}

std::string withoutTrailingBlanks(const std::string& text) {
  std::string::size_type end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string padRight(const std::string& text, int width) {
  std::string result = text.substr(0, static_cast<std::size_t>(width));
  result.resize(static_cast<std::size_t>(width), ' ');
  return result;
}

}  // namespace kernel
