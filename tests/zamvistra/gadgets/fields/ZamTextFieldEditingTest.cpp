#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/FieldPanel.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kShift = ZamShiftMask;
constexpr std::uint16_t kControl = ZamControlMask;

ZamTextField* makeField(FieldPanel& p, const char* text, const char* name = "field", std::int32_t y = 10) {
  return p.place(new ZamTextField(p.display.get(), text, ZamRect{10, y, 150, 24}, 2), name);
}

}  // namespace

TEST(ZamTextFieldEditingTest, KeySequencesGiveTextCursorAndSelection) {
  struct Case {
    const char* text;
    int cursor;
    int selectionStart, selectionEnd;  // -1: collapsed at the cursor first
    std::vector<FieldPanel::Key> keys;
    const char* result;
    int resultCursor;
    int resultStart, resultEnd;  // -1: collapsed at the cursor
  };
  const Case cases[] = {
      {"abc", 3, -1, -1, {{'d', 0}}, "abcd", 4, -1, -1},
      {"Donn",
       4,
       -1,
       -1,
       {{0xE9, 0}, {'e', 0}, {'s', 0}},
       "Donn\xE9"
       "es",
       7,
       -1,
       -1},
      {"abc", 1, -1, -1, {{ZamKeyBackSpace, 0}}, "bc", 0, -1, -1},
      {"abc", 0, -1, -1, {{ZamKeyBackSpace, 0}}, "abc", 0, -1, -1},
      {"abc", 1, -1, -1, {{4, 0}}, "ac", 1, -1, -1},
      {"abc", 3, -1, -1, {{ZamKeyDelete, 0}}, "abc", 3, -1, -1},
      {"hello world", 5, -1, -1, {{11, 0}}, "hello", 5, -1, -1},
      {"hello world", 6, -1, -1, {{21, 0}}, "world", 0, -1, -1},
      {"abc", 2, -1, -1, {{1, 0}, {'x', 0}}, "xabc", 1, -1, -1},
      {"abc", 0, -1, -1, {{5, 0}, {2, 0}, {'x', 0}}, "abxc", 3, -1, -1},
      {"abc", 1, -1, -1, {{6, 0}, {ZamKeyHome, 0}, {ZamKeyRightArrow, 0}, {ZamKeyEnd, 0}}, "abc", 3, -1, -1},
      {"abc", 3, -1, -1, {{ZamKeyHome, kShift}}, "abc", 0, 0, 3},
      {"abc", 3, -1, -1, {{ZamKeyHome, kShift}, {'z', 0}}, "z", 1, -1, -1},
      {"abcd", 3, -1, -1, {{ZamKeyLeftArrow, kShift}, {ZamKeyLeftArrow, kShift}}, "abcd", 1, 1, 3},
      {"abcd", 1, -1, -1, {{ZamKeyRightArrow, kShift}}, "abcd", 2, 1, 2},
      {"abcd", 1, 1, 3, {{ZamKeyEnd, kShift}}, "abcd", 4, 3, 4},
      {"abcd", 3, 1, 3, {{ZamKeyHome, kShift}}, "abcd", 0, 0, 1},
      {"ab cd", 0, -1, -1, {{ZamKeyRightArrow, kControl}}, "ab cd", 2, -1, -1},
      {"ab cd",
       0,
       -1,
       -1,
       {{ZamKeyRightArrow, kControl | kShift}, {ZamKeyRightArrow, kControl | kShift}},
       "ab cd",
       3,
       0,
       3},
      {"ab cd", 5, -1, -1, {{ZamKeyLeftArrow, kControl | kShift}}, "ab cd", 3, 3, 5},
      {"ab, cd", 6, -1, -1, {{ZamKeyLeftArrow, kControl}, {ZamKeyLeftArrow, kControl}}, "ab, cd", 3, -1, -1},
      {"abc", 2, -1, -1, {{24, 0}}, "ac", 1, -1, -1},
      {"abcdef", 4, 1, 4, {{24, 0}}, "aef", 1, -1, -1},
      {"abcdef", 4, 1, 4, {{ZamKeyDelete, kShift}}, "aef", 1, -1, -1},
      {"abcdef", 4, 1, 4, {{'Z', 0}}, "aZef", 2, -1, -1},
      {"caf", 3, -1, -1, {{0xE9, 0}}, "caf\xE9", 4, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " -> " + c.result);
    FieldPanel p;
    ZamTextField* field = makeField(p, c.text);
    field->setCursorPosition(c.cursor);
    if (c.selectionStart < 0)
      field->setSelection(c.cursor, c.cursor);
    else
      field->setSelection(c.selectionStart, c.selectionEnd);
    p.type(c.keys);
    EXPECT_STREQ(field->getLabel(), c.result);
    EXPECT_EQ(field->getCursorPosition(), c.resultCursor);
    if (c.resultStart < 0) {
      EXPECT_EQ(field->getSelectionStart(), field->getSelectionEnd());
    } else {
      EXPECT_EQ(field->getSelectionStart(), c.resultStart);
      EXPECT_EQ(field->getSelectionEnd(), c.resultEnd);
    }
  }
}

