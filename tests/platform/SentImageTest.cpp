#include "platform/SentImage.h"

#include "platform/DrawingContext.h"

#include <gtest/gtest.h>

namespace {

using plat::Box;
using plat::Image;
using plat::SentImage;

std::vector<Box> wholeOf(const Image& image) { return {Box{0, 0, image.width(), image.height()}}; }

void expectBoxes(const std::vector<Box>& got, const std::vector<Box>& wanted) {
  ASSERT_EQ(got.size(), wanted.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].left, wanted[i].left) << i;
    EXPECT_EQ(got[i].top, wanted[i].top) << i;
    EXPECT_EQ(got[i].right, wanted[i].right) << i;
    EXPECT_EQ(got[i].bottom, wanted[i].bottom) << i;
  }
}

// A field drawn again whole for its caret's blink: only the caret's pixels differ.
void drawField(Image& image, bool caret) {
  plat::DrawingContext dc(&image);
  dc.fillBox(Box{10, 16, 230, 40}, plat::Brush::solid(plat::rgb(255, 255, 255)));
  if (caret) dc.fillBox(Box{120, 20, 121, 36}, plat::Brush::solid(plat::rgb(0, 0, 0)));
}

TEST(SentImageTest, WhatIsDrawnAgainGoesOnlyWhereItsPixelsDiffer) {
  Image image(300, 200);
  image.fill(plat::rgb(192, 192, 192));
  drawField(image, true);
  SentImage sent;
  expectBoxes(sent.take(image, {}, {}), wholeOf(image));  // the first time, all of it
  const std::vector<Box> field{Box{10, 16, 230, 40}};
  drawField(image, false);
  expectBoxes(sent.take(image, field, {}), {Box{120, 20, 121, 36}});
  expectBoxes(sent.take(image, field, {}), {});  // the same pixels again: nothing
  drawField(image, true);
  expectBoxes(sent.take(image, field, {}), {Box{120, 20, 121, 36}});
  // What the screen lost goes whatever it holds.
  expectBoxes(sent.take(image, {}, {Box{0, 0, 40, 30}, Box{250, 150, 400, 400}}),
              {Box{0, 0, 40, 30}, Box{250, 150, 300, 200}});
  // A screen that holds nothing of the image, or an image of another size, takes it whole.
  sent.forget();
  EXPECT_TRUE(sent.sendsWhole(image));
  expectBoxes(sent.take(image, field, {}), wholeOf(image));
  image.resize(310, 200, plat::rgb(0, 0, 0));
  expectBoxes(sent.take(image, field, {}), wholeOf(image));
}

// A large area drawn anew goes as one box, not square by square; changes far apart in
// one box drawn go as boxes of their own.
TEST(SentImageTest, AnAreaDrawnAnewGoesAsOneBoxAndScatteredChangesApart) {
  Image image(500, 300);
  image.fill(plat::rgb(255, 255, 255));
  SentImage sent;
  sent.take(image, {}, {});
  plat::DrawingContext dc(&image);
  dc.fillBox(Box{3, 7, 451, 290}, plat::Brush::solid(plat::rgb(0, 0, 255)));
  expectBoxes(sent.take(image, {Box{0, 0, 500, 300}}, {}), {Box{3, 7, 451, 290}});
  dc.setPixel(5, 10, plat::rgb(255, 0, 0));
  dc.setPixel(400, 250, plat::rgb(255, 0, 0));
  expectBoxes(sent.take(image, {Box{0, 0, 500, 300}}, {}), {Box{5, 10, 6, 11}, Box{400, 250, 401, 251}});
}

}  // namespace
