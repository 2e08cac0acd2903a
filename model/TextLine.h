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

// Whether a line holds nothing but blanks and tabs (or nothing at all).
bool isBlankLine(const std::string& line);
