// Script access to the text and number items: their label, value and
// format by name (the filled ones take their colours and font through
// their template), and the writing of colours and fonts by name.
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <string>

namespace {

struct ItemSymbols {
  ZamSymbol* label = ZamGetSymbol("label", 1);
  ZamSymbol* value = ZamGetSymbol("value", 1);
  ZamSymbol* format = ZamGetSymbol("format", 1);
  ZamSymbol* foreground = ZamGetSymbol("foreground", 1);
  ZamSymbol* background = ZamGetSymbol("background", 1);
  ZamSymbol* font = ZamGetSymbol("font", 1);
};

const ItemSymbols& symbols() {
  static const ItemSymbols s;
  return s;
}

// The label of any of these items; an item without one reads as empty.
bool queryLabel(ZamAbstractMatrixItem& item, ZamValue& value) {
  if (value.getName() != symbols().label) return false;
  if (const char* label = item.getLabel())
    value = label;
  else
    value.empty();
  return true;
}

bool applyLabel(ZamAbstractMatrixItem& item, ZamValue& value, bool& answer) {
  if (value.getName() != symbols().label) return false;
  answer = item.checkValue(value);
  if (answer) item.setLabel(std::string(value.toString()).c_str());
  return true;
}

// The value, the format when the item has one, or the label of a number item.
template <typename Number>
void queryNumber(ZamAbstractMatrixItem& item, ZamValue& value, Number number, const char* format) {
  if (value.getName() == symbols().value)
    value = number;
  else if (format != nullptr && value.getName() == symbols().format)
    value = format;
  else if (!queryLabel(item, value))
    item.ZamAbstractMatrixItem::queryValue(value);
}

// Writes the label, or the value converted to the item's number type.
template <typename Number, typename Convert>
bool applyNumber(ZamAbstractMatrixItem& item, ZamValue& value, Number& number, Convert convert) {
  bool answer = false;
  if (applyLabel(item, value, answer)) return answer;
  if (value.getName() != symbols().value) return item.ZamAbstractMatrixItem::applyValue(value);
  number = convert(value);
  return true;
}

}  // namespace

void ZamMatrixItemAccessors::addPalette(ZamAccessorList& accessors, bool font) {
  accessors.add(symbols().foreground, ZamValueType(ZamTypeCode::Color));
  accessors.add(symbols().background, ZamValueType(ZamTypeCode::Color));
  if (font) accessors.add(symbols().font, ZamValueType(ZamTypeCode::Font));
}

bool ZamMatrixItemAccessors::namesPalette(const ZamValue& value, bool font) {
  ZamSymbol* name = value.getName();
  return name == symbols().foreground || name == symbols().background || (font && name == symbols().font);
}

bool ZamMatrixItemAccessors::applyPalette(ZamAbstractMatrixItem& item, ZamDisplay* display, ZamValue& value, bool font,
                                          bool& handled) {
  handled = namesPalette(value, font);
  if (!handled || !item.checkValue(value)) return false;
  ZamSymbol* name = value.getName();
  ZamFont* newFont = nullptr;
  ZamColor* color = nullptr;
  if (display != nullptr && name == symbols().font)
    newFont = dynamic_cast<ZamFont*>(value.toFont(display));
  else if (display != nullptr)
    color = dynamic_cast<ZamColor*>(value.toColor(display));
  if (newFont == nullptr && color == nullptr) {
    ZamSetValueError(kZamValueNull, 0);
    return false;
  }
  if (newFont != nullptr)
    item.setFont(newFont);
  else if (name == symbols().foreground)
    item.setForeground(color);
  else
    item.setBackground(color);
  return true;
}

void ZamMatrixItemAccessors::addLabel(ZamAccessorList& accessors) {
  accessors.add(symbols().label, ZamValueType(ZamTypeCode::String));
}

void ZamMatrixItemAccessors::addNumber(ZamAccessorList& accessors, ZamTypeCode type, bool format) {
  addLabel(accessors);
  accessors.add(symbols().value, ZamValueType(type));
  if (format) accessors.add(symbols().format, ZamValueType(ZamTypeCode::String));
}

void ZamLabelMatrixItem::queryValue(ZamValue& value) {
  if (!queryLabel(*this, value)) ZamAbstractMatrixItem::queryValue(value);
}

bool ZamLabelMatrixItem::applyValue(ZamValue& value) {
  bool answer = false;
  return applyLabel(*this, value, answer) ? answer : ZamAbstractMatrixItem::applyValue(value);
}

void ZamIntMatrixItem::queryValue(ZamValue& value) { queryNumber(*this, value, value_, nullptr); }

bool ZamIntMatrixItem::applyValue(ZamValue& value) {
  return applyNumber(*this, value, value_, [](ZamValue& v) { return v.toInt(); });
}

void ZamFloatMatrixItem::queryValue(ZamValue& value) { queryNumber(*this, value, value_, getFormat()); }

bool ZamFloatMatrixItem::applyValue(ZamValue& value) {
  return applyNumber(*this, value, value_, [](ZamValue& v) { return float(v.toDouble()); });
}

void ZamDoubleMatrixItem::queryValue(ZamValue& value) { queryNumber(*this, value, value_, getFormat()); }

bool ZamDoubleMatrixItem::applyValue(ZamValue& value) {
  return applyNumber(*this, value, value_, [](ZamValue& v) { return v.toDouble(); });
}
