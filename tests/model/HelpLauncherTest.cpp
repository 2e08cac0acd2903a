#include "model/HelpLauncher.h"

#include "model/FilePath.h"
#include "model/TempDirFixture.h"
#include "model/ToolkitHooks.h"
#include "ChildWait.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(HelpLauncherTest, JoinsTheHelpDirectoryAndThePage) {
  EXPECT_EQ(helpPagePath(plat::SystemPath::fromText("/brak/Help"), "index.htm"),
            plat::SystemPath::fromText("/brak/Help/index.htm"));
  EXPECT_EQ(helpPagePath(plat::SystemPath::fromText("/brak/Help/"), "index.htm#carte"),
            plat::SystemPath::fromText("/brak/Help/index.htm#carte"));
  EXPECT_EQ(helpPagePath(plat::SystemPath::fromText(""), "index.htm"), plat::SystemPath::fromText("index.htm"));
}

std::vector<std::string> printed;

void appendPrinted(const char* message) { printed.push_back(message); }

// Help that cannot be shown says so to the user instead of leaving him waiting.
TEST(HelpLauncherTest, TellsTheUserWhenNoBrowserCanBeStarted) {
  setToolkitHooks(appendPrinted, nullptr);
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
    EXPECT_EQ(openHelpPage(plat::SystemPath::fromText(c.browser), plat::SystemPath::fromText("/tmp"), "index.htm"),
              c.starts);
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

// The browser gets the page as a file URL whose anchor survives: a blank becomes %20, a
// "#" in a directory name is no anchor, and a relative help directory is made absolute.
TEST(HelpLauncherTest, TheBrowserGetsAFileUrlWithTheAnchor) {
  const std::string here = std::filesystem::current_path().string();
  const struct {
    const char* directory;
    const char* page;
    std::string url;
  } cases[] = {{"/brak/Help", "hlv_liaison.htm#Etape 3", "file:///brak/Help/hlv_liaison.htm#Etape%203"},
               {"/brak/Help/", "index.htm", "file:///brak/Help/index.htm"},
               {"/a b/C#1", "p.htm#x", "file:///a%20b/C%231/p.htm#x"},
               {"/brak/\xE9t\xE9", "p.htm", "file:///brak/%C3%A9t%C3%A9/p.htm"},
               {"aide", "p.htm", "file://" + here + "/aide/p.htm"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(helpPageUrl(plat::SystemPath::fromText(c.directory), c.page), c.url);
  }
}

// The page reaches the program as one argument, shell characters and all: the browser, a
// script, writes the argument it got into a file.
TEST(HelpLauncherTest, PassesThePageAsOneArgumentWithoutAShell) {
  TempDir dir;
  const std::string browser = dir.file("browser");
  TempDir::write(browser, "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > \"$0.got\"\n");
  ASSERT_EQ(::chmod(browser.c_str(), 0700), 0);
  const char page[] = "a b;touch x$(id).htm#Etape 1";
  ASSERT_TRUE(openHelpPage(plat::SystemPath::fromText(browser), plat::SystemPath::fromText(dir.path()), page));
  std::string got;
  waitForChild([&] { return !(got = TempDir::read(browser + ".got")).empty(); });
  EXPECT_EQ(got, "file://" + dir.path() + "/a%20b%3Btouch%20x%24%28id%29.htm#Etape%201|1");
  EXPECT_EQ(FilePath(dir.file("x").c_str()).exists(), 0);
}

}  // namespace
