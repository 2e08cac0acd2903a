#include "model/HelpLauncher.h"

#include "model/FilePath.h"
#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(HelpLauncherTest, JoinsTheHelpDirectoryAndThePage) {
  EXPECT_EQ(helpPagePath("/brak/Help", "index.htm"), "/brak/Help/index.htm");
  EXPECT_EQ(helpPagePath("/brak/Help/", "index.htm#carte"), "/brak/Help/index.htm#carte");
  EXPECT_EQ(helpPagePath("", "index.htm"), "index.htm");
}

TEST(HelpLauncherTest, StartsNothingWithoutABrowser) {
  EXPECT_FALSE(openHelpPage("", "/tmp", "index.htm"));
  EXPECT_FALSE(openHelpPage("/nonexistent/browser", "/tmp", "index.htm"));
}

// The page reaches the program as one argument, shell characters and all: "touch" makes
// a file of exactly that name.
TEST(HelpLauncherTest, PassesThePageAsOneArgumentWithoutAShell) {
  TempDir dir;
  const char page[] = "a b;touch x$(id).htm";
  ASSERT_TRUE(openHelpPage("touch", dir.path(), page));
  const FilePath made(dir.file(page).c_str());
  for (int i = 0; i < 1000 && made.exists() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(made.exists(), 1);
  EXPECT_EQ(FilePath(dir.file("x").c_str()).exists(), 0);
}

}  // namespace
