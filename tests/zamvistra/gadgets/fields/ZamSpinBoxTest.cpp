/*
 * Builds spin boxes from panel entry text, steps and resizes them, and checks what their fields,
 * arrows and screen pixels then show. Most tests go through SpinPanel, which reads one box into a
 * live panel and counts its increment callbacks; the tests of a look read a box with readOn on a
 * GadgetBoard's display, with no panel around it. The entry text decides a test's starting state,
 * so its numbers and the expected labels have to change together. The callback count is shared by
 * the SpinPanels and starts again with each new one.
 */
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

#include <memory>
#include <sstream>
#include <vector>

namespace {

// An integer field 0..10 showing 9, a plain text field, and a read-only
// field with three labels showing the last one.
std::string entry(const char* wrap = "0", const char* labelWrap = "0") {
  // The header line ends with the repeat period (200), the arrows' direction and layout, and the
  // number of fields that follow. After a field's closing brace, "n" gives it no spin record and
  // "f" gives it one: "f 1" goes on with wrap, increment and value, "f 0" with wrap, the number of
  // labels, the index of the one shown and the labels themselves. So "3 2" picks "c", the last of
  // three.
  return std::string("10 10 160 24 2 0 200 64 2 3\n") +
         "{ 0 0 ZamNumberField 0 0 40 20 F7 2 1 -1 0 \"9\" . , 6 0 0 10 } f 1 " + wrap + " 1 9\n" +
         "{ 0 0 ZamTextField 0 0 10 12 F7 2 1 -1 0 \"-\" } n\n" +
         "{ 0 0 ZamTextField 0 0 40 20 F7 2 1 -1 0 \"c\" } f 0 " + labelWrap + " 3 2\n\"a\"\n\"b\"\n\"c\"";
}

// At namespace scope because the callback that counts is a lambda without captures.
int increments = 0;

// The box starts at a known count: the counter is cleared after the entry is read and the callback
// added. Two of these alive at once would add to the same counter.
struct SpinPanel : GadgetPanel {
  explicit SpinPanel(const std::string& text = entry()) {
    box = readGadgetEntry<ZamSpinBox>(*this, "ZamSpinBox", text);
    if (box != nullptr) box->addCallback(ZamGetSymbol("increment", 1), [](ZamGraphic*, ZamWord) { ++increments; });
    increments = 0;
  }
  // Both accessors go by position in the box, so they fit entries laid out as entry() lays them
  // out: the number first, the labels third. With another class at that position the cast gives
  // null.
  ZamNumberField* number() const { return dynamic_cast<ZamNumberField*>(box->getObject(0)); }
  ZamTextField* labels() const { return dynamic_cast<ZamTextField*>(box->getObject(2)); }
  ZamSpinBox* box = nullptr;
};

// Reads a box straight from a stream, wrapped in the braces and class name an object has in a
// panel file. The callers own the box returned; it is null when what was read is not a spin box.
ZamSpinBox* readOn(ZamDisplay* display, const std::string& text) {
  std::istringstream in("{ 0 0 ZamSpinBox " + text + " }");
  ZamInputFile input(display, in, nullptr);
  return dynamic_cast<ZamSpinBox*>(input.readObject());
}

}  // namespace

// Writing is the measure of equality here: the copy, and a box read back from the written text,
// must both write that same text again.
TEST(ZamSpinBoxTest, APanelEntryIsReadWrittenAndCopiedAlike) {
  std::string once;
  {
    SpinPanel p;
    ASSERT_NE(p.box, nullptr);
    ASSERT_EQ(p.box->getObjectCount(), 3u);
    EXPECT_EQ(p.box->getCurrentField(), p.number());
    EXPECT_EQ(p.box->getTarget(), p.box->getIncrementButton());
    EXPECT_EQ(p.box->getRepeatPeriod(), 200u);
    // The middle field is marked "n" in the entry, so it is held by the box but has no record to
    // step.
    EXPECT_EQ(p.box->recordOf(p.box->getObject(1)), nullptr);
    once = written(*p.box);
    std::unique_ptr<ZamGraphic> twin(p.box->copy());
    EXPECT_EQ(written(*twin), once);
  }
  SpinPanel again(once);
  ASSERT_NE(again.box, nullptr);
  EXPECT_EQ(written(*again.box), once);
  bool error = false;
  // The shown label's index survives the round trip: 2, which is "c".
  EXPECT_EQ(again.box->getSelectedIndex(again.labels(), error), 2);
  EXPECT_FALSE(error);
}

