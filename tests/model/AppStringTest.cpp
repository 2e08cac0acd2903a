/*
 * Checks how the string class builds, trims, copies, joins, compares and prints text. Null
 * pointers and counts of zero or less all give an empty string.
 */
#include "model/AppString.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(AppStringTest, FillsAndTrims) {
  AppString blanks(3, ' ');
  EXPECT_EQ(blanks.length(), 3);
  EXPECT_STREQ(blanks.c_str(), "   ");
  EXPECT_EQ(AppString(0, 'x').length(), 0);
  EXPECT_EQ(AppString(-4, 'x').length(), 0);
  // The flag asks for trimming: the trailing spaces and the tab both go, while false keeps them.
  EXPECT_STREQ(AppString("Paris \t ", true).c_str(), "Paris");
  EXPECT_STREQ(AppString("Paris \t ", false).c_str(), "Paris \t ");
  EXPECT_EQ(AppString(static_cast<const char*>(nullptr)).length(), 0);
  EXPECT_STREQ(AppString().c_str(), "");
  EXPECT_EQ(trimmedLength("ab  "), 2);
  EXPECT_EQ(trimmedLength(nullptr), 0);
}

TEST(AppStringTest, ConcatenatesCopiesAndWrites) {
  AppString a("Lima");
  AppString copy = a;
  // Assigning after the copy shows that the two objects don't share text.
  a = "Quito";
  EXPECT_STREQ(copy.c_str(), "Lima");
  EXPECT_STREQ((copy + AppString(" ") + a).c_str(), "Lima Quito");
  std::ostringstream out;
  out << a;
  EXPECT_EQ(out.str(), "Quito");
}

TEST(AppStringTest, OrdersBytesAsUnsigned) {
  // With signed char, 0xE9 would be negative and sort before Z.
  EXPECT_LT(AppString("Z"), AppString("\xE9"));  // Latin-1 letters sort after ASCII
  EXPECT_LT(AppString("ab"), AppString("abc"));
}

}  // namespace
