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

TEST(TextLineTest, DropsOneLineEndOfEitherForm) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nlast", {"a", "", "last"}},
      {"cr inside\rkept\r\r\n", {"cr inside\rkept\r"}},
      {"\r", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(linesOf(c.text), c.lines);
  }
}

}  // namespace
