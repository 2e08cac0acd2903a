/*
 * Compares the quadtree's answers with a plain scan over all live shapes, then pins down its
 * geometry with fixed numbers. The random test adds, removes and moves shapes, and probes points
 * and areas through both routes. The other tests cover the quadrant codes, the two ways the root
 * area grows, and the warnings for a double add or an unknown object. The tree works on raw
 * pointers to shapes that the Shapes fixture owns.
 */
#include "zamvistra/graphics/internal/Quadtree.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include <algorithm>
#include <memory>
#include <random>
#include <set>

namespace {

struct Shapes : GraphicsBoard {
  ZamRectangle* make(const ZamRect& r) {
    owned.push_back(std::make_unique<ZamRectangle>(&display, r));
    return owned.back().get();
  }
  // As a member of the derived struct it is destroyed before the base class, so the shapes go
  // before the display they were made with.
  std::vector<std::unique_ptr<ZamRectangle>> owned;
};

bool meets(const ZamRect& a, const ZamRect& r) {
  // The comparisons include equality, so boxes that share just an edge or a corner meet, and a
  // rectangle of size 0 works as a point.
  return a.x <= r.right() && r.x <= a.right() && a.y <= r.bottom() && r.y <= a.bottom();
}

std::set<ZamGraphic*> bruteIn(const std::vector<ZamRectangle*>& live, const ZamRect& r) {
  std::set<ZamGraphic*> found;
  for (ZamRectangle* object : live) {
    ZamRect box;
    object->boundingBox(box, nullptr);
    if (meets(box, r)) found.insert(object);
  }
  return found;
}

std::set<ZamGraphic*> asSet(const std::vector<ZamGraphic*>& found) {
  std::set<ZamGraphic*> unique(found.begin(), found.end());
  // Building the set hides duplicates, so a smaller set than list means that the tree reported an
  // object twice.
  EXPECT_EQ(unique.size(), found.size()) << "an object was found twice";
  return unique;
}

struct RandomShapesCase {
  unsigned seed;
  std::uint16_t capacity;
  int count;
  std::int32_t spread;  // shapes lie within +-spread
};

const RandomShapesCase kCases[] = {
    {1, 4, 300, 1000}, {2, 30, 600, 5000}, {3, 1, 100, 50}, {4, 8, 400, 400000}, {5, 30, 200, 20},
};

}  // namespace

TEST(QuadtreeTest, AgreesWithABruteForceListOnRandomShapes) {
  for (const RandomShapesCase& c : kCases) {
    SCOPED_TRACE(c.seed);
    Shapes board;
    // The generator gives the same numbers for the same seed, so a failing row can be run again.
    // The distributions may differ between standard libraries.
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<std::int32_t> place(-c.spread, c.spread);
    // At least 3, so small spreads still vary: a spread of 20 would give 2, while 1000 gives 100.
    // Size 0 is included.
    std::uniform_int_distribution<std::uint32_t> size(0, std::uint32_t(std::max(c.spread / 10, 3)));
    Quadtree tree(c.capacity);
    std::vector<ZamRectangle*> live;
    for (int i = 0; i < c.count; ++i) {
      ZamRectangle* shape = board.make(ZamRect{place(random), place(random), size(random), size(random)});
      ASSERT_TRUE(tree.add(shape));
      live.push_back(shape);
    }
    // Remove a third, move a third (remove, change, add again).
    for (std::size_t i = 0; i < live.size();) {
      if (random() % 3 == 0) {
        ASSERT_TRUE(tree.remove(live[i]));
        live.erase(live.begin() + std::ptrdiff_t(i));
        // The next shape has slid into position i, so i must not advance.
        continue;
      }
      // Half of the two thirds that are left makes a third of all shapes.
      if (random() % 2 == 0) {
        ASSERT_TRUE(tree.remove(live[i]));
        // The shape is out of the tree while its box changes, so the tree holds no object under an
        // outdated position. With a spread of 1000 the shift is up to 500, which can carry it out
        // to 1500.
        live[i]->translate(place(random) / 2, place(random) / 2);
        ASSERT_TRUE(tree.add(live[i]));
      }
      ++i;
    }
    EXPECT_EQ(tree.size(), live.size());
    for (int probe = 0; probe < 200; ++probe) {
      ZamPoint p{place(random), place(random)};
      // Every fourth probe starts at a live shape's corner, so there are hits even where the
      // shapes lie far apart. The remainder needs at least one live shape.
      if (probe % 4 == 0) {
        ZamRect box;
        live[std::size_t(probe) % live.size()]->boundingBox(box, nullptr);
        p = ZamPoint{box.x, box.y};
      }
      std::vector<ZamGraphic*> at;
      tree.objectsAt(p, at);
      EXPECT_EQ(asSet(at), bruteIn(live, ZamRect{p.x, p.y, 0, 0}));
      ZamRect area{p.x, p.y, size(random) * 3, size(random) * 3};
      std::vector<ZamGraphic*> in;
      tree.objectsIn(area, in);
      EXPECT_EQ(asSet(in), bruteIn(live, area));
    }
    std::size_t walked = 0;
    tree.forEach([&walked](ZamGraphic*) { ++walked; });
    EXPECT_EQ(walked, live.size());
  }
}

