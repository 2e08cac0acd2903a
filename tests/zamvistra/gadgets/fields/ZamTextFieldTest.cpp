/*
 * Checks a text field made in code, read from an entry of a panel's form, and set through named
 * values. Entries go through readGadgetEntry and come back as text from written, so a single
 * string can show that the state was kept. The drawing test paints on a GadgetBoard and looks for
 * black pixels inside and outside the area that textArea gives. The scrolling test sets the
 * alignment, then calls ensureVisible, and compares cursorX with the edges of that same area.
 * Positions past the text are expected to be limited to its length, and -1 stands for no
 * selection.
 */
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/GadgetPanel.h"

namespace {

// Counts exactly black pixels, so the grey edge of a smoothed glyph adds nothing. The right and
// bottom limits are excluded, and an area of zero width counts 0.
int darkPixels(GadgetBoard& b, const ZamRect& r) {
  int count = 0;
  for (int y = r.y; y < r.y + std::int32_t(r.height); ++y)
    for (int x = r.x; x < r.x + std::int32_t(r.width); ++x)
      if (b.at(x, y) == plat::rgb(0, 0, 0)) ++count;
  return count;
}

}  // namespace

// The last three numbers of the entry are the alignment, the maximum length and the first visible
// character: here 2, 12 and 3.
TEST(ZamTextFieldTest, ANewFieldHasItsCursorAtTheEndAndAFieldReadHasItAtZero) {
  GadgetPanel p;
  ZamTextField made(p.display.get(), "Paris", ZamRect{0, 0, 80, 24}, 2);
  EXPECT_EQ(made.getCursorPosition(), 5);
  EXPECT_EQ(made.getSelectionStart(), -1);
  auto* read = readGadgetEntry<ZamTextField>(p, "ZamTextField", "5 6 100 22 F6 2 2 12 3 \"Toulouse\"", "T");
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->getLabel(), "Toulouse");
  EXPECT_EQ(read->getCursorPosition(), 0);
  EXPECT_EQ(read->getAlignment(), 2u);
  EXPECT_EQ(read->getMaxChar(), 12);
  EXPECT_EQ(read->getFirstVisible(), 3);
  EXPECT_EQ(written(*read), "5 6 100 22 F6 2 2 12 3 \"Toulouse\"");
}

// The entry asks for 40 as first visible character, but "abc" has three, so 3 is kept.
TEST(ZamTextFieldTest, FirstVisibleReadIsLimitedToTheText) {
  GadgetPanel p;
  auto* read = readGadgetEntry<ZamTextField>(p, "ZamTextField", "5 6 100 22 F6 2 1 -1 40 \"abc\"", "T");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getFirstVisible(), 3);
  EXPECT_EQ(read->getMaxChar(), -1);
}

