/*
 * Drives a toggle gadget from outside: by mouse and key events, setters, named properties, its
 * file block and the pixels it draws. The input tests place the toggle in a FieldPanel, which
 * passes events to it and counts the callbacks in mainCalls(). The geometry and drawing tests
 * mostly build it on a GadgetBoard with a chosen look and read rectangles or single pixels back.
 * Two rules run through the tests: a toggle is never on and indeterminate at once, and one of the
 * radio type does not become indeterminate.
 */
#include "zamvistra/gadgets/ZamToggle.h"

#include "FieldPanel.h"
#include "GadgetBoard.h"
#include "GadgetEntry.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

#include <sstream>

namespace {

// The box covers x 20 to 119 and y 20 to 39, so (30, 30) is inside and (190, 110) is outside. The
// ^ stands before the N, the letter that the keyboard test presses as mnemonic.
ZamToggle* placeToggle(FieldPanel& p, bool radio = false) {
  return p.place(new ZamToggle(p.display.get(), "^Nord", ZamRect{20, 20, 100, 20}, radio));
}

void click(FieldPanel& p) {
  p.send(ZamButtonDown, 1, 30, 30);
  p.send(ZamButtonUp, 1, 30, 30, ZamLeftButtonMask);
}

// Wraps the fields in a panel file with one ZamToggle entry named T. Null means that the read
// failed or that T is no ZamToggle, so callers must check before use.
ZamToggle* readToggle(FieldPanel& p, const std::string& fields) {
  std::istringstream in(gadgetEntryPanel("ZamToggle", fields, "T"));
  if (!p.panel->read(in)) return nullptr;
  return dynamic_cast<ZamToggle*>(p.panel->getObject("T"));
}

}  // namespace

