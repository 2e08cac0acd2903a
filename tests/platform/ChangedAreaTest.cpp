/*
 * Checks how added boxes are merged: exactly, against lists of expected boxes, and in bulk, where
 * the number kept is bounded and a BoxRegion serves as the exact record of what was drawn.
 */
#include "platform/ChangedArea.h"

#include "platform/BoxRegion.h"

#include <gtest/gtest.h>

namespace {

using plat::Box;
using plat::ChangedArea;

// Order counts too: the same boxes in another order are not equal.
bool sameBoxes(const std::vector<Box>& a, const std::vector<Box>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right || a[i].bottom != b[i].bottom)
      return false;
  return true;
}

TEST(ChangedAreaTest, BoxesThatWasteNothingJoinedBecomeOneAndOthersStayApart) {
  struct Case {
    const char* what;
    std::vector<Box> added;
    std::vector<Box> kept;
  };
  // Side by side, 100 + 100 pixels fill the joined 20 x 10 box exactly. In the three-box case the
  // first two would waste 100 pixels if joined, until the third fills the gap and all become one.
  const Case cases[] = {
      {"a box inside another", {{0, 0, 50, 20}, {10, 5, 11, 18}}, {{0, 0, 50, 20}}},
      {"a box around another", {{10, 5, 11, 18}, {0, 0, 50, 20}}, {{0, 0, 50, 20}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"in line and overlapping", {{0, 0, 10, 10}, {0, 5, 10, 30}}, {{0, 0, 10, 30}}},
      {"a caret and a clock far apart",
       {{100, 20, 101, 36}, {700, 500, 760, 516}},
       {{100, 20, 101, 36}, {700, 500, 760, 516}}},
      {"a join that lets a third in", {{0, 0, 10, 10}, {0, 20, 10, 30}, {0, 10, 10, 20}}, {{0, 0, 10, 30}}},
      {"nothing", {{5, 5, 5, 9}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChangedArea area;
    for (const Box& b : c.added) area.add(b);
    EXPECT_TRUE(sameBoxes(area.boxes(), c.kept));
  }
}

// However many boxes are drawn, a few are kept, and they still hold every pixel drawn.
TEST(ChangedAreaTest, ManyBoxesAreKeptAsAFewThatCoverThemAll) {
  ChangedArea area;
  plat::BoxRegion drawn;
  for (int i = 0; i < 500; ++i) {
    // The added 1 keeps every box at least one pixel wide and high, so none is empty.
    const Box b{(i * 37) % 900, (i * 53) % 700, (i * 37) % 900 + 1 + i % 7, (i * 53) % 700 + 1 + i % 5};
    area.add(b);
    drawn.add(b);
  }
  EXPECT_LE(area.boxes().size(), ChangedArea::kMostBoxes);
  // Taking the kept boxes from the exact union leaves only pixels that were lost; extra area kept
  // is not counted.
  for (const Box& b : area.boxes()) drawn.subtract(b);
  EXPECT_TRUE(drawn.isEmpty()) << drawn.area() << " pixels drawn are not kept";
}

}  // namespace
