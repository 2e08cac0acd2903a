/*
 * Checks that a ZamClipGuard puts its clip on the palettes handed to it and takes it off again
 * when the scope ends, and that with a null clip it changes nothing.
 */
#include "zamvistra/display/drawing/ZamClipGuard.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamClipGuardTest, ClipsThePalettesForItsScopeOnly) {
  DrawingDisplay d;
  ZamPalette* first = d.palette("white", "red");
  ZamPalette* second = d.palette("white", "blue");
  ZamRegion clip;
  clip.add(ZamRect{2, 3, 10, 8});
  {
    // first is listed twice and a null stands in the list; neither may add a second rectangle or
    // stop the clip from coming off.
    ZamClipGuard guard({first, second, first, nullptr}, &clip);
    EXPECT_EQ(first->clip().count(), 1u);
    EXPECT_EQ(second->clip().count(), 1u);
  }
  EXPECT_EQ(first->clip().count(), 0u);
  EXPECT_EQ(second->clip().count(), 0u);
  first->unLock();
  second->unLock();
}

TEST(ZamClipGuardTest, ANullClipLeavesAClipSetOutsideAlone) {
  DrawingDisplay d;
  ZamPalette* palette = d.palette("white", "red");
  ZamRect outer{0, 0, 4, 4};
  palette->setClip(&outer);
  {
    ZamClipGuard guard(palette, nullptr);
    guard.add(palette);
  }
  EXPECT_EQ(palette->clip().count(), 1u);
  palette->resetClip();
  palette->unLock();
}

}  // namespace