TEST(ZamToggleTest, ClicksCycleThroughTheStatesWithOneCallbackEach) {
  struct Case {
    bool radio, indeterminateMode;
    const char* cycle;  // 0 off, 1 on, i indeterminate
  };
  // A plain toggle alternates. With the mode on, five clicks from off give on, indeterminate, off,
  // on, indeterminate. The radio row asks for the mode too, yet it cycles like the first row.
  const Case cases[] = {{false, false, "1010"}, {false, true, "1i01i"}, {true, true, "1010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycle);
    FieldPanel p;
    ZamToggle* toggle = placeToggle(p, c.radio);
    toggle->setIndeterminateMode(c.indeterminateMode);
    int calls = 0;
    for (const char* step = c.cycle; *step; ++step) {
      click(p);
      EXPECT_EQ(p.mainCalls(), ++calls);
      EXPECT_EQ(toggle->getState(), *step == '1');
      EXPECT_EQ(toggle->isIndeterminate(), *step == 'i');
    }
  }
}

TEST(ZamToggleTest, SetStateCallsNothingAndRadioTypeEndsTheIndeterminateMode) {
  FieldPanel p;
  ZamToggle* toggle = placeToggle(p);
  toggle->setState(true);
  toggle->setState(true);
  EXPECT_TRUE(toggle->getState());
  EXPECT_EQ(p.mainCalls(), 0);
  toggle->setIndeterminate(true);
  EXPECT_FALSE(toggle->isIndeterminate());
  toggle->setIndeterminateMode(true);
  toggle->setIndeterminate(true);
  EXPECT_TRUE(toggle->isIndeterminate());
  EXPECT_FALSE(toggle->getState());
  ZamValue radio(ZamGetSymbol("radioType", 1));
  radio = true;
  // Setting radioType through a value must end both the current indeterminate state and the mode.
  // The setIndeterminate call after it is then ignored, as it was before the mode was set.
  toggle->applyValue(radio);
  EXPECT_FALSE(toggle->isIndeterminate());
  EXPECT_FALSE(toggle->getIndeterminateMode());
  toggle->setIndeterminate(true);
  EXPECT_FALSE(toggle->isIndeterminate());
}

TEST(ZamToggleTest, DraggingOutOfAPressedToggleLeavesItsState) {
  FieldPanel p;
  ZamToggle* toggle = placeToggle(p);
  p.send(ZamButtonDown, 1, 30, 30);
  EXPECT_TRUE(toggle->isHighlighted());
  // The pointer leaves past the right and bottom edges, which ends the highlight while the button
  // is still held. The release out there must neither change the state nor call back.
  p.send(ZamButtonDragged, 0, 190, 110, ZamLeftButtonMask);
  EXPECT_FALSE(toggle->isHighlighted());
  p.send(ZamButtonUp, 1, 190, 110, ZamLeftButtonMask);
  EXPECT_FALSE(toggle->getState());
  EXPECT_EQ(p.mainCalls(), 0);
  // Back inside before the release: it counts.
  p.send(ZamButtonDown, 1, 30, 30);
  p.send(ZamButtonDragged, 0, 190, 110, ZamLeftButtonMask);
  p.send(ZamButtonDragged, 0, 40, 30, ZamLeftButtonMask);
  p.send(ZamButtonUp, 1, 40, 30, ZamLeftButtonMask);
  EXPECT_TRUE(toggle->getState());
}

TEST(ZamToggleTest, SpaceReturnAndTheMnemonicToggleFromTheKeyboard) {
  FieldPanel p;
  ZamToggle* toggle = placeToggle(p);
  // Each key flips the state once: on, off, on, off, with four callbacks in all. The mnemonic
  // works in either case of the letter.
  const std::uint16_t keys[] = {' ', ZamKeyReturn, 'n', 'N'};
  bool state = false;
  for (std::uint16_t key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(p.key(key));
    state = !state;
    EXPECT_EQ(toggle->getState(), state);
    EXPECT_FALSE(toggle->isHighlighted());
  }
  EXPECT_EQ(p.mainCalls(), 4);
  EXPECT_FALSE(p.key('x'));
}

TEST(ZamToggleTest, FileBlocksAreReadAndWritten) {
  struct Case {
    const char* fields;
    const char* label;
    std::uint32_t alignment;
    bool radio, state;
    const char* writtenBack;
  };
  // The second row has no F field. It is written back with F1 and with a 2 after the alignment, so
  // reading accepts a shorter form than writing produces. In the third row the F value must come
  // back unchanged along with the on state. The last row has B in place of Y and gives a null
  // label.
  const Case cases[] = {
      {"5 6 80 20 F1 0 1 2 1 0 0 Y \"Nord\"", "Nord", 1, true, false, "5 6 80 20 F1 0 1 2 1 0 0 Y \"Nord\""},
      {"5 6 80 20 0 2 0 0 0 Y \"Sud\"", "Sud", 2, false, false, "5 6 80 20 F1 0 2 2 0 0 0 Y \"Sud\""},
      {"5 6 80 20 F1073741825 0 16 2 0 0 0 Y \"Est\"", "Est", 16, false, true,
       "5 6 80 20 F1073741825 0 16 2 0 0 0 Y \"Est\""},
      {"5 6 80 20 F1 0 1 2 0 0 0 B noname", nullptr, 1, false, false, "5 6 80 20 F1 0 1 2 0 0 0 B noname"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    FieldPanel p;
    ZamToggle* toggle = readToggle(p, c.fields);
    ASSERT_NE(toggle, nullptr);
    if (c.label)
      EXPECT_STREQ(toggle->getLabel(), c.label);
    else
      EXPECT_EQ(toggle->getLabel(), nullptr);
    EXPECT_EQ(toggle->getAlignment(), c.alignment);
    EXPECT_EQ(toggle->isRadio(), c.radio);
    EXPECT_EQ(toggle->getState(), c.state);
    // For "5 6 80 20 F1 0 ..." the compared part starts at " F1 0 ...". Without that marker find
    // gives npos and substr throws, which fails the test as well.
    std::string text = written(*toggle);
    // The height follows the font: compare from the flags on.
    EXPECT_EQ(text.substr(text.find(" F")), std::string(c.writtenBack).substr(std::string(c.writtenBack).find(" F")));
  }
}

TEST(ZamToggleTest, TheCheckSizeDefaultsToTheLookAndKeepsTheHeight) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    // A height of 4 is less than either check size, so the toggle has to grow to hold its mark.
    ZamToggle toggle(&b.display, "Nord", ZamRect{0, 0, 80, 4});
    std::uint32_t expected = std::string(name) == "win95" || b.look()->hasNarrowScrollBars() ? 13 : 16;
    ZamValue size(ZamGetSymbol("checkSize", 1));
    toggle.queryValue(size);
    EXPECT_EQ(size.toUInt(), expected);
    EXPECT_GE(toggle.getRect().height, expected);
    toggle.setCheckSize(40);
    EXPECT_EQ(toggle.getRect().height, 40u);
    // At a zoom of 2, the box of 80 by 40 would become 160 by 80. The width follows the zoom, but
    // the height stays at the 40 of the unscaled mark and is centred, so y is (80 - 40) / 2 = 20.
    ZamTransformer zoom(2.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f);
    ZamRect box;
    toggle.boundingBox(box, &zoom);
    EXPECT_EQ(box.height, 40u);
    EXPECT_EQ(box.width, 160u);
    EXPECT_EQ(box.y, 20);
  }
}

