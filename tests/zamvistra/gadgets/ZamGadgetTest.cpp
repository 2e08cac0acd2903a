/*
 * Checks what a plain gadget does: minimum sizes, palettes derived from the main one, state
 * reached by name through values, callbacks, the text form in panel files and the drawn relief.
 * The tests put gadgets on the display of a fresh GadgetBoard, declared first so that it is
 * destroyed after them. The drawing tests render into the board's bitmap and compare single
 * pixels. The reading tests go through readFields, which feeds a string to the reading
 * constructor.
 */
#include "zamvistra/gadgets/ZamGadget.h"

#include "GadgetBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <memory>
#include <sstream>

namespace {

// The gadget read from the class fields of an entry (no entry frame).
std::unique_ptr<ZamGadget> readFields(ZamDisplay* display, const std::string& fields, bool* ok = nullptr) {
  // The stream and the input file end with this call, so a caller can't ask them afterwards
  // whether reading worked: the stream's state is copied to ok once the constructor has run. The
  // gadget is returned either way.
  std::istringstream in(fields);
  ZamInputFile input(display, in, nullptr);
  auto gadget = std::make_unique<ZamGadget>(input, nullptr);
  if (ok) *ok = bool(in);
  return gadget;
}

}  // namespace

// A width or height of 0 becomes 1, at construction and again after a transformation: the all-zero
// transformer would shrink the box to nothing, yet 1 by 1 remains. A gadget given no rectangle
// starts as 1 by 1 at the origin.
TEST(ZamGadgetTest, EmptySizesAreRaisedToOne) {
  GadgetBoard b;
  ZamGadget g(&b.display, ZamRect{3, 4, 0, 0}, 1, nullptr);
  ZamRect box;
  g.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{3, 4, 1, 1}));
  g.applyTransform(ZamTransformer(0, 0, 0, 0, 0, 0));
  g.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, 1u);
  EXPECT_EQ(box.height, 1u);
  ZamGadget plain(&b.display, 2, nullptr);
  plain.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{0, 0, 1, 1}));
}

// With yellow behind blue, the inverse palette is blue behind yellow, while both relief palettes
// take their foreground from the look's highlight and shadow.
TEST(ZamGadgetTest, DerivedPalettesFollowTheMainPalette) {
  GadgetBoard b;
  ZamPalette* blue = b.palette("yellow", "blue");
  ZamGadget g(&b.display, ZamRect{0, 0, 10, 10}, 2, blue);
  ASSERT_NE(g.getInversePalette(), nullptr);
  EXPECT_EQ(g.getInversePalette()->background(), blue->foreground());
  EXPECT_EQ(g.getInversePalette()->foreground(), blue->background());
  EXPECT_EQ(g.getReliefPalette1()->background(), blue->background());
  EXPECT_EQ(g.getReliefPalette1()->foreground(), b.look()->buttonHighlight()->foreground());
  EXPECT_EQ(g.getReliefPalette2()->foreground(), b.look()->buttonShadow()->foreground());
  EXPECT_EQ(g.getInsensitivePalette()->pattern(), b.display.getPattern("gray"));
  // The same colour again changes nothing; a new palette always recomputes.
  ZamPalette* inverse = g.getInversePalette();
  // The extra lock keeps this palette in existence while the gadget moves on to red, so the
  // comparison after setPalette(blue) is made with a live object. It holds because the same
  // colours lead back to the same palette object.
  inverse->lock();
  g.setBackground(blue->background());
  EXPECT_EQ(g.getPalette(), blue);
  EXPECT_EQ(g.getInversePalette(), inverse);
  g.setBackground(b.display.getColor("red"));
  EXPECT_EQ(g.getInversePalette()->foreground(), b.display.getColor("red"));
  g.setPalette(blue);
  EXPECT_EQ(g.getInversePalette(), inverse);
  inverse->unLock();
  blue->unLock();
}

