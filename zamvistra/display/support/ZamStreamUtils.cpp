/*
 * Writes and reads the pieces of a text format: numbers parted by blanks, quoted strings with
 * escapes, words and numbered names. The writers and readers are pairs, so a change to an escape
 * or a separator has to be made on both sides. Bad input is reported through the stream's fail
 * state, which callers check after reading. The string reader and the date function answer from
 * static storage that their next call overwrites.
 */
#include "zamvistra/display/support/ZamStreamUtils.h"

#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <istream>
#include <locale>
#include <ostream>
#include <string>

namespace {

// Writes floating values with the C numeric conventions, whatever the
// stream's locale, and restores the stream afterwards.
class CNumbers {
 public:
  // imbue answers the locale it replaces, so one step both switches and saves.
  explicit CNumbers(std::ios& stream) : stream_(stream), saved_(stream.imbue(std::locale::classic())) {}
  ~CNumbers() { stream_.imbue(saved_); }

 private:
  std::ios& stream_;
  std::locale saved_;
};

std::string readBuffer;

}  // namespace

const char* ZamSpace() { return " "; }

std::ostream& operator<<(std::ostream& out, const ZamPoint& point) { return out << point.x << ' ' << point.y; }

std::ostream& operator<<(std::ostream& out, const ZamRect& rect) {
  return out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

// A real in the shortest "%g" form that reads back exactly.
std::string realText(double number, int digits) {
  char text[64];
  ZamFormatReal(number, digits, text, sizeof text);
  return text;
}

std::ostream& operator<<(std::ostream& out, const ZamFloatPoint& point) {
  return out << realText(point.x, 9) << ' ' << realText(point.y, 9);
}

std::ostream& operator<<(std::ostream& out, const ZamTransformer& t) {
  double v[6];
  t.getValues(v[0], v[1], v[2], v[3], v[4], v[5]);
  // 17 significant digits are enough to bring back any double, as 9 are for a single-precision
  // value.
  for (int i = 0; i < 6; ++i) out << (i ? " " : "") << realText(v[i], 17);
  return out;
}

std::istream& operator>>(std::istream& in, ZamPoint& point) { return in >> point.x >> point.y; }

std::istream& operator>>(std::istream& in, ZamRect& rect) {
  // Read into signed 64-bit values so that -1 or 4294967296 is seen and refused; read straight
  // into 32 unsigned bits, -1 would wrap to 4294967295. On failure the width and height keep their
  // old values, though x and y may already have changed.
  std::int64_t width = 0, height = 0;
  in >> rect.x >> rect.y >> width >> height;
  if (width < 0 || width > INT64_C(0xFFFFFFFF) || height < 0 || height > INT64_C(0xFFFFFFFF))
    in.setstate(std::ios::failbit);
  if (in) {
    rect.width = static_cast<std::uint32_t>(width);
    rect.height = static_cast<std::uint32_t>(height);
  }
  return in;
}

std::istream& operator>>(std::istream& in, ZamTransformer& transformer) {
  double v[6];
  // Makes '.' the decimal point for the six reads; the destructor puts the stream's own locale
  // back.
  CNumbers c(in);
  for (double& value : v) in >> value;
  // The transformer changes only when all six values were read.
  if (in) transformer.setValues(v[0], v[1], v[2], v[3], v[4], v[5]);
  return in;
}

// ZamReadString undoes exactly these four escapes; any other character, a tab for instance, is
// written as it is.
std::ostream& ZamWriteQuoted(std::ostream& out, const char* text) {
  out << '"';
  for (const char* p = text ? text : ""; *p != '\0'; ++p) {
    switch (*p) {
      case '\n':
        out << "\\n";
        break;
      case '\r':
        out << "\\r";
        break;
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      default:
        out << *p;
    }
  }
  return out << '"';
}

std::ostream& operator<<(std::ostream& out, const ZamQuotedString& quoted) { return ZamWriteQuoted(out, quoted.text); }

// Peeks before taking, so the character that ends the run stays in the stream.
void ZamSkipSpaces(std::istream& in) {
  for (int c = in.peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = in.peek()) in.get();
}

void ZamSkipBlanks(std::istream& in) {
  for (int c = in.peek(); c == ' ' || c == '\t'; c = in.peek()) in.get();
}

void ZamSkipTo(std::istream& in, char character) {
  for (int c = in.get(); c != std::char_traits<char>::eof() && c != character; c = in.get()) {}
}

// length carries the buffer's size in and the count out, so set it again before each call. With
// length 4, the input abcdef stores abc, sets length to 3 and leaves def for the next read. A
// length of 0 or less touches neither buffer nor stream.
void ZamReadWord(std::istream& in, char* buffer, int& length) {
  int stored = 0;
  if (length <= 0) return;
  for (int c = in.peek(); c == ' ' || c == '\t'; c = in.peek()) in.get();
  while (stored < length - 1) {
    int c = in.peek();
    if (c == std::char_traits<char>::eof() || c == ' ' || c == '\t' || c == '\n' || c == '\r') break;
    buffer[stored++] = static_cast<char>(in.get());
  }
  buffer[stored] = '\0';
  length = stored;
}

const char* ZamReadString(std::istream& in, std::size_t maxLength) {
  readBuffer.clear();
  ZamSkipSpaces(in);
  // Accepts a number before the quote, as in 12 "abc". Anything else there makes the extraction
  // fail, and the test below catches it.
  if (in.peek() != '"') {
    long ignored;
    in >> ignored;
    ZamSkipSpaces(in);
  }
  if (!in || in.peek() != '"') {
    in.setstate(std::ios::failbit);
    return readBuffer.c_str();
  }
  in.get();
  for (;;) {
    int c = in.get();
    // The failed get() has already set the stream's fail state, so the caller sees that besides
    // the warning.
    if (c == std::char_traits<char>::eof()) {
      ZamWarning("Bad file near %s", readBuffer.c_str());
      return readBuffer.c_str();
    }
    if (c == '"') break;
    // Tested before storing, so a text of exactly maxLength characters passes if its closing quote
    // follows. With a limit of 3, abcd fails at the d, which is already taken from the stream. An
    // escape counts as one character.
    if (readBuffer.size() >= maxLength) {
      in.setstate(std::ios::failbit);
      return readBuffer.c_str();
    }
    if (c == '\\') {
      // Only peeks: after an unknown escape such as \t the backslash is stored below and the t is
      // read as an ordinary character in the next round.
      int next = in.peek();
      if (next == '"' || next == '\\') {
        readBuffer += static_cast<char>(in.get());
        continue;
      }
      if (next == 'n') {
        in.get();
        readBuffer += '\n';
        continue;
      }
      if (next == 'r') {
        in.get();
        readBuffer += '\r';
        continue;
      }
    }
    readBuffer += static_cast<char>(c);
  }
  return readBuffer.c_str();
}

const char* ZamGetDateString() {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static char text[32];
  std::time_t now = std::time(nullptr);
  // If localtime fails, the zeroed fields give "Sun Jan  0 00:00:00 1900".
  std::tm local{};
  if (std::tm* found = std::localtime(&now)) local = *found;
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                1900 + local.tm_year);
  // The form has 24 characters for a year of four digits; a longer one is cut.
  text[24] = '\0';
  return text;
}

char* ZamStreamToString(const std::ostringstream& out) { return ZamStrDup(out.str().c_str()); }

// box9 gives box10, and box007 gives box8, since the digits are read as a number and leading zeros
// are lost.
char* ZamMakeNewName(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  std::size_t end = std::strlen(name);
  std::size_t digits = end;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  long long number = 0;
  // The bound stops the loop before a long run of digits can overflow number; the digits after
  // that are dropped.
  for (std::size_t i = digits; i < end && number < 100000000000000000LL; ++i) number = number * 10 + (name[i] - '0');
  std::string made(name, digits);
  made += std::to_string(number + 1);
  return ZamStrDup(made.c_str());
}
