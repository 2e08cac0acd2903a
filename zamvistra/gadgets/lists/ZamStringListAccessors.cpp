// The string list's attributes and script methods.
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <memory>

namespace {

struct ListSymbols {
  ZamSymbol* exclusive = ZamGetSymbol("exclusive", 1);
  ZamSymbol* itemsCount = ZamGetSymbol("itemsCount", 1);
  ZamSymbol* labels = ZamGetSymbol("labels", 1);
  ZamSymbol* spacing = ZamGetSymbol("spacing", 1);
  ZamSymbol* selectionLimit = ZamGetSymbol("selectionLimit", 1);
  ZamSymbol* selection = ZamGetSymbol("selection", 1);
  ZamSymbol* getLabel = ZamGetSymbol("getLabel", 1);
  ZamSymbol* setLabel = ZamGetSymbol("setLabel", 1);
  ZamSymbol* addLabel = ZamGetSymbol("addLabel", 1);
  ZamSymbol* isSelected = ZamGetSymbol("isSelected", 1);
  ZamSymbol* removeLabel = ZamGetSymbol("removeLabel", 1);
  ZamSymbol* returned = ZamGetSymbol("return", 1);
  ZamSymbol* index = ZamGetSymbol("index", 1);
  ZamSymbol* label = ZamGetSymbol("label", 1);
};

const ListSymbols& symbols() {
  static const ListSymbols s;
  return s;
}

bool isMethod(const ListSymbols& s, ZamSymbol* name) {
  return name == s.getLabel || name == s.setLabel || name == s.addLabel || name == s.isSelected ||
         name == s.removeLabel;
}

}  // namespace

void ZamStringListAddAccessors(ZamAccessorList& accessors) {
  const ListSymbols& s = symbols();
  accessors.add(s.exclusive, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(s.itemsCount, ZamValueType(ZamTypeCode::UInt));
  accessors.add(s.labels, ZamValueType(ZamTypeCode::StringArray));
  accessors.add(s.spacing, ZamValueType(ZamTypeCode::UInt));
  accessors.add(s.selectionLimit, ZamValueType(ZamTypeCode::Int));
  accessors.add(s.selection, ZamValueType(ZamTypeCode::UIntArray));
  for (ZamSymbol* method : {s.getLabel, s.setLabel, s.addLabel, s.isSelected, s.removeLabel})
    accessors.add(method, ZamValueType(ZamTypeCode::Method));
}

void ZamStringList::queryValue(ZamValue& value) {
  const ListSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.exclusive) {
    value = exclusive_;
  } else if (name == s.itemsCount) {
    value = std::uint32_t(count());
  } else if (name == s.labels) {
    // An empty array is still given as one, never as none.
    std::vector<const char*> texts;
    for (const std::string& label : labels_) texts.push_back(label.c_str());
    static const char* const noText = "";
    value.setStringArray(count(), texts.empty() ? &noText : texts.data());
  } else if (name == s.spacing) {
    value = spacing_;
  } else if (name == s.selectionLimit) {
    value = std::int32_t(selectionLimit_);
  } else if (name == s.selection) {
    std::vector<std::uint32_t> selection = getSelection();
    static const std::uint32_t noIndex = 0;
    value.setUIntArray(std::uint16_t(selection.size()), selection.empty() ? &noIndex : selection.data());
  } else {
    ZamGadget::queryValue(value);
  }
}

bool ZamStringList::getValueDescriptor(ZamValue& value) {
  const ListSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (!isMethod(s, name)) return ZamGadget::getValueDescriptor(value);
  bool twoArguments = name == s.setLabel;
  value.setMethod(twoArguments ? 3 : 2);
  ZamValue* arguments = value.getArguments();
  arguments[0].setName(s.returned);
  if (name == s.getLabel) arguments[0] = "";
  if (name == s.isSelected) arguments[0] = false;
  if (name == s.addLabel) {
    arguments[1].setName(s.label);
    arguments[1] = "";
    return true;
  }
  arguments[1].setName(s.index);
  arguments[1] = std::uint32_t(0);
  if (twoArguments) {
    arguments[2].setName(s.label);
    arguments[2] = "";
  }
  return true;
}

bool ZamStringList::applyValue(ZamValue& value) {
  const ListSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (isMethod(s, name) && value.getTypeCode() == ZamTypeCode::Method) {
    if (!checkValue(value)) return false;
    ZamValue* arguments = value.getArguments();
    if (name == s.addLabel) {
      addLabel(arguments[1].toString(), 0);
      return true;
    }
    std::uint32_t index = arguments[1].toUInt();
    if (index >= count()) {
      ZamSetValueError(kZamValueNull, 1);
      return false;
    }
    auto at = std::uint16_t(index);
    if (name == s.getLabel) arguments[0] = getLabel(at);
    if (name == s.setLabel) setLabel(at, arguments[2].toString());
    if (name == s.isSelected) arguments[0] = isSelected(at);
    if (name == s.removeLabel) removeLabel(at);
    return true;
  }
  if (name == s.exclusive) {
    setExclusive(value.toBoolean());
  } else if (name == s.labels) {
    std::uint16_t n = 0;
    char** texts = value.toStringArray(&n);
    setLabels(texts, nullptr, n);
    ZamFreeStringArray(texts, n);
  } else if (name == s.spacing) {
    setSpacing(value.toUInt());
  } else if (name == s.selectionLimit) {
    std::int32_t limit = value.toInt();
    setSelectionLimit(std::int16_t(limit < -1 ? -1 : (limit > 0x7FFF ? 0x7FFF : limit)));
  } else if (name == s.selection) {
    std::uint16_t n = 0;
    std::unique_ptr<std::uint32_t[]> indexes(value.toUIntArray(&n));
    deSelectAll();
    for (std::uint16_t i = 0; i < n; ++i)
      if (indexes[i] < count()) setSelected(std::uint16_t(indexes[i]), true, false);
  } else {
    return ZamGadget::applyValue(value);
  }
  return true;
}
