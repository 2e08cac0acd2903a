#include "model/HelpLauncher.h"

#include "model/FilePath.h"
#include "model/TempDirFixture.h"
#include "model/ToolkitHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(HelpLauncherTest, JoinsTheHelpDirectoryAndThePage) {
  EXPECT_EQ(helpPagePath("/brak/Help", "index.htm"), "/brak/Help/index.htm");
  EXPECT_EQ(helpPagePath("/brak/Help/", "index.htm#carte"), "/brak/Help/index.htm#carte");
  EXPECT_EQ(helpPagePath("", "index.htm"), "index.htm");
}

std::vector<std::string> printed;

void recordPrint(const char* message) { printed.push_back(message); }

// Help that cannot be shown says so to the user instead of leaving him waiting.
TEST(HelpLauncherTest, TellsTheUserWhenNoBrowserCanBeStarted) {
  setToolkitHooks(recordPrint, nullptr);
  struct Case {
    const char* browser;
    bool starts;
    const char* named;  // what the message names
  };
  const Case cases[] = {{"", false, "Aucun navigateur"},
                        {"/nonexistent/browser", false, "/nonexistent/browser"},
                        {"true", true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.browser);
    printed.clear();
    EXPECT_EQ(openHelpPage(c.browser, "/tmp", "index.htm"), c.starts);
    if (c.starts) {
      EXPECT_TRUE(printed.empty());
    } else {
      ASSERT_EQ(printed.size(), 1u);
      EXPECT_NE(printed[0].find(c.named), std::string::npos) << printed[0];
      EXPECT_NE(printed[0].find("browser"), std::string::npos) << printed[0];
    }
  }
  setToolkitHooks(nullptr, nullptr);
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
