/*
 * Checks a number field as a value, as typed text and as a set of named properties. A value set by
 * a call is formatted into the label by the modes, precision and marks in force; the label is
 * parsed back when the value is read or Return is pressed. The helpers set properties by name
 * through ZamValue, and FieldPanel holds the field, types into it and counts its beeps and main
 * calls. Order counts: floatMode has to be on before scientificMode, which an integer field
 * refuses.
 */
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/FieldPanel.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"

#include <clocale>
#include <sstream>

namespace {

void set(ZamNumberField& field, const char* name, bool flag) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = flag;
  field.applyValue(value);
}

void setText(ZamNumberField& field, const char* name, const char* text) {
  ZamValue value(ZamGetSymbol(name, 1));
  value = text;
  field.applyValue(value);
}

void setPrecision(ZamNumberField& field, std::uint32_t precision) {
  ZamValue value(ZamGetSymbol("precision", 1));
  value = precision;
  field.applyValue(value);
}

ZamNumberField* floating(FieldPanel& p) {
  auto* field = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
  set(*field, "floatMode", true);
  return field;
}

}  // namespace

TEST(ZamNumberFieldTest, IntegersAreGroupedFromTheLeft) {
  struct Case {
    std::int32_t value;
    bool showThousand;
    const char* text;
  };
  // The sign isn't counted as a digit: -123456 has two whole groups and gets no separator after
  // the minus. The last value is the lowest 32-bit integer, written as a subtraction because
  // 2147483648 is no int, and its sign can't be turned round in 32 bits.
  const Case cases[] = {{1234567, true, "1,234,567"}, {-1234, true, "-1,234"},
                        {123, true, "123"},           {-123456, true, "-123,456"},
                        {1234, false, "1234"},        {-2147483647 - 1, true, "-2,147,483,648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZamNumberField::formatInt(c.value, c.showThousand, ','), c.text);
  }
}

TEST(ZamNumberFieldTest, FloatsAreFormattedWithPointSeparatorAndTrailingZeros) {
  struct Case {
    double value;
    const char* flags;  // t thousand, s scientific, p padright, o showPoint
    char point, separator;
    std::uint32_t precision;
    const char* text;
  };
  // The cases of 2.0 show what is trimmed: with no flag it gives 2, showPoint keeps the bare
  // point, padright keeps all six zeros. When point and separator are the same mark the grouping
  // is left out, so 1234.5 gives 1234,5 and not 1,234,5. 0.125 is exact in binary and lies
  // halfway; the tie goes to the even digit, 0.12.
  const Case cases[] = {
      {1.5, "", '.', ',', 6, "1.5"},
      {2.0, "", '.', ',', 6, "2"},
      {2.0, "o", '.', ',', 6, "2."},
      {2.0, "p", '.', ',', 6, "2.000000"},
      {1234.5, "t", '.', ',', 6, "1,234.5"},
      {-1234567.25, "t", '.', ',', 2, "-1,234,567.25"},
      {1234.5, "t", ',', '.', 6, "1.234,5"},
      {1234.5, "t", ',', ',', 6, "1234,5"},
      {12340.0, "s", '.', ',', 3, "1.234e+04"},
      {10000.0, "s", '.', ',', 3, "1e+04"},
      {0.125, "", '.', ',', 2, "0.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FieldPanel p;
    ZamNumberField* field = floating(p);
    std::string flags = c.flags;
    set(*field, "showThousand", flags.find('t') != std::string::npos);
    set(*field, "scientificMode", flags.find('s') != std::string::npos);
    set(*field, "padright", flags.find('p') != std::string::npos);
    set(*field, "showPoint", flags.find('o') != std::string::npos);
    field->setDecimalPoint(c.point);
    field->setThousandSeparator(c.separator);
    setPrecision(*field, c.precision);
    EXPECT_TRUE(field->setFloatValue(c.value));
    EXPECT_STREQ(field->getLabel(), c.text);
    // Set to true first, so that a call that left it alone would fail the check.
    bool error = true;
    double back = field->getFloatValue(error);
    EXPECT_FALSE(error);
    // The text may have lost digits: 0.125 comes back as 0.12, which is off by 0.005 and inside
    // the allowed 0.01 * 0.125 + 0.01 = 0.01125.
    EXPECT_NEAR(back, c.value, 0.01 * std::abs(c.value) + 0.01);
  }
}

TEST(ZamNumberFieldTest, FloatsIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because the next setlocale call may overwrite the string that was returned.
  std::string saved = old ? old : "C";
  // The second name is tried only when the first fails, and a failed call leaves the locale as it
  // was, so a skip needs no restoring.
  if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma: fr_FR.UTF-8 and de_DE.UTF-8 are missing (tools/install-deps.sh "
                    "generates them)";
  FieldPanel p;
  ZamNumberField* field = floating(p);
  field->setFloatValue(3.25);
  EXPECT_STREQ(field->getLabel(), "3.25");
  bool error = true;
  EXPECT_DOUBLE_EQ(field->getFloatValue(error), 3.25);
  EXPECT_FALSE(error);
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // EXPECTs, which go on after a failure and let this line be reached.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ZamNumberFieldTest, TypedTextIsAcceptedOnlyWhenItCanBecomeANumber) {
  struct Case {
    const char* text;
    bool floatMode, thousand, scientific;
    std::uint16_t precision;
    bool accepted;
  };
  // The empty text is accepted, as typing has to start from it. Precision limits the decimals, so
  // 1.255 is refused at 2, while 0 sets no limit and lets ten decimals through. No separator may
  // follow the point (1.2,3), no point may follow the exponent (1e5.), and a sign is taken in
  // front or after the e but not behind the digits (1-).
  const Case cases[] = {
      {"", false, false, false, 6, true},       {"-12", false, false, false, 6, true},
      {"1.5", false, false, false, 6, false},   {"1.5", true, false, false, 6, true},
      {"1.5.", true, false, false, 6, false},   {"1.25", true, false, false, 2, true},
      {"1.255", true, false, false, 2, false},  {"1.2555555555", true, false, false, 0, true},
      {"1,234", false, false, false, 6, false}, {"1,234", false, true, false, 6, true},
      {"1.2,3", true, true, false, 6, false},   {"1e5", true, false, false, 6, false},
      {"1e-5", true, false, true, 6, true},     {"1e5e", true, false, true, 6, false},
      {"1e5.", true, false, true, 6, false},    {"1-", false, false, false, 6, false},
      {"+1", false, false, false, 6, true},     {"12a", false, false, false, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FieldPanel p;
    ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
    set(*field, "floatMode", c.floatMode);
    set(*field, "showThousand", c.thousand);
    set(*field, "scientificMode", c.scientific);
    setPrecision(*field, c.precision);
    EXPECT_EQ(field->isAcceptableText(c.text), c.accepted);
  }
  FieldPanel p;
  ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
  EXPECT_FALSE(field->isAcceptableText(nullptr));
}

TEST(ZamNumberFieldTest, TypingRefusesWithTheBellAndCommasAreThePointWhenBothAreCommas) {
  FieldPanel p;
  ZamNumberField* field = floating(p);
  setPrecision(*field, 2);
  field->setLabel("");
  int bells = p.beeps();
  // The 5 would be a third decimal at precision 2: it alone is refused, with one beep, and the
  // rest stays. The point typed next is a second one and beeps again.
  p.typeText("12.345");
  EXPECT_STREQ(field->getLabel(), "12.34");
  EXPECT_EQ(p.beeps(), bells + 1);
  p.typeText(".");
  EXPECT_EQ(p.beeps(), bells + 2);
  // With one mark for both jobs the comma is read as the decimal point, so 3,5 is 3.5 and not 35.
  field->setDecimalPoint(',');
  field->setThousandSeparator(',');
  set(*field, "showThousand", true);
  field->setLabel("");
  p.typeText("3,5");
  EXPECT_STREQ(field->getLabel(), "3,5");
  bool error = true;
  EXPECT_DOUBLE_EQ(field->getFloatValue(error), 3.5);
}

// A decimal mark typed in the other form than the field's is never dropped: a floating
// field takes it as its decimal point, an integer field keeps it, and its text then reads
// as no integer instead of another number ("2,5" as 25).
TEST(ZamNumberFieldTest, ADecimalMarkOfTheOtherFormIsNeverDropped) {
  struct Case {
    const char* typed;
    bool floatMode;
    char point;
    bool thousand;  // separator ','
    const char* text;
    bool error;
    double value;
  };
  // In a floating field the other mark becomes the point: 2,5 turns into 2.5, and 2.5 into 2,5
  // where the point is a comma. With showThousand on, the comma of 1,234.5 is a separator and
  // stays. An integer field keeps the mark as typed; with no grouping on, 2,5 then reads as an
  // error with the value 0.
  const Case cases[] = {
      {"2,5", true, '.', false, "2.5", false, 2.5},      {"47,30", true, '.', false, "47.30", false, 47.3},
      {",5", true, '.', false, ".5", false, 0.5},        {"2.5", true, '.', false, "2.5", false, 2.5},
      {"2.5", true, ',', false, "2,5", false, 2.5},      {"2,5", false, '.', false, "2,5", true, 0},
      {"2.5", false, '.', false, "2.5", true, 0},        {"-1,5", false, '.', false, "-1,5", true, 0},
      {"25", false, '.', false, "25", false, 25},        {"1,234.5", true, '.', true, "1,234.5", false, 1234.5},
      {"1,234", false, '.', true, "1,234", false, 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FieldPanel p;
    ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
    set(*field, "floatMode", c.floatMode);
    set(*field, "showThousand", c.thousand);
    setText(*field, "decimalPoint", std::string(1, c.point).c_str());
    setPrecision(*field, 2);
    field->setLabel("");
    p.typeText(c.typed);
    EXPECT_STREQ(field->getLabel(), c.text);
    bool error = !c.error;
    const double value = c.floatMode ? field->getFloatValue(error) : field->getIntValue(error);
    EXPECT_EQ(error, c.error);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

TEST(ZamNumberFieldTest, IntegerTextsParseOnlyWhenWholeAndInBounds) {
  struct Case {
    const char* text;
    bool thousand;
    bool error;
    std::int32_t value;
  };
  // A separator is read only with showThousand on, so 1,000 is 1000 or an error. Blanks in front
  // are passed over, those behind are not. The bounds belong to the range: 1000 passes and 1001
  // fails, and a text out of range gives 0, not the nearest bound.
  const Case cases[] = {
      {"1,000", true, false, 1000}, {"1,000", false, true, 0},       {"12abc", false, true, 0},
      {"12 ", false, true, 0},      {"  12", false, false, 12},      {"1000", false, false, 1000},
      {"1001", false, true, 0},     {"-1,000", true, false, -1000},  {"-1001", false, true, 0},
      {"", false, true, 0},         {"99999999999", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FieldPanel p;
    ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
    set(*field, "showThousand", c.thousand);
    field->setIntBounds(-1000, 1000);
    field->setLabel(c.text);
    bool error = false;
    EXPECT_EQ(field->getIntValue(error), c.value);
    EXPECT_EQ(error, c.error);
  }
}

TEST(ZamNumberFieldTest, ValidationChecksTheBoundsAndReformats) {
  FieldPanel p;
  ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 5, ZamRect{10, 10, 150, 24}, 2));
  field->setIntBounds(0, 1000);
  EXPECT_FALSE(field->setIntValue(1001));
  EXPECT_FALSE(field->setFloatValue(1.0));
  EXPECT_STREQ(field->getLabel(), "5");
  // setLabel takes a text the bounds would refuse; the check comes with Return, which beeps, makes
  // no main call and leaves the text there to be corrected.
  field->setLabel("1001");
  int bells = p.beeps();
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.beeps(), bells + 1);
  EXPECT_EQ(p.mainCalls(), 0);
  EXPECT_STREQ(field->getLabel(), "1001");
  set(*field, "showThousand", true);
  field->setLabel("0999");
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.mainCalls(), 1);
  EXPECT_STREQ(field->getLabel(), "999");
  // A bound moved below the value leaves the text; the next Return refuses.
  field->setIntValue(900);
  ZamValue max(ZamGetSymbol("maxInt", 1));
  max = std::int32_t(10);
  field->applyValue(max);
  EXPECT_STREQ(field->getLabel(), "900");
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.mainCalls(), 1);
  EXPECT_EQ(p.beeps(), bells + 2);
}

TEST(ZamNumberFieldTest, SwitchingModesKeepsTheValue) {
  FieldPanel p;
  ZamNumberField* field = p.place(new ZamNumberField(p.display.get(), 42, ZamRect{10, 10, 150, 24}, 2));
  set(*field, "floatMode", true);
  EXPECT_STREQ(field->getLabel(), "42");
  // The fraction is cut off on the way to an integer: -7.75 gives -7, where rounding down would
  // give -8.
  field->setFloatValue(-7.75);
  set(*field, "floatMode", false);
  EXPECT_STREQ(field->getLabel(), "-7");
  ZamValue read(ZamGetSymbol("intValue", 1));
  field->queryValue(read);
  EXPECT_EQ(read.toInt(), -7);
  ZamValue scientific(ZamGetSymbol("scientificMode", 1));
  scientific = true;
  EXPECT_FALSE(field->applyValue(scientific));
  setText(*field, "thousandSeparator", " ");
  set(*field, "showThousand", true);
  field->setIntValue(-1234567);
  EXPECT_STREQ(field->getLabel(), "-1 234 567");
  // A digit can't separate digits, since 1234 would then read 15234; the call leaves the blank in
  // place.
  setText(*field, "thousandSeparator", "5");
  EXPECT_EQ(field->getThousandSeparator(), ' ');
}

TEST(ZamNumberFieldTest, FieldsAreWrittenAndReadBack) {
  struct Case {
    const char* fields;
    const char* text;
    bool floatMode;
  };
  // 1.79769e+308 is the largest double cut to six digits; being just below it, the text reads back
  // as a finite number.
  const Case cases[] = {
      {"5 6 100 22 F6 2 1 -1 0 \"1,5\" , _? 3 17 -1.79769e+308 1.79769e+308", "1,5", true},
      {"5 6 100 22 F6 2 1 -1 0 \"12\" . , 6 1 -10 10", "12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    FieldPanel p;
    auto* field = readGadgetEntry<ZamNumberField>(p, "ZamNumberField", c.fields, "N");
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->getLabel(), c.text);
    EXPECT_EQ(field->isFloatMode(), c.floatMode);
    EXPECT_EQ(written(*field), c.fields);
  }
}

TEST(ZamNumberFieldTest, PropertiesReadSetAndReadAgain) {
  FieldPanel p;
  auto* whole = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 10, 150, 24}, 2));
  expectAccessorsInOrder(
      *whole, {"floatMode", "scientificMode", "padright", "showPoint", "decimalPoint", "precision", "showThousand",
               "thousandSeparator", "intValue", "minInt", "maxInt", "floatValue", "minFloat", "maxFloat"});
  expectPropertiesRoundTrip(*whole, p.display.get(),
                            {{"intValue", "1500"},
                             {"minInt", "-50"},
                             {"maxInt", "5000"},
                             {"showThousand", "true"},
                             {"thousandSeparator", "'"}});
  EXPECT_STREQ(whole->getLabel(), "1'500");
  // The modes of floats are refused in the integer mode, without an error.
  ZamValue scientific("scientificMode");
  scientific = true;
  // The error is kept outside the value, so one left from before has to be cleared for the check
  // below to speak of this call.
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(whole->changeValue(scientific));
  EXPECT_EQ(ZamGetValueError(), kZamValueNoError);
  auto* real = p.place(new ZamNumberField(p.display.get(), 0, ZamRect{10, 40, 150, 24}, 2));
  // floatMode stands first because the float modes after it are refused in the integer mode.
  expectPropertiesRoundTrip(*real, p.display.get(),
                            {{"floatMode", "true"},
                             {"floatValue", "2.5"},
                             {"scientificMode", "true"},
                             {"padright", "true"},
                             {"showPoint", "true"},
                             {"decimalPoint", ","},
                             {"precision", "3"},
                             {"minFloat", "-10"},
                             {"maxFloat", "10"}});
  expectUnknownNameRefused(*real);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*real, "precision", point);
}
