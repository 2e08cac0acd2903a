/*
 * Checks how an object's attachments to the sides of its owner turn a resize of the owner into a
 * new box for the object. The first test attaches sides to a fresh rectangle and asks for the box
 * from the scale factors and the owner's new size. The second follows the attachment properties
 * themselves: set, read, removed, and loaded from text.
 */
#include "GraphicsBoard.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The sides are 1 left, 2 right, 4 top, 8 bottom, 32 width and 64 height. Type 1 keeps a fixed
// distance, 2 scales it, and 3 keeps delta pixels fixed and scales the rest: left at 600 with
// delta 100 and scale 2 gives 100 + 500 * 2 = 1100.
struct Side {
  int side, type;
  std::int32_t delta;
};

TEST(ZamAttachmentPropertiesTest, SidesFollowTheOwnersNewSize) {
  GraphicsBoard b;
  // An object 44 x 20 at (600, 30) in an owner 787 x 100, now 887 x 200.
  const struct {
    const char* what;
    std::vector<Side> sides;
    float sx, sy;
    std::int32_t width, height;
    ZamRect box;
  } cases[] = {
      {"nothing attached", {}, 887.f / 787, 2, 887, 200, {600, 30, 44, 20}},
      {"left fixed", {{1, 1, 5}}, 887.f / 787, 2, 887, 200, {5, 30, 44, 20}},
      {"left proportional", {{1, 2, 0}}, 2, 2, 1574, 200, {1200, 30, 44, 20}},
      {"left fixed and proportional", {{1, 3, 100}}, 2, 2, 1574, 200, {1100, 30, 44, 20}},
      {"right fixed moves", {{2, 1, 143}}, 887.f / 787, 2, 887, 200, {700, 30, 44, 20}},
      {"right fixed stretches", {{2, 1, 143}, {32, 1, 0}}, 887.f / 787, 2, 887, 200, {600, 30, 144, 20}},
      {"right fixed and proportional", {{2, 3, 100}}, 887.f / 787, 2, 887, 200, {694, 30, 44, 20}},
      {"bottom fixed stretches", {{8, 1, 50}, {64, 1, 0}}, 1, 2, 787, 200, {600, 30, 44, 120}},
      {"width kept at one pixel", {{2, 1, 143}, {32, 1, 0}}, 0, 0, 0, 0, {600, 30, 1, 20}},
      {"owner shrunk to nothing", {{1, 2, 0}, {2, 3, 100}, {4, 2, 0}}, 0, 0, 0, 0, {-144, 0, 44, 20}},
  };
  // A fixed right side puts the right edge at 887 - 143 = 744. Alone it moves the box to 744 - 44
  // = 700; with the width attached too, the left edge stays at 600 and the width becomes 144.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZamRectangle object(&b.display, ZamRect{600, 30, 44, 20});
    for (const Side& s : c.sides) ZamGraphicHolder::attachNamed(&object, s.side, s.type, s.delta);
    ZamRect box;
    // The result tells whether the box differs from the object's own, so it is false when nothing
    // is attached.
    EXPECT_EQ(ZamGraphicHolder::placeByAttachments(&object, c.sx, c.sy, c.width, c.height, box),
              !(c.box == ZamRect{600, 30, 44, 20}));
    EXPECT_EQ(box, c.box);
  }
}

TEST(ZamAttachmentPropertiesTest, PropertiesAreSetReadAndRemoved) {
  GraphicsBoard b;
  ZamRectangle object(&b.display, ZamRect{0, 0, 4, 4});
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 1), 0);
  ZamGraphicHolder::attachNamed(&object, 1, 3, -7);
  ZamGraphicHolder::attachNamed(&object, 2, 2, 9);  // proportional: no distance kept
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 1), 3);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(&object, 1), -7);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 2), 2);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(&object, 2), 0);
  // Type 0 removes the attachment, and its distance with it.
  ZamGraphicHolder::attachNamed(&object, 1, 0, 0);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 1), 0);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(&object, 1), 0);

  // Read in the order left, top, right, bottom, width, height.
  std::istringstream in("1 4 2 3 -2 1 1");
  // The mask selects left, top, right and width. The text splits into 1 4, 2, 3 -2 and 1 1: a
  // proportional side has no distance to read.
  ASSERT_TRUE(ZamGraphicHolder::readAttachments(&object, 16 | 32 | 64 | 0x100, in));
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(&object, 1), 4);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 4), 2);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(&object, 2), -2);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(&object, 32), 1);
  // 7 is no attachment type, and below a fixed type lacks the distance that must follow it.
  std::istringstream bad("7");
  EXPECT_FALSE(ZamGraphicHolder::readAttachments(&object, 16, bad));
  std::istringstream cut("1");
  EXPECT_FALSE(ZamGraphicHolder::readAttachments(&object, 16, cut));
}

}  // namespace
