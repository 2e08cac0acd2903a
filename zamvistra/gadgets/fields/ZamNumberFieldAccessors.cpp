// The number field's named values. A change of format parses the current
// value and writes it again in the new format.
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

#include <cmath>

namespace {

struct NumberSymbols {
  ZamSymbol* floatMode = ZamGetSymbol("floatMode", 1);
  ZamSymbol* scientificMode = ZamGetSymbol("scientificMode", 1);
  ZamSymbol* padright = ZamGetSymbol("padright", 1);
  ZamSymbol* showPoint = ZamGetSymbol("showPoint", 1);
  ZamSymbol* decimalPoint = ZamGetSymbol("decimalPoint", 1);
  ZamSymbol* precision = ZamGetSymbol("precision", 1);
  ZamSymbol* showThousand = ZamGetSymbol("showThousand", 1);
  ZamSymbol* thousandSeparator = ZamGetSymbol("thousandSeparator", 1);
  ZamSymbol* intValue = ZamGetSymbol("intValue", 1);
  ZamSymbol* minInt = ZamGetSymbol("minInt", 1);
  ZamSymbol* maxInt = ZamGetSymbol("maxInt", 1);
  ZamSymbol* floatValue = ZamGetSymbol("floatValue", 1);
  ZamSymbol* minFloat = ZamGetSymbol("minFloat", 1);
  ZamSymbol* maxFloat = ZamGetSymbol("maxFloat", 1);
};

const NumberSymbols& symbols() {
  static const NumberSymbols s;
  return s;
}

}  // namespace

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

void ZamNumberField::reformat(std::uint32_t bit, bool on) {
  keepingValue([&] { modeFlags_ = on ? (modeFlags_ | bit) : (modeFlags_ & ~bit); });
}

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
    double truncated = error ? 0.0 : std::trunc(value);
    if (truncated >= double(getMinInt()) && truncated <= double(getMaxInt()))
      setIntValue(std::int32_t(truncated), false);
  }
}

void ZamNumberField::queryValue(ZamValue& value) {
  const NumberSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  bool error = false;
  if (name == s.floatMode) {
    value = isFloatMode();
  } else if (name == s.scientificMode || name == s.padright || name == s.showPoint || name == s.showThousand) {
    std::uint32_t bit = name == s.scientificMode ? kScientific
                        : name == s.padright     ? kPadRight
                        : name == s.showPoint    ? kShowPoint
                                                 : kShowThousand;
    value = hasMode(bit);
  } else if (name == s.decimalPoint || name == s.thousandSeparator) {
    char text[2] = {name == s.decimalPoint ? decimalPoint_ : thousandSeparator_, 0};
    value = static_cast<const char*>(text);
  } else if (name == s.precision) {
    value = std::uint32_t(precision_);
  } else if (name == s.intValue) {
    std::int32_t number = getIntValue(error);
    if (!error) value = number;
  } else if (name == s.floatValue) {
    double number = getFloatValue(error);
    if (!error) value = number;
  } else if (name == s.minInt) {
    value = minInt_;
  } else if (name == s.maxInt) {
    value = maxInt_;
  } else if (name == s.minFloat) {
    value = minFloat_;
  } else if (name == s.maxFloat) {
    value = maxFloat_;
  } else {
    ZamTextField::queryValue(value);
  }
}

bool ZamNumberField::applyValue(ZamValue& value) {
  const NumberSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.floatMode) {
    switchMode(value.toBoolean());
  } else if (name == s.scientificMode || name == s.padright || name == s.showPoint) {
    if (!isFloatMode()) return false;
    reformat(name == s.scientificMode ? kScientific : name == s.padright ? kPadRight : kShowPoint, value.toBoolean());
  } else if (name == s.showThousand) {
    reformat(kShowThousand, value.toBoolean());
  } else if (name == s.decimalPoint || name == s.thousandSeparator) {
    const char* text = value.toString();
    char c = text ? text[0] : 0;
    keepingValue([&] { name == s.decimalPoint ? setDecimalPoint(c) : setThousandSeparator(c); });
  } else if (name == s.precision) {
    std::uint32_t precision = std::min<std::uint32_t>(value.toUInt(), 64);
    keepingValue([&] { precision_ = std::uint16_t(precision); });
  } else if (name == s.intValue) {
    setIntValue(value.toInt(), false);
  } else if (name == s.floatValue) {
    setFloatValue(value.toDouble(), false);
  } else if (name == s.minInt) {
    minInt_ = value.toInt();
  } else if (name == s.maxInt) {
    maxInt_ = value.toInt();
  } else if (name == s.minFloat) {
    minFloat_ = value.toDouble();
  } else if (name == s.maxFloat) {
    maxFloat_ = value.toDouble();
  } else {
    return ZamTextField::applyValue(value);
  }
  return true;
}
