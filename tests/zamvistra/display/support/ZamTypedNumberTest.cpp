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
