#include "platform/Resources.h"

#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace {

TEST(ResourcesTest, LooksBlobsUpByNameAndTypeIgnoringCase) {
  static const unsigned char kBytes[] = {1, 2, 3};
  static const plat::ResourceEntry kEntries[] = {
      {"GEditName_1_zam", "ORZOVistraDataBlock", kBytes, 3},
      {"GEditName_1_zam", "ORZOVistraResource", kBytes, 2},
  };
  plat::ResourceTable previous = plat::setResourceTable({kEntries, std::size(kEntries)});
  const plat::ResourceEntry* block = plat::findResource("geditname_1_ZAM", "orzovistradatablock");
  const plat::ResourceEntry* text = plat::findResource("GEDITNAME_1_ZAM", "ORZOVistraResource");
  const plat::ResourceEntry* missing = plat::findResource("GEditName_1_za", "ORZOVistraResource");
  plat::setResourceTable(previous);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->size, 3u);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->size, 2u);
  EXPECT_EQ(missing, nullptr);
}

TEST(EnvironmentTest, KnowsTheProgramAndTheEnvironment) {
  std::string program = plat::moduleFileName();
  EXPECT_EQ(program.substr(program.rfind('/') + 1), "platform_tests");
  setenv("HLV_TEST_VARIABLE", "", 1);
  auto empty = plat::getEnvironment("HLV_TEST_VARIABLE");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  unsetenv("HLV_TEST_VARIABLE");
  EXPECT_FALSE(plat::getEnvironment("HLV_TEST_VARIABLE").has_value());
  std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", "/settings", 1);
  EXPECT_EQ(plat::systemDirectory(), "/settings");
  if (saved.empty())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
