/*
 * Feeds short texts with mixed line ends to readTextLine and TextLines and compares the lines that
 * come out. The first stops at a line over the limit; the second marks it and goes on.
 */
#include "model/TextLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; readTextLine(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(TextLineTest, DropsOneLineEndOfAnyForm) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nlast", {"a", "", "last"}},
      {"cr alone\rends\r\r\n", {"cr alone", "ends", ""}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\r", {""}},
      {"\n\r", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(linesOf(c.text), c.lines);
  }
}

TEST(TextLineTest, ALineLongerThanTheLimitFailsTheStreamWithoutMakingItBad) {
  for (const char* text : {"abc\nd\n", "abcd\nd\n"}) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    std::string line;
    // True when the first line is "abc", exactly the limit of 3; "abcd" is one character over.
    const bool fits = std::string(text).find('\n') == 3;
    EXPECT_EQ(readTextLine(in, line, 3), fits);
    EXPECT_EQ(in.fail(), !fits);
    // A line too long sets only the fail state; bad would mean that the stream itself had broken.
    EXPECT_FALSE(in.bad());
  }
}

TEST(TextLineTest, TextLinesGiveALineTooLongMarkedAndGoOnAfterIt) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;  // "!" for a line too long
  } const cases[] = {
      {"abc\nabcd\nd\n", {"abc", "!", "d"}},
      {"abcd\r\nd", {"!", "d"}},
      {"abcdef\rd\r", {"!", "d"}},
      {"a\nabcd", {"a", "!"}},
      {"abcd\r", {"!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    TextLines lines(in, 3);
    std::vector<std::string> seen;
    for (std::string line; lines.next(line);) {
      // Lines too long are numbered as well, so the number stays the line's place in the text.
      EXPECT_EQ(lines.number(), int(seen.size()) + 1);
      // The text left in line is not compared when the line was too long.
      seen.push_back(lines.tooLong() ? "!" : line);
    }
    EXPECT_EQ(seen, c.lines);
    EXPECT_FALSE(in.bad());
  }
}

}  // namespace
