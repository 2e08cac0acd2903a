/*
 * Checks a set of graphics that acts as one graphic: it owns its members, hands settings on to
 * them and moves them against each other. Geometry tests use small rectangles whose expected
 * places follow from the box around all members. File tests read sets through a panel's container,
 * where members are nested inside the set's own entry, and write them back. A member must have
 * exactly one owner, the set or the container, because both delete what they hold.
 */
#include "zamvistra/graphics/ZamGraphicSet.h"

#include "GraphicsBoard.h"
#include "PanelBoard.h"
#include "RecordingGraphic.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamLine.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

// Counts its deletions.
struct DeletionCountingRectangle : ZamFilledRectangle {
  DeletionCountingRectangle(ZamDisplay* display, const ZamRect& rect, int* deleted)
      : ZamFilledRectangle(display, rect), deleted(deleted) {}
  ~DeletionCountingRectangle() override { ++*deleted; }
  // Points to a counter in the test, which must still exist when the rectangle is deleted.
  int* deleted;
};

// Removing a member hands it back to the caller. When the set ends, only the other rectangle is
// deleted, giving 1, and kept needs its own delete to reach 2.
TEST(ZamGraphicSetTest, DeletingASetDeletesItsMembersButRemovingDoesNot) {
  GraphicsBoard b;
  int deleted = 0;
  auto* kept = new DeletionCountingRectangle(&b.display, ZamRect{0, 0, 5, 5}, &deleted);
  {
    ZamGraphicSet set({new DeletionCountingRectangle(&b.display, ZamRect{10, 0, 5, 5}, &deleted), kept});
    set.removeObject(kept);
    EXPECT_EQ(set.getIndex(kept), -1);
    EXPECT_EQ(set.getCardinal(), 1u);
  }
  EXPECT_EQ(deleted, 1);
  delete kept;
  EXPECT_EQ(deleted, 2);
}

// The helper makes the calls and returns the list expected from them. The inner recorder sits one
// set deeper and must note the same calls in the same order as the outer one.
TEST(ZamGraphicSetTest, EveryPaletteSetterReachesEachMemberOfNestedSets) {
  GraphicsBoard b;
  // Declared before the sets, so the lists outlive the recorders that write to them.
  std::vector<std::string> outer, inner;
  auto* nested = new ZamGraphicSet({new RecordingGraphic(&b.display, &inner)});
  ZamGraphicSet set({new RecordingGraphic(&b.display, &outer), nested});
  std::vector<std::string> expected = callEveryForwardedOperation(set);
  EXPECT_EQ(outer, expected);
  EXPECT_EQ(inner, expected);
}

TEST(ZamGraphicSetTest, TheFirstMemberInTheListIsHitAndTheLastDrawnOnTop) {
  GraphicsBoard b;
  auto* under = new ZamFilledRectangle(&b.display, ZamRect{10, 10, 20, 20}, b.red);
  auto* over = new ZamFilledRectangle(&b.display, ZamRect{20, 20, 20, 20}, b.white);
  ZamGraphicSet set({under, over});
  // Lies in both members, which overlap from 20 to 30. The hit test goes to the first in the list,
  // although the second is the one seen there.
  ZamPoint p{25, 25};
  EXPECT_EQ(set.firstContains(p, p, nullptr), under);
  EXPECT_TRUE(set.contains(p, p, nullptr));
  ZamPoint away{80, 80};
  EXPECT_FALSE(set.contains(away, away, nullptr));
  set.draw(b.bitmap, nullptr, nullptr);
  EXPECT_FALSE(b.inked(25, 25));  // the white member covers the red one
  EXPECT_TRUE(b.inked(12, 12));
  ZamRect box;
  set.boundingBox(box, nullptr);
  // The members span 10 to 30 and 20 to 40, so together 10 to 40, which is 30 wide and high.
  EXPECT_EQ(box, (ZamRect{10, 10, 30, 30}));
  ZamTransformer shift(1, 0, 0, 1, 5, 0);
  set.boundingBox(box, &shift);
  EXPECT_EQ(box, (ZamRect{15, 10, 30, 30}));
}