TEST(ZamTextFieldEditingTest, EdgesRingTheBellAndMaxCharStopsTyping) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "abc");
  field->setMaxChar(3);
  field->setCursorPosition(3);
  field->setSelection(3, 3);
  int bells = p.beeps();
  p.typeText("d");
  EXPECT_STREQ(field->getLabel(), "abc");
  EXPECT_EQ(p.beeps(), bells);
  p.key(11);
  EXPECT_EQ(p.beeps(), bells + 1);
  p.key(1);
  p.key(21);
  EXPECT_EQ(p.beeps(), bells + 2);
  // One below the limit takes one more character.
  p.key(4);
  p.typeText("xy");
  EXPECT_STREQ(field->getLabel(), "xbc");
}

TEST(ZamTextFieldEditingTest, AReadOnlyFieldGivesItsKeysBackAndTabIsNeverUsed) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "fixe");
  field->setEditable(false);
  ZamEvent key;
  key.type = ZamKeyDown;
  const std::uint16_t codes[] = {'x', ZamKeyBackSpace, 4, 11, 21, ZamKeyTab};
  for (std::uint16_t code : codes) {
    SCOPED_TRACE(code);
    key.detail = code;
    EXPECT_FALSE(field->handleEvent(key));
    EXPECT_STREQ(field->getLabel(), "fixe");
  }
  field->setEditable(true);
  key.detail = ZamKeyTab;
  EXPECT_FALSE(field->handleEvent(key));
  // Moving the cursor needs no editable field.
  field->setEditable(false);
  key.detail = ZamKeyHome;
  EXPECT_TRUE(field->handleEvent(key));
  EXPECT_EQ(field->getCursorPosition(), 0);
}

TEST(ZamTextFieldEditingTest, APasteCallsTheChangeCallbackOnceAndRespectsMaxChar) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "");
  p.display->putClipboard("0123456789", 10);
  p.key(22);
  EXPECT_STREQ(field->getLabel(), "0123456789");
  EXPECT_EQ(p.changeCalls(), 1);
  // Past maxChar the paste is refused with the bell.
  field->setMaxChar(15);
  int bells = p.beeps();
  p.key(22);
  EXPECT_STREQ(field->getLabel(), "0123456789");
  EXPECT_EQ(p.beeps(), bells + 1);
  // Exactly up to the limit it is taken.
  p.display->putClipboard("abcde", 5);
  p.key(ZamKeyInsert, kShift);
  EXPECT_STREQ(field->getLabel(), "0123456789abcde");
  // Copy with Control-Insert, of the selection only.
  field->setSelection(2, 5);
  p.key(ZamKeyInsert, kControl);
  EXPECT_STREQ(p.display->getClipboard(), "234");
}

