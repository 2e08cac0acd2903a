/*
 * Checks that a locale set for one category is reported back and an unknown name refused, then
 * restores the locale saved at the start.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleTest, SetsAndReportsTheCLocale) {
  std::string saved = plat::currentLocale(plat::LocaleCategory::All);
  EXPECT_TRUE(plat::setLocale(plat::LocaleCategory::Numeric, "C"));
  EXPECT_EQ(plat::currentLocale(plat::LocaleCategory::Numeric), "C");
  EXPECT_FALSE(plat::setLocale(plat::LocaleCategory::Numeric, "German_Germany.1252"));
  EXPECT_TRUE(plat::setLocale(plat::LocaleCategory::All, saved));
}

}  // namespace