TEST(ZamSpinBoxTest, AnIntegerFieldStopsAtItsMaximumOrWraps) {
  struct Case {
    const char* wrap;
    const char* after[3];
  };
  // From 9 with maximum 10, both go to 10 first. Without wrap the value then stays at 10; with
  // wrap it restarts at the minimum, 0, and goes on to 1.
  const Case cases[] = {{"0", {"10", "10", "10"}}, {"1", {"10", "0", "1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrap);
    SpinPanel p(entry(c.wrap));
    for (const char* want : c.after) {
      p.box->increment();
      EXPECT_STREQ(p.number()->getLabel(), want);
    }
    // The callback runs for each call of increment(), also for those that leave the value at its
    // maximum.
    EXPECT_EQ(increments, 3);
    // Without wrap the increment arrow goes insensitive at the maximum.
    EXPECT_EQ(p.box->getIncrementButton()->isSensitive(),
              std::string(c.wrap) == "1" || c.after[2] != std::string("10"));
    // One step back from where each case ended: 1 to 0 with wrap, 10 to 9 without.
    p.box->decrement();
    bool error = false;
    EXPECT_EQ(p.box->getValue(p.number(), error), std::string(c.wrap) == "1" ? 0 : 9);
  }
}

// A field stepped by nothing keeps its text as typed (the box's callbacks step it).
TEST(ZamSpinBoxTest, ARealFieldStepsByItsIncrementWithinItsBounds) {
  struct Case {
    const char* wrap;
    const char* increment;
    const char* after[3];
  };
  // The bounds are 0 and 2, and the value starts at 1.5. A step of 0.5 reaches 2 exactly; the next
  // one stays there, or with wrap lands on the minimum itself, 0, before going on to 0.5.
  const Case cases[] = {
      {"0", "0.5", {"2", "2", "2"}}, {"1", "0.5", {"2", "0", "0.5"}}, {"0", "0", {"1.50", "1.50", "1.50"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrap) + " by " + c.increment);
    SpinPanel p(std::string("10 10 160 24 2 0 200 64 2 1\n") +
                "{ 0 0 ZamNumberField 0 0 40 20 F7 2 1 -1 0 \"1.5\" . , 1 16 0 2 } f 1 " + c.wrap + " " + c.increment +
                " 1.5");
    ASSERT_NE(p.box, nullptr);
    // The trailing zero makes a rewrite visible: a field whose value was formatted anew with
    // precision 1 would no longer read "1.50".
    p.number()->setLabel("1.50", false);
    for (const char* want : c.after) {
      p.box->increment();
      EXPECT_STREQ(p.number()->getLabel(), want);
    }
    EXPECT_EQ(increments, 3);
    // With the zero increment the value remains at 1.5, below the maximum, so the increment arrow
    // stays sensitive even without wrap.
    EXPECT_EQ(p.box->getIncrementButton()->isSensitive(), std::string(c.wrap) == "1" || c.after[2] != std::string("2"));
  }
}

TEST(ZamSpinBoxTest, ALabelFieldStepsThroughItsLabels) {
  {
    // Label wrap is on and "c" is shown. One step up passes the end to "a"; two steps down go back
    // over it to "c" and then "b".
    SpinPanel p(entry("0", "1"));
    ZamEvent in;
    in.type = ZamFocusIn;
    in.detail = 2;
    // The event goes directly to the box, and with this detail it makes the label field current,
    // not the number field that is current after reading. The steps below act on the current
    // field, so this has to come first.
    p.box->handleEvent(in);
    EXPECT_EQ(p.box->getCurrentField(), p.labels());
    p.box->increment();
    EXPECT_STREQ(p.labels()->getLabel(), "a");
    p.box->decrement();
    p.box->decrement();
    EXPECT_STREQ(p.labels()->getLabel(), "b");
  }
  {
    SpinPanel p(entry("0", "0"));
    ZamEvent in;
    in.type = ZamFocusIn;
    in.detail = 2;
    p.box->handleEvent(in);
    // Without wrap the last label is an end like a maximum: only the way back is open, and
    // increment() leaves "c" in place.
    EXPECT_FALSE(p.box->getIncrementButton()->isSensitive());
    EXPECT_TRUE(p.box->getDecrementButton()->isSensitive());
    p.box->increment();
    EXPECT_STREQ(p.labels()->getLabel(), "c");
    // Removing the current label makes the first one current.
    p.box->removeLabel(p.labels(), 2);
    bool error = false;
    EXPECT_EQ(p.box->getSelectedIndex(p.labels(), error), 0);
    EXPECT_EQ(p.box->getLabelsCount(p.labels()), 2);
  }
}

TEST(ZamSpinBoxTest, KeysAndTheArrowsStepTheCurrentField) {
  SpinPanel p(entry("1", "1"));
  p.panel->setFocus(p.box);
  EXPECT_EQ(p.box->getCurrentField(), p.number());
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyUpArrow));
  EXPECT_STREQ(p.number()->getLabel(), "10");
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyDownArrow));
  EXPECT_STREQ(p.number()->getLabel(), "9");
  // Keys with a mouse button held do nothing.
  EXPECT_TRUE(p.send(ZamKeyDown, ZamKeyUpArrow, 0, 0, ZamLeftButtonMask));
  EXPECT_STREQ(p.number()->getLabel(), "9");
  // Tab goes on to the label field, then out of the box.
  ZamEvent tab;
  tab.type = ZamKeyDown;
  tab.detail = ZamKeyTab;
  // The plain text field between the two is passed over, since it has no spin record.
  EXPECT_TRUE(p.box->handleEvent(tab));
  EXPECT_EQ(p.box->getCurrentField(), p.labels());
  // Holding the increment arrow repeats it.
  increments = 0;
  ZamRect up;
  p.box->getIncrementButton()->boundingBox(up, nullptr);
  p.send(ZamButtonDown, 1, up.x + 2, up.y + 2);
  // Each wait is as long as the box's repeat period of 200. The press, two waits and the release
  // give two increments in all.
  p.wait(200);
  p.wait(200);
  p.send(ZamButtonUp, 1, up.x + 2, up.y + 2, ZamLeftButtonMask);
  EXPECT_EQ(increments, 2);
}

