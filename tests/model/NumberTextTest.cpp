#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct FormatCase {
  double value;
  int decimals;
  int width;
  const char* expected;
};

const FormatCase kFormatCases[] = {
    {2.0, 1, 4, " 2.0"},
    {80.0, 5, 7, "80.00000"},
    {100, 0, 2, "100"},
    {-1.25, 2, 8, "   -1.25"},
    {0.5, 0, 3, "  0"},  // rounds half to even like printf
    {1.0, 13, 0, "1.0000000000000"},
    {1.0, -1, 0, "1.0000000000000"},  // negative decimals give 13
    {1.0, 12, 0, "1.000000000000"},
    {3.14159, 3, 12, "       3.142"},
    {-0.04, 1, 5, " -0.0"},
};

TEST(NumberTextTest, FormatsFixedColumns) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatDouble(c.value, c.decimals, c.width), c.expected);
  }
}

// The kernel's input holds a point whatever the user's locale writes.
TEST(NumberTextTest, FormatsWithAPointInAFrenchLocale) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "the build generates fr_FR.UTF-8";
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatDouble(c.value, c.decimals, c.width), c.expected);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// The width can come from a catalogue file: at most 14 blanks are put before the text.
TEST(NumberTextTest, PadsWithAtMostFourteenBlanks) {
  EXPECT_EQ(formatDouble(1.5, 1, 17), std::string(14, ' ') + "1.5");
  EXPECT_EQ(formatDouble(1.5, 1, 20), std::string(14, ' ') + "1.5");
  EXPECT_EQ(formatDouble(1.5, 1, 2000000000).size(), 17u);
}

struct ParseCase {
  const char* text;
  double expected;
};

const ParseCase kParseCases[] = {
    {"12.05", 12.05},
    {" 7", 7.0},
    {"3.", 3.0},
    {"-0.5", -0.5},
    {"-12.25", -12.25},
    {"  +4.5", 4.5},
    {"12.05  ", 12.05},  // trailing blanks do not change the scale
    {"12.05\t\r\n", 12.05},
    {"1.5x", 1.05},  // every character after the point counts in the scale
    {"abc", 0.0},
    {"", 0.0},
    {".25", 0.25},
    {"0.00001", 0.00001},
    {"123456789012.5", 123456789012.5},  // no integer overflow on long digit runs
};

TEST(NumberTextTest, ParsesPointDecimals) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(parseDecimal(c.text), c.expected);
  }
  EXPECT_DOUBLE_EQ(parseDecimal(nullptr), 0.0);
}

TEST(NumberTextTest, FormatThenParseRoundTrips) {
  const double values[] = {0.0, 1.5, -17.125, 30.75, 999.999};
  for (double value : values) {
    SCOPED_TRACE(value);
    EXPECT_NEAR(parseDecimal(formatDouble(value, 3, 10).c_str()), value, 1e-9);
  }
}

}  // namespace
