/*
 * Checks how a graphic keeps its box, its named values, its palette and its settings, using filled
 * rectangles on a board or panel set up inside the test. Geometry changes are compared through the
 * bounding box, and a counting subclass shows that changes without effect do not reach
 * applyTransform. Named values pass in and out as ZamValue objects, and a refused access leaves a
 * code for ZamGetValueError. Palettes are shared, so a colour change or a setting has to give the
 * graphic another palette and leave the old one as it was. Two tests stand apart: one for the
 * block pool behind ZamMalloc, one for the layout direction.
 */
#include "zamvistra/graphics/ZamGraphic.h"

#include "GraphicsBoard.h"
#include "PanelBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/support/ZamBlockAllocator.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <memory>
#include <sstream>

namespace {

struct GeometryCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(ZamGraphic&);
  ZamRect expected;
};

TEST(ZamGraphicTest, GeometryChangesGoThroughOneTransformation) {
  // Each expected box is what becomes of x 10, y 20, width 20, height 10. Scaling by 2 and 3 keeps
  // the corner at 10, 20 and gives 40 x 30. Scaling by zero stops at 1 x 1, so a graphic cannot
  // lose its extent this way.
  const GeometryCase cases[] = {
      {"move", [](ZamGraphic& g) { g.move(5, 7); }, {5, 7, 20, 10}},
      {"translate", [](ZamGraphic& g) { g.translate(-3, 4); }, {7, 24, 20, 10}},
      {"scale about the top-left corner", [](ZamGraphic& g) { g.scale(2, 3); }, {10, 20, 40, 30}},
      {"resize", [](ZamGraphic& g) { g.resize(5, 40); }, {10, 20, 5, 40}},
      {"centre symmetry keeps the box", [](ZamGraphic& g) { g.symmetry(16); }, {10, 20, 20, 10}},
      {"symmetry 1 does nothing", [](ZamGraphic& g) { g.symmetry(1); }, {10, 20, 20, 10}},
      {"quarter turn about the origin",
       [](ZamGraphic& g) {
         // A point (x, y) turns into (-y, x). The y span 20 to 30 becomes the x span -30 to -20,
         // the x span 10 to 30 becomes the y span, and so width and height change places.
         g.rotate(ZamPoint{0, 0}, 90);
       },
       {-30, 10, 10, 20}},
      {"reshape",
       [](ZamGraphic& g) {
         g.reshape(ZamRect{1, 2, 3, 4});
       },
       {1, 2, 3, 4}},
      {"scale to zero keeps 1 x 1", [](ZamGraphic& g) { g.scale(0, 0); }, {10, 20, 1, 1}},
  };
  GraphicsBoard b;
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rectangle for each row, since the changes would otherwise add up and the expected
    // boxes hold only for the starting box.
    ZamFilledRectangle r(&b.display, ZamRect{10, 20, 20, 10});
    c.change(r);
    ZamRect box;
    r.boundingBox(box, nullptr);
    EXPECT_EQ(box, c.expected) << box.x << " " << box.y << " " << box.width << " " << box.height;
  }
}

// Counts the transformations that reach the class.
struct CountingRectangle : ZamFilledRectangle {
  using ZamFilledRectangle::ZamFilledRectangle;
  // Counts first, then passes the transformation on, so the rectangle still changes as its base
  // class would and later calls in a test see the real box.
  void applyTransform(const ZamTransformer& t) override {
    ++calls;
    ZamFilledRectangle::applyTransform(t);
  }
  int calls = 0;
};

TEST(ZamGraphicTest, ChangesToNothingMakeNoTransformation) {
  GraphicsBoard b;
  CountingRectangle r(&b.display, ZamRect{0, 0, 0, 0});
  r.translate(0, 0);
  r.scale(1, 1);
  r.resize(1, 1);  // a 0 x 0 box counts as 1 x 1
  r.move(0, 0);
  // One total covers the four calls above: if any of them went through with an identity
  // transformation, the count would no longer be zero.
  EXPECT_EQ(r.calls, 0);
}

TEST(ZamGraphicTest, ContainsIncludesTheFarEdges) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{10, 10, 5, 5});
  // The qualified call switches off virtual dispatch, so this tests the base class's own box check
  // even if the shape overrides it. The box starts at 10 and is 5 wide, and 10 + 5 = 15 still
  // counts as inside.
  EXPECT_TRUE(r.ZamGraphic::contains(ZamPoint{15, 15}, ZamPoint{15, 15}, nullptr));
  EXPECT_FALSE(r.ZamGraphic::contains(ZamPoint{16, 15}, ZamPoint{16, 15}, nullptr));
}

TEST(ZamGraphicTest, AccessorsReadAndWriteTheBox) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{10, 20, 30, 40});
  ZamValue values[] = {ZamValue("x"),      ZamValue("y"),         ZamValue("width"),
                       ZamValue("height"), ZamValue("sensitive"), ZamValue("visible")};
  // The count must match the array: the six values are filled in place, each found by the name it
  // was built with.
  r.queryValues(values, 6);
  EXPECT_EQ(values[0].toInt(), 10);
  EXPECT_EQ(values[1].toInt(), 20);
  EXPECT_EQ(values[2].toUInt(), 30u);
  EXPECT_EQ(values[3].toUInt(), 40u);
  EXPECT_TRUE(values[4].toBoolean());
  EXPECT_FALSE(values[5].toBoolean());  // no holder
  ZamValue x("x"), width("width"), visible("visible");
  // The casts choose the type the value holds: positions are signed, sizes unsigned. A position or
  // size given in another type may be refused.
  x = std::int32_t(3);
  width = std::uint32_t(6);
  visible = true;
  EXPECT_TRUE(r.changeValue(x));
  EXPECT_TRUE(r.changeValue(width));
  EXPECT_FALSE(r.changeValue(visible));  // nothing to ask without a holder
  // Only x and width were accepted, so y stays 20 and height stays 40. The refused change to
  // visible leaves the box alone.
  EXPECT_EQ(r.rect(), (ZamRect{3, 20, 6, 40}));
  ZamValue unknown("noSuchThing");
  unknown = std::int32_t(1);
  // An unknown name gives false, and the reason has to be fetched separately from ZamGetValueError
  // before another access overwrites it.
  EXPECT_FALSE(r.changeValue(unknown));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoAccessor);
}

TEST(ZamGraphicTest, PropertiesReadSetAndReadAgain) {
  PanelBoard p;
  auto* r = new ZamFilledRectangle(p.display.get(), ZamRect{10, 20, 30, 40});
  // The object needs a holder here: visible, container and name depend on one, unlike in the test
  // above, where visible is refused.
  p.container->addObject("box", r, false);
  expectAccessorsInOrder(*r, {"x", "y", "width", "height", "sensitive", "visible", "container", "move", "reshape",
                              "translate", "boundingBox", "contains", "intersects", "inside", "setCallback"});
  expectPropertiesRoundTrip(*r, p.display.get(),
                            {{"x", "-3"},
                             {"y", "7"},
                             {"width", "12"},
                             {"height", "5"},
                             {"sensitive", "false"},
                             {"visible", "false"},
                             {"container", nullptr}});
  // The round trip leaves its new values in place, so the box is now the one made from the texts
  // -3, 7, 12 and 5.
  EXPECT_EQ(r->rect(), (ZamRect{-3, 7, 12, 5}));
  EXPECT_FALSE(r->isSensitive());
  EXPECT_EQ(queriedText(*r, "container"), "panel");
  expectUnknownNameRefused(*r);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(*r, {{"move", "return:None position:Object[ZamPointValue]"},
                              {"reshape", "return:None position:Object[ZamRectValue]"},
                              {"translate", "return:None dx:Int=0 dy:Int=0"},
                              {"boundingBox", "return:Object[ZamRectValue]"},
                              {"contains", "return:Boolean=false point:Object[ZamPointValue]"},
                              {"intersects", "return:Boolean=false rect:Object[ZamRectValue]"},
                              {"inside", "return:Boolean=false rect:Object[ZamRectValue]"},
                              {"setCallback", "return:None type:String= callback:String= language:String=Xoscript"}});
  ZamValue point;
  point = ZamPoint{1, 2};
  // A point fits none of these four, which between them cover a signed number, an unsigned number
  // and two booleans.
  for (const char* name : {"x", "width", "sensitive", "visible"}) expectWrongTypeRefused(*r, name, point);
  // The name is written through the holder, which finds the object by it,
  // though it is not listed among the accessors.
  ZamValue name("name");
  name = "renamed";
  EXPECT_TRUE(r->changeValue(name));
  EXPECT_EQ(queriedText(*r, "name"), "renamed");
  // Both lookups matter: the new name must find the same object, and the old one must be gone from
  // the panel's index.
  EXPECT_EQ(p.container->getObject("renamed"), r);
  EXPECT_EQ(p.container->getObject("box"), nullptr);
  // A method is no value to read, nor to set as one.
  ZamValue move("move");
  // Clears the error first, so the code checked below can only come from this query and not from
  // an earlier refusal.
  ZamSetValueError(kZamValueNoError, 0);
  r->queryValue(move);
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  // With a number in it, the value is a plain one aimed at a method's name. Setting it fails with
  // a different code than reading it did, so callers can tell the two mistakes apart.
  move = std::int32_t(1);
  EXPECT_FALSE(r->changeValue(move));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotAPlainValue);
}

TEST(ZamGraphicTest, PaletteAccessorsTakeSharedPalettes) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{0, 0, 4, 4}, b.red);
  ZamValue foreground("foreground");
  foreground = "blue";
  EXPECT_TRUE(r.changeValue(foreground));
  // The graphic moves to another palette instead of recolouring b.red, because other graphics may
  // be drawing with that same palette.
  EXPECT_NE(r.getPalette(), b.red);
  EXPECT_EQ(b.red->foreground(), b.display.getColor("red"));  // the old palette is untouched
  ZamPalette* blue = r.getPalette();
  foreground = "noSuchColour";
  // The return value says only that the accessor exists and took the text. A caller who must know
  // whether the colour was found has to compare the palette, as the next line does.
  EXPECT_TRUE(r.changeValue(foreground));  // ignored, and still a success
  EXPECT_EQ(r.getPalette(), blue);
  ZamValue width("lineWidth");
  r.queryValue(width);
  EXPECT_EQ(width.toUInt(), 0u);
}

TEST(ZamGraphicTest, PrintGivesClassAndBox) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{1, 2, 3, 4});
  std::ostringstream out;
  r.print(out);
  // The text ends with a newline, so printed graphics come one to a line: class name, then x, y,
  // width and height.
  EXPECT_EQ(out.str(), "(ZamFilledRectangle: 1 2 3 4)\n");
}

TEST(ZamGraphicTest, SmallBlocksArePooledLargeOnesAreNot) {
  ZamBlockAllocator& pool = ZamBlockAllocator::instance();
  void* block = ZamMalloc(64);
  // Taken after the allocation, since the pool is shared by the whole process and may already hold
  // blocks from earlier work. The test compares against this count and not against a fixed number.
  std::size_t waiting = pool.freeListLength(7);
  ZamFree(block, 64);
  EXPECT_EQ(pool.freeListLength(7), waiting + 1);
  // 60 and 64 bytes are served from the same list, so the smaller request gets the block just
  // freed. The size passed to ZamFree picks the list, so it must belong to the same class as the
  // size asked for.
  EXPECT_EQ(ZamMalloc(60), block);  // last freed, first reused
  ZamFree(block, 60);
  void* big = ZamMalloc(65);
  ZamFree(big, 65);
  // 64 bytes is the largest pooled size: the 65-byte block came and went without changing the
  // list. The count is waiting + 1 because the small block is back in it.
  EXPECT_EQ(pool.freeListLength(7), waiting + 1);
  // Freeing null must simply return; there is nothing to assert beyond getting past this line.
  ZamFree(nullptr, 8);
}

}  // namespace

namespace {

TEST(ZamGraphicTest, TheFocusFramePaintsWhatItsRegionSays) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{20, 20, 30, 10});
  // Draws the frame without drawing the rectangle, so each inked pixel on the board comes from the
  // frame.
  r.drawHighlight(b.bitmap, b.red, nullptr, nullptr);
  ZamRegion region;
  r.computeHighlightRegion(region, nullptr);
  ASSERT_EQ(region.count(), 4);
  int outside = 0, inside = 0;
  // Goes over the whole bitmap, not just the surroundings of the frame, so stray ink far away is
  // found too. Members are taken as half-open: right() and bottom() are already outside, unlike
  // the far edges in contains.
  for (int y = 0; y < GraphicsBoard::kHeight; ++y)
    for (int x = 0; x < GraphicsBoard::kWidth; ++x) {
      bool in = false;
      for (int i = 0; i < region.count(); ++i) {
        const ZamRect& m = region.member(i);
        in = in || (x >= m.x && x < m.right() && y >= m.y && y < m.bottom());
      }
      if (b.inked(x, y)) ++(in ? inside : outside);
    }
  EXPECT_EQ(outside, 0);
  // Without a lower limit the test would pass when nothing is painted at all. More than 60 pixels
  // means more than two rows as long as the object is wide.
  EXPECT_GT(inside, 2 * 30);
  EXPECT_FALSE(b.inked(30, 25));  // the object itself is left alone
  ZamFilledRectangle flat(&b.display, ZamRect{20, 20, 30, 7});
  ZamRegion one;
  flat.computeHighlightRegion(one, nullptr);
  ASSERT_EQ(one.count(), 1);
  // At height 7 the frame is a single rectangle reaching 2 pixels past the object on each side: 20
  // - 2 = 18, 30 + 4 = 34 and 7 + 4 = 11.
  EXPECT_EQ(one.member(0), (ZamRect{18, 18, 34, 11}));
}

}  // namespace

namespace {

TEST(ZamGraphicTest, WithoutTheVariablePanelsAreLaidOutLeftToRight) {
  // The answer is read once per process; the tests run without the variable.
  EXPECT_FALSE(ZamGetRightToLeft());
}

}  // namespace

