#include "kernel/text/InputText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kernel {

namespace {

constexpr std::size_t kMaxTextLength = 255;
constexpr std::size_t kMaxLineLength = 4096;  // far beyond the widest layout of the texts

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A field's characters without its blanks, ending in a NUL. Fields are a few columns wide:
// they are kept on the stack, a longer one (never in a valid text) in a string of its own.
class WithoutBlanks {
 public:
  explicit WithoutBlanks(std::string_view field) {
    std::size_t n = 0;
    for (char c : field) n += isBlank(c) ? 0 : 1;
    if (n >= sizeof short_) long_.resize(n);
    data_ = n >= sizeof short_ ? long_.data() : short_;
    std::size_t i = 0;
    for (char c : field)
      if (!isBlank(c)) data_[i++] = c;
    data_[n] = '\0';
    size_ = n;
  }
  WithoutBlanks(const WithoutBlanks&) = delete;
  WithoutBlanks& operator=(const WithoutBlanks&) = delete;

  std::string_view view() const { return {data_, size_}; }
  // The characters from `start`, cut at `end` (its character becomes a NUL).
  const char* cut(std::size_t start, std::size_t end) {
    data_[end] = '\0';
    return data_ + start;
  }

 private:
  char short_[64];
  std::string long_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads digits from text at pos; returns how many.
std::size_t digits(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos - start;
}

// Steps pos over the sign that may open a non-empty text; true when it is a minus.
bool leadingSign(std::string_view text, std::size_t& pos) {
  pos = 0;
  if (text[0] != '+' && text[0] != '-') return false;
  pos = 1;
  return text[0] == '-';
}

}  // namespace

bool parseIntegerField(std::string_view field, int& value) {
  WithoutBlanks blanksOut(field);
  const std::string_view s = blanksOut.view();
  if (s.empty()) {
    value = 0;
    return true;
  }
  std::size_t pos = 0;
  const bool negative = leadingSign(s, pos);
  const std::size_t firstDigit = pos;
  if (digits(s, pos) == 0 || pos != s.size() || s.size() > 10) return false;
  long long v = std::strtoll(s.data() + firstDigit, nullptr, 10);
  if (v > 2147483647LL) return false;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

bool parseRealField(std::string_view field, int decimals, double& value) {
  WithoutBlanks blanksOut(field);
  const std::string_view s = blanksOut.view();
  if (s.empty()) {
    value = 0.0;
    return true;
  }
  std::size_t pos = 0;
  const bool negative = leadingSign(s, pos);
  // The mantissa: the digits, with the point and the digits after it.
  const std::size_t mantissaStart = pos;
  std::size_t whole = digits(s, pos);
  bool point = false;
  std::size_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    point = true;
    ++pos;
    fraction = digits(s, pos);
  }
  const std::size_t mantissaEnd = pos;
  if (whole + fraction == 0) return false;
  int exponent = 0;
  if (pos < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
    if (c == 'E' || c == 'D')
      ++pos;
    else if (c != '+' && c != '-')
      return false;
    if (!parseIntegerField(s.substr(pos), exponent) || pos >= s.size()) return false;
    if (exponent > 400 || exponent < -400) return false;
  }
  // The mantissa correctly rounded, as strtod rounds it, without copying it; one beyond the
  // range of a double goes to strtod, which gives it as infinite or as its nearest tiny value.
  double v = 0.0;
  if (std::from_chars(s.data() + mantissaStart, s.data() + mantissaEnd, v).ec != std::errc())
    v = std::strtod(blanksOut.cut(mantissaStart, mantissaEnd), nullptr);
  if (!point) exponent -= decimals;
  if (exponent != 0) v *= std::pow(10.0, exponent);  // a scale of 1 changes nothing
  if (!std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool openInputFile(plat::InputFile& file, const std::string& name) {
  file.open(plat::SystemPath::fromBytes(name));
  return file.isOpen();
}

bool InputText::next() {
  ++lineNumber_;
  line_.clear();
  if (tooLong_) return false;
  // Only the first columns of a line are ever read: the rest of an over-long line is
  // skipped rather than kept, so no line of any length can exhaust memory.
  std::istream::sentry good(in_, true);
  if (!good) return false;
  bool any = false;
  try {
    any = readLine();
  } catch (const std::ios_base::failure&) {
    // A read error is thrown from inside the stream buffer, past the stream's state.
    in_.setstate(std::ios::badbit);
    return false;
  }
  if (!any) {
    in_.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  return !tooLong_;
}

bool InputText::readLine() {
  std::streambuf* buffer = in_.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    if (bytesLeft_ == 0) {
      tooLong_ = true;
      break;
    }
    --bytesLeft_;
    if (c == '\n') break;
    if (line_.size() < kMaxLineLength) line_.push_back(static_cast<char>(c));
  }
  return any;
}

std::string InputText::text(int column, int width) const {
  std::string field;
  std::size_t start = static_cast<std::size_t>(column - 1);
  if (start < line_.size()) field = line_.substr(start, static_cast<std::size_t>(width));
  field.resize(static_cast<std::size_t>(width), ' ');
  return field;
}

std::string InputText::whole() const { return line_.substr(0, kMaxTextLength); }

// The field's characters within the line; the blanks that pad it to its width change nothing
// for the parsers, which ignore blanks.
std::string_view InputText::field(int column, int width) const {
  const std::size_t start = static_cast<std::size_t>(column - 1);
  if (start >= line_.size() || width <= 0) return {};
  return std::string_view(line_).substr(start, static_cast<std::size_t>(width));
}

bool InputText::integer(int column, int width, int& value) const {
  return parseIntegerField(field(column, width), value);
}

bool InputText::real(int column, int width, int decimals, double& value) const {
  return parseRealField(field(column, width), decimals, value);
}

}  // namespace kernel
