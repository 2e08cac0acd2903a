#include "kernel/text/FortranFormat.h"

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
      {2.675, 4, 2, "2.67"},                     // stored below its half, though it reads as one
      {1.0005, 5, 3, "1.000"},                   //
      {0.00015, 6, 4, "0.0001"},                 //
      {21474836.475, 11, 2, "21474836.48"},      // scaled, within a millionth of a half
      {2147483647.5, 11, 0, "2147483648."},      // a half at 2^31 once scaled: to the even digit
      {2147483648.5, 11, 0, "2147483648."},      // one past it
      {-2147483647.25, 13, 1, "-2147483647.2"},  //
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

TEST(FortranFormatTest, FieldsAppendToTheLineBeingBuilt) {
  std::string line = "12:";
  appendI(line, 5, 3);
  appendF(line, -0.25, 6, 1);
  appendTruncated(line, 45.9, 2);
  appendF(line, 100.0, 4, 1);
  EXPECT_EQ(line, "12:  5  -0.245****");
}

// A line built in place, field after field, reads as the same fields appended to a string.
TEST(FortranFormatTest, FieldsWrittenInPlaceAreTheAppendedOnes) {
  char line[4 * kLargeurChampEcrit];
  char* end = line;
  std::string appended;
  const double reals[] = {0.125, -0.004, 99.96, 2147483647.5, -1e-300, std::nan(""), 12.3456};
  for (double value : reals) {
    end = writeF(end, value, 6, 3);
    appendF(appended, value, 6, 3);
    end = writeF(end, value, 4, 0);
    appendF(appended, value, 4, 0);
    end = writeTruncated(end, value, 3);
    appendTruncated(appended, value, 3);
  }
  for (long value : {0L, 7L, -99L, 1000L, -2147483648L}) {
    end = writeI(end, value, 3);
    appendI(appended, value, 3);
  }
  EXPECT_EQ(std::string(line, end), appended);
}

TEST(FortranFormatTest, IntegerFieldsAreRightAlignedOrAsterisks) {
  EXPECT_EQ(formatI(7, 3), "  7");
  EXPECT_EQ(formatI(-99, 3), "-99");
  EXPECT_EQ(formatI(1000, 3), "***");
  EXPECT_EQ(formatTruncated(-2.9, 3), " -2");
  EXPECT_EQ(formatTruncated(999.9, 3), "999");
  EXPECT_EQ(formatTruncated(1000.0, 3), "***");
  EXPECT_EQ(formatI2_2(7), "07");
  EXPECT_EQ(formatI2_2(99), "99");
  EXPECT_EQ(formatI2_2(100), "**");
  EXPECT_EQ(formatI2_2(-7), "-7");
}

}  // namespace