TEST(ZamGraphicSetTest, AnEmptySetIsSafe) {
  GraphicsBoard b;
  ZamGraphicSet set;
  ZamRect box;
  set.boundingBox(box, nullptr);
  // With no member to measure, the box is one by one at the origin, not empty.
  EXPECT_EQ(box, (ZamRect{0, 0, 1, 1}));
  EXPECT_TRUE(set.zoomable());
  ZamRegion region(ZamRect{50, 50, 2, 2});
  // No member lies outside the region, so inside is true for an empty set, while intersects needs
  // a member and is false.
  EXPECT_TRUE(set.inside(region, nullptr));
  EXPECT_FALSE(set.intersects(region, nullptr));
  set.draw(b.bitmap, nullptr, nullptr);
  set.align(1);
  set.symmetry(16);
  set.distributeHorizontally(3);
  EXPECT_EQ(b.ink(), ZamRect{});
}

TEST(ZamGraphicSetTest, MirroringExchangesSideBySideMembers) {
  GraphicsBoard b;
  auto* left = new ZamFilledRectangle(&b.display, ZamRect{0, 0, 10, 10});
  auto* right = new ZamFilledRectangle(&b.display, ZamRect{30, 0, 20, 10});
  ZamGraphicSet set({left, right});
  // The box around both runs from 0 to 50. Each x becomes 50 - x - width: 50 - 0 - 10 = 40 for the
  // left one and 50 - 30 - 20 = 0 for the right one.
  set.symmetry(64);
  EXPECT_EQ(left->rect(), (ZamRect{40, 0, 10, 10}));
  EXPECT_EQ(right->rect(), (ZamRect{0, 0, 20, 10}));
}

// The members share a box of 50 by 40. Direction 1 lines up left edges at 0, 2 right edges at 50,
// 4 tops at 0 and 8 bottoms at 40. 16 centres both on 25, 20, which puts the first at 20, 15. 3
// joins 1 and 2, which pull opposite ways, and nothing moves.
TEST(ZamGraphicSetTest, AlignsAndDistributesItsMembers) {
  struct Case {
    int direction;
    ZamRect first, second;
  };
  const Case cases[] = {
      {1, {0, 0, 10, 10}, {0, 20, 30, 20}},     {2, {40, 0, 10, 10}, {20, 20, 30, 20}},
      {4, {0, 0, 10, 10}, {20, 0, 30, 20}},     {8, {0, 30, 10, 10}, {20, 20, 30, 20}},
      {16, {20, 15, 10, 10}, {10, 10, 30, 20}}, {3, {0, 0, 10, 10}, {20, 20, 30, 20}},
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // New rectangles for each case, because align moves them and the set deletes them at the end
    // of the round.
    auto* first = new ZamFilledRectangle(&b.display, ZamRect{0, 0, 10, 10});
    auto* second = new ZamFilledRectangle(&b.display, ZamRect{20, 20, 30, 20});
    ZamGraphicSet set({first, second});
    set.align(c.direction);
    EXPECT_EQ(first->rect(), c.first);
    EXPECT_EQ(second->rect(), c.second);
  }
  auto* first = new ZamFilledRectangle(&b.display, ZamRect{5, 0, 10, 10});
  auto* second = new ZamFilledRectangle(&b.display, ZamRect{40, 20, 30, 20});
  ZamGraphicSet set({first, second});
  // The first ends at 5 + 10 = 15, and a gap of 4 puts the second at 19. Its y is left alone.
  set.distributeHorizontally(4);
  EXPECT_EQ(second->rect(), (ZamRect{19, 20, 30, 20}));
  set.setHeights(7);
  EXPECT_EQ(first->rect().height, 7u);
  EXPECT_EQ(second->rect().height, 7u);
}

TEST(ZamGraphicSetTest, CopiesCopyEveryMember) {
  GraphicsBoard b;
  auto* line = new ZamLine(&b.display, ZamPoint{1, 2}, ZamPoint{3, 4});
  ZamGraphicSet set({line});
  std::unique_ptr<ZamGraphic> copy(set.copy());
  auto* copied = static_cast<ZamGraphicSet*>(copy.get());
  ASSERT_EQ(copied->getCardinal(), 1u);
  EXPECT_NE(copied->getObjects()[0], line);
  // Moves the copy's own line, so the source line must still start at 1, 2.
  copied->translate(10, 0);
  EXPECT_EQ(line->from(), (ZamPoint{1, 2}));
}

