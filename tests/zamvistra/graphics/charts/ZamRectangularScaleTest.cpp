/*
 * Checks a scale's labels, ticks, extent, clipping, transformation, named properties and panel
 * file form. Most tests start from one horizontal scale of 302 pixels at (421, 331), draw it on a
 * white 800 by 400 bitmap and read pixels back. Values given to setValues produce the labels,
 * whose sizes then shape the bounding box and decide which steps are skipped. Labels read from a
 * panel file are kept as stored instead. Tests that draw more than once on a bitmap and look for
 * blank areas clear it first, since old ink would count as new.
 */
#include "zamvistra/graphics/charts/ZamRectangularScale.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

#include <clocale>
#include <sstream>
#include <vector>
#include <string>

namespace {

// A white bitmap large enough for the results panel's scales.
struct WideBoard : GraphicsBoard {
  WideBoard() {
    wide = new ZamBitmap(&display, 800, 400, 24);
    wide->lock();
    wide->fillRectangle(white, ZamRect{0, 0, 800, 400});
  }
  // Gives back the lock taken in the constructor; the two calls must stay paired.
  ~WideBoard() { wide->unLock(); }
  // Any colour other than pure white counts as ink, so the same check serves for axis, ticks and
  // label text.
  bool inkedAt(int x, int y) const { return wide->image()->getPixel(x, y) != plat::rgb(255, 255, 255); }
  // The right and bottom edges are exclusive, and an empty rectangle holds no ink. Callers pass
  // rectangles inside the 800 by 400 bitmap.
  bool inkIn(const ZamRect& r) const {
    for (std::int64_t y = r.y; y < r.bottom(); ++y)
      for (std::int64_t x = r.x; x < r.right(); ++x)
        if (inkedAt(int(x), int(y))) return true;
    return false;
  }
  ZamBitmap* wide;
};

// The horizontal scale under the results chart.
ZamRectangularScale* resultsScale(GraphicsBoard& b) {
  // After the origin come the axis length 302, 5 major ticks, 2 minor divisions per step, tick
  // lengths 5 and 2, direction 1 (rightwards) and position 8 (ticks below). The caller owns the
  // result.
  auto* scale = new ZamRectangularScale(&b.display, ZamPoint{421, 331}, 302, 5, 2, 5, 2, 1, 8, b.red);
  scale->setValues(5, 0, 100, "%4.f");
  return scale;
}

TEST(ZamRectangularScaleTest, LabelsComeFromTheRangeAndTheFormat) {
  struct Case {
    std::uint16_t steps;
    float min, max;
    const char* format;
    std::vector<std::string> labels;
  };
  // Label i shows min + i * (max - min) / (steps - 1), so five steps from 0 to 100 advance by 25.
  // A single step leaves no interval to divide and gets no labels, and neither does a scale
  // without a format.
  const Case cases[] = {
      {5, 0, 100, "%4.f", {"   0", "  25", "  50", "  75", " 100"}},
      {3, -1, 1, "%.1f", {"-1.0", "0.0", "1.0"}},
      {2, 7, 7, "%g", {"7", "7"}},           // an empty range
      {3, 0, 2, "km", {"km", "km", "km"}},   // no conversion: the same text
      {3, 0, 2, "%s%n", {"0", "1", "2"}},    // unsafe conversions: "%g"
      {3, 0, 2, "%999.f", {"0", "1", "2"}},  // a huge width: "%g"
      {1, 0, 100, "%g", {}},
      {4, 0, 1, nullptr, {}},
  };
  GraphicsBoard b;
  std::unique_ptr<ZamRectangularScale> scale(resultsScale(b));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format ? c.format : "none");
    scale->setValues(c.steps, c.min, c.max, c.format);
    std::vector<std::string> labels;
    // The step count remains even where there are no labels, so each label is checked for null
    // before it becomes a string.
    for (std::uint16_t i = 0; i < scale->getSteps(); ++i)
      if (scale->getLabel(i) != nullptr) labels.push_back(scale->getLabel(i));
    EXPECT_EQ(labels, c.labels);
    EXPECT_TRUE(scale->isGenerated());
  }
  // Starting from 1 shows that an index without a label really writes zeros instead of leaving the
  // arguments alone.
  int w = 1, a = 1, d = 1;
  scale->getLabelSize(9, w, a, d);
  EXPECT_EQ(w + a + d, 0);
}

