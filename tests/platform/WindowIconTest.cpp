// The icon a window shows on the desktop: its own, else its class's (the program's), else
// that of its owner, found the same way.
#include "platform/WindowIcon.h"

#include "WindowFixture.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace plat;

// An icon of two pixels of one colour; a class's has a hole (white in its mask) on the right.
struct TwoPixels {
  Image image{2, 1};
  Image mask{2, 1, true};
  TwoPixels(ColorRef colour, bool hole) {
    image.fill(colour);
    mask.fill(rgb(0, 0, 0));
    if (hole) mask.setPixel(1, 0, rgb(255, 255, 255));
  }
};

std::vector<std::uint32_t> shown(std::uint32_t argb, bool hole) { return {argb, hole ? 0u : argb}; }

class WindowIconTest : public WindowFixture {};

TEST_F(WindowIconTest, AWindowShowsItsOwnIconElseItsClasssElseItsOwners) {
  const TwoPixels own(rgb(255, 0, 0), false), ofClass(rgb(0, 255, 0), true), owners(rgb(0, 0, 255), false),
      ownersClass(rgb(255, 255, 0), true);
  struct Case {
    const char* name;
    bool own, ofClass, owned, owners, ownersClass;
    std::vector<std::uint32_t> argb;  // none: no icon
  } cases[] = {
      {"its own before its class's", true, true, true, true, true, shown(0xFFFF0000u, false)},
      {"its class's, with the class's mask", false, true, false, false, false, shown(0xFF00FF00u, true)},
      {"its class's before its owner's", false, true, true, true, true, shown(0xFF00FF00u, true)},
      {"a box of a class with none: its owner's", false, false, true, true, true, shown(0xFF0000FFu, false)},
      {"a box of a class with none: its owner's class's", false, false, true, false, true, shown(0xFFFFFF00u, true)},
      {"none anywhere", false, false, true, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Class icons go with their classes: each case starts from fresh ones.
    plat::closeWindowSystem();
    ws().registerClass({"Recording", 0, recordingProcedure});
    ws().registerClass({"Clicks", kClassDoubleClicks, recordingProcedure});
    // The owner is of the class "Recording", the window of the class "Clicks".
    const WindowHandle owner = c.owned ? makeTop(0, 0, 100, 80, kStyleVisible) : 0;
    const WindowHandle window = makeTop(20, 20, 100, 80, kStyleVisible, owner, true);
    ASSERT_NE(window, 0u);
    if (c.own) ws().setIcon(window, own.image, own.mask);
    if (c.ofClass) ws().setClassIcon(window, ofClass.image, ofClass.mask);
    if (c.owners) ws().setIcon(owner, owners.image, owners.mask);
    if (c.ownersClass) ws().setClassIcon(owner, ownersClass.image, ownersClass.mask);
    const WindowIcon icon = desktopIcon(ws(), window);
    EXPECT_EQ(icon.argb, c.argb);
    EXPECT_EQ(icon.width, c.argb.empty() ? 0 : 2);
    EXPECT_EQ(icon.height, c.argb.empty() ? 0 : 1);
  }
}

// Every window of a class shows the icon set through any of them, one shown before it
// was set too; a class registered anew has none.
TEST_F(WindowIconTest, AClassIconReachesEveryWindowOfItsClass) {
  const TwoPixels icon(rgb(0, 128, 0), false);
  const WindowHandle first = makeTop(0, 0, 100, 80, kStyleVisible);
  const WindowHandle second = makeTop(20, 20, 100, 80, kStyleVisible);
  const WindowHandle other = makeTop(40, 40, 100, 80, kStyleVisible, 0, true);
  ws().setClassIcon(second, icon.image, icon.mask);
  EXPECT_EQ(desktopIcon(ws(), first).argb, shown(0xFF008000u, false));
  EXPECT_EQ(desktopIcon(ws(), second).argb, shown(0xFF008000u, false));
  EXPECT_TRUE(desktopIcon(ws(), other).argb.empty());
  ws().destroyWindow(first);
  ws().destroyWindow(second);
  ASSERT_TRUE(ws().unregisterClass("Recording"));
  ASSERT_TRUE(ws().registerClass({"Recording", 0, recordingProcedure}));
  EXPECT_EQ(ws().classIcon(makeTop(0, 0, 100, 80, kStyleVisible)), nullptr);
}

}  // namespace
