/*
 * Checks resource lookup by name and type against a small table, then what the platform layer
 * reports about the running program and its environment. The table and the environment variables
 * belong to the whole process. Each test therefore saves the earlier table or directory settings
 * before changing them.
 */
#include "platform/Resources.h"

#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace {

TEST(ResourcesTest, LooksBlobsUpByNameAndTypeIgnoringCase) {
  static const unsigned char kBytes[] = {1, 2, 3};
  // Both entries share their name and bytes, so only the size, 3 or 2, tells which type was
  // matched.
  static const plat::ResourceEntry kEntries[] = {
      {"GEditName_1_zam", "ORZOVistraDataBlock", kBytes, 3},
      {"GEditName_1_zam", "ORZOVistraResource", kBytes, 2},
  };
  plat::ResourceTable previous = plat::setResourceTable({kEntries, std::size(kEntries)});
  const plat::ResourceEntry* block = plat::findResource("geditname_1_ZAM", "orzovistradatablock");
  const plat::ResourceEntry* text = plat::findResource("GEDITNAME_1_ZAM", "ORZOVistraResource");
  // One letter short of the stored name: a prefix must not match.
  const plat::ResourceEntry* missing = plat::findResource("GEditName_1_za", "ORZOVistraResource");
  // The old table goes back before the assertions, since a failing ASSERT_NE leaves the test at
  // once; the entries found are static and outlive the swap.
  plat::setResourceTable(previous);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->size, 3u);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->size, 2u);
  EXPECT_EQ(missing, nullptr);
}

TEST(EnvironmentTest, KnowsTheProgramAndTheEnvironment) {
  std::string program = plat::moduleFileName().bytes();
  EXPECT_EQ(program.substr(program.rfind('/') + 1), "platform_tests");
  setenv("HLV_TEST_VARIABLE", "", 1);
  auto empty = plat::getEnvironment("HLV_TEST_VARIABLE");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  unsetenv("HLV_TEST_VARIABLE");
  EXPECT_FALSE(plat::getEnvironment("HLV_TEST_VARIABLE").has_value());
  std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", "/settings", 1);
  EXPECT_EQ(plat::systemDirectory().bytes(), "/settings");
  // Directories the program's texts cannot spell (UTF-8 "OEuvres" with the ligature, a
  // Cyrillic name, a Latin-1 byte) are kept as the environment holds them.
  for (const char* directory : {"/\xC5\x92uvres", "/\xD0\x94\xD0\xBE\xD0\xBC", "/N\xEEmes"}) {
    SCOPED_TRACE(directory);
    setenv("XDG_CONFIG_HOME", directory, 1);
    EXPECT_EQ(plat::systemDirectory().bytes(), directory);
    // Without XDG_CONFIG_HOME the directory is HOME plus /.config, again byte for byte.
    unsetenv("XDG_CONFIG_HOME");
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", directory, 1);
    EXPECT_EQ(plat::systemDirectory().bytes(), std::string(directory) + "/.config");
    setenv("HOME", savedHome.c_str(), 1);
  }
  if (saved.empty())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
