/*
 * Checks a text gadget whose label may mark a mnemonic letter with a caret: its fields in panel
 * files, its properties, its drawing in both looks and its part in moving the focus. Drawing is
 * tested on a GadgetBoard by scanning the pixels for ink, since the exact shapes depend on the
 * font. Tests that need focus or file entries use a GadgetPanel, to which keys and presses are
 * sent as a user would cause them.
 */
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include "GadgetBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "GadgetEntry.h"
#include "GadgetPanel.h"
#include "platform/MessageLines.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace {

ZamEvent keyDown(std::uint16_t code) {
  ZamEvent event;
  event.type = ZamKeyDown;
  event.detail = code;
  return event;
}

}  // namespace

// The caret makes A the mnemonic, and both cases of the letter match. The code 'a' + 256 is 353,
// whose low byte is again 'a': refusing it shows that the key code is compared whole and not cut
// to 8 bits. A release of the right key doesn't match either.
TEST(ZamMessageLabelTest, AMnemonicMakesTheLabelFocusable) {
  GadgetBoard b;
  ZamMessageLabel with(&b.display, "^Annuler", ZamRect{0, 0, 60, 20}, 1, 0, nullptr);
  ZamMessageLabel without(&b.display, "Annuler", ZamRect{0, 0, 60, 20}, 1, 0, nullptr);
  EXPECT_TRUE(with.isFocusable());
  EXPECT_FALSE(without.isFocusable());
  const struct {
    std::uint16_t key;
    bool match;
  } cases[] = {{'a', true}, {'A', true}, {'n', false}, {'a' + 256, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(with.matchMnemonic(keyDown(c.key)), c.match);
    EXPECT_FALSE(without.matchMnemonic(keyDown(c.key)));
  }
  ZamEvent up = keyDown('a');
  up.type = ZamKeyUp;
  EXPECT_FALSE(with.matchMnemonic(up));
}

// The last number holds the alignment plus 256 for an opaque label: 272 is 256 + 16. A file of
// version 2.1 has no such bit to go by, so its plain 16 is read as opaque and written back as 272,
// while from 2.2 on 16 means not opaque.
TEST(ZamMessageLabelTest, FieldsAreWrittenAsTheyWereRead) {
  struct Case {
    const char* fields;
    const char* version;
    bool opaque;
    std::uint32_t alignment;
    const char* writtenBack;
  };
  const Case cases[] = {
      {"7 17 113 22 0 \"Type de l'antenne :\" 2", "3.0", false, 2, "7 17 113 22 0 \"Type de l'antenne :\" 2"},
      {"1 2 30 40 2 \"x\" 272", "3.0", true, 16, "1 2 30 40 2 \"x\" 272"},
      {"1 2 30 40 2 \"x\" 16", "2.1", true, 16, "1 2 30 40 2 \"x\" 272"},
      {"1 2 30 40 2 \"x\" 16", "2.2", false, 16, "1 2 30 40 2 \"x\" 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    GadgetPanel p;
    auto* label = readGadgetEntry<ZamMessageLabel>(p, "ZamMessageLabel", c.fields, "L", c.version);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->isOpaque(), c.opaque);
    EXPECT_EQ(label->getAlignment(), c.alignment);
    EXPECT_EQ(written(*label), c.writtenBack);
  }
}

TEST(ZamMessageLabelTest, AccessorsReadAndWriteTheLabel) {
  GadgetBoard b;
  ZamMessageLabel label(&b.display, "Azimut", ZamRect{0, 0, 60, 20}, 1, 0, nullptr);
  ZamValue text(ZamGetSymbol("label", 1));
  text = "^Distance";
  label.applyValue(text);
  EXPECT_STREQ(label.getLabel(), "^Distance");
  EXPECT_EQ(label.getMnemonic(), 'D');
  ZamValue alignment(ZamGetSymbol("alignment", 1));
  alignment = ZamDirection(2);
  label.applyValue(alignment);
  EXPECT_EQ(label.getAlignment(), 2u);
  ZamValue opaque(ZamGetSymbol("opaque", 1));
  opaque = true;
  label.applyValue(opaque);
  // A second value is used for reading, so the true can't be left over from the one just written.
  ZamValue back(ZamGetSymbol("opaque", 1));
  label.queryValue(back);
  EXPECT_TRUE(back.toBoolean());
  label.fitToLabel();
  std::uint32_t w = 0, h = 0;
  label.getLabelString().getSize(label.getPalette(), &w, &h);
  EXPECT_EQ(label.getRect().width, w);
  EXPECT_EQ(label.getRect().height, h);
  // Both sizes start at 0, so the two equalities above would also hold for a text measured as
  // nothing; this rules that out.
  EXPECT_GT(h, 3u);
}

TEST(ZamMessageLabelTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard b;
  // The hexadecimal escape ends before the q, which is no hexadecimal digit, so it stands for the
  // single byte E9.
  ZamMessageLabel label(&b.display, "Fr\xE9quence", ZamRect{0, 0, 60, 20}, ZamMessageLabel::kLeft, 0, nullptr);
  expectAccessorsInOrder(label, {"label", "alignment", "opaque"});
  expectPropertiesRoundTrip(label, &b.display, {{"label", "Heure"}, {"alignment", "right"}, {"opaque", "true"}});
  EXPECT_STREQ(label.getLabel(), "Heure");
  EXPECT_EQ(label.getAlignment(), ZamMessageLabel::kRight);
  EXPECT_TRUE(label.isOpaque());
  expectUnknownNameRefused(label);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(label, "opaque", point);
}

TEST(ZamMessageLabelTest, TextIsDrawnInBothLooksAndGreyedWhenInsensitive) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    ZamPalette* black = b.palette("white", "black");
    ZamMessageLabel label(&b.display, "MMMM", ZamRect{10, 10, 60, 20}, 1, 0, black);
    label.draw(b.bitmap, nullptr, nullptr);
    ZamRect ink;
    bool grey = false;
    for (int y = 0; y < GadgetBoard::kHeight; ++y)
      for (int x = 0; x < GadgetBoard::kWidth; ++x)
        if (b.at(x, y) == plat::rgb(0, 0, 0)) ink.add(ZamRect{x, y, 1, 1});
    // An empty box would make the two limits below meaningless. They are the label's own sides: x
    // from 10 to 10 + 60.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.x, 10);
    EXPECT_LE(ink.right(), 70u);
    // Insensitive in the win95 look: embossed, no black any more (the
    // windows look's greyed text: the next test).
    if (std::string(name) == "win95") {
      // The label is not opaque and leaves the pixels around its letters alone, so the black text
      // of the first drawing has to be wiped before looking for black again.
      b.bitmap->fillRectangle(b.white, ZamRect{0, 0, GadgetBoard::kWidth, GadgetBoard::kHeight});
      label.setSensitive(false);
      label.draw(b.bitmap, nullptr, nullptr);
      plat::ColorRef shadow = GadgetBoard::inkOf(b.look()->buttonShadow());
      for (int y = 0; y < GadgetBoard::kHeight; ++y)
        for (int x = 0; x < GadgetBoard::kWidth; ++x) {
          EXPECT_NE(b.at(x, y), plat::rgb(0, 0, 0));
          grey = grey || b.at(x, y) == shadow;
        }
      // Without this, a label that drew nothing at all would pass the check for black.
      EXPECT_TRUE(grey);
    }
    black->unLock();
  }
}