namespace {

struct ResourceCase {
  const char* what;
  // Lines of settings, each ending in a newline, which follow the section heading that the test
  // puts in front.
  const char* settings;
  ZamRect expected;
};

TEST(ZamGraphicTest, SettingsPlaceAndSizeAnObject) {
  // The starting box is 10, 20, 30, 40, and a coordinate without a usable setting keeps its value.
  // With both w=3 and width=7 the result is 7. A number must be valid as a whole: 12abc is not
  // read as 12, and a negative height is dropped.
  const ResourceCase cases[] = {
      {"nothing set", "", {10, 20, 30, 40}},
      {"all four: reshaped", "panel.box.x=1\npanel.box.y=2\npanel.box.w=3\npanel.box.h=4\n", {1, 2, 3, 4}},
      {"width wins over w", "panel.box.w=3\npanel.box.width=7\n", {10, 20, 7, 40}},
      {"position only", "panel.box.y=5\n", {10, 5, 30, 40}},
      {"a bad number is ignored", "panel.box.x=12abc\npanel.box.height=-3\n", {10, 20, 30, 40}},
  };
  for (const ResourceCase& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicsBoard b(std::string("[DrawTest]\n") + c.settings);
    ZamFilledRectangle r(&b.display, ZamRect{10, 20, 30, 40});
    // The object's name and its parent's name form the prefix panel.box. that the settings above
    // use.
    r.applyResources(&b.display, "box", nullptr, "panel", nullptr);
    EXPECT_EQ(r.rect(), c.expected) << r.rect().x << " " << r.rect().y << " " << r.rect().width << " "
                                    << r.rect().height;
  }
}

TEST(ZamGraphicTest, PaletteSettingsApplyOnlyToTheDefaultPalette) {
  GraphicsBoard b("[DrawTest]\npanel.box.foreground=blue\npanel.box.lineWidth=3\npanel.box.fillStyle=2\n");
  // No palette is passed, so the rectangle starts with the display's default one, and that is what
  // lets the palette settings apply.
  ZamFilledRectangle plain(&b.display, ZamRect{0, 0, 4, 4});
  plain.applyResources(&b.display, "box", nullptr, "panel", nullptr);
  EXPECT_EQ(plain.getPalette()->foreground(), b.display.getColor("blue"));
  EXPECT_EQ(plain.getPalette()->lineWidth(), 3);
  EXPECT_EQ(plain.getPalette()->fillStyle(), 2);
  // The settings made a new shared palette: the display's default one is left as it was.
  ZamPalette* defaults = b.display.getDefaultPalette();
  EXPECT_NE(plain.getPalette(), defaults);
  EXPECT_NE(defaults->foreground(), b.display.getColor("blue"));
  EXPECT_NE(defaults->lineWidth(), 3);
  // A graphic with a palette of its own keeps it, unchanged.
  ZamColor* red = b.red->foreground();
  // Copied before the settings are applied: reading it afterwards would compare the palette with
  // itself and hide a change made in place.
  const std::uint16_t redWidth = b.red->lineWidth();
  ZamFilledRectangle own(&b.display, ZamRect{0, 0, 4, 4}, b.red);
  own.applyResources(&b.display, "box", nullptr, "panel", nullptr);
  EXPECT_EQ(own.getPalette(), b.red);
  EXPECT_EQ(b.red->foreground(), red);
  EXPECT_EQ(b.red->lineWidth(), redWidth);
}

// Each palette attribute the settings name reaches the default-palette graphic's palette.
TEST(ZamGraphicTest, EveryPaletteSettingIsApplied) {
  struct Case {
    const char* setting;
    // Gets the board as well, because colours, fonts, patterns and line styles are compared by
    // pointer with what the display returns for the same name.
    bool (*applied)(GraphicsBoard&, const ZamPalette*);
  };
  const Case cases[] = {
      {"background=yellow",
       [](GraphicsBoard& b, const ZamPalette* p) { return p->background() == b.display.getColor("yellow"); }},
      {"foreground=blue",
       [](GraphicsBoard& b, const ZamPalette* p) { return p->foreground() == b.display.getColor("blue"); }},
      {"font=%Arial-14-",
       [](GraphicsBoard& b, const ZamPalette* p) { return p->font() == b.display.getFont("%Arial-14-"); }},
      {"pattern=gray",
       [](GraphicsBoard& b, const ZamPalette* p) { return p->pattern() == b.display.getPattern("gray"); }},
      {"lineStyle=alternate",
       [](GraphicsBoard& b, const ZamPalette* p) { return p->lineStyle() == b.display.getLineStyle("alternate"); }},
      {"lineWidth=2", [](GraphicsBoard&, const ZamPalette* p) { return p->lineWidth() == 2; }},
      {"fillStyle=1", [](GraphicsBoard&, const ZamPalette* p) { return p->fillStyle() == 1; }},
      {"arcMode=1", [](GraphicsBoard&, const ZamPalette* p) { return p->arcMode() == 1; }},
      {"fillRule=1", [](GraphicsBoard&, const ZamPalette* p) { return p->fillRule() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // A board for each setting, so a palette attribute cannot look applied because an earlier row
    // set it.
    GraphicsBoard b(std::string("[DrawTest]\npanel.box.") + c.setting + "\n");
    ZamFilledRectangle plain(&b.display, ZamRect{0, 0, 4, 4});
    // Guards the table: if the default palette already had the value, the check after
    // applyResources would prove nothing.
    EXPECT_FALSE(c.applied(b, plain.getPalette()));  // not so before
    plain.applyResources(&b.display, "box", nullptr, "panel", nullptr);
    EXPECT_TRUE(c.applied(b, plain.getPalette()));
  }
}

}  // namespace