TEST(ZamGadgetTest, AccessorsReadAndWriteTheState) {
  GadgetBoard b;
  ZamGadget g(&b.display, ZamRect{0, 0, 10, 10}, 2, nullptr);
  const ZamGadgetSymbols& s = ZamGadgetSymbols::get();
  ZamValue v(s.thickness);
  g.queryValue(v);
  EXPECT_EQ(v.toUInt(), 2u);
  v = std::uint32_t(5);
  g.applyValue(v);
  EXPECT_EQ(g.getThickness(), 5);
  ZamValue active(s.active);
  active = false;
  g.applyValue(active);
  EXPECT_TRUE(g.isInactive());
  EXPECT_EQ(g.getFlags(), ZamGadget::kInactive);
  active = true;
  g.applyValue(active);
  EXPECT_EQ(g.getFlags(), 0u);
  // Writing the inverted state only inverts when it differs.
  const bool steps[] = {true, true, false, false};
  // A write that inverted each time would give true, false, true, false, and so miss the wanted
  // state at the second and third steps.
  for (bool wanted : steps) {
    ZamValue inverted(s.inverted);
    inverted = wanted;
    g.applyValue(inverted);
    EXPECT_EQ(g.isInverted(), wanted);
  }
  EXPECT_FALSE(g.isFocusable());
  ZamValue focusable(s.focusable);
  focusable = true;
  g.applyValue(focusable);
  EXPECT_TRUE(g.isFocusable());
  ZamValue redraw(s.redraw);
  EXPECT_TRUE(g.getValueDescriptor(redraw));
  EXPECT_EQ(redraw.getTypeCode(), ZamTypeCode::Method);
}

TEST(ZamGadgetTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard b;
  ZamGadget g(&b.display, ZamRect{0, 0, 10, 10}, 2, nullptr);
  expectAccessorsInOrder(g, {"thickness", "active", "transparent", "focusable", "redraw"});
  // A thickness past 16 bits is held at the largest one.
  expectPropertiesRoundTrip(
      g, &b.display,
      {{"thickness", "70000", "65535"}, {"active", "false"}, {"transparent", "true"}, {"focusable", "true"}});
  // Exactly two bits are set, for active and transparent: the focusable property written above
  // leaves the flags as they are.
  EXPECT_EQ(g.getFlags(), ZamGadget::kInactive | ZamGadget::kTransparent);
  expectUnknownNameRefused(g);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(g, "thickness", point);
  // The inverted state is answered and written, though not listed.
  ZamAccessorList accessors;
  g.getAccessors(accessors);
  for (ZamSymbol* name : accessors.names) EXPECT_NE(name, ZamGetSymbol("inverted", 1));
  EXPECT_EQ(queriedText(g, "inverted"), "false");
  ZamValue inverted("inverted");
  inverted = true;
  EXPECT_TRUE(g.changeValue(inverted));
  EXPECT_EQ(queriedText(g, "inverted"), "true");
  // The redraw method is no value to read.
  ZamValue redraw("redraw");
  // The error is cleared first, so the code read afterwards comes from this query and not from an
  // earlier refusal.
  ZamSetValueError(kZamValueNoError, 0);
  g.queryValue(redraw);
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
}

