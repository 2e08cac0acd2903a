/*
 * Checks how a top view takes a bitmap and a mask as its icon. The bitmaps are made on the
 * fixture's display, handed to iconBitmap and read back pixel by pixel from the window system,
 * both from the view's own window and from its window class. Pairs that cannot be used must give
 * one exact error line and leave neither place with an icon.
 */
#include "zamvistra/display/views/ZamView.h"

#include "platform/Image.h"
#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class ZamViewIconTest : public DisplayFixture {
 protected:
  // A bitmap of one colour with a black pixel at (0, 0).
  std::unique_ptr<ZamBitmap> bitmap(std::uint16_t width, std::uint16_t height, std::uint16_t depth) {
    // Pictures and masks are drawn alike and differ by depth: 24 for a picture, 1 for a mask.
    auto made = std::make_unique<ZamBitmap>(display.get(), width, height, depth);
    made->image()->fill(plat::rgb(255, 255, 255));
    made->image()->setPixel(0, 0, plat::rgb(0, 0, 0));
    return made;
  }
  // The caller owns the view; the tests put it in a unique_ptr at once.
  ZamView* top() { return new ZamView(display.get(), "iconic", nullptr, ZamRect{0, 0, 50, 50}, ZamViewPopup, true, 0); }
  ErrorRecorder errors;
};

TEST_F(ZamViewIconTest, ABitmapAndItsMaskBecomeTheWindowIcon) {
  std::unique_ptr<ZamView> view(top());
  auto image = bitmap(16, 16, 24);
  image->image()->setPixel(1, 0, plat::rgb(255, 0, 0));
  auto mask = bitmap(16, 16, 1);
  EXPECT_FALSE(view->hasBitmapIcon());
  ASSERT_TRUE(view->iconBitmap(image.get(), mask.get()));
  EXPECT_TRUE(view->hasBitmapIcon());
  const plat::Image* icon = ws().icon(view->getSystemView());
  const plat::Image* iconMask = ws().iconMask(view->getSystemView());
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(iconMask, nullptr);
  EXPECT_EQ(icon->getPixel(1, 0), plat::rgb(255, 0, 0));
  EXPECT_EQ(iconMask->getPixel(0, 0), plat::rgb(0, 0, 0));
  EXPECT_EQ(iconMask->getPixel(1, 0), plat::rgb(255, 255, 255));
  // It is the program's icon: that of the window class every top view shares, which
  // another top view with none of its own shows.
  std::unique_ptr<ZamView> other(top());
  // The other window has no icon of its own, so the pixels read next can only come from the class.
  EXPECT_EQ(ws().icon(other->getSystemView()), nullptr);
  const plat::Image* classIcon = ws().classIcon(other->getSystemView());
  const plat::Image* classMask = ws().classIconMask(other->getSystemView());
  ASSERT_NE(classIcon, nullptr);
  ASSERT_NE(classMask, nullptr);
  EXPECT_EQ(classIcon->getPixel(1, 0), plat::rgb(255, 0, 0));
  EXPECT_EQ(classMask->getPixel(1, 0), plat::rgb(255, 255, 255));
  // Without a mask, the bitmap made monochrome: the red pixel is dark.
  ASSERT_TRUE(view->iconBitmap(image.get()));
  // This pixel was white in the mask given before, so the old mask is not kept.
  EXPECT_EQ(ws().iconMask(view->getSystemView())->getPixel(1, 0), plat::rgb(0, 0, 0));
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ZamViewIconTest, AMaskThatDoesNotFitLeavesTheIconAsItWas) {
  std::unique_ptr<ZamView> view(top());
  auto image = bitmap(16, 16, 24);
  // The heights agree: 8 against 16 in width alone must be enough to refuse the pair.
  auto small = bitmap(8, 16, 1);
  auto coloured = bitmap(16, 16, 24);
  struct Case {
    ZamBitmap* image;
    ZamBitmap* mask;
    const char* error;
  } cases[] = {
      {image.get(), small.get(), "E:ZamTopView::iconBitmap : Bitmaps must have the same size"},
      {image.get(), coloured.get(), "E:ZamTopView::iconBitmap : The mask must be monochrome"},
      {nullptr, nullptr, "E:ZamTopView::iconBitmap : Can't read image data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Emptied for each case, so that the comparison below also proves that no second error was
    // reported.
    errors.lines.clear();
    EXPECT_FALSE(view->iconBitmap(c.image, c.mask));
    EXPECT_EQ(errors.lines, std::vector<std::string>{c.error});
    EXPECT_EQ(ws().icon(view->getSystemView()), nullptr);
    EXPECT_EQ(ws().classIcon(view->getSystemView()), nullptr);
    EXPECT_FALSE(view->hasBitmapIcon());
  }
}

}  // namespace