// Return in a field of the box validates it: the field's own callback tells of the value.
TEST(ZamSpinBoxTest, ReturnInAFieldRunsTheFieldsCallback) {
  SpinPanel p;
  // Static so that the lambda can use it without a capture; it is set to 0 separately because a
  // static keeps its value if the test runs again in the same process.
  static int validated = 0;
  validated = 0;
  p.number()->addCallback(ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord) { ++validated; });
  p.panel->setFocus(p.box);
  p.number()->setLabel("5", false);
  p.send(ZamKeyDown, ZamKeyReturn);
  EXPECT_EQ(validated, 1);
  EXPECT_STREQ(p.number()->getLabel(), "5");
}

TEST(ZamSpinBoxTest, AStepShowsTheNewValueOnTheScreen) {
  SpinPanel p;
  ASSERT_NE(p.box, nullptr);
  // The fields and arrows share the holder of the panel the box was read into.
  EXPECT_EQ(p.number()->getHolder(), p.panel->getHolder());
  EXPECT_EQ(p.box->getIncrementButton()->getHolder(), p.panel->getHolder());
  // The panel is drawn once before the first pixels are taken, so that later differences come from
  // the steps alone.
  p.panel->reDraw(nullptr);
  ZamRect field;
  p.number()->boundingBox(field, nullptr);
  // Copies the field's rectangle row by row, so two results compare equal only when each pixel
  // does.
  auto pixels = [&] {
    std::vector<plat::ColorRef> all;
    for (std::int32_t y = field.y; y < field.y + std::int32_t(field.height); ++y)
      for (std::int32_t x = field.x; x < field.x + std::int32_t(field.width); ++x) all.push_back(p.at(x, y));
    return all;
  };
  const std::vector<plat::ColorRef> nine = pixels();
  // Nothing asks for a redraw after the step: the box itself has to paint the new value, and
  // stepping back has to restore the very same pixels.
  p.box->increment();
  ASSERT_STREQ(p.number()->getLabel(), "10");
  EXPECT_NE(pixels(), nine);
  p.box->decrement();
  EXPECT_EQ(pixels(), nine);
  // Taken out of the panel, the parts have no holder left to draw through.
  ASSERT_TRUE(p.panel->removeObject(p.box, false));
  EXPECT_EQ(p.number()->getHolder(), nullptr);
  EXPECT_EQ(p.box->getIncrementButton()->getHolder(), nullptr);
  delete p.box;
}

TEST(ZamSpinBoxTest, AnEmptyRowHasNoSensitiveArrowAndTabPassesOut) {
  SpinPanel p("10 10 60 24 2 0 200 64 2 0");
  ASSERT_NE(p.box, nullptr);
  EXPECT_FALSE(p.box->getIncrementButton()->isSensitive());
  EXPECT_FALSE(p.box->getDecrementButton()->isSensitive());
  ZamEvent tab;
  tab.type = ZamKeyDown;
  tab.detail = ZamKeyTab;
  // False tells the caller that the box did not use the key: there is no field for Tab to go to.
  EXPECT_FALSE(p.box->handleEvent(tab));
}

TEST(ZamSpinBoxTest, SpinnableFieldsShareTheAreaButNeverGetUnder15Pixels) {
  std::string fields;
  // Each of the eight lines has the same length, so a quarter of the string, taken below, is
  // exactly two whole fields.
  for (int i = 0; i < 8; ++i) fields += "{ 0 0 ZamNumberField 0 0 40 20 F6 2 1 -1 0 \"1\" . , 6 0 0 10 } f 1 0 1 1\n";
  {
    SpinPanel p("0 0 119 24 2 0 200 64 2 8\n" + fields);
    ASSERT_EQ(p.box->getObjectCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
      ZamRect box;
      p.box->getObject(i)->boundingBox(box, nullptr);
      // Eight equal shares of the 100 pixels that two fields divide below would be about 12 each,
      // so the minimum of 15 applies, and the fields together (120) are wider than their area.
      EXPECT_EQ(box.width, 15u);
    }
  }
  SpinPanel two("0 0 119 24 2 0 200 64 2 2\n" + fields.substr(0, fields.size() / 4));
  ZamRect first, second;
  two.box->getObject(0)->boundingBox(first, nullptr);
  two.box->getObject(1)->boundingBox(second, nullptr);
  EXPECT_EQ(first.width + second.width, 100u);
  EXPECT_EQ(second.x, first.x + std::int32_t(first.width));
}

