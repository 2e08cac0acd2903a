#include "zamvistra/gadgets/fields/ZamNumberScanner.h"

#include <cctype>
#include <cstring>

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool ZamNumberScanner::Format::operator==(const Format& other) const {
  return decimalPoint == other.decimalPoint && thousandSeparator == other.thousandSeparator &&
         precision == other.precision && floatMode == other.floatMode && showThousand == other.showThousand &&
         scientific == other.scientific && skipStrayMarks == other.skipStrayMarks;
}

std::size_t ZamNumberScanner::stateCount() const { return std::size_t(kFraction) + format_.precision + 1; }

bool ZamNumberScanner::isStrayMark(char c) const {
  if (c != '.' && c != ',') return false;
  if (c == format_.thousandSeparator && format_.showThousand) return false;
  return !format_.floatMode || c != format_.decimalPoint;
}

// The checks are made in this order, so that a character that is both the
// decimal point and the separator is the decimal point in floating mode.
ZamNumberScanner::State ZamNumberScanner::step(State state, char c) const {
  if (state == kRefused || state == kEnded) return state;
  if (c == 0) return kEnded;
  if (format_.skipStrayMarks && isStrayMark(c)) return state;
  const bool integer = state == kStart || state == kInteger;
  const bool exponent = state == kExponentMark || state == kExponent;
  if (isDigit(c)) {
    if (integer) return kInteger;
    if (exponent) return kExponent;
    // In the fraction, the digits count when the precision limits them.
    if (format_.precision == 0) return state;
    State digits = State(state - kFraction + 1);
    return digits > format_.precision ? kRefused : State(kFraction + digits);
  }
  if (c == format_.decimalPoint && format_.floatMode) return integer ? kFraction : kRefused;
  if (c == format_.thousandSeparator && format_.showThousand) return integer ? kInteger : kRefused;
  if ((c == 'e' || c == 'E') && format_.scientific) return exponent ? kRefused : kExponentMark;
  if (c == '+' || c == '-') {
    // A sign opens the text or follows the exponent's mark.
    if (state == kStart) return kInteger;
    return state == kExponentMark ? kExponent : kRefused;
  }
  return kRefused;
}

bool ZamNumberScanner::keepsOnDigits(State state) const {
  return state == kInteger || state == kExponent || (state >= kFraction && format_.precision == 0);
}

// A long number is mostly a run of digits, passed over at once.
ZamNumberScanner::State ZamNumberScanner::scan(State state, const char* begin, const char* end) const {
  const char* p = begin;
  while (p != end && state != kRefused && state != kEnded) {
    if (keepsOnDigits(state)) {
      while (p != end && isDigit(*p)) ++p;
      if (p == end) break;
    }
    state = step(state, *p++);
  }
  return state;
}

bool ZamNumberScanner::accepts(const char* text) const {
  return scan(kStart, text, text + std::strlen(text)) != kRefused;
}
