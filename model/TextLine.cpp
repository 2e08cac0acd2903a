#include "model/TextLine.h"

bool readTextLine(std::istream& in, std::string& line, std::size_t maxLength) {
  line.clear();
  bool any = false;
  char c = 0;
  while (in.get(c)) {
    any = true;
    if (c == '\n') {
      break;
    }
    if (c == '\r') {
      // CR LF is one line end; a lone CR is one too (files saved with CR line ends).
      if (in.peek() == '\n') {
        in.get(c);
      }
      break;
    }
    if (line.size() == maxLength) {
      in.setstate(std::ios::failbit);
      return false;
    }
    line.push_back(c);
  }
  return any;
}

bool TextLines::next(std::string& line) {
  tooLong_ = false;
  if (readTextLine(in_, line, maxLength_)) {
    ++number_;
    return true;
  }
  if (in_.bad() || in_.eof()) {
    return false;
  }
  // Only a line over the limit fails the stream without ending it.
  in_.clear();
  line.clear();
  char c = 0;
  while (in_.get(c) && c != '\n') {
    if (c == '\r') {
      if (in_.peek() == '\n') {
        in_.get(c);
      }
      break;
    }
  }
  in_.clear(in_.rdstate() & std::ios::badbit);
  tooLong_ = true;
  ++number_;
  return true;
}

bool isBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }
