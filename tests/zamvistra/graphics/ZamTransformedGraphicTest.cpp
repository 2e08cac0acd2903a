/*
 * Checks a wrapper that shows another graphic through a transformer of its own. The wrapper is
 * moved, drawn, measured and hit-tested on a board, while the wrapped object keeps its
 * coordinates. The flag after the object tells whether the wrapper owns it: heap objects go in
 * with true, a stack object with false.
 */
#include "zamvistra/graphics/ZamTransformedGraphic.h"

#include "GraphicsBoard.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <memory>

namespace {

TEST(ZamTransformedGraphicTest, TransformingItMovesWhatIsDrawnButNotTheObject) {
  GraphicsBoard b;
  auto* object = new ZamFilledRectangle(&b.display, ZamRect{2, 2, 10, 10}, b.red);
  ZamTransformedGraphic shown(object, true);
  shown.translate(30, 5);
  EXPECT_EQ(object->rect(), (ZamRect{2, 2, 10, 10}));
  ZamRect box;
  shown.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{32, 7, 10, 10}));
  shown.draw(b.bitmap, nullptr, nullptr);
  // (5, 5) lies inside the object's own rectangle and (35, 10) inside the shifted one, so drawing
  // without the transformer fails both checks.
  EXPECT_FALSE(b.inked(5, 5));
  EXPECT_TRUE(b.inked(35, 10));
  // Its own transformer comes before the view's.
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  // Shift first, then zoom: (2 + 30) * 2 = 64 and (2 + 5) * 2 = 14. The other order would give 34
  // and 9.
  shown.boundingBox(box, &twice);
  EXPECT_EQ(box, (ZamRect{64, 14, 20, 20}));
}

TEST(ZamTransformedGraphicTest, APointIsTestedAgainstTheObjectWhereItIsShown) {
  GraphicsBoard b;
  auto* object = new ZamFilledRectangle(&b.display, ZamRect{0, 0, 10, 10});
  ZamTransformedGraphic shown(object, true, ZamTransformer(1, 0, 0, 1, 50, 0));
  // Undoing the shift of 50 takes (55, 5) to (5, 5), inside the object, and (5, 5) to (-45, 5),
  // outside.
  ZamPoint inside{55, 5}, left{5, 5};
  EXPECT_TRUE(shown.contains(inside, inside, nullptr));
  EXPECT_FALSE(shown.contains(left, left, nullptr));
  // An all-zero matrix has no inverse, so no point can be traced back to the object; the box still
  // keeps one pixel each way.
  ZamTransformedGraphic flat(new ZamFilledRectangle(&b.display, ZamRect{0, 0, 10, 10}), true,
                             ZamTransformer(0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(flat.contains(left, left, nullptr));
  ZamRect box;
  flat.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, 1u);
  EXPECT_EQ(box.height, 1u);
}

TEST(ZamTransformedGraphicTest, ACopyKeepsTheTransformerAndSharesWhatIsShared) {
  GraphicsBoard b;
  ZamFilledRectangle object(&b.display, ZamRect{0, 0, 10, 10});
  ZamTransformedGraphic shown(&object, false, ZamTransformer(1, 0, 0, 1, 5, 0));
  std::unique_ptr<ZamGraphic> copy(shown.copy());
  auto* copied = dynamic_cast<ZamTransformedGraphic*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->getObject(), &object);
  // Moves the copy's own transformer from 5 to 10; the original must stay at 5 although both show
  // the same object.
  copied->translate(5, 0);
  ZamRect a, c;
  shown.boundingBox(a, nullptr);
  copied->boundingBox(c, nullptr);
  EXPECT_EQ(a, (ZamRect{5, 0, 10, 10}));
  EXPECT_EQ(c, (ZamRect{10, 0, 10, 10}));
}

}  // namespace