TEST(ZamSpinBoxTest, EachLookPlacesTheArrowsAndTheFields) {
  struct Case {
    const char* look;
    const char* header;
    ZamRect decrement, increment, fields;
  };
  // In "windows" stacked arrows are 12 high and share a row (0 to 11 and 11 to 22); side by side
  // they are 8 wide and share column 107. With an arrow at each end the widths add up as 7 + 101 +
  // 7 = 115. "win95" keeps 2 pixels free all round: 115 - 4 - 15 leaves 96 for the fields, and the
  // inner height of 20 gives two arrows of 10.
  const Case cases[] = {
      {"windows", "0 0 115 24 2 0 200 64 2 0", {100, 11, 15, 12}, {100, 0, 15, 12}, {0, 0, 100, 24}},
      {"windows", "0 0 115 24 2 0 200 32 2 0", {100, 0, 8, 24}, {107, 0, 8, 24}, {0, 0, 100, 24}},
      {"windows", "0 0 115 24 2 0 200 64 16 0", {0, 0, 7, 24}, {108, 0, 7, 24}, {7, 0, 101, 24}},
      {"win95", "0 0 115 24 2 0 200 64 2 0", {98, 12, 15, 10}, {98, 2, 15, 10}, {2, 2, 96, 20}},
      {"win95", "0 0 115 24 2 0 200 32 2 0", {98, 2, 7, 20}, {106, 2, 7, 20}, {2, 2, 96, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.look << ' ' << c.header);
    // Declared before the box so that it outlives it: the box is read on this board's display.
    GadgetBoard board(c.look);
    std::unique_ptr<ZamSpinBox> box(readOn(&board.display, c.header));
    ASSERT_NE(box, nullptr);
    // Both looks must supply a handler of this class or one derived from it, as computeRects is
    // called through it.
    auto* look = dynamic_cast<ZamWindowsSpinBoxLFHandler*>(board.display.getLookFeelHandler(ZamSpinBox::classInfo()));
    ASSERT_NE(look, nullptr);
    ZamRect down, up, area;
    look->computeRects(box.get(), box->getRect(), down, up, area);
    const std::pair<ZamRect, ZamRect> pairs[] = {{down, c.decrement}, {up, c.increment}, {area, c.fields}};
    for (const auto& pair : pairs) {
      EXPECT_EQ(pair.first.x, pair.second.x);
      EXPECT_EQ(pair.first.y, pair.second.y);
      EXPECT_EQ(pair.first.width, pair.second.width);
      EXPECT_EQ(pair.first.height, pair.second.height);
    }
  }
}

TEST(ZamSpinBoxTest, TheFieldsAndTheArrowsShowWithinTheDecoration) {
  for (const char* lookName : {"windows", "win95"}) {
    SCOPED_TRACE(lookName);
    GadgetBoard board(lookName);
    std::unique_ptr<ZamSpinBox> box(
        readOn(&board.display,
               "0 0 115 24 2 0 200 64 2 1\n"
               "{ 0 0 ZamTextField 0 0 40 20 F7 2 1 -1 0 \"W\" } f 0 0 3 2\n\"a\"\n\"b\"\n\"W\""));
    ASSERT_NE(box, nullptr);
    box->draw(board.bitmap, nullptr, nullptr);
    auto* look = dynamic_cast<ZamWindowsSpinBoxLFHandler*>(board.display.getLookFeelHandler(ZamSpinBox::classInfo()));
    ASSERT_NE(look, nullptr);
    ZamRect down, up, area;
    look->computeRects(box.get(), box->getRect(), down, up, area);
    auto count = [&](const ZamRect& r, plat::ColorRef colour) {
      int found = 0;
      for (std::int32_t y = r.y; y < r.y + std::int32_t(r.height); ++y)
        for (std::int32_t x = r.x; x < r.x + std::int32_t(r.width); ++x) found += board.at(x, y) == colour;
      return found;
    };
    const plat::ColorRef arrow = GadgetBoard::inkOf(board.look()->button());
    EXPECT_GT(count(up, arrow), 0);
    EXPECT_GT(count(down, arrow), 0);
    // The label's ink, away from the field's edges.
    const ZamRect inside{area.x + 4, area.y + 4, area.width - 8, area.height - 8};
    EXPECT_GT(count(inside, plat::rgb(0, 0, 0)), 0);
  }
}

TEST(ZamSpinBoxTest, AnUnreadableGraphicIsReportedAndSkipped) {
  GadgetBoard board("windows");
  std::unique_ptr<ZamSpinBox> box(
      readOn(&board.display, std::string("10 10 160 24 2 0 200 64 2 2\n") + "{ 0 0 ZamNoSuchThing 1 2 3 } f 1 0 1 4\n" +
                                 "{ 0 0 ZamNumberField 0 0 40 20 F7 2 1 -1 0 \"9\" . , 6 0 0 10 } f 1 0 1 9"));
  ASSERT_NE(box, nullptr);
  // The header promises two fields, but only the readable one is kept. The skipped graphic's
  // record has to be read past as well, or the number field after it would not be found with its
  // own record.
  EXPECT_EQ(box->getObjectCount(), 1u);
  EXPECT_NE(box->recordOf(box->getObject(0)), nullptr);
  bool reported = false;
  for (const std::string& line : board.errors.lines)
    reported = reported || line.find("ZamSpinBox::read: No ZamGraphic!!") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(ZamSpinBoxTest, PropertiesReadSetAndReadAgain) {
  SpinPanel p;
  ASSERT_NE(p.box, nullptr);
  expectAccessorsInOrder(*p.box, {"value", "arrowDirection", "arrowLayout", "repeatPeriod"});
  expectPropertiesRoundTrip(*p.box, p.display.get(),
                            {{"arrowDirection", "horizontal"}, {"arrowLayout", "horizontal"}, {"repeatPeriod", "90"}});
  // The texts have no text form: read, set and read again as an array.
  ZamValue texts(ZamGetSymbol("value", 1));
  p.box->queryValue(texts);
  ASSERT_EQ(texts.getTypeCode(), ZamTypeCode::StringArray);
  std::uint16_t count = texts.getStringArray()->count;
  // Checked before the array is used, because the first element is read back below.
  ASSERT_GT(count, 0);
  std::vector<const char*> changed(count, "7");
  texts.setStringArray(count, changed.data());
  EXPECT_TRUE(p.box->changeValue(texts));
  ZamValue back(ZamGetSymbol("value", 1));
  p.box->queryValue(back);
  ASSERT_EQ(back.getStringArray()->count, count);
  EXPECT_STREQ(back.getStringArray()->elements[0], "7");
  expectUnknownNameRefused(*p.box);
  // A point stands for a type that the period, a number, cannot take.
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*p.box, "repeatPeriod", point);
}
