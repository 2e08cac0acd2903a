#pragma once
// Reading text files line by line, whichever line end they were written with.

#include <cstddef>
#include <istream>
#include <string>

// Far beyond any line of the system's text files; a longer one is damage.
constexpr std::size_t kMaxTextLineLength = std::size_t{64} << 10;

// The next line of in without its line end (LF, CR LF, or a lone CR from files saved with
// CR line ends); false at the end of the stream, as std::getline, and also for a line
// longer than maxLength (the stream then fails without being bad: a format error).
bool readTextLine(std::istream& in, std::string& line, std::size_t maxLength = kMaxTextLineLength);

// The lines of a text stream for a reader that names the line it refuses. A line longer
// than the limit is damage, never the end of the file: it is given like any other line,
// empty and marked too long, its characters skipped up to its line end, so that the
// reader refuses it as it refuses any bad line and, if it reads on, goes on after it.
class TextLines {
 public:
  explicit TextLines(std::istream& in, std::size_t maxLength = kMaxTextLineLength) : in_(in), maxLength_(maxLength) {}

  // The next line without its line end; false at the end of the stream.
  bool next(std::string& line);
  // Whether the line last given was longer than the limit.
  bool tooLong() const { return tooLong_; }
  // The number of the line last given, from 1.
  int number() const { return number_; }

 private:
  std::istream& in_;
  std::size_t maxLength_;
  bool tooLong_ = false;
  int number_ = 0;
};

// Whether a line holds nothing but blanks and tabs (or nothing at all).
bool isBlankLine(const std::string& line);
