#include "kernel/FortranFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace kernel;

TEST(FortranFormatTest, RealFieldsAreRoundedAsPrintfRoundsThem) {
  struct Case {
    double value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {0.125, 5, 2, " 0.12"},     // an exact half goes to the even digit
      {0.375, 5, 2, " 0.38"},     // ... in both directions
      {2.5, 3, 0, " 2."},         // no decimals: the point stays
      {3.5, 3, 0, " 4."},         //
      {1.005, 5, 2, " 1.00"},     // stored just below the half
      {1.0051, 5, 2, " 1.01"},    //
      {-0.004, 5, 2, " 0.00"},    // a negative value rounding to zero loses its sign
      {-0.0, 4, 1, " 0.0"},       //
      {-0.006, 5, 2, "-0.01"},    //
      {-12.25, 6, 1, " -12.2"},   //
      {12.3456, 6, 3, "12.346"},  //
      {9.96, 4, 1, "10.0"},       // just fits the field
      {99.96, 4, 1, "****"},      // one character too many
      {-9.96, 4, 1, "****"},      //
      {1e300, 6, 1, "******"},    // far too wide
      {-1e-300, 6, 3, " 0.000"},  //
      {1234567.0, 10, 2, "1234567.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatF(c.value, c.width, c.decimals), c.expected);
  }
}

TEST(FortranFormatTest, ValuesWithoutDigitsFillTheFieldWithAsterisks) {
  EXPECT_EQ(formatF(std::nan(""), 4, 1), "****");
  EXPECT_EQ(formatF(std::numeric_limits<double>::infinity(), 5, 2), "*****");
  EXPECT_EQ(formatF(-std::numeric_limits<double>::infinity(), 3, 0), "***");
  EXPECT_EQ(formatF(std::numeric_limits<double>::max(), 6, 3), "******");
}

TEST(FortranFormatTest, IntegerFieldsAreRightAlignedOrAsterisks) {
  EXPECT_EQ(formatI(7, 3), "  7");
  EXPECT_EQ(formatI(-99, 3), "-99");
  EXPECT_EQ(formatI(1000, 3), "***");
  EXPECT_EQ(formatTruncated(-2.9, 3), " -2");
  EXPECT_EQ(formatTruncated(999.9, 3), "999");
  EXPECT_EQ(formatTruncated(1000.0, 3), "***");
}

}  // namespace
