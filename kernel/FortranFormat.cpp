#include "kernel/FortranFormat.h"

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
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (decimals == 0) text += '.';  // a fixed layout always shows its point
  // A negative value that rounds to zero is written without its sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return fitted(text, width);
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