TEST(ZamRectangularScaleTest, TicksOfTheResultsScale) {
  struct Pixel {
    int x, y;
    bool inked;
  };
  // Four intervals over 302 pixels are 75.5 each, so the ticks fall at 421, 496.5, 572, 647.5 and
  // 723, read here at the whole pixel below. Minor ticks lie halfway: 421 + 37.75 is read at 458.
  // They are 2 long, so (458, 334) is blank while major ticks still show ink at y = 333.
  const Pixel pixels[] = {
      {421, 333, true},  {496, 333, true},  {572, 333, true},  {647, 333, true}, {722, 331, true},  // major ticks
      {458, 332, true},  {534, 332, true},                                                          // minor ticks
      {458, 334, false}, {440, 333, false}, {421, 329, false},                                      // nothing else
      {600, 331, true},                                                                             // the axis
  };
  WideBoard b;
  std::unique_ptr<ZamRectangularScale> scale(resultsScale(b));
  scale->draw(b.wide, nullptr, nullptr);
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(b.inkedAt(p.x, p.y), p.inked);
  }
  // Label "  50" is centred under its tick, below the tick end and the gap.
  int w = 0, a = 0, d = 0;
  scale->getLabelSize(2, w, a, d);
  ASSERT_GT(w, 0);
  // Label tops lie at 340: the axis at 331, the tick length 5 and a gap of 4.
  ZamRect under{572 - w / 2, 340, std::uint32_t(w), std::uint32_t(a + d)};
  EXPECT_TRUE(b.inkIn(under));
  EXPECT_FALSE(b.inkIn(ZamRect{572 - w / 2 - 20, 337, std::uint32_t(w + 40), 2}));  // the gap
  EXPECT_FALSE(b.inkIn(ZamRect{572 + w / 2 + 2, 340, 20, std::uint32_t(a + d)}));
  EXPECT_EQ(scale->getLabelRect(2, ZamFloatPoint{421, 331}, scale->vectors().step, scale->vectors().tick, nullptr),
            (ZamRect{572 - w / 2, 340, std::uint32_t(w), std::uint32_t(a)}));
  ZamRect box;
  scale->boundingBox(box, nullptr);
  int w0 = 0;
  scale->getLabelSize(0, w0, a, d);
  // The first label is centred under the first tick, so half its width sticks out to the left of
  // the axis and widens the box.
  EXPECT_EQ(box.x, 421 - w0 / 2);
  EXPECT_GE(box.right(), 723);
  EXPECT_EQ(box.y, 331);
  EXPECT_GE(box.bottom(), 340 + a);
}

// The end ticks lie at the axis's ends however the step length rounds: with 19 steps over
// 360 pixels the float step times 19 falls just short of 360, and the last tick must not
// fall a pixel short with it. Each row's ticks are read one pixel along them, beyond the
// axis.
TEST(ZamRectangularScaleTest, TheEndTicksLieAtTheAxisEndsWhateverTheStepsRounding) {
  struct Case {
    const char* name;
    ZamPoint origin;
    std::uint32_t size;
    std::uint16_t steps;
    int direction, position;
    ZamPoint last;  // the far end of the axis
  };
  // The last point is the origin moved by the full size in the axis's direction, such as 380 - 360
  // = 20 upwards. Twenty ticks make 19 steps, since both ends carry one.
  const Case cases[] = {
      {"upwards, 20 ticks over 360", {300, 380}, 360, 20, 8, 1, {300, 20}},
      {"rightwards, 13 ticks over 100", {10, 50}, 100, 13, 1, 8, {110, 50}},
      {"rightwards, 13 ticks over 779", {10, 100}, 779, 13, 1, 8, {789, 100}},
      {"leftwards, 20 ticks over 367", {700, 200}, 367, 20, 2, 8, {333, 200}},
      {"rightwards, 5 ticks over 302", {421, 331}, 302, 5, 1, 8, {723, 331}},
  };
  WideBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share the bitmap, so ticks of an earlier row could otherwise pass for, or spoil,
    // those of the next.
    b.wide->fillRectangle(b.white, ZamRect{0, 0, 800, 400});
    // One minor division per step means no minor ticks, which could otherwise confuse the check of
    // the neighbouring pixels.
    ZamRectangularScale scale(&b.display, c.origin, c.size, c.steps, 1, 5, 2, c.direction, c.position, b.red);
    scale.draw(b.wide, nullptr, nullptr);
    const bool across = c.direction == 1 || c.direction == 2;
    // One pixel along the ticks, beyond the axis; along the axis from the end.
    const auto tickAt = [&](const ZamPoint& end, int along) {
      return across ? b.inkedAt(end.x + along, end.y + 1) : b.inkedAt(end.x - 2, end.y + along);
    };
    for (const ZamPoint& end : {c.origin, c.last}) {
      EXPECT_TRUE(tickAt(end, 0));
      // Blank neighbours on both sides pin the tick to exactly one pixel; a tick one pixel short
      // would fail here as well as above.
      EXPECT_FALSE(tickAt(end, -1));
      EXPECT_FALSE(tickAt(end, 1));
    }
  }
}

