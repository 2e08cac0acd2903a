// Characters typed or pasted into a number field: each is taken or refused
// (with the bell), in order, as the rule that checks the whole text the
// character would make decides, whatever the field kept of its text between
// two characters; a paste is taken whole when each of its characters is, else
// refused whole.
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/fields/ZamTextFieldInteractor.h"
#include "NumericLocales.h"
#include "zamvistra/gadgets/FieldPanel.h"
#include "zamvistra/gadgets/GadgetEntry.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A field's format as a panel file gives it (so that an integer field may
// have the scientific bit, as an old file can give it).
struct Format {
  const char* name;
  char point, separator;
  std::uint16_t precision;
  std::uint32_t mode;  // 1 thousands, 2 scientific, 16 floating

  bool floating() const { return (mode & ZamNumberField::kFloatMode) != 0; }
  bool thousands() const { return (mode & ZamNumberField::kShowThousand) != 0; }
  bool scientific() const { return (mode & ZamNumberField::kScientific) != 0; }
};

const Format kFormats[] = {
    {"integer", '.', ',', 6, 0},
    {"integer, separator ','", '.', ',', 6, 1},
    {"integer, separator '.'", ',', '.', 6, 1},
    {"integer with the scientific bit", '.', ',', 6, 2},
    {"floating, precision 2", '.', ',', 2, 16},
    {"floating, decimal comma, separator '.', precision 3", ',', '.', 3, 17},
    {"floating, scientific, any precision", '.', ',', 0, 18},
    {"floating, point and separator ',', scientific, precision 1", ',', ',', 1, 19},
    {"floating, separator ' ', precision 4", '.', ' ', 4, 17},
    {"floating, decimal point 'e', scientific", 'e', ',', 2, 18},
};

// The rule as the field applied it before it kept anything of its text: the
// whole text checked from its start.
bool wholeTextAccepts(const Format& f, const char* text) {
  enum { kInteger, kFraction, kExponent } part = kInteger;
  int fractionDigits = 0;
  bool point = false;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (part == kFraction && f.precision != 0 && ++fractionDigits > f.precision) return false;
    } else if (c == f.point && f.floating()) {
      if (part == kExponent || point) return false;
      point = true;
      part = kFraction;
    } else if (c == f.separator && f.thousands()) {
      if (part != kInteger) return false;
    } else if ((c == 'e' || c == 'E') && f.scientific()) {
      if (part == kExponent) return false;
      part = kExponent;
    } else if (c == '+' || c == '-') {
      if (p != text && !(part == kExponent && (p[-1] == 'e' || p[-1] == 'E'))) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool isStrayMark(const Format& f, char c) {
  if (c != '.' && c != ',') return false;
  if (c == f.separator && f.thousands()) return false;
  return !f.floating() || c != f.point;
}

struct Outcome {
  std::string label;
  int cursor;
  int bells;
};

// What the characters typed at the cursor make of a text by that rule: a
// floating field takes a stray decimal mark as its point; an integer field
// keeps one when the rest of its text may still become a number.
Outcome byTheWholeTextRule(const Format& f, std::string label, int cursor, const std::string& typed) {
  int bells = 0;
  for (char c : typed) {
    if (f.floating() && isStrayMark(f, c)) c = f.point;
    std::string candidate = label;
    candidate.insert(std::size_t(cursor), 1, c);
    bool accepted = wholeTextAccepts(f, candidate.c_str());
    if (!accepted && !f.floating()) {
      std::string rest;
      for (char d : candidate)
        if (!isStrayMark(f, d)) rest += d;
      accepted = rest.size() != candidate.size() && wholeTextAccepts(f, rest.c_str());
    }
    if (accepted) {
      label = candidate.c_str();
      cursor = std::min(cursor + 1, int(label.size()));
    } else {
      ++bells;
    }
  }
  return {label, cursor, bells};
}

// What a paste makes of the text: the characters typed would make, when the field takes
// each of them; else the text as it was, the cursor where it was, and one bell.
Outcome pastedByTheWholeTextRule(const Format& f, const std::string& label, int cursor, const std::string& pasted) {
  const Outcome typed = byTheWholeTextRule(f, label, cursor, pasted);
  return typed.bells == 0 ? typed : Outcome{label, cursor, 1};
}

std::string token(char c) { return c == ' ' ? "_?" : std::string(1, c); }

// A number field of the format with the focus, read from a panel file entry.
ZamNumberField* fieldOf(FieldPanel& p, const Format& f) {
  std::string bounds = f.floating() ? "-1.79769e+308 1.79769e+308" : "-2147483648 2147483647";
  std::string entry = "5 6 100 22 F6 2 1 -1 0 \"\" " + token(f.point) + " " + token(f.separator) + " " +
                      std::to_string(f.precision) + " " + std::to_string(f.mode) + " " + bounds;
  auto* field = readGadgetEntry<ZamNumberField>(p, "ZamNumberField", entry, "N");
  if (field == nullptr) return nullptr;
  field->addCallback(ZamGraphicSymbols::get().secondaryCallback, FieldPanel::countChange);
  p.panel->setFocus(field);
  return field;
}

// The format the field has now.
Format formatOf(const ZamNumberField& field) {
  return {"", field.getDecimalPoint(), field.getThousandSeparator(), field.getPrecision(), field.getModeFlags()};
}

void expectOutcome(const ZamNumberField& field, const Outcome& expected, int bells) {
  EXPECT_EQ(field.getLabel(), expected.label);
  EXPECT_EQ(field.getCursorPosition(), expected.cursor);
  EXPECT_EQ(bells, expected.bells);
}

}  // namespace