TEST(ZamToggleTest, TheRadioMarkOfLookOneIsDrawnFromItsBits) {
  GadgetBoard b("windows");
  ZamPalette* black = b.palette("white", "black");
  ZamToggle toggle(&b.display, "", ZamRect{10, 10, 13, 13}, true, black);
  // The offsets below belong to a mark of 13 pixels, so the size is set here and not left to the
  // look, whose default may be 16.
  toggle.setCheckSize(13);
  toggle.draw(b.bitmap, nullptr, nullptr);
  const plat::ColorRef ink = plat::rgb(0, 0, 0), paper = plat::rgb(255, 255, 255);
  ZamRect mark = toggle.markRect(toggle.getRect());
  // Top row of the thin ring: pixels 5 to 7; the centre empty while off.
  EXPECT_EQ(b.at(mark.x + 4, mark.y), paper);
  EXPECT_EQ(b.at(mark.x + 5, mark.y), ink);
  EXPECT_EQ(b.at(mark.x + 7, mark.y), ink);
  EXPECT_EQ(b.at(mark.x + 8, mark.y), paper);
  EXPECT_EQ(b.at(mark.x + 6, mark.y + 6), paper);
  toggle.setState(true);
  toggle.draw(b.bitmap, nullptr, nullptr);
  // Offsets in the mark run from 0 to 12, so (6, 6) is its centre, which the dot has to fill.
  EXPECT_EQ(b.at(mark.x + 6, mark.y + 6), ink);
  // A check box on: the cross's diagonal.
  ZamToggle box(&b.display, "", ZamRect{40, 10, 13, 13}, false, black);
  box.setCheckSize(13);
  box.setState(true);
  box.draw(b.bitmap, nullptr, nullptr);
  ZamRect square = box.markRect(box.getRect());
  EXPECT_EQ(b.at(square.x + 1, square.y + 1), ink);
  EXPECT_EQ(b.at(square.x + 6, square.y + 6), ink);
  EXPECT_EQ(b.at(square.x + 6, square.y + 2), paper);
  black->unLock();
}

TEST(ZamToggleTest, TheRadioMarkOfLookTwoAtItsSizeIsTwoRingsOfSegments) {
  GadgetBoard b("win95");
  ZamWindowsLook* look = b.look();
  ASSERT_NE(look, nullptr);
  ZamPalette* black = b.palette("white", "black");
  ZamToggle toggle(&b.display, "", ZamRect{10, 10, 13, 13}, true, black);
  // The pixel table below holds for this size alone, so any other default must stop the test here.
  ASSERT_EQ(toggle.getCheckSize(), 13u);
  ZamRect mark = toggle.markRect(toggle.getRect());
  const plat::ColorRef shadow = GadgetBoard::inkOf(look->buttonShadow());
  const plat::ColorRef light = GadgetBoard::inkOf(look->buttonHighlight());
  const plat::ColorRef frame = GadgetBoard::inkOf(look->frame());
  const plat::ColorRef face = GadgetBoard::inkOf(look->inverseButton());
  const plat::ColorRef inside = GadgetBoard::inkOf(look->inverseText());
  const plat::ColorRef ink = plat::rgb(0, 0, 0), paper = plat::rgb(255, 255, 255);
  struct Pixel {
    int dx, dy;
    plat::ColorRef off, on;
  };
  const Pixel pixels[] = {
      {4, 0, shadow, shadow}, {0, 6, shadow, shadow}, {9, 1, shadow, shadow},  // outer ring, upper left
      {12, 6, light, light},  {6, 12, light, light},  {3, 11, light, light},   // outer ring, lower right
      {1, 6, frame, frame},   {6, 1, frame, frame},   {2, 9, frame, frame},    // inner ring, upper left
      {11, 6, face, face},    {6, 11, face, face},    {10, 3, face, face},     // inner ring, lower right
      {3, 6, inside, inside}, {6, 3, inside, inside},                          // the inside
      {6, 6, inside, ink},    {4, 5, inside, ink},    {8, 7, inside, ink},     // the dot
      {0, 0, paper, paper},   {12, 12, paper, paper}, {1, 1, paper, paper},    // corners left alone
  };
  for (bool on : {false, true}) {
    toggle.setState(on);
    // The white fill wipes out the mark of the round before. It also gives the corner checks their
    // meaning: paper there shows that the drawing did not touch them.
    b.bitmap->fillRectangle(b.white, ZamRect{0, 0, GadgetBoard::kWidth, GadgetBoard::kHeight});
    toggle.draw(b.bitmap, nullptr, nullptr);
    for (const Pixel& p : pixels) {
      SCOPED_TRACE(testing::Message() << (on ? "on " : "off ") << p.dx << "," << p.dy);
      EXPECT_EQ(b.at(mark.x + p.dx, mark.y + p.dy), on ? p.on : p.off);
    }
  }
  black->unLock();
}