// A scale whose kind draws no axis and counts its steps, with its labels
// boxed apart.
struct CountingScale : ZamRectangularScale {
  using ZamRectangularScale::ZamRectangularScale;
  void drawAxis(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) override {}
  void drawStep(ZamAbstractPort* port, std::uint16_t index, const ZamFloatPoint& origin, const ZamFloatPoint& step,
                const ZamFloatPoint& minor, const ZamFloatPoint& tick, const ZamFloatPoint& minorTick,
                const ZamTransformer* transformer, const ZamRegion* clip) override {
    // Records the index before passing on to the base class, so the ticks are still drawn and the
    // order of the calls can be compared.
    steps.push_back(index);
    ZamRectangularScale::drawStep(port, index, origin, step, minor, tick, minorTick, transformer, clip);
  }
  // A fixed box in the bitmap's corner, far from the axis, makes it plain whether boundingBox asks
  // this override.
  void getLabelsBBox(ZamRect& rect, const ZamFloatPoint&, const ZamFloatPoint&, const ZamTransformer*) const override {
    rect = ZamRect{0, 0, 5, 5};
  }
  std::vector<int> steps;
};

TEST(ZamRectangularScaleTest, EachDrawingStepIsTheKindsToChange) {
  WideBoard b;
  CountingScale scale(&b.display, ZamPoint{421, 331}, 302, 5, 2, 5, 2, 1, 8, b.red);
  scale.setValues(5, 0, 100, "%4.f");
  scale.draw(b.wide, nullptr, nullptr);
  EXPECT_EQ(scale.steps, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(b.inkedAt(600, 331));  // no axis
  EXPECT_TRUE(b.inkedAt(496, 333));   // the ticks still
  ZamRect box;
  scale.boundingBox(box, nullptr);
  // The axis starts at (421, 331), so a left and top edge of 0 can come only from the overridden
  // label box.
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 0);
}

TEST(ZamRectangularScaleTest, AClipHoldsTheTicksAndLabelsToo) {
  WideBoard b;
  std::unique_ptr<ZamRectangularScale> scale(resultsScale(b));
  // Covers x 400 to 499, which takes in the ticks at 421 and 496 and leaves out the one at 572.
  // Axis, ticks or labels drawn without the clip would put ink to the right of x = 500.
  ZamRegion clip(ZamRect{400, 300, 100, 100});
  scale->draw(b.wide, nullptr, &clip);
  EXPECT_TRUE(b.inkedAt(421, 333));
  EXPECT_TRUE(b.inkedAt(496, 333));
  EXPECT_FALSE(b.inkIn(ZamRect{500, 300, 300, 100}));
}

