/*
 * Pins down how ZamValue, a value tagged with a type, parses, prints, converts, copies and
 * releases what it holds. A value is given its type first, by resetType or by an assignment, and
 * fromString and toString then follow that type's rules. Copies own their strings and method
 * arguments, while a held resource is shared and counted through its lock count. The resource test
 * also relies on a finder registered for the Color type, which it installs and removes itself.
 */
#include "zamvistra/display/values/ZamValue.h"

#include "zamvistra/display/internal/ZamResource.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <new>
#include <string>

namespace {

TEST(ZamValueTest, TypesAreFoundByNameIgnoringCase) {
  const char* names[] = {"None",      "Null",     "Any",         "Int",       "UInt",         "String",
                         "Boolean",   "Color",    "Font",        "Pattern",   "ColorPattern", "FillStyle",
                         "LineStyle", "FillRule", "ArcMode",     "Direction", "Bitmap",       "Float",
                         "Double",    "Time",     "StringArray", "UIntArray", "Object",       "Method"};
  // The index is cast straight to a type code, so the table above has to list the names in the
  // order of the enumeration and hold one for each code below kZamTypeCount. A new type code needs
  // its name at the same position.
  for (int i = 0; i < kZamTypeCount; ++i) {
    SCOPED_TRACE(names[i]);
    ZamValueTypeClass* type = ZamValueType(static_cast<ZamTypeCode>(i));
    EXPECT_STREQ(type->getName(), names[i]);
    std::string lower = names[i];
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    // Compares addresses: the lookup by name returns the very type object that the code yields,
    // not an equal copy.
    EXPECT_EQ(ZamValueTypeClass::find(lower.c_str()), type);
  }
  EXPECT_EQ(ZamValueTypeClass::find("Nothing"), nullptr);
  EXPECT_EQ(ZamValueType(ZamTypeCode::Direction)->kindCode(), 3);
  EXPECT_EQ(ZamValueType(ZamTypeCode::Int)->kindCode(), 0);
  EXPECT_EQ(ZamValueType(ZamTypeCode::Time)->hasTextForm(), 0);
}

// Every type with a text form reads back its own text to an equal value.
TEST(ZamValueTest, TextFormsRoundTripExactly) {
  // A null third column means the text is already in the printed form. Otherwise the rows show
  // what printing normalises: a leading plus sign, letter case, an alternative spelling, or digits
  // the type cannot hold. For example 16777217 is 2^24 + 1, which a float rounds to 16777216.
  struct Case {
    ZamTypeCode type;
    const char* text;
    const char* printed;  // nullptr: the same text
  } cases[] = {
      {ZamTypeCode::Int, "-2147483648", nullptr},
      {ZamTypeCode::Int, "2147483647", nullptr},
      {ZamTypeCode::Int, "+17", "17"},
      {ZamTypeCode::UInt, "4294967295", nullptr},
      {ZamTypeCode::Boolean, "TRUE", "true"},
      {ZamTypeCode::Boolean, "false", nullptr},
      {ZamTypeCode::String,
       "D\xE9"
       "cembre, \"x\"",
       nullptr},
      {ZamTypeCode::FillStyle, "zamfillcolorpattern", "FillColorPattern"},
      {ZamTypeCode::FillRule, "WindingRule", nullptr},
      {ZamTypeCode::ArcMode, "ArcChord", nullptr},
      {ZamTypeCode::Direction, "bottomleft", "bottomLeft"},
      {ZamTypeCode::Direction, "horizontalCenter", "horizontal"},
      {ZamTypeCode::Float, "0.1", nullptr},
      {ZamTypeCode::Float, "16777217", "16777216"},
      {ZamTypeCode::Float, "3.4028235e+38", nullptr},
      {ZamTypeCode::Double, "0.5", nullptr},
      {ZamTypeCode::Double, "1e+06", nullptr},
      {ZamTypeCode::Double, "0.1", nullptr},
      {ZamTypeCode::Double, "0.333333333333333315", "0.3333333333333333"},
      {ZamTypeCode::Double, "1.5e-300", nullptr},
      {ZamTypeCode::StringArray, "a\\,b,c", nullptr},
      {ZamTypeCode::StringArray, "", nullptr},
      {ZamTypeCode::UIntArray, "1,20,300", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZamValue value;
    // The type has to be set before parsing, because fromString reads the text by the rules of the
    // type the value already has.
    value.resetType(ZamValueType(c.type));
    ASSERT_EQ(value.fromString(c.text), 1);
    // toString may return null, and a std::string must not be built from a null pointer.
    std::string printed = value.toString() ? value.toString() : "";
    EXPECT_EQ(printed, c.printed ? c.printed : c.text);
    ZamValue back;
    back.resetType(ZamValueType(c.type));
    // Parses the printed text, not the original one, so a printer that dropped digits would show
    // up here as an unequal value.
    ASSERT_EQ(back.fromString(printed.c_str()), 1);
    EXPECT_EQ(back.compare(value), 0);
  }
}

TEST(ZamValueTest, MalformedOrOutOfRangeTextsFail) {
  // The numeric rows sit just or far outside the range: 2147483648 is one above the largest Int,
  // and 1e50 would fit a double but not a float.
  struct Case {
    ZamTypeCode type;
    const char* text;
  } cases[] = {
      {ZamTypeCode::Int, "abc"},           {ZamTypeCode::Int, "2147483648"},   {ZamTypeCode::Int, ""},
      {ZamTypeCode::UInt, "-1"},           {ZamTypeCode::UInt, "99999999999"}, {ZamTypeCode::Boolean, "yes"},
      {ZamTypeCode::Double, "x1"},         {ZamTypeCode::Double, "1e999"},     {ZamTypeCode::Float, "1e50"},
      {ZamTypeCode::Direction, "nowhere"}, {ZamTypeCode::UIntArray, "1,x,3"},  {ZamTypeCode::Color, "red"},
      {ZamTypeCode::Bitmap, "icon"},       {ZamTypeCode::Time, "now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZamValue value;
    value.resetType(ZamValueType(c.type));
    EXPECT_EQ(value.fromString(c.text), 0);
    EXPECT_EQ(value.fromString(nullptr), 0);
  }
  // A refused text leaves the freshly typed Boolean at raw 0, that is false, and not half written.
  ZamValue flag;
  flag.resetType(ZamValueType(ZamTypeCode::Boolean));
  flag.fromString("yes");
  EXPECT_EQ(flag.getRaw(), 0u);
}

TEST(ZamValueTest, PrintsCodesAndArrays) {
  ZamValue value;
  // A direction code without a name of its own still prints as text, so callers get a string and
  // not null.
  value = ZamDirection(3);
  EXPECT_STREQ(value.toString(), "badPosition");
  value = ZamBottomLeft;
  EXPECT_STREQ(value.toString(), "bottomLeft");
  const char* texts[] = {"a,b", "c"};
  // The comma separates elements, so one inside an element is printed with a backslash before it.
  // Two elements "a,b" and "c" give a\,b,c, and splitting that text again yields two elements, not
  // three.
  value.setStringArray(2, texts);
  EXPECT_STREQ(value.toString(), "a\\,b,c");
  std::uint16_t count = 0;
  ZamValue parsed;
  parsed = "a\\,b,c";
  char** elements = parsed.toStringArray(&count);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(elements[0], "a,b");
  EXPECT_STREQ(elements[1], "c");
  // The array and its strings belong to the caller, who needs the count to free them. The integer
  // array below is one block and takes a plain delete[].
  ZamFreeStringArray(elements, count);
  const std::uint32_t numbers[] = {1, 20, 300};
  value.setUIntArray(3, numbers);
  EXPECT_STREQ(value.toString(), "1,20,300");
  std::uint32_t* copy = value.toUIntArray(&count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(copy[2], 300u);
  delete[] copy;
  // An Int has no array form: the result is null, and the count is set back to 0 from the 3 left
  // by the call before.
  value = std::int32_t(5);
  EXPECT_EQ(value.toStringArray(&count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST(ZamValueTest, ConvertsBetweenTypes) {
  ZamValue value;
  // The cast selects the string assignment. The value becomes a String holding null, and
  // converting it to a number gives 0.
  value = static_cast<const char*>(nullptr);
  EXPECT_EQ(value.getTypeCode(), ZamTypeCode::String);
  EXPECT_EQ(value.getString(), nullptr);
  EXPECT_EQ(value.toInt(), 0);
  value = "TRUE";
  EXPECT_TRUE(value.toBoolean());
  // Reading stops at the first character that cannot continue the number, so a decimal comma ends
  // it: "1,5" gives 1, "42abc" gives 42, and "letters" gives 0.
  value = "1,5";
  EXPECT_DOUBLE_EQ(value.toDouble(), 1.0);
  value = "letters";
  EXPECT_DOUBLE_EQ(value.toDouble(), 0.0);
  value = "42abc";
  EXPECT_EQ(value.toInt(), 42);
  value = -7.9;
  EXPECT_EQ(value.toInt(), -7);
  EXPECT_TRUE(value.toBoolean());
  // A double beyond the range of int is clamped to INT_MAX, whereas -7.9 above just loses its
  // fraction towards zero.
  value = 3e12;
  EXPECT_EQ(value.toInt(), INT_MAX);
  value = std::uint32_t(4000000000u);
  EXPECT_EQ(value.toUInt(), 4000000000u);
  EXPECT_DOUBLE_EQ(value.toDouble(), 4e9);
  value = true;
  EXPECT_EQ(value.toInt(), 1);
  EXPECT_STREQ(value.toString(), "true");
  value = "FillColorPattern";
  EXPECT_EQ(value.toFillStyle(), 2);
  value = "topright";
  EXPECT_EQ(value.toDirection(), 6);
  value = 2.5f;
  EXPECT_EQ(value.toFillStyle(), 0);  // no conversion: 0
}

TEST(ZamValueTest, AssignmentCopiesAndSelfAssignmentChangesNothing) {
  ZamValue value("label");
  value = "text";
  const ZamValue& same = value;  // an alias keeps the compiler from flagging the self-assignment
  value = same;
  EXPECT_STREQ(value.getString(), "text");
  ZamValue copy;
  copy = value;
  // Assignment carries the name over as well as the datum: copy was built without a name and now
  // has the symbol of value.
  EXPECT_EQ(copy.getName(), ZamGetSymbol("label", 0));
  EXPECT_NE(copy.getString(), value.getString());  // an owned copy
  EXPECT_EQ(copy.compare(value), 0);
  // Gives the value two arguments of its own, so index 1 below is the last valid one. Copying the
  // method duplicates the argument array, which is why the two pointers must differ.
  copy.setMethod(2);
  copy.getArguments()[1] = "argument";
  ZamValue method(copy);
  EXPECT_TRUE(method.ownsArguments());
  EXPECT_STREQ(method.getArguments()[1].getString(), "argument");
  EXPECT_NE(method.getArguments(), copy.getArguments());
  ZamTime time{1, 2, 3, 4, 5, 2026, 6, 7, 0};
  value.setTime(time);
  ZamValue timeCopy(value);
  EXPECT_EQ(timeCopy.compare(value), 0);
}

// Adds nothing but a public constructor, so the counts checked below come from ZamResource's own
// locking.
class CountedResource : public ZamResource {
 public:
  CountedResource(ZamDisplay* display, const char* name) : ZamResource(display, name) {}
};

// Made-up addresses with no display behind them. findColour merely compares them, and code reached
// from the resource test must not dereference them.
ZamDisplay* const kDisplay = reinterpret_cast<ZamDisplay*>(0x1000);
ZamDisplay* const kOtherDisplay = reinterpret_cast<ZamDisplay*>(0x2000);
CountedResource* redColour = nullptr;

// Returns the resource without locking it. The lock seen after a successful parse is therefore
// taken by the value itself.
ZamResource* findColour(ZamDisplay* display, const char* name) {
  return display == kDisplay && std::strcmp(name, "red") == 0 ? redColour : nullptr;
}

TEST(ZamValueTest, ResourcesAreCountedWhileHeld) {
  auto* red = new CountedResource(kDisplay, "red");
  red->lock();  // the display's own hold
  redColour = red;
  ZamSetResourceFinder(ZamTypeCode::Color, findColour);
  {
    // The inner scope destroys the values before the final count. With the hold taken above, value
    // makes 2 and copy 3; emptying copy returns to 2, parsing "red" makes 3 again, and leaving the
    // scope must end at 1.
    ZamValue value;
    value.setColor(red);
    EXPECT_EQ(red->getLockCount(), 2);
    ZamValue copy(value);
    EXPECT_EQ(red->getLockCount(), 3);
    EXPECT_STREQ(copy.toString(), "red");
    EXPECT_EQ(copy.toColor(kDisplay), red);
    EXPECT_EQ(copy.toColor(kOtherDisplay), nullptr);
    copy.empty();
    EXPECT_EQ(red->getLockCount(), 2);
    ZamValue parsed;
    parsed.resetType(ZamValueType(ZamTypeCode::Color));
    EXPECT_EQ(parsed.fromString("red", kDisplay), 1);
    EXPECT_EQ(red->getLockCount(), 3);
    EXPECT_EQ(parsed.fromString("blue", kDisplay), 0);
    EXPECT_EQ(parsed.fromString("red", nullptr), 0);
    // A String value is converted by looking its text up through the registered finder, so "red"
    // leads to the same object.
    ZamValue name;
    name = "red";
    EXPECT_EQ(name.toColor(kDisplay), red);
  }
  EXPECT_EQ(red->getLockCount(), 1);
  // The finder and the pointer are cleared before the last unlock, so neither can lead to the
  // deleted resource.
  ZamSetResourceFinder(ZamTypeCode::Color, nullptr);
  redColour = nullptr;
  red->unLock();  // deletes it
}

}  // namespace

TEST(ZamValueTest, AnEmptyValueHoldsNoStrayPointer) {
  // Memory that held something else before: every byte of the datum must be reset.
  alignas(ZamValue) unsigned char storage[sizeof(ZamValue)];
  // The nonzero pattern makes a byte the constructor forgot visible in the raw datum.
  std::memset(storage, 0xA5, sizeof storage);
  auto* value = new (storage) ZamValue();
  EXPECT_EQ(value->getRaw(), 0u);
  EXPECT_EQ(value->getStringArray(), nullptr);
  // An object made by placement new in a local buffer has to be destroyed by hand; delete would
  // try to free the buffer.
  value->~ZamValue();
}
