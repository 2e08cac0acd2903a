// The number field's check of a text being typed, made from left to right
// one character at a time. Its state after a part of a text is one of a few
// dozen, so that a text can be checked in pieces: the state after the text
// before the cursor is kept while characters go in at the cursor, and the
// text after the cursor is read once for each state that meets it.
#pragma once

#include <cstddef>
#include <cstdint>

class ZamNumberScanner {
 public:
  // What the check reads of a number field's format.
  struct Format {
    char decimalPoint = '.';
    char thousandSeparator = ',';
    std::uint16_t precision = 0;
    bool floatMode = false;
    bool showThousand = false;
    bool scientific = false;
    // A point or a comma that is neither the decimal point nor the thousands
    // separator in force is passed over as if it were not in the text: an
    // integer field keeps such a typed decimal mark, and the rest of its
    // text must still be a number being typed.
    bool skipStrayMarks = false;

    bool operator==(const Format& other) const;
  };

  // Where the scan is: in the integer part (at the start of the text or
  // after a character), in the exponent (right after its mark or further),
  // in the fraction with a count of its digits, past a zero byte (which
  // ends the text: nothing after it is read), or refused.
  using State = std::uint16_t;
  static constexpr State kStart = 0;
  static constexpr State kInteger = 1;
  static constexpr State kExponentMark = 2;
  static constexpr State kExponent = 3;
  static constexpr State kEnded = 4;
  static constexpr State kRefused = 5;

  explicit ZamNumberScanner(const Format& format) : format_(format) {}

  const Format& format() const { return format_; }
  // The number of states a scan can be in: every state is below it.
  std::size_t stateCount() const;
  // The state after one more character.
  State step(State state, char c) const;
  // The state after the characters from begin to end; it stops once refused.
  State scan(State state, const char* begin, const char* end) const;
  // Whether a text (ended by its zero byte) may still become a number.
  bool accepts(const char* text) const;
  // A point or a comma that the format does not take as its decimal point (an
  // integer field has none) or as its thousands separator: the decimal mark
  // of the user's habit or keypad.
  bool isStrayMark(char c) const;

 private:
  static constexpr State kFraction = 6;
  // Whether a digit leaves the state as it is.
  bool keepsOnDigits(State state) const;

  Format format_;
};
