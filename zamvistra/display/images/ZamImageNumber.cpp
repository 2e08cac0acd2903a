/*
 * Reads the unsigned numbers of image headers from a stream or a byte reader. One template does
 * the work for both: it skips to the first digit, gathers digits and consumes the byte that ends
 * them.
 */
#include "zamvistra/display/internal/ZamImageNumber.h"

#include "zamvistra/display/internal/ZamByteReader.h"

#include <istream>

namespace {

// Gives a stream the get and peek of the byte reader, with -1 at the end.
class StreamSource {
 public:
  explicit StreamSource(std::istream& in) : in_(in) {}
  int get() {
    int c = in_.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }
  int peek() {
    int c = in_.peek();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }

 private:
  std::istream& in_;
};

// A digit too large for the base is refused too: 'a' is 10, which base 10 turns into -1.
int digitValue(int c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Skips separators, comments and stray bytes; the first digit, or -1.
template <class Source>
int firstDigit(Source& in) {
  for (;;) {
    int c = in.get();
    if (c < 0) return -1;
    if (c == '#') {
      while (c >= 0 && c != '\n') c = in.get();
      if (c < 0) return -1;
      continue;
    }
    if (c >= '0' && c <= '9') return c;
  }
}

template <class Source>
long readNumber(Source& in, bool withHex) {
  int c = firstDigit(in);
  if (c < 0) return -1;
  int base = 10;
  long value = c - '0';
  // "0x1F" gives 31, while "0xg" gives 0 and leaves the g unread.
  if (withHex && c == '0' && (in.peek() == 'x' || in.peek() == 'X')) {
    in.get();
    if (digitValue(in.peek(), 16) < 0) return 0;  // the "x" ended a plain 0
    base = 16;
  }
  for (;;) {
    c = in.get();
    int digit = digitValue(c, base);
    if (digit < 0) break;
    // Tested before multiplying, so a long number stays at the maximum instead of overflowing.
    value = value > (kZamImageNumberMax - digit) / base ? kZamImageNumberMax : value * base + digit;
  }
  if (withHex && c == '\r' && in.peek() == '\n') in.get();
  return value;
}

}  // namespace

long ZamReadImageNumber(std::istream& in) {
  StreamSource source(in);
  return readNumber(source, true);
}

long ZamReadImageNumber(ZamByteReader& in) { return readNumber(in, true); }

long ZamReadPbmNumber(ZamByteReader& in) { return readNumber(in, false); }
