/*
 * Reads fixed-column text one line at a time and converts its fields to numbers. A call to next()
 * loads the current line, from which the field readers then cut their columns. A line length cap
 * and a byte budget for the whole text bound what is read, and once the budget is exceeded every
 * later call to next() fails.
 */
#include "kernel/InputText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace kernel {

namespace {

constexpr std::size_t kMaxTextLength = 255;
constexpr std::size_t kMaxLineLength = 4096;  // far beyond the widest layout of the texts

// Blanks vanish wherever they stand, so "1 2" reads as 12.
std::string withoutBlanks(const std::string& field) {
  std::string result;
  for (char c : field)
    if (c != ' ' && c != '\t') result.push_back(c);
  return result;
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads digits from text at pos; returns how many.
std::size_t digits(const std::string& text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos - start;
}

// Steps pos over the sign that may open a non-empty text; true when it is a minus.
bool leadingSign(const std::string& text, std::size_t& pos) {
  pos = 0;
  if (text[0] != '+' && text[0] != '-') return false;
  pos = 1;
  return text[0] == '-';
}

}  // namespace

// A blank field is a valid 0. On failure value is left untouched.
bool parseIntegerField(const std::string& field, int& value) {
  std::string s = withoutBlanks(field);
  if (s.empty()) {
    value = 0;
    return true;
  }
  std::size_t pos = 0;
  const bool negative = leadingSign(s, pos);
  const std::size_t firstDigit = pos;
  // The ten-character limit counts the sign and keeps strtoll far from overflow: "2147483647"
  // passes, "+2147483647" does not.
  if (digits(s, pos) == 0 || pos != s.size() || s.size() > 10) return false;
  long long v = std::strtoll(s.c_str() + firstDigit, nullptr, 10);
  if (v > 2147483647LL) return false;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

// The decimals apply only when the field has no point of its own: with 2 decimals "12345" gives
// 123.45, "123.45" stays as it is, and "12345E1" gives 12345 x 10^(1-2) = 1234.5.
bool parseRealField(const std::string& field, int decimals, double& value) {
  std::string s = withoutBlanks(field);
  if (s.empty()) {
    value = 0.0;
    return true;
  }
  std::size_t pos = 0;
  const bool negative = leadingSign(s, pos);
  std::string mantissa;
  std::size_t start = pos;
  std::size_t whole = digits(s, pos);
  mantissa = s.substr(start, pos - start);
  bool point = false;
  std::size_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    point = true;
    ++pos;
    start = pos;
    fraction = digits(s, pos);
    mantissa += "." + s.substr(start, pos - start);
  }
  // Rejects a lone sign or point, which holds no digit.
  if (whole + fraction == 0) return false;
  int exponent = 0;
  if (pos < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
    if (c == 'E' || c == 'D')
      ++pos;
    else if (c != '+' && c != '-')
      return false;
    // The exponent letter may be missing before a sign, so "1.5+3" is 1500. The test on pos
    // refuses "1.5E", whose empty exponent would otherwise parse as 0.
    if (!parseIntegerField(s.substr(pos), exponent) || pos >= s.size()) return false;
    if (exponent > 400 || exponent < -400) return false;
  }
  double v = std::strtod(mantissa.c_str(), nullptr);
  if (!point) exponent -= decimals;
  v *= std::pow(10.0, exponent);
  if (!std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool openInputFile(std::ifstream& file, const std::string& name) {
  std::error_code error;
  // Opening a directory can succeed on some platforms and fail only at the first read, so it is
  // refused here.
  if (std::filesystem::is_directory(name, error)) return false;
  file.open(name, std::ios::binary);
  return file.is_open();
}

bool InputText::next() {
  ++lineNumber_;
  line_.clear();
  if (tooLong_) return false;
  // Only the first columns of a line are ever read: the rest of an over-long line is
  // skipped rather than kept, so no line of any length can exhaust memory.
  std::istream::sentry good(in_, true);
  // The sentry's true argument keeps leading blanks, which count as columns.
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
    // Sets the same state as std::getline at the end of the input. A last line without a newline
    // is still delivered, since it yielded bytes.
    in_.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  // A line cut short by the byte budget is reported as a failure, although part of it was stored.
  return !tooLong_;
}

// Returns whether any byte was read, which tells an empty line from the end of the input.
bool InputText::readLine() {
  std::streambuf* buffer = in_.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    // Tested only after a byte has arrived, so a text exactly as long as the budget is accepted.
    // Newlines and the skipped tail of long lines count too.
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

// Columns start at 1. A field past the end of the line is padded with blanks and so reads as 0: on
// "ABCDE", column 3 with width 4 gives "CDE ".
std::string InputText::text(int column, int width) const {
  std::string field;
  std::size_t start = static_cast<std::size_t>(column - 1);
  if (start < line_.size()) field = line_.substr(start, static_cast<std::size_t>(width));
  field.resize(static_cast<std::size_t>(width), ' ');
  return field;
}

std::string InputText::whole() const { return line_.substr(0, kMaxTextLength); }

bool InputText::integer(int column, int width, int& value) const {
  return parseIntegerField(text(column, width), value);
}

bool InputText::real(int column, int width, int decimals, double& value) const {
  return parseRealField(text(column, width), decimals, value);
}

}  // namespace kernel