TEST(ZamMessageLabelTest, TheWindowsLookStipplesAnInsensitiveLabelOnALightBackground) {
  struct Case {
    const char* background;
    const char* foreground;
    bool stippled;
  };
  const Case cases[] = {
      {"white", "black", true},   // light: the ink falls on every second pixel
      {"gray", "black", true},    // the look's face colour is light too
      {"navy", "yellow", false},  // dark: the look's disabled-text colour
      {"black", "yellow", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    GadgetBoard b("windows");
    ZamPalette* own = b.palette(c.background, c.foreground);
    ZamMessageLabel label(&b.display, "MMMM", ZamRect{10, 10, 60, 20}, 1, 0, own);
    label.setSensitive(false);
    label.draw(b.bitmap, nullptr, nullptr);
    // The label is not opaque: what is not the board's white is the text's
    // ink (its edges blended into the white).
    const plat::ColorRef white = plat::rgb(255, 255, 255);
    const plat::ColorRef grayed = GadgetBoard::inkOf(b.look()->grayed());
    int ink = 0, evenInk = 0, oddInk = 0, inGrayed = 0, beyondGrayed = 0;
    for (int y = 0; y < GadgetBoard::kHeight; ++y)
      for (int x = 0; x < GadgetBoard::kWidth; ++x) {
        plat::ColorRef pixel = b.at(x, y);
        if (pixel == white) continue;
        ++ink;
        // Pixels are sorted like the squares of a chessboard: (10, 10) is even, (11, 10) odd. A
        // stipple puts all its ink on one kind, solid text on both.
        ++((x + y) % 2 == 0 ? evenInk : oddInk);
        if (pixel == grayed) ++inGrayed;
        // Blending a grey into white gives lighter greys, so a pixel of the disabled text has
        // three equal channels, none darker than that colour. If it were 128 per channel, (200,
        // 200, 200) would pass and the yellow of the label's own foreground, (255, 255, 0), would
        // not.
        bool between = plat::redOf(pixel) == plat::greenOf(pixel) && plat::greenOf(pixel) == plat::blueOf(pixel) &&
                       plat::redOf(pixel) >= plat::redOf(grayed);
        if (!between) ++beyondGrayed;
      }
    // The stipple check below asks for a count of 0, which a blank drawing would satisfy too, so
    // enough ink is required first.
    EXPECT_GT(ink, 20);
    if (c.stippled) {
      EXPECT_EQ(std::min(evenInk, oddInk), 0) << "the ink is not on every second pixel";
    } else {
      EXPECT_GT(std::min(evenInk, oddInk), 0) << "solid text";
      EXPECT_GT(inGrayed, 0);
      EXPECT_EQ(beyondGrayed, 0) << "ink in another colour than the disabled-text one";
    }
    own->unLock();
  }
}

// A relief of 5 on each side leaves 10 by 2 pixels of the 20 by 12 label, too little for the text:
// no black may appear, and (20, 16) in that remainder shows the background. For the flat label,
// (50, 10) and (69, 21) are opposite corners, so the fill reaches the whole rectangle.
TEST(ZamMessageLabelTest, AnOpaqueLabelEatenByItsReliefDrawsOnlyTheRelief) {
  GadgetBoard b;
  ZamPalette* own = b.palette("yellow", "black");
  ZamMessageLabel label(&b.display, "MMMM", ZamRect{10, 10, 20, 12}, 1, 5, own);
  label.setOpaque(true);
  label.draw(b.bitmap, nullptr, nullptr);
  for (int y = 10; y < 22; ++y)
    for (int x = 10; x < 30; ++x) EXPECT_NE(b.at(x, y), plat::rgb(0, 0, 0)) << x << "," << y;
  EXPECT_EQ(b.at(20, 16), GadgetBoard::rgbOf(b.display.getColor("yellow")));
  // Without a thickness the rectangle is filled with the background.
  ZamMessageLabel flat(&b.display, "", ZamRect{50, 10, 20, 12}, 1, 0, own);
  flat.setOpaque(true);
  flat.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.at(50, 10), GadgetBoard::rgbOf(b.display.getColor("yellow")));
  EXPECT_EQ(b.at(69, 21), GadgetBoard::rgbOf(b.display.getColor("yellow")));
  own->unLock();
}

