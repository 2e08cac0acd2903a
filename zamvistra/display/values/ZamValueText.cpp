/*
 * Turns numbers into text and back without depending on the user's locale. Reals go through
 * streams set to the classic locale, so the decimal point is always a dot, and integers are read
 * digit by digit. The parsers return false for a null or unusable text and then leave the output
 * number as it was.
 */
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <cctype>
#include <cstdio>
#include <locale>
#include <sstream>

namespace {

template <typename Number>
bool readClassicNumber(const char* text, Number* number) {
  if (text == nullptr) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  Number read{};
  in >> read;
  // Also set when the number is out of range for the type. Text after the number is not looked at.
  if (in.fail()) return false;
  *number = read;
  return true;
}

// Optional blanks and sign, then the digits; the position after them or none.
bool leadingInteger(const char* text, long long* number, bool allowMinus) {
  if (text == nullptr) return false;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + (*p - '0');
    // Stops long digit strings well before the long long could overflow; 4294967295 is the largest
    // magnitude accepted.
    if (value > 0xFFFFFFFFLL) return false;
  }
  // Lets "-0" through for unsigned numbers but refuses "-5".
  if (negative && !allowMinus && value != 0) return false;
  *number = negative ? -value : value;
  return true;
}

}  // namespace

// Looks for the shortest form that reads back as the same number, from 6 digits up: 1234567 first
// gives 1.23457e+06, which differs, then 1234567 at 7 digits. Up to 9 digits the comparison is
// made as float, above that as double. If no form matches, the one with maxDigits stays.
void ZamFormatReal(double number, int maxDigits, char* buffer, int size) {
  for (int digits = 6; digits <= maxDigits; ++digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(digits);
    out << number;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", out.str().c_str());
    double back = 0;
    if (!readClassicNumber(buffer, &back)) return;  // nan, inf: the first form stays
    if (maxDigits <= 9 ? static_cast<float>(back) == static_cast<float>(number) : back == number) return;
  }
}

bool ZamParseReal(const char* text, double* number) { return readClassicNumber(text, number); }

bool ZamParseFloat(const char* text, float* number) { return readClassicNumber(text, number); }

bool ZamParseInt(const char* text, std::int32_t* number) {
  long long value = 0;
  if (!leadingInteger(text, &value, true) || value > INT32_MAX || value < INT32_MIN) return false;
  *number = static_cast<std::int32_t>(value);
  return true;
}

bool ZamParseUInt(const char* text, std::uint32_t* number) {
  long long value = 0;
  if (!leadingInteger(text, &value, false) || value > UINT32_MAX) return false;
  *number = static_cast<std::uint32_t>(value);
  return true;
}
