#include "model/DescriptionFormat.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxWidth = 64;
constexpr int kMaxPrecision = 20;

// One conversion as read from the template.
struct Conversion {
  std::string flags;
  int width = -1;
  int precision = -1;
  char letter = 0;
  size_t end = 0;  // index just past the conversion
};

int readNumber(const std::string& text, size_t& i, int limit) {
  int value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    value = std::min(limit, value * 10 + (text[i] - '0'));
    ++i;
  }
  return value;
}

// Parses the conversion starting at text[start] == '%'. letter stays 0 when the text does
// not end in a conversion letter.
Conversion parseConversion(const std::string& text, size_t start) {
  Conversion c;
  size_t i = start + 1;
  while (i < text.size() && std::strchr("-+ 0#", text[i]) != nullptr) {
    c.flags += text[i++];
  }
  if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    c.width = readNumber(text, i, kMaxWidth);
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    c.precision = readNumber(text, i, kMaxPrecision);
  }
  if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) != 0) {
    c.letter = text[i++];
  }
  c.end = i;
  return c;
}

bool hasFlag(const Conversion& c, char flag) { return c.flags.find(flag) != std::string::npos; }

// A real printed under the process's locale, without its width, as the "C" locale prints
// it: the locale's decimal separator (of one byte or more) becomes the point; then the
// width as printf gives it. A description is a name kept in the catalogues and sent to
// the kernel: it must not change with the user's locale.
std::string withPoint(std::string text, const Conversion& c) {
  const char* separator = std::localeconv()->decimal_point;
  if (separator != nullptr && separator[0] != '\0' && std::strcmp(separator, ".") != 0) {
    const size_t at = text.find(separator);
    if (at != std::string::npos) {
      text.replace(at, std::strlen(separator), ".");
    }
  }
  if (c.width < 0 || text.size() >= static_cast<size_t>(c.width)) {
    return text;
  }
  const size_t room = static_cast<size_t>(c.width) - text.size();
  const size_t sign = !text.empty() && std::strchr("+- ", text[0]) != nullptr ? 1 : 0;
  if (hasFlag(c, '-')) {
    text.append(room, ' ');
  } else if (hasFlag(c, '0') && sign < text.size() && std::isdigit(static_cast<unsigned char>(text[sign])) != 0) {
    text.insert(sign, room, '0');
  } else {
    text.insert(0, room, ' ');
  }
  return text;
}

// The value printed under a format built here from checked parts only.
std::string printValue(const Conversion& c, char letter, double value, bool asInteger) {
  std::string format = "%";
  for (char flag : c.flags) {
    if (!(asInteger && flag == '#')) {  // "#" has no meaning for integers
      format += flag;
    }
  }
  if (c.width >= 0 && asInteger) {
    format += std::to_string(c.width);
  }
  if (c.precision >= 0 && !asInteger) {
    format += "." + std::to_string(c.precision);
  }
  char text[160];
  if (asInteger) {
    format += "lld";
    const double truncated = std::trunc(value);
    const long long whole = std::fabs(truncated) < 1e18 ? static_cast<long long>(truncated) : 0;
    std::snprintf(text, sizeof text, format.c_str(), whole);
    return text;
  }
  format += letter;
  std::snprintf(text, sizeof text, format.c_str(), value);
  return withPoint(text, c);
}

std::string convert(const Conversion& c, std::optional<double> value) {
  if (!value) {
    return "?";
  }
  switch (c.letter) {
    case 'd':
    case 'i':
      return printValue(c, 'd', *value, true);
    case 's':
      return std::trunc(*value) == 0.0 ? "centre" : "extr\xE9mit\xE9s";
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'F':
      return printValue(c, c.letter, *value, false);
    default:
      return printValue(c, 'f', *value, false);
  }
}

}  // namespace

std::string formatDescription(const std::string& templateText,
                              const std::function<std::optional<double>(int)>& valueOfSlot) {
  std::string result;
  int number = 0;
  size_t i = 0;
  while (i < templateText.size() && result.size() < kMaxDescriptionLength) {
    if (templateText[i] != '%') {
      result += templateText[i++];
      continue;
    }
    if (i + 1 < templateText.size() && templateText[i + 1] == '%') {
      result += '%';
      i += 2;
      continue;
    }
    const Conversion c = parseConversion(templateText, i);
    if (c.letter == 0) {
      result.append(templateText, i, c.end - i);  // not a conversion: kept as written
    } else {
      result += convert(c, valueOfSlot(++number));
    }
    i = c.end;
  }
  return result.substr(0, kMaxDescriptionLength);
}
