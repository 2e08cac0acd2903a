#include "zamvistra/display/support/ZamTypedNumber.h"

#include "NumericLocales.h"

#include <gtest/gtest.h>

#include <string>

// What a user types in a cell is the number meant, with a point or a comma, in any
// locale of the process.
TEST(ZamTypedNumberTest, APointOrACommaIsTheDecimalMarkInAnyLocale) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2,5", 2.5}, {"2.5", 2.5}, {"  7,25 MHz", 7.25}, {"-3,5", -3.5}, {"+4", 4.0},    {"12", 12.0}, {"1.5,2", 1.5},
      {"abc", 0.0}, {"", 0.0},    {",5", 0.5},          {"1e3", 1e3},   {"1e999", 0.0}, {"nan", 0.0},
  };
  inEachNumericLocale([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_DOUBLE_EQ(ZamReadTypedNumber(c.text), c.value);
    }
  });
  EXPECT_DOUBLE_EQ(ZamReadTypedNumber(nullptr), 0.0);
}

// A text is a number typed only when nothing is left of it past the number, blanks aside:
// what ZamReadTypedNumber reads as 0 or as the number a text starts with is none.
TEST(ZamTypedNumberTest, AWholeNumberIsANumberAndNothingElse) {
  struct Case {
    const char* text;
    bool whole;
  };
  const Case cases[] = {
      {"2,5", true},  {" 2.5\t", true}, {"-3,5", true},   {"+4", true},        {"1e3", true},
      {".5", true},   {"abc", false},   {"1e", false},    {"-", false},        {"+", false},
      {"", false},    {" \t", false},   {"12abc", false}, {"7,25 MHz", false}, {"1.5,2", false},
      {"+-1", false}, {"1 2", false},   {"1e999", false}, {"nan", false},      {"inf", false},
  };
  inEachNumericLocale([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(ZamIsWholeTypedNumber(c.text), c.whole);
    }
  });
  EXPECT_FALSE(ZamIsWholeTypedNumber(nullptr));
}
