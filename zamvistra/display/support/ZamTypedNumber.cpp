#include "zamvistra/display/support/ZamTypedNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The text as from_chars reads it, from its first character that is no blank; plus: it
// began with a plus sign, which from_chars does not read.
std::string readable(const char* text, bool& plus) {
  std::string typed(text);
  typed.erase(0, typed.find_first_not_of(" \t"));
  plus = !typed.empty() && typed[0] == '+';
  if (plus) typed.erase(0, 1);
  if (typed.find('.') == std::string::npos) {
    const std::size_t comma = typed.find(',');
    if (comma != std::string::npos) typed[comma] = '.';
  }
  return typed;
}

}  // namespace

double ZamReadTypedNumber(const char* text) {
  if (text == nullptr) return 0.0;
  bool plus = false;
  const std::string typed = readable(text, plus);
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  return read.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

bool ZamIsWholeTypedNumber(const char* text) {
  if (text == nullptr) return false;
  bool plus = false;
  std::string typed = readable(text, plus);
  typed.erase(typed.find_last_not_of(" \t") + 1);
  // from_chars would read the "-1" of "+-1".
  if (plus && !typed.empty() && typed[0] == '-') return false;
  double value = 0.0;
  const char* end = typed.data() + typed.size();
  const std::from_chars_result read = std::from_chars(typed.data(), end, value);
  return read.ec == std::errc() && read.ptr == end && std::isfinite(value);
}
