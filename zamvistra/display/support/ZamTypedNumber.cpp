#include "zamvistra/display/support/ZamTypedNumber.h"

#include <charconv>
#include <cmath>
#include <string>

double ZamReadTypedNumber(const char* text) {
  if (text == nullptr) return 0.0;
  std::string typed(text);
  typed.erase(0, typed.find_first_not_of(" \t"));
  // from_chars reads a minus sign but no plus sign.
  if (!typed.empty() && typed[0] == '+') typed.erase(0, 1);
  if (typed.find('.') == std::string::npos) {
    const std::size_t comma = typed.find(',');
    if (comma != std::string::npos) typed[comma] = '.';
  }
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  return read.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}