// The codes add two bits: 1 for right or 2 for left, and 4 for top or 8 for bottom, so right-top
// is 5. A box across a middle line, such as x 45 to 55 with the middle at 50, stays at the node.
TEST(QuadtreeTest, QuadrantCodesFollowTheMiddleLines) {
  const Quadtree::Area area{0, 0, 100, 100};
  struct Row {
    ZamRect box;
    int code;
  };
  const Row rows[] = {
      {{60, 10, 10, 10}, 5},
      {{10, 10, 10, 10}, 6},
      {{60, 60, 10, 10}, 9},
      {{10, 60, 10, 10}, 10},
      {{45, 10, 10, 10}, Quadtree::kHere},
      {{10, 45, 10, 10}, Quadtree::kHere},
      {{40, 40, 10, 10}, 6},  // ends on the middle: left-top
      {{50, 50, 10, 10}, 9},  // starts on the middle: right-bottom
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(Quadtree::quadrant(area, row.box), row.code);
  }
  // An area 5 wide isn't divided, even for a box that would fit into one half.
  EXPECT_EQ(Quadtree::quadrant(Quadtree::Area{0, 0, 5, 100}, ZamRect{0, 0, 1, 1}), Quadtree::kHere);
}

TEST(QuadtreeTest, TheRootDoublesTowardsFarObjectsOnceSplit) {
  Shapes board;
  // With a capacity of 2 the second add already splits the root, as doubling requires.
  Quadtree tree(2);
  EXPECT_EQ(tree.rootArea().x, -100000);
  EXPECT_EQ(tree.rootArea().width, 200000);
  tree.add(board.make(ZamRect{10, 10, 5, 5}));
  tree.add(board.make(ZamRect{-10, -10, 5, 5}));
  ASSERT_TRUE(tree.rootSplit());
  ZamRectangle* far = board.make(ZamRect{250000, 30, 10, 10});
  tree.add(far);
  // One doubling to the right and down holds it: 200000 -> 400000.
  EXPECT_EQ(tree.rootArea().x, -100000);
  // The root now runs from -100000 to 300000, which takes in the far box's right edge at 250010.
  EXPECT_EQ(tree.rootArea().width, 400000);
  ZamRectangle* farLeft = board.make(ZamRect{-1000000, -1000000, 10, 10});
  tree.add(farLeft);
  EXPECT_LE(tree.rootArea().x, -1000000);
  EXPECT_LE(tree.rootArea().y, -1000000);
  std::vector<ZamGraphic*> at;
  // The point is (250005, 35), the middle of the far box.
  tree.objectsAt(ZamPoint{255000 - 4995, 35}, at);
  EXPECT_EQ(at, std::vector<ZamGraphic*>{far});
  at.clear();
  tree.objectsAt(ZamPoint{-999995, -999995}, at);
  EXPECT_EQ(at, std::vector<ZamGraphic*>{farLeft});
  EXPECT_EQ(tree.size(), 4u);
}

TEST(QuadtreeTest, AnUnsplitRootWidensInsteadOfDoubling) {
  Shapes board;
  Quadtree tree(30);
  tree.add(board.make(ZamRect{150000, 0, 10, 10}));
  EXPECT_FALSE(tree.rootSplit());
  EXPECT_EQ(tree.rootArea().x, -100000);
  // The right edge moves just as far as needed: 150010 minus -100000 is 250010. One object is
  // below the capacity of 30, so the root is unsplit.
  EXPECT_EQ(tree.rootArea().width, 250010);
}

TEST(QuadtreeTest, AddingTwiceOrRemovingAStrangerWarnsAndChangesNothing) {
  Shapes board;
  Quadtree tree(4);
  ZamRectangle* shape = board.make(ZamRect{1, 2, 3, 4});
  ZamRectangle* stranger = board.make(ZamRect{5, 6, 7, 8});
  tree.add(shape);
  EXPECT_FALSE(tree.add(shape));
  EXPECT_FALSE(tree.remove(stranger));
  EXPECT_EQ(tree.size(), 1u);
  ASSERT_EQ(board.errors.lines.size(), 2u);
  EXPECT_EQ(board.errors.lines[0], "W:Quadtree::add: ZamRectangle [1,2 3x4] Already in quadtree");
  EXPECT_EQ(board.errors.lines[1], "W:Quadtree::remove: Object ZamRectangle [5,6 7x8] not in quadtree");
}