// The label can take the focus but hands it on in the direction of travel: Tab from before ends at
// after, and Shift+Tab from after ends at before, skipping the label both ways. The press at (20,
// 70) falls inside the plain label, so it is that label which leaves the focus alone.
TEST(ZamMessageLabelTest, ALabelWithAMnemonicPassesTheFocusOn) {
  GadgetPanel p;
  auto* label = new ZamMessageLabel(p.display.get(), "^Nom :", ZamRect{10, 10, 40, 20}, 1, 0, nullptr);
  auto* after = new ZamButton(p.display.get(), "Ok", ZamRect{60, 10, 40, 20}, 2);
  auto* before = new ZamButton(p.display.get(), "Avant", ZamRect{10, 0, 40, 8}, 2);
  p.panel->addObject("label", label, false);
  p.panel->addObject("after", after, false);
  p.panel->addObject("before", before, false);
  p.panel->setFocus(before);
  p.key(ZamKeyTab);
  EXPECT_EQ(p.panel->getFocus(), after);
  EXPECT_EQ(p.panel->getRestoreFocus(), after);
  p.key(ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(p.panel->getFocus(), before);
  // A press on a label without a mnemonic leaves the focus.
  auto* plain = new ZamMessageLabel(p.display.get(), "Plain", ZamRect{10, 60, 40, 20}, 1, 0, nullptr);
  p.panel->addObject("plain", plain, false);
  p.send(ZamButtonDown, 1, 20, 70);
  p.send(ZamButtonUp, 1, 20, 70, ZamLeftButtonMask);
  EXPECT_EQ(p.panel->getFocus(), before);
}

// With nothing but labels in the panel, each would pass the focus to the other without end. The
// key must still return with one of them focused; which one is left open.
TEST(ZamMessageLabelTest, ARingOfLabelsEndsWithALabelKeepingTheFocus) {
  GadgetPanel p;
  auto* first = new ZamMessageLabel(p.display.get(), "^Un", ZamRect{10, 10, 40, 20}, 1, 0, nullptr);
  auto* second = new ZamMessageLabel(p.display.get(), "^Deux", ZamRect{10, 40, 40, 20}, 1, 0, nullptr);
  p.panel->addObject("first", first, false);
  p.panel->addObject("second", second, false);
  EXPECT_TRUE(p.key(ZamKeyTab));
  ZamGraphic* focus = p.panel->getFocus();
  EXPECT_TRUE(focus == first || focus == second);
}

// A label given a room shows its text in the lines a message box breaks it into, in the
// label's font: a new text given once the label has its room and showed the old text's
// lines shows its own, whether it is longer, shorter or a single line.
TEST(ZamMessageLabelTest, ALabelWithItsRoomGivenANewTextShowsTheNewTextsLines) {
  GadgetPanel p;
  auto* label = new ZamMessageLabel(p.display.get(), "", ZamRect{10, 10, 40, 20}, 1, 0, nullptr);
  p.panel->addObject("label", label, false);
  ZamFont* font = label->getPalette() ? label->getPalette()->font() : nullptr;
  ASSERT_TRUE(font != nullptr && font->hasHandle());
  std::string shortText, longText;
  for (int i = 0; i < 4; ++i) shortText += "une phrase ";
  for (int i = 0; i < 12; ++i) longText += "une autre phrase plus longue ";
  const plat::TextRoom room{120, 120, 0};
  // The expected text is built with the label's own font and the same room, so no line break is
  // written down here that another font would move. Lines are joined by a newline, with none
  // before the first.
  const auto linesOf = [&](const std::string& text) {
    std::string joined;
    for (const std::string& line : plat::messageLines(text, *font->handle(), room))
      joined += (joined.empty() ? "" : "\n") + line;
    return joined;
  };
  struct Case {
    const char* name;
    std::string before;
    std::string text;
  } cases[] = {
      {"a longer text", shortText, longText},
      {"a shorter text", longText, shortText},
      {"a text of one line", longText, "Fini."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label->setLabel(c.before.c_str());
    label->setTextRoom(room);
    ASSERT_EQ(label->getShownText(), linesOf(c.before));
    // If both texts gave the same lines, the last check couldn't tell a fresh text from a stale
    // one.
    ASSERT_NE(linesOf(c.before), linesOf(c.text));
    // The room is not set again after this: setLabel alone has to break the new text into lines.
    label->setLabel(c.text.c_str());
    EXPECT_EQ(label->getShownText(), linesOf(c.text));
  }
}