TEST(ZamRectangularScaleTest, OneStepDrawsOnlyTheAxisAndNoStepsNothing) {
  WideBoard b;
  std::unique_ptr<ZamRectangularScale> scale(resultsScale(b));
  // A single step keeps the axis but has neither ticks nor labels, so the rows from 332 down stay
  // blank. With zero steps even the axis goes.
  scale->setValues(1, 0, 100, "%g");
  scale->draw(b.wide, nullptr, nullptr);
  EXPECT_TRUE(b.inkedAt(500, 331));
  EXPECT_FALSE(b.inkIn(ZamRect{400, 332, 350, 60}));
  scale->setValues(0, 0, 100, "%g");
  b.wide->fillRectangle(b.white, ZamRect{0, 0, 800, 400});
  scale->draw(b.wide, nullptr, nullptr);
  EXPECT_FALSE(b.inkIn(ZamRect{0, 0, 800, 400}));
}

TEST(ZamRectangularScaleTest, OverlappingLabelsAreSkipped) {
  WideBoard b;
  // Eleven ticks over 100 pixels stand 10 apart, too close for labels such as "1000 units", so
  // some steps must be left out.
  auto scale = std::make_unique<ZamRectangularScale>(&b.display, ZamPoint{100, 100}, 100, 11, 2, 5, 2, 1, 8, b.red);
  scale->setValues(11, 0, 1000, "%.0f units");
  scale->setDrawOverlappingLabels(false);
  scale->draw(b.wide, nullptr, nullptr);
  ZamPoint origin;
  std::uint32_t size = scale->getOrigin(origin);
  // The third argument is the last step's index, 10 for 11 steps. The result k means that every
  // k-th step is drawn.
  std::uint16_t k = scale->computeLabelSkip(origin, size, 10, scale->vectors().step, scale->vectors().tick, nullptr);
  ASSERT_GT(k, 1);
  EXPECT_TRUE(b.inkedAt(100, 103));        // tick 0
  // The assertion above has ruled out k == 1, so this pixel must be blank: a skipped step loses
  // its tick along with its label.
  EXPECT_EQ(b.inkedAt(110, 103), k == 1);  // tick 1 skipped
  EXPECT_FALSE(b.inkedAt(105, 101));       // no minor tick
  EXPECT_TRUE(b.inkedAt(100 + 10 * k, 103));
  // A huge number of steps on a short axis ends, and its skip stays in range.
  scale->setValues(60000, 0, 1, "%g");
  scale->draw(b.wide, nullptr, nullptr);
  k = scale->computeLabelSkip(origin, size, 59999, scale->vectors().step, scale->vectors().tick, nullptr);
  EXPECT_GE(k, 1);
  EXPECT_LE(k, 59999);
}

TEST(ZamRectangularScaleTest, GeometryFollowsDirectionAndPosition) {
  struct Case {
    int direction, position;
    ZamRect rect;
  };
  // The rectangle spans the axis by the major tick length 10, without labels. Directions 2 and 8
  // run towards smaller coordinates, so its corner moves: 421 - 239 = 182 and 331 - 239 = 92.
  // Positions 4 and 1 put the ticks above or to the left, giving 331 - 10 = 321 and 421 - 10 =
  // 411. Direction 64 covers the same stretch as 8.
  const Case cases[] = {
      {1, 8, {421, 331, 239, 10}}, {2, 8, {182, 331, 239, 10}}, {1, 4, {421, 321, 239, 10}},
      {8, 1, {411, 92, 10, 239}},  {4, 2, {421, 331, 10, 239}}, {64, 2, {421, 92, 10, 239}},
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction << " " << c.position);
    ZamRectangularScale scale(&b.display, ZamPoint{421, 331}, 239, 5, 2, 10, 5, c.direction, c.position, b.red);
    EXPECT_EQ(scale.rect(), c.rect);
    ZamPoint origin;
    // The origin is the axis's starting point, not the rectangle's corner, so it stays the same in
    // each row.
    EXPECT_EQ(scale.getOrigin(origin), 239u);
    EXPECT_EQ(origin, (ZamPoint{421, 331}));
  }
  ZamRectangularScale scale(&b.display, ZamPoint{10, 10}, 0, 5, 2, 10, 5, 1, 2, b.red);
  // The constructor keeps a position that does not suit the axis, whereas setPosition replaces
  // such a value with 8.
  EXPECT_EQ(scale.getPosition(), 2);
  scale.setPosition(1);  // neither top nor bottom on a horizontal axis
  EXPECT_EQ(scale.getPosition(), 8);
  EXPECT_EQ(scale.getSize(), 1u);  // a size of 0 becomes 1
}