// One character put into every text of the table at every place, in every format.
TEST(ZamNumberFieldTypingTest, ACharacterIsTakenAsTheWholeTextRuleDecides) {
  const char* const texts[] = {"",     "0",    "12",      "-7",       "+",     "1,234",    "1.234",
                               "12.5", "1,5",  ".",       "3e",       "2e-",   "1e5",      "1.25e+3",
                               "1,2e", "2,5e", "12.3456", "9,999.99", "1 234", "1 234,56", "x1"};
  const std::string typed = std::string("05.,eE+- x") + '\0';
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    FieldPanel p;
    ZamNumberField* field = fieldOf(p, f);
    ASSERT_NE(field, nullptr);
    for (const char* text : texts)
      for (int at = 0; at <= int(std::strlen(text)); ++at)
        for (char c : typed) {
          SCOPED_TRACE(std::string("'") + c + "' at " + std::to_string(at) + " of \"" + text + "\"");
          field->setLabel(text);
          field->setCursorPosition(at);
          const int bells = p.beeps();
          field->insertChar(c);
          expectOutcome(*field, byTheWholeTextRule(f, text, at, std::string(1, c)), p.beeps() - bells);
        }
  }
}

// Texts pasted (one paste each) or typed (key after key) at every place of a
// few numbers: typed, refused characters in the middle leave the rest to be
// checked against what was taken; pasted, one refused character refuses the
// whole paste.
TEST(ZamNumberFieldTypingTest, PastedTextsAreTakenWholeOrRefusedAndTypedOnesCharacterByCharacter) {
  const char* const starts[] = {"", "12", "-1,5", "3.25", "1e2"};
  std::string longNumber;
  for (int i = 0; i < 40; ++i) longNumber += char('0' + i * 7 % 10);
  const std::string pasted[] = {"1234567", "12.345", "1,234.5", "-1e+5",    "2,5",  "1e5e5", "12x34",
                                "+-12",    "..5",    "3.14159", "1 000,25", "5e-3", ".5,5",  longNumber + ".25"};
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    FieldPanel p;
    ZamNumberField* field = fieldOf(p, f);
    ASSERT_NE(field, nullptr);
    for (const char* start : starts)
      for (int at = 0; at <= int(std::strlen(start)); ++at)
        for (const std::string& text : pasted) {
          SCOPED_TRACE("\"" + text + "\" at " + std::to_string(at) + " of \"" + start + "\"");
          const Outcome expected = byTheWholeTextRule(f, start, at, text);
          const Outcome pastedOutcome = pastedByTheWholeTextRule(f, start, at, text);
          field->setLabel(start);
          field->setCursorPosition(at);
          p.display->putClipboard(text.c_str(), text.size());
          int bells = p.beeps();
          p.changeCalls() = 0;
          p.key(22);
          expectOutcome(*field, pastedOutcome, p.beeps() - bells);
          EXPECT_EQ(p.changeCalls(), pastedOutcome.label != start ? 1 : 0);
          // Typed, each character costs a paint: the short texts only, in the middle.
          if (text.size() > 8 || at != int(std::strlen(start)) / 2) continue;
          field->setLabel(start);
          field->setCursorPosition(at);
          bells = p.beeps();
          p.typeText(text.c_str());
          expectOutcome(*field, expected, p.beeps() - bells);
        }
  }
}

