/*
 * Calls a graphic's operations by name, as values passed to changeValue, instead of as C++
 * methods. The helpers build such a value: a name with a row of argument slots, where slot 0
 * receives the answer and the inputs start at slot 1. The tests fill the slots, pass the value to
 * a rectangle and read slot 0 or the rectangle itself. A wrong count, type or kind of value must
 * be refused without changing the graphic.
 */
#include "zamvistra/graphics/ZamGraphic.h"

#include "GraphicsBoard.h"
#include "PanelBoard.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

namespace {

// The count includes the answer slot, so move with its single point needs 2 and translate with two
// numbers needs 3.
ZamValue method(const char* name, std::uint16_t count) {
  ZamValue value(name);
  value.setMethod(count);
  return value;
}

ZamValue withRect(const char* name, const ZamRect& r) {
  ZamValue value = method(name, 2);
  value.getArguments()[1] = r;
  return value;
}

// The field inside asks whether the graphic lies within the argument, not the reverse: the box 0 0
// 100 100 around the graphic gives true.
struct TestCase {
  const char* what;
  ZamRect argument;
  bool intersects;
  bool inside;
};

// The rectangle spans 10 to 20 on both axes. A box starting at x 20 or y 20 only touches it, which
// does not count as intersecting.
TEST(ZamGraphicMethodsTest, IntersectsAndInsideCompareBoxes) {
  const TestCase cases[] = {
      {"overlap", {15, 15, 10, 10}, true, false},
      {"touching the right edge only", {20, 10, 5, 5}, false, false},
      {"touching the bottom edge only", {10, 20, 5, 5}, false, false},
      {"around the box", {0, 0, 100, 100}, true, true},
      {"the box itself", {10, 10, 10, 10}, true, true},
      {"elsewhere", {50, 50, 1, 1}, false, false},
  };
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{10, 10, 10, 10});
  for (const TestCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both values are built anew for each case, because the call writes its answer into slot 0.
    ZamValue intersects = withRect("intersects", c.argument);
    ZamValue inside = withRect("inside", c.argument);
    ASSERT_TRUE(r.changeValue(intersects));
    ASSERT_TRUE(r.changeValue(inside));
    EXPECT_EQ(intersects.getArguments()[0].toBoolean(), c.intersects);
    EXPECT_EQ(inside.getArguments()[0].toBoolean(), c.inside);
  }
}

TEST(ZamGraphicMethodsTest, GeometryMethodsChangeTheObjectThroughItsHolder) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* r = new ZamFilledRectangle(b.display.get(), ZamRect{10, 10, 10, 10}, b.red);
  panel.addObject(r, false);
  ZamValue move = method("move", 2);
  // Moves the corner to 40, 30, so the rectangle then covers 45, 35, where the ink is probed.
  move.getArguments()[1] = ZamPoint{40, 30};
  EXPECT_TRUE(r->changeValue(move));
  EXPECT_TRUE(b.inked(45, 35));  // redrawn by the holder
  ZamValue translate = method("translate", 3);
  translate.getArguments()[1] = std::int32_t(1);
  translate.getArguments()[2] = std::int32_t(2);
  EXPECT_TRUE(r->changeValue(translate));
  // Reshape sets the whole rectangle, so the box asked for next is 0 0 5 6 wherever the earlier
  // moves had put it.
  ZamValue reshape = withRect("reshape", ZamRect{0, 0, 5, 6});
  EXPECT_TRUE(r->changeValue(reshape));
  ZamValue box = method("boundingBox", 1);
  EXPECT_TRUE(r->changeValue(box));
  auto* answer = dynamic_cast<ZamRectValue*>(box.getArguments()[0].getObject());
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->rect(), (ZamRect{0, 0, 5, 6}));
  ZamValue contains = method("contains", 2);
  // The point 5, 6 is exactly the far corner of the box 0 0 5 6 and counts as contained.
  contains.getArguments()[1] = ZamPoint{5, 6};
  EXPECT_TRUE(r->changeValue(contains));
  EXPECT_TRUE(contains.getArguments()[0].toBoolean());
}

// Three ways to be refused: one slot too many, a rectangle where move wants a point, and a plain
// number that was never made a method call. The rectangle compared at the end shows that none of
// them moved it.
TEST(ZamGraphicMethodsTest, ArgumentsAreChecked) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{10, 10, 10, 10});
  ZamValue wrongCount = method("move", 3);
  EXPECT_FALSE(r.changeValue(wrongCount));
  EXPECT_EQ(ZamGetValueError(), kZamValueWrongArgumentCount);
  ZamValue wrongType = method("move", 2);
  wrongType.getArguments()[1] = ZamRect{1, 2, 3, 4};
  EXPECT_FALSE(r.changeValue(wrongType));
  ZamValue plain("move");
  plain = std::int32_t(3);
  EXPECT_FALSE(r.changeValue(plain));
  EXPECT_EQ(r.rect(), (ZamRect{10, 10, 10, 10}));
}

// The type is given by its readable name: Secondary stands for the symbol __zamSCallback. A name
// that matches no type makes the call fail and sets the error to kZamValueNull.
TEST(ZamGraphicMethodsTest, SetCallbackTakesTheTypeByItsShownName) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  ZamValue set = method("setCallback", 4);
  set.getArguments()[1] = "Secondary";
  set.getArguments()[2] = "onTwice";
  set.getArguments()[3] = "";
  EXPECT_TRUE(r.changeValue(set));
  EXPECT_EQ(r.getCallbackName(ZamGetSymbol("__zamSCallback", 1)), ZamGetSymbol("onTwice", 1));
  set.getArguments()[1] = "Tertiary";
  EXPECT_FALSE(r.changeValue(set));
  EXPECT_EQ(ZamGetValueError(), kZamValueNull);
}

}  // namespace