TEST(ZamRectangularScaleTest, ATransformationMovesTheOriginAndStretchesTheAxis) {
  GraphicsBoard b;
  ZamRectangularScale scale(&b.display, ZamPoint{421, 331}, 239, 5, 2, 10, 5, 8, 1, b.red);
  // Maps x to 2x - 400 and y to 2y - 300, so (421, 331) goes to (442, 362) and the length 239
  // doubles to 478.
  ZamTransformer zoom(2, 0, 0, 2, -400, -300);
  scale.applyTransform(zoom);
  ZamPoint origin;
  EXPECT_EQ(scale.getOrigin(origin), 478u);
  EXPECT_EQ(origin, (ZamPoint{442, 362}));
  std::unique_ptr<ZamGraphic> copy(scale.copy());
  auto* other = static_cast<ZamRectangularScale*>(copy.get());
  EXPECT_EQ(other->rect(), scale.rect());
  EXPECT_EQ(other->getDirection(), 8);
}

TEST(ZamRectangularScaleTest, AccessorsSetValuesAndGeometry) {
  GraphicsBoard b;
  std::unique_ptr<ZamRectangularScale> scale(resultsScale(b));
  ZamValue steps("steps");
  steps = std::int32_t(3);
  // Three steps over the kept range 0 to 100 give 0, 50 and 100, so label 1 changes from "  25" to
  // "  50".
  EXPECT_TRUE(scale->applyValue(steps));
  EXPECT_STREQ(scale->getLabel(1), "  50");
  ZamValue originY("originY");
  originY = std::int32_t(40);
  EXPECT_TRUE(scale->applyValue(originY));
  ZamValue size("size");
  scale->queryValue(size);
  EXPECT_EQ(size.toInt(), 302);
  // Setting originY moves the rectangle from y = 331 to 40 and leaves its x, length and thickness
  // alone.
  EXPECT_EQ(scale->rect(), (ZamRect{421, 40, 302, 5}));
  ZamValue overlap("drawOverlappingLabels");
  overlap = false;
  EXPECT_TRUE(scale->applyValue(overlap));
  ZamValue format("format");
  scale->queryValue(format);
  EXPECT_STREQ(format.toString(), "%4.f");
}

TEST(ZamRectangularScaleTest, PanelFilesKeepTheScales) {
  // After the rectangle come steps, minor divisions and the two tick lengths, then the M block
  // with range and format, the labels, and last the origin, size, direction and position. The
  // second entry ends its labels with " 1000.0", which its range and format would not produce, so
  // labels made anew would be noticed.
  const char* const kScales =
      "ZamObjects 2\n"
      "{ 0 0 ZamRectangularScale 421 331 302 5 5 2 5 2 M 0 100 \"%4.f\"\n"
      "\"   0\" \"  25\" \"  50\" \"  75\" \" 100\"  421 331 302 1 8 } 32 \"HScale\"\n"
      "{ 1 0 ZamRectangularScale 411 92 10 239 5 2 10 5 M 0 100 \"%4.f\"\n"
      "\"   0\" \"  25\" \"  50\" \"  75\" \" 1000.0\"  421 331 239 8 1 F 16 } 32 \"VScale\"\n"
      "EOF\n";
  PanelBoard b;
  std::istringstream in(std::string("// Zam Version: 3.0\n// File generated: x\n// Creator class: ZamContainerOutput\n"
                                    "Palettes 1\n0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 "
                                    "0 0\n") +
                        kScales);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  auto* v = dynamic_cast<ZamRectangularScale*>(b.container->getObject("VScale"));
  ASSERT_NE(v, nullptr);
  ZamPoint origin;
  EXPECT_EQ(v->getOrigin(origin), 239u);
  EXPECT_EQ(origin, (ZamPoint{421, 331}));
  EXPECT_STREQ(v->getLabel(4), " 1000.0");  // stored labels stay as they are
  // Labels taken from a file do not count as generated, unlike those made by setValues.
  EXPECT_FALSE(v->isGenerated());
  std::ostringstream out;
  b.container->write(out, "x");
  // Each entry must be written back in the form it was read: the first without an F part, the
  // second with its own.
  EXPECT_NE(out.str().find("\" 100\"  421 331 302 1 8 }"), std::string::npos) << out.str();  // no flags part
  EXPECT_NE(out.str().find("\" 1000.0\"  421 331 239 8 1 F 16 }"), std::string::npos);
  // Without the letter block the range comes from the first and last labels.
  std::istringstream old("{ 0 0 ZamRectangularScale 0 0 100 5 3 1 5 0 \"-5\" \"0\" \"12.5\" 0 0 100 1 8 }");
  ZamInputFile reader(b.display.get(), old, nullptr);
  std::unique_ptr<ZamGraphic> read(reader.readObject());
  auto* scale = dynamic_cast<ZamRectangularScale*>(read.get());
  ASSERT_NE(scale, nullptr);
  // Both numbers are exact in binary, so plain equality works. The format, which this entry also
  // lacks, falls back to "%4.f".
  EXPECT_EQ(scale->getMin(), -5);
  EXPECT_EQ(scale->getMax(), 12.5);
  EXPECT_STREQ(scale->getFormat(), "%4.f");
  // A count of 70000 does not fit the 16-bit step number, so the entry must be refused with a
  // reported error, not wrapped to 4464.
  std::istringstream bad("{ 0 0 ZamRectangularScale 0 0 100 5 70000 1 5 0 M 0 1 \"%g\" }");
  ZamInputFile badReader(b.display.get(), bad, nullptr);
  EXPECT_EQ(badReader.readObject(), nullptr);
  EXPECT_FALSE(b.errors.lines.empty());
}

