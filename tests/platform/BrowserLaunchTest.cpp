#include "platform/BrowserLaunch.h"

#include "ChildWait.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

TEST(BrowserLaunchTest, StartsNothingWithoutAProgram) {
  EXPECT_FALSE(plat::launchBrowser(plat::SystemPath::fromText(""), plat::SystemPath::fromText("index.htm")));
  EXPECT_FALSE(
      plat::launchBrowser(plat::SystemPath::fromText("/nonexistent/browser"), plat::SystemPath::fromText("index.htm")));
}

// True when a child of this process has ended and waits to be reaped; it is left so.
bool endedChildWaits() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// A browser that has ended is reaped by the next launch, so none stays a zombie.
TEST(BrowserLaunchTest, FinishedBrowsersAreReapedByTheNextLaunch) {
  ASSERT_FALSE(endedChildWaits());
  ASSERT_TRUE(plat::launchBrowser(plat::SystemPath::fromText("true"), plat::SystemPath::fromText("index.htm")));
  ASSERT_TRUE(waitForChild(endedChildWaits));
  EXPECT_FALSE(plat::launchBrowser(plat::SystemPath::fromText(""), plat::SystemPath::fromText("index.htm")));
  EXPECT_FALSE(endedChildWaits());
}

}  // namespace
