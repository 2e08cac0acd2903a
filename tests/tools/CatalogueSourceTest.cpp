/*
 * Gives CatalogueSource semicolon-separated text from memory and checks both outcomes of read:
 * entries kept with their fields and source line numbers, or a refusal whose message begins with
 * the line at fault.
 */
#include "tools/CatalogueSource.h"

#include "model/TextLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CatalogueSourceTest, ReadsEntriesInWindows1252) {
  std::istringstream in(
      "# comment\n"
      "\n"
      "Lima;P\xC3\xA9rou;-12.046;-77.043\r\n"
      "\xC5\x92ting;Allemagne;48.2;12.6\n"
      "  # indented comment\n"
      "Concordia;;-75.1;123.333\n");
  CatalogueSource source;
  std::string error;
  ASSERT_TRUE(source.read(in, 4, error)) << error;
  ASSERT_EQ(source.lines().size(), 3u);
  EXPECT_EQ(source.lines()[0].lineNumber, 3);
  // The UTF-8 pair C3 A9 is stored as the single byte E9.
  EXPECT_EQ(source.lines()[0].fields[1], "P\xE9rou");
  EXPECT_EQ(source.lines()[0].fields[3], "-77.043");
  EXPECT_EQ(source.lines()[1].fields[0], "\x8Cting");
  EXPECT_EQ(source.lines()[2].fields[1], "");
}

TEST(CatalogueSourceTest, RefusesBadLines) {
  // Two characters over the limit: the length rule holds even for a comment, which would otherwise
  // be skipped.
  const std::string longComment = "# " + std::string(kMaxTextLineLength, 'x') + "\n";
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  } const cases[] = {
      {"a line too long, not the end of the source", "a;b;c;d\n" + longComment + "e;f;g;h\n", "line 2:"},
      {"too few fields", "a;b;c;d\na;b;c\n", "line 2:"},
      {"too many fields", "a;b;c;d;e\n", "line 1:"},
      {"Latin-1 byte, not UTF-8", "P\xE9rou;b;c;d\n", "line 1:"},
      {"beyond Windows-1252", "\xE6\x9D\xB1;b;c;d\n", "line 1:"},
      {"cut sequence", "a;b;c;\xC3", "line 1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    CatalogueSource source;
    std::string error;
    EXPECT_FALSE(source.read(in, 4, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
  }
}

}  // namespace
