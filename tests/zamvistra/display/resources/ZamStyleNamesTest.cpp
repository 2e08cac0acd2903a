/*
 * Checks that style names and numbers convert both ways: reading ignores case and an optional Zam
 * prefix and gives 0 for a name it doesn't know, while writing leaves the prefix out and gives
 * null for a number without a name.
 */
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamStyleNamesTest, NamesReadWithOrWithoutPrefixInAnyCase) {
  EXPECT_EQ(ZamFillStyleFromName("FillColorPattern"), 2);
  EXPECT_EQ(ZamFillStyleFromName("fillcolorpattern"), 2);
  EXPECT_EQ(ZamFillStyleFromName("ZamFillColorPattern"), 2);
  EXPECT_EQ(ZamFillStyleFromName("Zam"), 0);
  EXPECT_EQ(ZamFillStyleFromName("unknown"), 0);
  EXPECT_EQ(ZamArcModeFromName("arcchord"), 1);
  EXPECT_EQ(ZamFillRuleFromName("ZAMWindingRule"), 1);
  EXPECT_STREQ(ZamFillStyleName(1), "FillMaskPattern");
  EXPECT_STREQ(ZamArcModeName(0), "ArcPie");
  EXPECT_STREQ(ZamFillRuleName(0), "EvenOddRule");
  EXPECT_EQ(ZamFillStyleName(3), nullptr);
  EXPECT_STREQ(ZamDirectionName(9), "bottomLeft");
  EXPECT_EQ(ZamDirectionFromName("verticalcenter"), 64);
  EXPECT_EQ(ZamDirectionFromName("badPosition"), 0);
}

}  // namespace