// A scale whose panel entry gives no range takes it from its first and last labels, as
// they are written, with a point or a comma, whatever the process's locale.
TEST(ZamRectangularScaleTest, ARangeTakenFromTheLabelsIgnoresTheProcessLocale) {
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "the build generates fr_FR.UTF-8";
  PanelBoard b;
  // A parser following the French locale would stop at the point and read 12, and one following
  // the C locale would stop at the comma, so the two spellings together rule out both.
  for (const char* last : {"12.5", "12,5"}) {
    SCOPED_TRACE(last);
    std::istringstream old(std::string("{ 0 0 ZamRectangularScale 0 0 100 5 3 1 5 0 \"-0.5\" \"0\" \"") + last +
                           "\" 0 0 100 1 8 }");
    ZamInputFile reader(b.display.get(), old, nullptr);
    std::unique_ptr<ZamGraphic> read(reader.readObject());
    auto* scale = dynamic_cast<ZamRectangularScale*>(read.get());
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->getMin(), -0.5f);
    EXPECT_EQ(scale->getMax(), 12.5f);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ZamRectangularScaleTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamRectangularScale scale(&b.display, ZamPoint{10, 10}, 100, 3, 1, 5, 2, 1, 8, b.red);
  scale.setValues(3, 0, 10, "%g");
  expectAccessorsInOrder(
      scale, {"steps", "subSteps", "stepSize", "subStepSize", "min", "max", "format", "originX", "originY", "size",
              "direction", "position", "stepSizeFixed", "verticalLabels", "centerLabels", "drawOverlappingLabels"});
  // The nine names from originX on are tried here; the seven before them have their round trip in
  // ZamScaleTest.
  expectPropertiesRoundTrip(scale, &b.display,
                            {{"originX", "20"},
                             {"originY", "30"},
                             {"size", "60"},
                             {"direction", "right"},
                             {"position", "top"},
                             {"stepSizeFixed", "true"},
                             {"verticalLabels", "true"},
                             {"centerLabels", "true"},
                             {"drawOverlappingLabels", "false"}});
  ZamPoint origin;
  EXPECT_EQ(scale.getOrigin(origin), 60u);
  EXPECT_EQ(origin, (ZamPoint{20, 30}));
  // The name "right" stands for 2, the direction whose axis runs leftwards from its origin, and
  // "top" stands for position 4.
  EXPECT_EQ(scale.getDirection(), 2);
  EXPECT_EQ(scale.getPosition(), 4);
  expectUnknownNameRefused(scale);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(scale, "size", point);
  expectWrongTypeRefused(scale, "centerLabels", point);
}

}  // namespace