TEST(ZamTextFieldTest, AccessorsReadAndWrite) {
  GadgetPanel p;
  ZamTextField field(p.display.get(), "abcdef", ZamRect{0, 0, 80, 24}, 2);
  struct Case {
    const char* name;
    std::int32_t value;
    std::int32_t readBack;
  };
  // The cases run in turn on one field of six characters: a cursor at 99 stops at 6, a selection
  // end of 9 does too, and a negative maximum such as -5 becomes -1.
  const Case cases[] = {
      {"cursorPosition", 4, 4}, {"cursorPosition", 99, 6}, {"selectionStart", 1, 1},
      {"selectionEnd", 9, 6},   {"maxChar", 10, 10},       {"maxChar", -5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamValue in(ZamGetSymbol(c.name, 1));
    in = c.value;
    EXPECT_TRUE(field.applyValue(in));
    ZamValue out(ZamGetSymbol(c.name, 1));
    field.queryValue(out);
    EXPECT_EQ(out.toInt(), c.readBack);
  }
  // A new label puts the cursor at 0, whereas the constructor leaves it at the end of its text.
  ZamValue label(ZamGetSymbol("label", 1));
  label = "nouveau";
  field.applyValue(label);
  EXPECT_STREQ(field.getLabel(), "nouveau");
  EXPECT_EQ(field.getCursorPosition(), 0);
  ZamValue editable(ZamGetSymbol("editable", 1));
  editable = false;
  field.applyValue(editable);
  EXPECT_FALSE(field.isEditable());
  ZamValue focus(ZamGetSymbol("focusChange", 1));
  field.queryValue(focus);
  EXPECT_TRUE(focus.toBoolean());
}

TEST(ZamTextFieldTest, ReplaceSelectionAndWordBounds) {
  GadgetPanel p;
  ZamTextField field(p.display.get(), "un, deux  trois", ZamRect{0, 0, 80, 24}, 2);
  field.replace(0, 2, "UN");
  EXPECT_STREQ(field.getLabel(), "UN, deux  trois");
  // A start below zero is kept as -1, and an end of 40 is cut to the 15 characters of the text.
  field.setSelection(-4, 40);
  EXPECT_EQ(field.getSelectionStart(), -1);
  EXPECT_EQ(field.getSelectionEnd(), 15);
  struct Case {
    int index, start, end;
  };
  // A word is a run of characters of one kind. In "UN, deux  trois" the comma at 2 stands alone,
  // index 9 takes both spaces from 8 to 10, the end of the text at 15 takes the last word, and -3
  // counts as 0.
  const Case cases[] = {{0, 0, 2}, {1, 0, 2}, {2, 2, 3}, {3, 3, 4}, {6, 4, 8}, {9, 8, 10}, {15, 10, 15}, {-3, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    int start = -1, end = -1;
    field.wordBounds(c.index, start, end);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
}

TEST(ZamTextFieldTest, TextIsDrawnInsideTheAreaInBothLooksAndNotInANarrowField) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    ZamTextField field(&b.display, "MMMM", ZamRect{10, 10, 100, 24}, 2);
    field.draw(b.bitmap, nullptr, nullptr);
    ZamRect area = field.textArea(nullptr);
    EXPECT_GT(darkPixels(b, area), 0);
    // Nothing dark between the frame and the text area on the left.
    EXPECT_EQ(darkPixels(b, ZamRect{12, 13, 3, 18}), 0);
    // 2 x thickness + 6 wide: the frame only.
    GadgetBoard n(name);
    ZamTextField narrow(&n.display, "MMMM", ZamRect{10, 10, 10, 24}, 2);
    narrow.draw(n.bitmap, nullptr, nullptr);
    // The width of 10 is used up by the frame and a margin of 3 on both sides, 2 x (2 + 3), which
    // leaves no room for text. The strip checked next is the 6 pixels between the two sides of the
    // frame.
    EXPECT_EQ(narrow.textArea(nullptr).width, 0u);
    EXPECT_EQ(darkPixels(n, ZamRect{12, 12, 6, 20}), 0);
  }
}

TEST(ZamTextFieldTest, RightAlignedTextHidesItsEndAndEnsureVisibleScrolls) {
  GadgetBoard b("windows");
  ZamTextField field(&b.display, "0123456789012345678901234567890123456789", ZamRect{0, 0, 60, 24}, 2);
  // Aligned to the right, the first visible value counts characters hidden at the end: showing the
  // end needs 0, and showing index 0 needs more.
  field.setAlignment(ZamTextField::kRight);
  ZamRect area = field.textArea(nullptr);
  field.ensureVisible(field.getLength());
  EXPECT_EQ(field.getFirstVisible(), 0);
  EXPECT_LE(field.cursorX(field.getLength(), area), area.x + std::int32_t(area.width));
  field.ensureVisible(0);
  EXPECT_GT(field.getFirstVisible(), 0);
  EXPECT_GE(field.cursorX(0, area), area.x);
  // Left-aligned: the start is hidden to show the end.
  field.setAlignment(ZamTextField::kLeft);
  // Clears the scroll left by the right-aligned part; otherwise the check for a value above 0
  // could pass without ensureVisible having scrolled.
  field.setFirstVisible(0);
  field.ensureVisible(field.getLength());
  EXPECT_GT(field.getFirstVisible(), 0);
  EXPECT_LE(field.cursorX(field.getLength(), area), area.x + std::int32_t(area.width));
  // An index turned into a position and back must come out the same, also when the start of the
  // text is hidden.
  EXPECT_EQ(field.positionToIndex(ZamPoint{field.cursorX(field.getLength() - 2, area), 5}), field.getLength() - 2);
}

TEST(ZamTextFieldTest, AReadOnlyFieldShowsTheTranslationAndKeepsTheKey) {
  GadgetPanel p;
  ZamTextField field(p.display.get(), "&inconnu", ZamRect{0, 0, 80, 24}, 2);
  field.setEditable(false);
  ZamValue label(ZamGetSymbol("label", 1));
  field.queryValue(label);
  EXPECT_STREQ(label.toString(), "&inconnu");
  // The expected text is asked of the display, so the check holds whatever message the key gives.
  EXPECT_STREQ(field.getDisplayedLabel(), p.display->getMessage("&inconnu"));
}

TEST(ZamTextFieldTest, ACopyKeepsTextAndStateButNotTheSelection) {
  GadgetPanel p;
  ZamTextField field(p.display.get(), "copie", ZamRect{0, 0, 80, 24}, 2);
  field.setSelection(1, 3);
  field.setMaxChar(9);
  // The caller owns the copy. It comes back as a ZamGraphic, so the cast also checks that its type
  // was kept.
  std::unique_ptr<ZamGraphic> copy(field.copy());
  auto* other = dynamic_cast<ZamTextField*>(copy.get());
  ASSERT_NE(other, nullptr);
  EXPECT_STREQ(other->getLabel(), "copie");
  EXPECT_EQ(other->getMaxChar(), 9);
  EXPECT_EQ(other->getSelectionStart(), -1);
}

TEST(ZamTextFieldTest, AKeyOrButtonBeingPressedIsNotWrittenToThePanelForm) {
  GadgetPanel p;
  auto* field = readGadgetEntry<ZamTextField>(p, "ZamTextField", "5 6 100 22 F6 2 2 12 0 \"Nice\"", "T");
  ASSERT_NE(field, nullptr);
  p.panel->setFocus(field);
  p.key(ZamKeyEnd);
  // No release follows, so the field is written while the button is still down.
  p.send(ZamButtonDown, 1, 20, 12, ZamLeftButtonMask);
  EXPECT_EQ(written(*field), "5 6 100 22 F6 2 2 12 0 \"Nice\"");
}

TEST(ZamTextFieldTest, PropertiesReadSetAndReadAgain) {
  GadgetPanel p;
  ZamTextField field(p.display.get(), "abcdef", ZamRect{0, 0, 80, 24}, 2);
  expectAccessorsInOrder(field, {"label", "cursorPosition", "selectionStart", "selectionEnd", "alignment", "maxChar",
                                 "editable", "focusChange"});
  // The positions 3, 1 and 4 lie inside both the old and the new label, so no limit alters them
  // before they are read back.
  expectPropertiesRoundTrip(field, p.display.get(),
                            {{"label", "nouveau"},
                             {"cursorPosition", "3"},
                             {"selectionStart", "1"},
                             {"selectionEnd", "4"},
                             {"alignment", "right"},
                             {"maxChar", "12"},
                             {"editable", "false"},
                             {"focusChange", "false"}});
  expectUnknownNameRefused(field);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(field, "maxChar", point);
}