TEST(ZamToggleTest, TheLabelSitsBesideTheMarkByPositionAndAlignment) {
  GadgetBoard b("win95");
  ZamToggle toggle(&b.display, "Nord", ZamRect{0, 0, 100, 20});
  // On win95 this is 13, as the size test expects. Once the position is left, the mark therefore
  // starts at x = 100 - 13 = 87 and the label ends kGap before it.
  std::int32_t s = std::int32_t(toggle.getCheckSize());
  ZamRect box = toggle.getRect();
  ZamRect label = toggle.labelRect(box);
  EXPECT_EQ(toggle.markRect(box).x, 0);
  EXPECT_EQ(label.x, s + ZamToggle::kGap);
  toggle.setAlignment(ZamToggle::kRight);
  label = toggle.labelRect(box);
  EXPECT_EQ(label.x + std::int32_t(label.width), 100);
  toggle.setPosition(ZamToggle::kLeft);
  EXPECT_EQ(toggle.markRect(box).x, 100 - s);
  label = toggle.labelRect(box);
  EXPECT_EQ(label.x + std::int32_t(label.width), 100 - s - ZamToggle::kGap);
}

TEST(ZamToggleTest, RedrawingTheMarkLeavesTheLabelAsItIsOnTheScreen) {
  FieldPanel p;
  ZamToggle* toggle = placeToggle(p);
  ZamDispatchPending();
  // Ink of the label that is more red than anything else.
  auto reddish = [&p]() {
    int count = 0;
    for (int y = 20; y < 40; ++y)
      for (int x = 45; x < 120; ++x) {
        plat::ColorRef c = p.at(x, y);
        // The comparison yields 0 or 1, so the sum counts the pixels whose red exceeds green by
        // more than 60. Black, grey and white have equal parts and add nothing.
        count += plat::redOf(c) > plat::greenOf(c) + 60;
      }
    return count;
  };
  ASSERT_EQ(reddish(), 0);
  // A new colour not yet shown: only the mark is drawn again in it.
  toggle->setForeground(p.display->getColor("red"));
  toggle->setState(true);
  toggle->redrawMark();
  EXPECT_EQ(reddish(), 0);
  toggle->getHolder()->reDrawObject(toggle);
  // The redraw asked of the holder is carried out by this dispatch. It also proves that the count
  // can see a red label, so the zero before it means something.
  ZamDispatchPending();
  EXPECT_GT(reddish(), 0) << "drawn whole, the label takes the colour";
}

TEST(ZamToggleTest, PropertiesReadSetAndReadAgain) {
  FieldPanel p;
  ZamToggle* toggle = placeToggle(p);
  expectAccessorsInOrder(*toggle, {"label", "bitmap", "position", "radioType", "checkSize", "alignment", "state",
                                   "indeterminate", "indeterminateMode"});
  // The order of the pairs fits the setters' rules: indeterminateMode stands before indeterminate,
  // which is ignored without it, and radioType stands last because it ends the mode.
  expectPropertiesRoundTrip(*toggle, p.display.get(),
                            {{"label", "Sud"},
                             {"bitmap", "default"},
                             {"position", "left"},
                             {"checkSize", "17"},
                             {"alignment", "right"},
                             {"state", "true"},
                             {"indeterminateMode", "true"},
                             {"indeterminate", "true"},
                             {"radioType", "true"}});
  EXPECT_EQ(toggle->getBitmap(), p.display->getBitmap("default"));
  expectUnknownNameRefused(*toggle);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*toggle, "state", point);
}
