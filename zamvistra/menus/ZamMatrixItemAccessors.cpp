// Script access to the text and number items: their label, value and
// format by name.
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/display/ZamValue.h"
#include "zamvistra/display/ZamValueTypeClass.h"
#include "zamvistra/menus/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/ZamFloatMatrixItem.h"
#include "zamvistra/menus/ZamIntMatrixItem.h"
#include "zamvistra/menus/ZamLabelMatrixItem.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include <string>

namespace {

// The names this code answers to, held as symbols. A name is matched by comparing these pointers
// with the value's own name, not by comparing text.
struct ItemSymbols {
  ZamSymbol* label = ZamGetSymbol("label", 1);
  ZamSymbol* value = ZamGetSymbol("value", 1);
  ZamSymbol* format = ZamGetSymbol("format", 1);
};

// The symbols are looked up at the first call, not at program load, and the same set serves later
// calls.
const ItemSymbols& symbols() {
  static const ItemSymbols s;
  return s;
}

// The label of any of these items; an item without one reads as empty.
bool queryLabel(ZamAbstractMatrixItem& item, ZamValue& value) {
  // False means the value asks for something else and is left untouched, so the caller can go on
  // to its base class.
  if (value.getName() != symbols().label) return false;
  if (const char* label = item.getLabel())
    value = label;
  else
    value.empty();
  return true;
}

// There are two results: the return value says whether the name was label, and answer says whether
// the label was accepted. A refused label gives true with answer false, so the callers return
// false without asking the base class.
bool applyLabel(ZamAbstractMatrixItem& item, ZamValue& value, bool& answer) {
  if (value.getName() != symbols().label) return false;
  answer = item.checkValue(value);
  // The temporary string lives until setLabel returns, so the item reads its label from a separate
  // copy of the text.
  if (answer) item.setLabel(std::string(value.toString()).c_str());
  return true;
}

}  // namespace

void ZamMatrixItemAccessors::addLabel(ZamAccessorList& accessors) {
  accessors.add(symbols().label, ZamValueType(ZamTypeCode::String));
}

// With format false the list gains label and value; with true it also gains format, which is text
// whatever the number type.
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

void ZamIntMatrixItem::queryValue(ZamValue& value) {
  if (value.getName() == symbols().value)
    value = value_;
  else if (!queryLabel(*this, value))
    ZamAbstractMatrixItem::queryValue(value);
}

// A name other than label and value is left to the base class, whose result becomes the answer.
bool ZamIntMatrixItem::applyValue(ZamValue& value) {
  bool answer = false;
  if (applyLabel(*this, value, answer)) return answer;
  if (value.getName() != symbols().value) return ZamAbstractMatrixItem::applyValue(value);
  value_ = value.toInt();
  return true;
}

void ZamFloatMatrixItem::queryValue(ZamValue& value) {
  if (value.getName() == symbols().value)
    value = value_;
  else if (value.getName() == symbols().format)
    value = getFormat();
  else if (!queryLabel(*this, value))
    ZamAbstractMatrixItem::queryValue(value);
}

bool ZamFloatMatrixItem::applyValue(ZamValue& value) {
  bool answer = false;
  if (applyLabel(*this, value, answer)) return answer;
  if (value.getName() != symbols().value) return ZamAbstractMatrixItem::applyValue(value);
  // Narrowing rounds to the nearest float: 0.1 is kept as about 0.1000000015, and queryValue then
  // hands out that rounded number.
  value_ = float(value.toDouble());
  return true;
}

void ZamDoubleMatrixItem::queryValue(ZamValue& value) {
  if (value.getName() == symbols().value)
    value = value_;
  else if (value.getName() == symbols().format)
    value = getFormat();
  else if (!queryLabel(*this, value))
    ZamAbstractMatrixItem::queryValue(value);
}

bool ZamDoubleMatrixItem::applyValue(ZamValue& value) {
  bool answer = false;
  if (applyLabel(*this, value, answer)) return answer;
  if (value.getName() != symbols().value) return ZamAbstractMatrixItem::applyValue(value);
  value_ = value.toDouble();
  return true;
}
