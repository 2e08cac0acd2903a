// The number field's named values. A change of format parses the current
// value and writes it again in the new format.
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A separator as a text of one character.
std::array<char, 2> characterText(char c) { return {c, 0}; }

// A null text and an empty one both give 0, so a caller sees one "no character" value and never
// indexes a null pointer.
char firstCharacter(const ZamValue& value) {
  const char* text = value.toString();
  return text ? text[0] : 0;
}

}  // namespace

// The number is read in the old format, the change made, then the number written in the new one.
// The order matters because the text is the only store: "1,234" read after the separator had
// become a blank would no longer parse as 1234. A text that does not parse, or is out of bounds,
// is replaced by 0, and if the bounds exclude 0 the setter refuses it and the old text stays. The
// mode is tested once, before the change, so the change must not touch kFloatMode; switchMode does
// that.
template <typename Change>
void ZamNumberField::keepingValue(Change change) {
  bool error = false;
  if (isFloatMode()) {
    double value = getFloatValue(error);
    change();
    setFloatValue(error ? 0.0 : value, false);
  } else {
    std::int32_t value = getIntValue(error);
    change();
    setIntValue(error ? 0 : value, false);
  }
}

// The bit is a mask, not an index, and the other modes are kept: flags 17 with bit 8 turned on
// become 25, and turned off again 17.
void ZamNumberField::reformat(std::uint32_t bit, bool on) {
  keepingValue([&] { modeFlags_ = on ? (modeFlags_ | bit) : (modeFlags_ & ~bit); });
}

// Setting the mode already in force leaves the text alone, even one half typed. Otherwise the
// value is read before the flag flips and written after it, since each setter refuses a value of
// the other mode.
void ZamNumberField::switchMode(bool floatMode) {
  if (floatMode == isFloatMode()) return;
  bool error = false;
  if (floatMode) {
    std::int32_t value = getIntValue(error);
    modeFlags_ |= kFloatMode;
    setFloatValue(error ? 0.0 : double(value), false);
  } else {
    double value = getFloatValue(error);
    modeFlags_ &= ~kFloatMode;
    // Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    double truncated = error ? 0.0 : std::trunc(value);
    // The range is tested as doubles before the cast, because converting a double beyond 32 bits,
    // such as 3e10, to an integer is undefined. A NaN fails both comparisons and is not converted
    // either.
    if (truncated >= double(getMinInt()) && truncated <= double(getMaxInt()))
      setIntValue(std::int32_t(truncated), false);
  }
}

const ZamPropertyTable<ZamNumberField>& ZamNumberField::propertyTable() {
  using N = ZamNumberField;
  using V = ZamValue;
  // Built on the first call and shared by the fields, so the functions in it capture nothing and
  // get their field as n.
  static const ZamPropertyTable<ZamNumberField> table{
      {"floatMode", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.isFloatMode(); },
       [](N& n, V& v) { n.switchMode(v.toBoolean()); }},
      // The scientific form, the padding and the point are for floats only:
      // refused in the integer mode.
      {"scientificMode", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.hasMode(kScientific); }, nullptr,
       [](N& n, V& v) { return n.reformatFloat(kScientific, v.toBoolean()); }},
      {"padright", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.hasMode(kPadRight); }, nullptr,
       [](N& n, V& v) { return n.reformatFloat(kPadRight, v.toBoolean()); }},
      {"showPoint", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.hasMode(kShowPoint); }, nullptr,
       [](N& n, V& v) { return n.reformatFloat(kShowPoint, v.toBoolean()); }},
      {"decimalPoint", ZamTypeOf<ZamTypeCode::String>, [](N& n, V& v) { v = characterText(n.decimalPoint_).data(); },
       [](N& n, V& v) {
         // A digit is refused by setDecimalPoint, and the value is then written again with the old
         // point.
         char c = firstCharacter(v);
         n.keepingValue([&] { n.setDecimalPoint(c); });
       }},
      {"precision", ZamTypeOf<ZamTypeCode::UInt>, [](N& n, V& v) { v = std::uint32_t(n.precision_); },
       [](N& n, V& v) {
         // The limit comes before the narrowing to 16 bits: 70000 would otherwise wrap to 4464
         // instead of becoming 64.
         std::uint32_t precision = std::min<std::uint32_t>(v.toUInt(), 64);
         n.keepingValue([&] { n.precision_ = std::uint16_t(precision); });
       }},
      {"showThousand", ZamTypeOf<ZamTypeCode::Boolean>, [](N& n, V& v) { v = n.hasMode(kShowThousand); },
       [](N& n, V& v) { n.reformat(kShowThousand, v.toBoolean()); }},
      {"thousandSeparator", ZamTypeOf<ZamTypeCode::String>,
       [](N& n, V& v) { v = characterText(n.thousandSeparator_).data(); },
       [](N& n, V& v) {
         char c = firstCharacter(v);
         n.keepingValue([&] { n.setThousandSeparator(c); });
       }},
      // A text that does not parse leaves the value as it came.
      {"intValue", ZamTypeOf<ZamTypeCode::Int>,
       [](N& n, V& v) {
         bool error = false;
         std::int32_t number = n.getIntValue(error);
         if (!error) v = number;
       },
       [](N& n, V& v) { n.setIntValue(v.toInt(), false); }},
      {"minInt", ZamTypeOf<ZamTypeCode::Int>, [](N& n, V& v) { v = n.minInt_; },
       [](N& n, V& v) { n.minInt_ = v.toInt(); }},
      {"maxInt", ZamTypeOf<ZamTypeCode::Int>, [](N& n, V& v) { v = n.maxInt_; },
       [](N& n, V& v) { n.maxInt_ = v.toInt(); }},
      {"floatValue", ZamTypeOf<ZamTypeCode::Double>,
       [](N& n, V& v) {
         bool error = false;
         double number = n.getFloatValue(error);
         if (!error) v = number;
       },
       [](N& n, V& v) { n.setFloatValue(v.toDouble(), false); }},
      {"minFloat", ZamTypeOf<ZamTypeCode::Double>, [](N& n, V& v) { v = n.minFloat_; },
       [](N& n, V& v) { n.minFloat_ = v.toDouble(); }},
      {"maxFloat", ZamTypeOf<ZamTypeCode::Double>, [](N& n, V& v) { v = n.maxFloat_; },
       [](N& n, V& v) { n.maxFloat_ = v.toDouble(); }},
  };
  return table;
}

void ZamNumberField::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

// True means that the mode applies to this field, not that its text parsed: reformat still puts 0
// for a text that did not.
bool ZamNumberField::reformatFloat(std::uint32_t bit, bool on) {
  if (!isFloatMode()) return false;
  reformat(bit, on);
  return true;
}

ZAM_PROPERTY_TABLE_FIRST(ZamNumberField, ZamTextField)
