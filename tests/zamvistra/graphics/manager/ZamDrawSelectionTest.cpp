/*
 * Checks the eight square handles drawn around a selected object: which one a point hits, which
 * region they fill and how the selection is stored in a panel file. The first two tests use
 * Outlined, which ties a selection of size 3 to a box. The last reads a selection from text, uses
 * it and writes it back.
 */
#include "zamvistra/graphics/internal/ZamDrawSelection.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// An outline of size 3 around the box (20, 10, 40, 30).
struct Outlined {
  explicit Outlined(GraphicsBoard& b)
      : box(&b.display, ZamRect{20, 10, 40, 30}), selection(&b.display, &box, 3, b.red) {}
  // Must stay ahead of the selection, whose initializer takes this box's address; members are
  // built in declaration order.
  ZamFilledRectangle box;
  ZamDrawSelection selection;
};

}  // namespace

// The codes add 1 for left or 2 for right and 4 for top or 8 for bottom; an edge's middle has one
// bit. A handle reaches 3 to each side with its far edge left out: around (20, 10) it covers x 17
// to 22, so (22, 12) hits and (23, 13) doesn't.
TEST(ZamDrawSelectionTest, EachHandleAnswersItsPositionBits) {
  GraphicsBoard b;
  Outlined o(b);
  struct Case {
    ZamPoint point;
    int code;
  };
  const Case cases[] = {
      {{20, 10}, 5}, {{60, 10}, 6}, {{60, 40}, 10}, {{20, 40}, 9}, {{20, 25}, 1},
      {{60, 25}, 2}, {{40, 10}, 4}, {{40, 40}, 8},  {{17, 7}, 5},  {{22, 12}, 5},
      {{23, 13}, 0}, {{16, 6}, 0},  {{40, 25}, 0},  {{30, 10}, 0}, {{62, 42}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << ',' << c.point.y);
    EXPECT_EQ(o.selection.whichHandle(c.point, nullptr), c.code);
    EXPECT_EQ(o.selection.contains(c.point, c.point, nullptr), c.code != 0);
  }
  // Under a transformer the handles sit on the box as the view shows it.
  ZamTransformer doubled(2, 0, 0, 2, 0, 0);
  // The box shows as {40, 20, 80, 60}, so its corners are at (40, 20) and (120, 80).
  EXPECT_EQ(o.selection.whichHandle(ZamPoint{40, 20}, &doubled), 5);
  EXPECT_EQ(o.selection.whichHandle(ZamPoint{120, 80}, &doubled), 10);
  EXPECT_EQ(o.selection.whichHandle(ZamPoint{20, 10}, &doubled), 0);
}

TEST(ZamDrawSelectionTest, TheHandlesRegionHoldsTheEightSquaresAndNothingBetween) {
  GraphicsBoard b;
  Outlined o(b);
  ZamRegion region;
  o.selection.computeHandlesRegion(region, nullptr);
  ASSERT_EQ(region.count(), 8);
  const std::vector<ZamRect> squares = {{17, 7, 6, 6},  {57, 7, 6, 6},  {57, 37, 6, 6}, {17, 37, 6, 6},
                                        {17, 22, 6, 6}, {57, 22, 6, 6}, {37, 7, 6, 6},  {37, 37, 6, 6}};
  for (const ZamRect& square : squares) EXPECT_TRUE(region.contains(square));
  EXPECT_FALSE(region.intersects(ZamRect{30, 20, 5, 5}));
  // From (17, 7) to (63, 43), the box widened by 3 on each side.
  EXPECT_EQ(region.boundingBox(), (ZamRect{17, 7, 46, 36}));
}

TEST(ZamDrawSelectionTest, ThePanelEntryNamesTheOutlinedObjectByItsNumber) {
  GraphicsBoard b;
  // Comes before the read, which has to create a ZamDrawSelection from its class name.
  ZamManagerModuleInit();
  const std::string text =
      "// Zam Version: 3.0\n// Creator class: ZamOutput\nPalettes 0\nZamObjects 2\n"
      "{ 0 0 ZamFilledRectangle 20 10 40 30 }\n{ 1 0 ZamDrawSelection 3 0 }\nEOF\n";
  std::istringstream in(text);
  ZamInputFile reader(&b.display, in, nullptr);
  std::vector<ZamGraphic*> objects = reader.readAll();
  ASSERT_EQ(objects.size(), 2u);
  auto* selection = dynamic_cast<ZamDrawSelection*>(objects[1]);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->getObject(), objects[0]);
  EXPECT_EQ(selection->getSize(), 3u);
  // Hitting the lower right corner shows that the selection uses the geometry of the object it was
  // linked to.
  EXPECT_EQ(selection->whichHandle(ZamPoint{60, 40}, nullptr), 10);
  std::ostringstream out;
  ZamOutputFile writer(out, nullptr);
  writer.write(objects);
  EXPECT_NE(out.str().find("ZamDrawSelection 3 0 }"), std::string::npos) << out.str();
  // readAll() hands over raw pointers, and the test deletes them.
  for (ZamGraphic* object : objects) delete object;
  EXPECT_TRUE(b.errors.lines.empty());
}