// A paste that would make the text longer than the field's maximum, or than any field
// holds, rings the bell and inserts nothing, the selection kept; one that fits is inserted
// whole, however long, and so is a line that fits once its line end is left.
TEST(ZamTextFieldEditingTest, APasteThatDoesNotFitRingsTheBellAndInsertsNothing) {
  const int longest = int(ZamTextField::kLongestText);
  struct Case {
    int maxChar, length, selected, pasted;
    bool taken;
    const char* lineEnd = nullptr;  // pasted after the line
  };
  const Case cases[] = {
      {-1, 0, 0, 40000, true},     {-1, longest - 3, 0, 3, true}, {-1, longest - 3, 0, 4, false},
      {-1, longest, 10, 10, true}, {-1, longest, 10, 11, false},  {-1, longest, 0, 1, false},
      {20, 15, 0, 6, false},       {20, 15, 2, 7, true},          {32767, 32760, 0, 8, false},
      {20, 15, 0, 5, true, "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " characters, " + std::to_string(c.selected) + " selected, " +
                 std::to_string(c.pasted) + " pasted" + (c.lineEnd ? " with its line end" : ""));
    FieldPanel p;
    ZamTextField* field = makeField(p, "");
    field->setMaxChar(c.maxChar);
    const std::string text(std::size_t(c.length), 'a'), pasted(std::size_t(c.pasted), 'b');
    field->setLabel(text.c_str());
    p.key(ZamKeyEnd);
    field->setSelection(c.length - c.selected, c.length);
    const std::string line = pasted + (c.lineEnd ? c.lineEnd : "");
    p.display->putClipboard(line.c_str(), line.size());
    const int bells = p.beeps();
    p.changeCalls() = 0;
    p.key(22);
    if (c.taken) {
      EXPECT_EQ(field->getLabel(), text.substr(0, std::size_t(c.length - c.selected)) + pasted);
      EXPECT_EQ(field->getCursorPosition(), c.length - c.selected + c.pasted);
    } else {
      EXPECT_EQ(field->getLabel(), text);
      EXPECT_EQ(field->getSelectionStart(), c.length - c.selected);
      EXPECT_EQ(field->getSelectionEnd(), c.length);
    }
    EXPECT_EQ(p.beeps(), bells + (c.taken ? 0 : 1));
    EXPECT_EQ(p.changeCalls(), c.taken ? 1 : 0);
  }
}

// A clipboard text too long for the clipboard to give is refused as one too long for the
// field: the bell rings and the text stays; an empty clipboard leaves the paste quiet. Either
// way the selection stays, so that what is typed next replaces it.
TEST(ZamTextFieldEditingTest, APasteOfATextTooLongForTheClipboardRingsTheBell) {
  const struct {
    const char* name;
    plat::ClipboardText found;
    int bells;
  } cases[] = {{"too long", {std::nullopt, true}, 1}, {"no text", {std::nullopt, false}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldPanel p;
    ZamTextField* field = makeField(p, "Lyon");
    field->selectAll();
    plat::headlessBackend()->offerClipboard(c.found);
    const int bells = p.beeps();
    p.changeCalls() = 0;
    p.key(22);
    p.key(ZamKeyInsert, kShift);
    EXPECT_STREQ(field->getLabel(), "Lyon");
    EXPECT_EQ(p.beeps(), bells + 2 * c.bells);
    EXPECT_EQ(p.changeCalls(), 0);
    p.typeText("Z");
    EXPECT_STREQ(field->getLabel(), "Z");
  }
}

// One line takes no line break: a pasted text holding one, wherever and of whichever kind
// ("\n", "\r\n" as the clipboard may hold it, or a lone "\r" as older systems end a line),
// is refused whole with the bell, as a text too long is, the text and its selection kept; a
// text of one line is taken, and so is one line with the one line end that a line taken
// whole from a terminal brings, that end left. A text holding a NUL byte is refused as
// well: the field's text, read where it stops, would be another.
TEST(ZamTextFieldEditingTest, APasteOfSeveralLinesRingsTheBellAndInsertsNothing) {
  using namespace std::string_literals;
  const struct {
    std::string pasted;
    const char* taken;  // the field's text after the paste; null when refused
  } cases[] = {{"\xE9t\xE9", "\xE9t\xE9"},
               {"\xE9t\xE9\0x"s, nullptr},
               {"\xE9t\xE9\0"s, nullptr},
               {"\xE9t\xE9\nx", nullptr},
               {"\xE9t\xE9\r\nx", nullptr},
               {"\xE9t\xE9\n", "\xE9t\xE9"},
               {"\xE9t\xE9\r\n", "\xE9t\xE9"},
               {"\xE9t\xE9\n\n", nullptr},
               {"\xE9t\xE9\nx\n", nullptr},
               {"\n\xE9t\xE9", nullptr},
               {"\n", nullptr},
               {"\r\n", nullptr},
               {"\r", nullptr},
               {"\xE9t\xE9\r", "\xE9t\xE9"},
               {"\xE9t\xE9\rx", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pasted));
    FieldPanel p;
    ZamTextField* field = makeField(p, "rapport");
    field->setSelection(0, 7);
    p.display->putClipboard(c.pasted.data(), c.pasted.size());
    const int bells = p.beeps();
    p.changeCalls() = 0;
    p.key(22);
    EXPECT_EQ(std::string(field->getLabel()), c.taken ? c.taken : "rapport");
    EXPECT_EQ(p.beeps(), bells + (c.taken ? 0 : 1));
    EXPECT_EQ(p.changeCalls(), c.taken ? 1 : 0);
    if (!c.taken) {
      EXPECT_EQ(field->getSelectionStart(), 0);
      EXPECT_EQ(field->getSelectionEnd(), 7);
    }
  }
}

