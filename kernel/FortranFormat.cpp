#include "kernel/FortranFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kernel {

namespace {
std::string fitted(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}
}  // namespace

std::string formatI(long value, int width) { return fitted(std::to_string(value), width); }

std::string formatI2_2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return fitted(buffer, 2);
}

std::string formatF(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(width, '*');
  // to_chars writes the same correctly rounded digits as printf's %.*f, without its parsing
  // of a format and its arbitrary-precision arithmetic.
  char buffer[400];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) return std::string(width, '*');  // far wider than any field
  char* end = written.ptr;
  if (decimals == 0) *end++ = '.';  // a fixed layout always shows its point
  const char* text = buffer;
  // A negative value that rounds to zero is written without its sign.
  if (*text == '-' &&
      std::find_if(text + 1, static_cast<const char*>(end), [](char c) { return c != '0' && c != '.'; }) == end)
    ++text;
  const int length = static_cast<int>(end - text);
  if (length > width) return std::string(width, '*');
  std::string result(width - length, ' ');
  result.append(text, static_cast<std::size_t>(length));
  return result;
}

std::string formatTruncated(double value, int width) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e9) return std::string(width, '*');
  return formatI(static_cast<long>(std::trunc(value)), width);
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