// What the field kept of its text no longer holds once the text, the cursor
// or the format changed otherwise than by a character it took.
TEST(ZamNumberFieldTypingTest, TheCheckFollowsChangesOfTheTextTheCursorAndTheFormat) {
  struct Case {
    const char* name;
    std::uint32_t mode;
    std::uint16_t precision;
    const char* before;                            // typed first
    void (*change)(FieldPanel&, ZamNumberField&);  // then
    const char* after;                             // typed last
    const char* label;
  };
  const Case cases[] = {
      {"a text of the same length set", 16, 6, "1.5", [](FieldPanel&, ZamNumberField& f) { f.setLabel("125"); }, ".25",
       "125.25"},
      {"the label property written", 16, 6, "12",
       [](FieldPanel&, ZamNumberField& f) {
         ZamValue label(ZamGetSymbol("label", 1));
         label = "3.4";
         f.applyValue(label);
         f.setCursorPosition(3);
       },
       "5.6", "3.456"},
      {"the cursor moved back", 16, 6, "1.25", [](FieldPanel& p, ZamNumberField&) { p.key(ZamKeyHome); }, "-.5",
       "-51.25"},
      {"the cursor moved forward", 16, 6, "1.25",
       [](FieldPanel& p, ZamNumberField&) { p.key(ZamKeyHome), p.key(ZamKeyEnd); }, "9.", "1.259"},
      {"a selection typed over", 16, 6, "1234",
       [](FieldPanel&, ZamNumberField& f) { f.setSelection(1, 3), f.setCursorPosition(3); }, ".5.", "1.54"},
      {"characters deleted", 16, 6, "1.2.", [](FieldPanel& p, ZamNumberField&) { p.key(ZamKeyBackSpace); }, "34",
       "1.34"},
      {"the decimal point changed", 16, 6, "12",
       [](FieldPanel&, ZamNumberField& f) { f.setDecimalPoint(','), f.setThousandSeparator('.'); }, ",5,", "12,5"},
      {"the decimal point changed after one", 16, 6, "1.5",
       [](FieldPanel&, ZamNumberField& f) { f.setDecimalPoint(','); }, "5,2", "1.5"},
      {"the separator changed", 1, 6, "1,2", [](FieldPanel&, ZamNumberField& f) { f.setThousandSeparator('\''); },
       "3'4", "1,23'4"},
      {"a character deleted after the cursor", 16, 2, "1.5",
       [](FieldPanel& p, ZamNumberField&) { p.key(ZamKeyLeftArrow), p.typeText("23"), p.key(ZamKeyDelete); }, "3",
       "1.23"},
      {"the precision changed", 16, 6, "1.",
       [](FieldPanel&, ZamNumberField& f) {
         ZamValue precision(ZamGetSymbol("precision", 1));
         precision = std::uint32_t(1);
         f.applyValue(precision);
         f.setLabel("1.");
         f.setCursorPosition(2);
       },
       "25", "1.2"},
      {"the separator turned on", 0, 6, "12",
       [](FieldPanel&, ZamNumberField& f) {
         ZamValue thousands(ZamGetSymbol("showThousand", 1));
         thousands = true;
         f.applyValue(thousands);
         f.setCursorPosition(2);
       },
       ",345", "12,345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldPanel p;
    const Format f = {c.name, '.', ',', c.precision, c.mode};
    ZamNumberField* field = fieldOf(p, f);
    ASSERT_NE(field, nullptr);
    p.typeText(c.before);
    c.change(p, *field);
    // A selection goes before the first character typed.
    std::string label = field->getLabel();
    int cursor = field->getCursorPosition();
    if (field->selectedCount() > 0) {
      label.erase(std::size_t(field->getSelectionStart()), std::size_t(field->selectedCount()));
      cursor = field->getSelectionStart();
    }
    const Outcome expected = byTheWholeTextRule(formatOf(*field), label, cursor, c.after);
    const int bells = p.beeps();
    p.typeText(c.after);
    expectOutcome(*field, expected, p.beeps() - bells);
    EXPECT_STREQ(field->getLabel(), c.label);
  }
}

// A change callback that rewrites the text while a character goes in.
TEST(ZamNumberFieldTypingTest, TheCheckFollowsATextChangedByTheChangeCallback) {
  FieldPanel p;
  const Format f = {"integer", '.', ',', 6, 0};
  ZamNumberField* field = fieldOf(p, f);
  ASSERT_NE(field, nullptr);
  field->addCallback(ZamGraphicSymbols::get().secondaryCallback, [](ZamGraphic* g, ZamWord) {
    auto* number = static_cast<ZamNumberField*>(g);
    if (std::string(number->getLabel()) == "5") number->setLabel("x5");
  });
  const int bells = p.beeps();
  p.typeText("56");
  EXPECT_STREQ(field->getLabel(), "x5");
  EXPECT_EQ(p.beeps(), bells + 1);
}

// A copy of a field checks its own text, as the field did.
TEST(ZamNumberFieldTypingTest, ACopyOfAFieldChecksItsOwnText) {
  FieldPanel p;
  const Format f = {"floating", '.', ',', 2, 16};
  ZamNumberField* field = fieldOf(p, f);
  ASSERT_NE(field, nullptr);
  p.typeText("1.2");
  std::unique_ptr<ZamNumberField> copy(static_cast<ZamNumberField*>(field->copy()));
  copy->insertChar('5');
  copy->insertChar('9');
  EXPECT_STREQ(copy->getLabel(), "1.25");
  p.typeText("3.");
  EXPECT_STREQ(field->getLabel(), "1.23");
  copy->setLabel("7");
  copy->setCursorPosition(1);
  copy->insertChar('.');
  copy->insertChar('5');
  EXPECT_STREQ(copy->getLabel(), "7.5");
}

// A paste or a key over a selection: the selection goes first, even when no
// character typed is then taken; a paste refused leaves the selection.
TEST(ZamNumberFieldTypingTest, APasteOrAKeyOverASelectionTakesItsPlace) {
  struct Case {
    int format;  // in kFormats
    const char* start;
    int from, to;
    const char* pasted;
    const char* label;
  };
  const Case cases[] = {
      {0, "1234", 1, 3, "5", "154"},    {0, "1234", 1, 3, "x", "14"},
      {0, "1,5", 1, 2, ".5", "1.55"},   {4, "12.5", 0, 4, "-3.25", "-3.25"},
      {4, "12.5", 2, 3, "5.", "125.5"}, {6, "1e5", 1, 2, "E-", "1E-5"},
      {5, "1.234,5", 0, 5, "9", "9,5"}, {5, "1.234,5", 5, 7, ".75", "1.234.75"},
  };
  for (const Case& c : cases) {
    const Format& f = kFormats[c.format];
    SCOPED_TRACE(std::string(f.name) + ": \"" + c.pasted + "\" over " + std::to_string(c.from) + ".." +
                 std::to_string(c.to) + " of \"" + c.start + "\"");
    FieldPanel p;
    ZamNumberField* field = fieldOf(p, f);
    ASSERT_NE(field, nullptr);
    std::string rest = c.start;
    rest.erase(std::size_t(c.from), std::size_t(c.to - c.from));
    const Outcome expected = byTheWholeTextRule(f, rest, c.from, c.pasted);
    EXPECT_EQ(expected.label, c.label);
    for (bool paste : {true, false}) {
      SCOPED_TRACE(paste ? "pasted" : "typed");
      field->setLabel(c.start);
      field->setSelection(c.from, c.to);
      field->setCursorPosition(c.to);
      p.display->putClipboard(c.pasted, std::strlen(c.pasted));
      const int bells = p.beeps();
      if (paste)
        p.key(22);
      else
        p.typeText(c.pasted);
      if (paste && expected.bells > 0) {
        expectOutcome(*field, Outcome{c.start, c.to, 1}, p.beeps() - bells);
        EXPECT_EQ(field->getSelectionStart(), c.from);
        EXPECT_EQ(field->selectedCount(), c.to - c.from);
      } else {
        expectOutcome(*field, expected, p.beeps() - bells);
      }
    }
  }
}

namespace {

// An interactor that takes the insert hook: it counts the texts it is given
// and inserts them.
struct CountingInteractor : ZamTextFieldInteractor {
  void insertString(ZamTextField* field, const char* text) override {
    ++strings;
    ZamTextFieldInteractor::insertString(field, text);
  }
  int strings = 0;
};

}  // namespace

// An interactor that takes the insert hook is given every pasted character in
// turn, and the field takes them as it takes them without it: none of a paste
// the field refuses whole.
TEST(ZamNumberFieldTypingTest, AnInteractorThatTakesTheInsertHookIsGivenEveryPastedCharacter) {
  const char* const pasted[] = {"12.345", "-1e+5", "2,5", "12x34", "1,234.5"};
  for (int format : {0, 1, 4, 6}) {
    const Format& f = kFormats[format];
    SCOPED_TRACE(f.name);
    FieldPanel p;
    ZamNumberField* field = fieldOf(p, f);
    ASSERT_NE(field, nullptr);
    CountingInteractor counting;
    for (ZamViewInteractor* interactor :
         {static_cast<ZamViewInteractor*>(&counting), ZamTextFieldInteractor::instance()}) {
      ZamViewInteractor::set(field, interactor);
      for (const char* text : pasted)
        for (int at = 0; at <= 4; ++at) {
          SCOPED_TRACE(std::string("\"") + text + "\" at " + std::to_string(at) + " of \"3.25\"");
          const Outcome expected = pastedByTheWholeTextRule(f, "3.25", at, text);
          const bool taken = expected.bells == 0;
          field->setLabel("3.25");
          field->setCursorPosition(at);
          p.display->putClipboard(text, std::strlen(text));
          const int bells = p.beeps(), strings = counting.strings;
          p.key(22);
          expectOutcome(*field, expected, p.beeps() - bells);
          EXPECT_EQ(counting.strings - strings, interactor == &counting && taken ? int(std::strlen(text)) : 0);
        }
    }
    ZamViewInteractor::set(field, nullptr);
  }
}

// What a user pastes into a number field over its value: a number the field takes is taken
// whole (the blanks and tabs around it and its one line end dropped, a decimal mark of the
// other form taken as the field's point), and a text it cannot take whole (a number of
// another form, a number with a word, two line ends, a NUL byte and what follows it) is
// refused whole, with the bell, the value and its selection as they were, rather than read
// as the other number its accepted characters make. The same with the C library reading
// numbers in French.
TEST(ZamNumberFieldTypingTest, APasteTheFieldCannotTakeWholeIsRefusedWhole) {
  using namespace std::string_literals;
  const Format integer = {"integer", '.', ',', 6, 0};
  const Format real = {"floating, precision 3", '.', ',', 3, 16};
  const Format comma = {"floating, decimal comma, precision 3", ',', '.', 3, 16};
  const Format grouped = {"floating, separator ' ', precision 4", '.', ' ', 4, 17};
  struct Case {
    const Format& format;
    std::string pasted;
    const char* taken;  // the text after the paste; null: refused
  };
  const Case cases[] = {
      {integer, "120", "120"},
      {integer, " 120\t", "120"},
      {integer, "120\r\n", "120"},
      {integer, "-7", "-7"},
      {integer, "1e3", nullptr},
      {integer, "0x1A", nullptr},
      {integer, "12abc", nullptr},
      {integer, "1 2", nullptr},
      {integer, "  ", nullptr},
      {integer, "12\n\n", nullptr},
      {real, "0.02", "0.02"},
      {real, "0,02", "0.02"},
      {real, " 0.02\n", "0.02"},
      {real, "1e3", nullptr},
      {real, "0.02 S/m", nullptr},
      {real, "0.0215", nullptr},
      {real, "--1", nullptr},
      {comma, "0,02", "0,02"},
      {comma, "0.02", "0,02"},
      {comma, "0,02\n", "0,02"},
      {comma, "1e-2", nullptr},
      {comma, "0,02x", nullptr},
      {grouped, "1 234.5", "1 234.5"},
      {grouped, " 1 234.5 ", "1 234.5"},
      {grouped, "1 234.5 m", nullptr},
      // A tab at either end is a blank; one line end, and one only, is no part of the number.
      {integer, "\t120", "120"},
      {real, "0.02\t", "0.02"},
      {comma, "\t 0,02 \t", "0,02"},
      {integer, "120\n", "120"},
      {real, "\t0.02\n", "0.02"},
      {real, "0.02\n\n", nullptr},
      {integer, "\n120", nullptr},
      // Every reader of the field's text stops at a NUL byte: "12" is not what was copied.
      {integer, "12\0 3\0 abc"s, nullptr},
      {integer, "120\0"s, nullptr},
      {integer,
       "\0"
       "120"s,
       nullptr},
      {real, "0.02\0\n"s, nullptr},
  };
  inEachNumericLocale([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.format.name) + ": " + testing::PrintToString(c.pasted));
      FieldPanel p;
      ZamNumberField* field = fieldOf(p, c.format);
      ASSERT_NE(field, nullptr);
      field->setLabel("85");
      field->setSelection(0, 2);
      field->setCursorPosition(2);
      p.display->putClipboard(c.pasted.data(), c.pasted.size());
      const int bells = p.beeps();
      p.changeCalls() = 0;
      p.key(22);
      if (c.taken != nullptr) {
        expectOutcome(*field, Outcome{c.taken, int(std::strlen(c.taken)), 0}, p.beeps() - bells);
        EXPECT_EQ(p.changeCalls(), 1);
      } else {
        expectOutcome(*field, Outcome{"85", 2, 1}, p.beeps() - bells);
        EXPECT_EQ(field->getSelectionStart(), 0);
        EXPECT_EQ(field->selectedCount(), 2);
        EXPECT_EQ(p.changeCalls(), 0);
      }
    }
  });
}