// The date must equal the one handed to write in the round trip, because the texts are compared
// byte for byte.
const char* const kDatedHead =
    "// Zam Version: 3.0\n// File generated: Wed Mar 04 09:19:17 1998\n"
    "// Creator class: ZamContainerOutput\n";

// A set's entry gives the number of members and then each member in braces, numbered -1. The inner
// set with 0 members shows that an empty one survives the trip as well. Line breaks and spaces
// count, since the output must equal the input.
TEST(ZamGraphicSetTest, ASetIsReadAndWrittenBackByteForByte) {
  PanelBoard b;
  const std::string text = std::string(kDatedHead) +
                           "Palettes 2\n"
                           "0 \"white\" \"blue\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
                           "1 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
                           "ZamObjects 2\n"
                           "{ 0 0 ZamGraphicSet 2\n"
                           "{ -1 0 ZamLine 1 2 30 40 }\n"
                           "{ -1 0 ZamGraphicSet 0 } } 32 \"Group\"\n"
                           "{ 1 1 ZamRectangle 1 2 3 4 } 0\n"
                           "EOF\n";
  std::istringstream in(text);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  auto* set = dynamic_cast<ZamGraphicSet*>(b.container->getObject("Group"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->getCardinal(), 2u);
  // The line's second number, 0, selects palette 0, whose foreground is blue.
  EXPECT_EQ(set->getObjects()[0]->getPalette()->foreground(), b.display->getColor("blue"));
  std::ostringstream out;
  b.container->write(out, "Wed Mar 04 09:19:17 1998");
  EXPECT_EQ(out.str(), text);
}

// The writer numbers members -1; a member numbered 0 or more followed by a container part
// must still belong to the set alone, or the container would delete it a second time.
TEST(ZamGraphicSetTest, AMemberWithAnEntryNumberBelongsToTheSetAlone) {
  PanelBoard b;
  const std::string text = std::string(kDatedHead) +
                           "Palettes 0\n"
                           "ZamObjects 1\n"
                           "{ 0 0 ZamGraphicSet 1\n"
                           "{ 0 0 ZamLine 1 2 30 40 } 0 } 32 \"Group\"\n"
                           "EOF\n";
  std::istringstream in(text);
  // The result is left unchecked: what matters here is who holds the line afterwards, not whether
  // such input is accepted.
  b.container->read(in);
  ASSERT_EQ(b.container->getObjects().size(), 1u);
  auto* set = dynamic_cast<ZamGraphicSet*>(b.container->getObjects()[0]);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->getCardinal(), 1u);
  // An index of -1 means the container does not list the line, so only the set will delete it.
  EXPECT_EQ(b.container->getIndex(set->getObjects()[0]), -1);
}

// The member counts are negative, huge, not a number or larger than what follows, and one member
// lacks coordinates. The last case opens 200 more sets inside the first and closes none, so the
// reader has to come back out of deep nesting with an error.
TEST(ZamGraphicSetTest, MalformedSetsAreReportedNeverCrash) {
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "{ -1 0 ZamGraphicSet 1\n";
  const std::string cases[] = {
      "{ 0 0 ZamGraphicSet -1 } 0\n",
      "{ 0 0 ZamGraphicSet 4000000000 } 0\n",
      "{ 0 0 ZamGraphicSet x } 0\n",
      "{ 0 0 ZamGraphicSet 3\n{ -1 0 ZamLine 1 2 3 4 }\n",
      "{ 0 0 ZamGraphicSet 1\n{ -1 0 ZamLine 1 2 } } 0\n",
      "{ 0 0 ZamGraphicSet 1\n" + deep,
  };
  for (const std::string& entry : cases) {
    // Shortened because the nested case runs to more than 4600 characters.
    SCOPED_TRACE(entry.substr(0, 60));
    PanelBoard b;
    std::istringstream in(std::string(kDatedHead) + "Palettes 0\nZamObjects 1\n" + entry);
    EXPECT_FALSE(b.container->read(in));
    EXPECT_FALSE(b.errors.lines.empty());
  }
}

}  // namespace
