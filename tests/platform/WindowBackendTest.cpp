/*
 * Opens window backends by name and checks that a name that cannot be opened gives null or false
 * and disturbs nothing already open.
 */
#include "platform/WindowBackend.h"

#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>

TEST(WindowBackendTest, ANamedBackendIsTheHeadlessOneOnlyWhenAskedFor) {
  auto headless = plat::openNamedWindowBackend("headless");
  ASSERT_NE(headless, nullptr);
  EXPECT_STREQ(headless->name(), "headless");
  EXPECT_EQ(plat::openNamedWindowBackend(""), nullptr);
  // A display that no server serves: no backend rather than a silent fallback.
  EXPECT_EQ(plat::openNamedWindowBackend(":971"), nullptr);
}

TEST(WindowBackendTest, AWindowSystemThatCannotOpenLeavesTheOpenOneInPlace) {
  ASSERT_TRUE(plat::openWindowSystem("headless"));
  // The address is kept to show that a failed open does not put another object in place.
  plat::WindowSystem* open = &plat::windowSystem();
  EXPECT_STREQ(open->backend().name(), "headless");
  EXPECT_FALSE(plat::openWindowSystem(":971"));
  EXPECT_FALSE(plat::openWindowSystem(""));
  EXPECT_EQ(&plat::windowSystem(), open);
  // The window system outlives the test body unless closed here.
  plat::closeWindowSystem();
}