TEST(ZamGadgetTest, CallbackTypesFollowTheGraphicOnes) {
  GadgetBoard b;
  ZamGadget g(&b.display, 0, nullptr);
  std::vector<const char*> names;
  std::vector<ZamSymbol*> types;
  EXPECT_EQ(g.getCallbackTypes(names, types), 6);
  const char* expected[] = {"Generic", "Secondary", "Focus In", "Focus Out", "Enter Gadget", "Leave Gadget"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(names[std::size_t(i)], expected[i]);
  EXPECT_EQ(types[5], ZamGadgetSymbols::get().leaveGadget);
  // The lambda below captures nothing and reaches the counters because they are static; the data
  // word picks the one to raise. The first two types are skipped, so counter 0 belongs to Focus In
  // and 3 to Leave Gadget. The reset matters when the test runs twice in one process.
  static int calls[4];
  for (int i = 0; i < 4; ++i) {
    calls[i] = 0;
    g.addCallback(
        types[std::size_t(i) + 2], [](ZamGraphic*, ZamWord data) { ++calls[data]; }, ZamWord(i));
  }
  g.focusIn();
  g.focusOut();
  g.focusOut();
  g.enterGadget();
  g.leaveGadget();
  EXPECT_EQ(calls[0], 1);
  EXPECT_EQ(calls[1], 2);
  EXPECT_EQ(calls[2], 1);
  EXPECT_EQ(calls[3], 1);
}

// The fields are x, y, width, height, an optional F with the flags, then the thickness. Bit 31 is
// taken out of the flags and gives the gadget a focusable property instead. So F2147483649, which
// is 2147483648 + 1, leaves flag 1 and is written back as F1. Flags of 0 are written without the F
// part, and sizes of 0 come back as 1.
TEST(ZamGadgetTest, PanelFieldsAreReadAndWritten) {
  struct Case {
    const char* fields;
    std::uint32_t flags;
    bool focusable;
    const char* writtenBack;
  };
  const Case cases[] = {
      {"151 183 73 23 F1 2", 1, false, "151 183 73 23 F1 2"},
      {"7 17 113 22 0", 0, false, "7 17 113 22 0"},
      {"1 2 3 4 F2147483649 3", 1, false, "1 2 3 4 F1 3"},
      {"1 2 0 0 F4294967295 1", 0x7FFFFFFF, false, "1 2 1 1 F2147483647 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    GadgetBoard b;
    bool ok = false;
    auto g = readFields(&b.display, c.fields, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(g->getFlags(), c.flags);
    EXPECT_EQ(written(*g), c.writtenBack);
  }
  GadgetBoard b;
  auto marked = readFields(&b.display, "1 2 3 4 F2147483649 3");
  marked->setFocusable(true);
  EXPECT_TRUE(marked->isFocusable());
  auto unmarked = readFields(&b.display, "1 2 3 4 F1 3");
  EXPECT_FALSE(unmarked->hasProperty(ZamGraphicSymbols::get().focusable));
  auto notFocusable = readFields(&b.display, "1 2 3 4 F2147483648 3");
  EXPECT_TRUE(notFocusable->hasProperty(ZamGraphicSymbols::get().focusable));
}

// The stream fails on missing fields, an F separated from the next number, flags of 4294967296
// (one more than 32 bits hold), a negative width and a letter in place of the flags. A thickness
// that is too large is treated more mildly: 70000 becomes 65535, the stream stays good and one
// error line names the class.
TEST(ZamGadgetTest, BadFieldsFailTheStreamOrAreClamped) {
  const char* broken[] = {"1 2 3", "1 2 3 4 F 2", "1 2 3 4 F4294967296 2", "1 2 -3 4 0", "1 2 3 4 Fx 1"};
  for (const char* fields : broken) {
    SCOPED_TRACE(fields);
    GadgetBoard b;
    bool ok = true;
    readFields(&b.display, fields, &ok);
    EXPECT_FALSE(ok);
  }
  GadgetBoard b;
  bool ok = false;
  auto g = readFields(&b.display, "1 2 3 4 70000", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(g->getThickness(), 0xFFFF);
  ASSERT_EQ(b.errors.lines.size(), 1u);
  EXPECT_NE(b.errors.lines[0].find("ZamGadget"), std::string::npos);
}

// The gadget covers x 10 to 49 and y 10 to 29 with a relief 2 pixels thick. So (11, 20) is still
// in the left edge and (48, 20) already in the right one, (30, 20) is in the face, and (9, 9) and
// (50, 30) lie just outside, where the board must stay white. Inverting swaps light and dark.
TEST(ZamGadgetTest, BothLooksDrawARaisedOrSunkenRelief) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    ZamGadget g(&b.display, ZamRect{10, 10, 40, 20}, 2, nullptr);
    g.draw(b.bitmap, nullptr, nullptr);
    ZamWindowsLook* look = b.look();
    ASSERT_NE(look, nullptr);
    plat::ColorRef light = GadgetBoard::inkOf(look->buttonHighlight());
    plat::ColorRef dark = GadgetBoard::inkOf(look->buttonShadow());
    plat::ColorRef face = GadgetBoard::inkOf(look->inverseButton());
    EXPECT_EQ(b.at(10, 10), light);
    EXPECT_EQ(b.at(11, 20), light);
    EXPECT_EQ(b.at(49, 29), dark);
    EXPECT_EQ(b.at(48, 20), dark);
    EXPECT_EQ(b.at(30, 20), face);
    EXPECT_EQ(b.at(9, 9), plat::rgb(255, 255, 255));
    EXPECT_EQ(b.at(50, 30), plat::rgb(255, 255, 255));
    g.invert(0);
    g.draw(b.bitmap, nullptr, nullptr);
    EXPECT_EQ(b.at(10, 10), dark);
    EXPECT_EQ(b.at(49, 29), light);
    // Own colours fill with the background.
    ZamPalette* own = b.palette("yellow", "blue");
    ZamGadget coloured(&b.display, ZamRect{60, 10, 40, 20}, 1, own);
    coloured.draw(b.bitmap, nullptr, nullptr);
    EXPECT_EQ(b.at(80, 20), GadgetBoard::rgbOf(b.display.getColor("yellow")));
    EXPECT_EQ(b.at(60, 10), light);
    own->unLock();
  }
}

TEST(ZamGadgetTest, ALookChangeIsSeenOnceAtTheNextDrawing) {
  GadgetBoard b("windows");
  // Counts the calls and still hands them to the base class, so the gadget updates itself as it
  // would without the counter.
  struct Counting : ZamGadget {
    using ZamGadget::ZamGadget;
    void lookChanged() override {
      ++changes;
      ZamGadget::lookChanged();
    }
    int changes = 0;
  };
  Counting g(&b.display, ZamRect{10, 10, 40, 20}, 2, nullptr);
  g.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(g.changes, 1);  // from look 0 at construction to look 1
  g.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(g.changes, 1);
  int made = 0;
  ZamLookFeel* win95 = ZamLookFeel::create(&b.display, ZamLookFeel::kWin95, &made);
  ZamLookFeel* windows = b.display.getLookFeel();
  b.display.resources()->setCurrentLook(ZamLookFeel::kWin95, win95);
  g.draw(b.bitmap, nullptr, nullptr);
  g.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(g.changes, 2);
  EXPECT_EQ(g.getLastLook(), 2u);
  // The first look goes back in before win95 is deleted, or the display would keep a pointer to a
  // deleted look.
  b.display.resources()->setCurrentLook(ZamLookFeel::kWindows, windows);
  delete win95;
}

// The source is drawn once before the copy, which moves its own last look away from 0. The twin's
// 0 therefore shows that this field is not carried over, unlike the rectangle, thickness, inverted
// state and inverse palette.
TEST(ZamGadgetTest, ACopySharesThePalettesAndStartsWithoutALook) {
  GadgetBoard b;
  ZamGadget g(&b.display, ZamRect{1, 2, 30, 40}, 3, nullptr);
  g.invert(0);
  g.draw(b.bitmap, nullptr, nullptr);
  std::unique_ptr<ZamGraphic> copy(g.copy());
  auto* twin = dynamic_cast<ZamGadget*>(copy.get());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->getRect(), g.getRect());
  EXPECT_EQ(twin->getThickness(), 3);
  EXPECT_TRUE(twin->isInverted());
  EXPECT_EQ(twin->getInversePalette(), g.getInversePalette());
  EXPECT_EQ(twin->getLastLook(), 0u);
  EXPECT_STREQ(copy->getClassInfo()->getName(), "ZamGadget");
  EXPECT_TRUE(twin->takesOwnInput());
}

// The background and foreground decide: a line width of 3 still gives true, while red in place of
// either colour gives false. A gadget made without a palette counts as having the default one.
TEST(ZamGadgetTest, SameDisplayOriginComparesTheColoursWithTheDefaultPalette) {
  struct Case {
    const char* name;
    bool own;                // a palette of its own, else none (the default)
    const char* background;  // none: the default palette's
    const char* foreground;
    std::uint16_t lineWidth;
    bool same;
  };
  const Case cases[] = {
      {"the default palette itself", false, nullptr, nullptr, 0, true},
      {"its colours with a wider line", true, nullptr, nullptr, 3, true},
      {"another background", true, "red", nullptr, 0, false},
      {"another foreground", true, nullptr, "red", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GadgetBoard b;
    ZamPalette* standard = b.display.getDefaultPalette();
    ZamPalette* palette = nullptr;
    if (c.own) {
      ZamColor* background = c.background ? b.display.getColor(c.background) : standard->background();
      ZamColor* foreground = c.foreground ? b.display.getColor(c.foreground) : standard->foreground();
      palette = b.display.getPalette(background, foreground, nullptr, nullptr, nullptr, nullptr, c.lineWidth, 0, 0, 0);
      palette->lock();
    }
    {
      // The inner block ends the gadget before the test gives up its lock on the palette below.
      ZamGadget g(&b.display, ZamRect{0, 0, 10, 10}, 1, palette);
      EXPECT_EQ(g.sameDisplayOrigin(), c.same);
    }
    if (palette != nullptr) palette->unLock();
  }
}