// Typing into a full field changes nothing, as typing past its maximum does.
// A paste goes in where the cursor is, over the selection when there is one, and leaves
// the cursor after what it inserted, wherever that is in the text.
TEST(ZamTextFieldEditingTest, APasteGoesInAtTheCursorOrOverTheSelection) {
  struct Case {
    const char* what;
    int cursor, selectionStart, selectionEnd;
    const char* expected;
  };
  const Case cases[] = {
      {"at the start", 0, -1, -1,
       "C\x9Cur \x80"
       "Lyon-Dakar"},
      {"in the middle", 4, -1, -1, "LyonC\x9Cur \x80-Dakar"},
      {"at the end", 10, -1, -1, "Lyon-DakarC\x9Cur \x80"},
      {"over a selection in the middle", 5, 4, 5,
       "LyonC\x9Cur \x80"
       "Dakar"},
      {"over the whole text", 10, 0, 10, "C\x9Cur \x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldPanel p;
    ZamTextField* field = makeField(p, "Lyon-Dakar");
    field->setCursorPosition(c.cursor);
    field->setSelection(c.selectionStart, c.selectionEnd);
    p.display->putClipboard("C\x9Cur \x80", 6);
    p.key(22);
    EXPECT_STREQ(field->getLabel(), c.expected);
    const int start = c.selectionStart >= 0 ? c.selectionStart : c.cursor;
    EXPECT_EQ(field->getCursorPosition(), start + 6);
  }
}

TEST(ZamTextFieldEditingTest, AKeyIntoAFieldHoldingTheLongestTextIsRefused) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "");
  const std::string text(ZamTextField::kLongestText, 'a');
  field->setLabel(text.c_str());
  p.key(ZamKeyEnd);
  p.changeCalls() = 0;
  p.typeText("b");
  EXPECT_EQ(field->getLabel(), text);
  EXPECT_EQ(p.changeCalls(), 0);
  // With one character selected, the key takes its place.
  p.key(ZamKeyLeftArrow, kShift);
  p.typeText("b");
  EXPECT_EQ(field->getLabel(), text.substr(0, text.size() - 1) + "b");
}

TEST(ZamTextFieldEditingTest, SetLabelCountsAChangeOnlyForOtherStorage) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "same");
  field->setLabel(field->getLabel(), true);
  EXPECT_EQ(p.changeCalls(), 0);
  std::string copy = field->getLabel();
  field->setLabel(copy.c_str());
  EXPECT_EQ(p.changeCalls(), 1);
}

TEST(ZamTextFieldEditingTest, ReturnValidatesAndMovesTheFocusOn) {
  FieldPanel p;
  ZamTextField* first = makeField(p, "un", "first", 10);
  ZamTextField* second = new ZamTextField(p.display.get(), "deux", ZamRect{10, 50, 150, 24}, 2);
  p.panel->addObject("second", second, false);
  p.panel->setFocus(first);
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.mainCalls(), 1);
  EXPECT_EQ(p.panel->getFocus(), second);
  // Without focus change the focus stays.
  p.panel->setFocus(first);
  first->setFocusChange(false);
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.mainCalls(), 2);
  EXPECT_EQ(p.panel->getFocus(), first);
}

TEST(ZamTextFieldEditingTest, AValidationWhoseCallbackClosesThePanelStopsThere) {
  static FieldPanel* current = nullptr;
  FieldPanel p;
  current = &p;
  ZamTextField* field = makeField(p, "fin");
  p.panel->addObject("next", new ZamTextField(p.display.get(), "", ZamRect{10, 50, 150, 24}, 2), false);
  field->addCallback(ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord) {
    delete current->panel;
    current->panel = nullptr;
  });
  ZamEvent key;
  key.type = ZamKeyDown;
  key.detail = ZamKeyReturn;
  field->handleEvent(key);
  EXPECT_EQ(p.panel, nullptr);
  EXPECT_EQ(p.mainCalls(), 1);
}

TEST(ZamTextFieldEditingTest, TabSelectsAllAndAClickDoesNot) {
  FieldPanel p;
  auto* before = new ZamTextField(p.display.get(), "avant", ZamRect{10, 80, 150, 24}, 2);
  p.panel->addObject("before", before, false);
  ZamTextField* field = makeField(p, "texte");
  p.panel->setFocus(before);
  p.key(ZamKeyTab, kShift);
  ASSERT_EQ(p.panel->getFocus(), field);
  EXPECT_EQ(field->getSelectionStart(), 0);
  EXPECT_EQ(field->getSelectionEnd(), 5);
  p.typeText("n");
  EXPECT_STREQ(field->getLabel(), "n");
  // A click into the other field puts the cursor there without selecting.
  p.send(ZamButtonDown, 1, 12, 90);
  p.send(ZamButtonUp, 1, 12, 90, ZamLeftButtonMask);
  ASSERT_EQ(p.panel->getFocus(), before);
  EXPECT_EQ(before->getSelectionStart(), before->getSelectionEnd());
  EXPECT_EQ(before->getCursorPosition(), 0);
}

TEST(ZamTextFieldEditingTest, DragAndDoubleClickSelectByCharactersAndWords) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "un deux trois");
  ZamRect area = field->textArea(nullptr);
  auto xOf = [&](int index) { return field->cursorX(index, area); };
  p.send(ZamButtonDown, 1, xOf(3), 20);
  EXPECT_EQ(field->getCursorPosition(), 3);
  p.send(ZamButtonDragged, 0, xOf(6), 20, ZamLeftButtonMask);
  EXPECT_EQ(field->getSelectionStart(), 3);
  EXPECT_EQ(field->getSelectionEnd(), 6);
  p.send(ZamButtonUp, 1, xOf(6), 20, ZamLeftButtonMask);
  // A double click on "deux" selects the word; a drag then grows by words.
  p.send(ZamButtonDown, 1, xOf(4), 20);
  p.send(ZamButtonUp, 1, xOf(4), 20, ZamLeftButtonMask);
  ZamEvent twice;
  twice.type = ZamDoubleClick;
  twice.detail = 1;
  field->handleEvent(twice);
  EXPECT_EQ(field->getSelectionStart(), 3);
  EXPECT_EQ(field->getSelectionEnd(), 7);
  ZamEvent drag;
  drag.type = ZamButtonDragged;
  drag.modifiers = ZamLeftButtonMask;
  drag.x = xOf(10);
  drag.y = 20;
  field->handleEvent(drag);
  EXPECT_EQ(field->getSelectionStart(), 3);
  EXPECT_EQ(field->getSelectionEnd(), 13);
  ZamEvent triple;
  triple.type = ZamMultiClick;
  triple.clickCount = 3;
  field->handleEvent(triple);
  EXPECT_EQ(field->getSelectionStart(), 0);
  EXPECT_EQ(field->getSelectionEnd(), 13);
}

TEST(ZamTextFieldEditingTest, TheCursorBlinksWhileTheFieldHasTheFocus) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "x");
  EXPECT_EQ(ZamTextField::focusedField(), field);
  EXPECT_TRUE(field->isCursorShown());
  p.wait(500);
  EXPECT_FALSE(field->isCursorShown());
  p.wait(500);
  EXPECT_TRUE(field->isCursorShown());
  auto* other = new ZamTextField(p.display.get(), "", ZamRect{10, 50, 150, 24}, 2);
  p.panel->addObject("other", other, false);
  p.panel->setFocus(other);
  EXPECT_FALSE(field->isCursorShown());
  EXPECT_EQ(ZamTextField::focusedField(), other);
}

TEST(ZamTextFieldEditingTest, ThePointerOverAnEditableFieldIsTaken) {
  FieldPanel p;
  ZamTextField* field = makeField(p, "abc");
  ZamEvent moved;
  moved.type = ZamPointerMoved;
  struct Case {
    std::int32_t x, y;
    bool editable, taken;
  };
  const Case cases[] = {{20, 20, true, true}, {159, 33, true, true}, {160, 20, true, false}, {20, 20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    field->setEditable(c.editable);
    moved.x = c.x;
    moved.y = c.y;
    EXPECT_EQ(field->handleEvent(moved), c.taken);
  }
}
