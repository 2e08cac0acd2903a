// The string list's attributes and script methods.
#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <memory>

namespace {

// The names of the list's methods.
struct ListSymbols {
  ZamSymbol* getLabel = ZamGetSymbol("getLabel", 1);
  ZamSymbol* setLabel = ZamGetSymbol("setLabel", 1);
  ZamSymbol* addLabel = ZamGetSymbol("addLabel", 1);
  ZamSymbol* isSelected = ZamGetSymbol("isSelected", 1);
  ZamSymbol* removeLabel = ZamGetSymbol("removeLabel", 1);
};

const ListSymbols& listSymbols() {
  static const ListSymbols s;
  return s;
}

// Every method but addLabel takes a label's index first.
const ZamMethodTable<ZamStringList>& listMethods() {
  constexpr auto index = ZamInitially<std::uint32_t(0)>;
  static const ZamMethodTable<ZamStringList> table{
      {"getLabel", ZamInitiallyText, {{"index", index}}},
      {"setLabel", nullptr, {{"index", index}, {"label", ZamInitiallyText}}},
      {"addLabel", nullptr, {{"label", ZamInitiallyText}}},
      {"isSelected", ZamInitially<false>, {{"index", index}}},
      {"removeLabel", nullptr, {{"index", index}}},
  };
  return table;
}

}  // namespace

const ZamPropertyTable<ZamStringList>& ZamStringList::propertyTable() {
  using L = ZamStringList;
  using V = ZamValue;
  static const ZamPropertyTable<ZamStringList> table{
      {"exclusive", ZamTypeOf<ZamTypeCode::Boolean>, [](L& l, V& v) { v = l.exclusive_; },
       [](L& l, V& v) { l.setExclusive(v.toBoolean()); }},
      {"itemsCount", ZamTypeOf<ZamTypeCode::UInt>, [](L& l, V& v) { v = std::uint32_t(l.count()); }, nullptr},
      {"labels", ZamTypeOf<ZamTypeCode::StringArray>,
       [](L& l, V& v) {
         // An empty array is still given as one, never as none.
         std::vector<const char*> texts;
         for (const std::string& label : l.labels_) texts.push_back(label.c_str());
         static const char* const noText = "";
         v.setStringArray(l.count(), texts.empty() ? &noText : texts.data());
       },
       [](L& l, V& v) {
         std::uint16_t n = 0;
         char** texts = v.toStringArray(&n);
         l.setLabels(texts, nullptr, n);
         ZamFreeStringArray(texts, n);
       }},
      {"spacing", ZamTypeOf<ZamTypeCode::UInt>, [](L& l, V& v) { v = l.spacing_; },
       [](L& l, V& v) { l.setSpacing(v.toUInt()); }},
      {"selectionLimit", ZamTypeOf<ZamTypeCode::Int>, [](L& l, V& v) { v = std::int32_t(l.selectionLimit_); },
       [](L& l, V& v) {
         std::int32_t limit = v.toInt();
         l.setSelectionLimit(std::int16_t(limit < -1 ? -1 : (limit > 0x7FFF ? 0x7FFF : limit)));
       }},
      {"selection", ZamTypeOf<ZamTypeCode::UIntArray>,
       [](L& l, V& v) {
         std::vector<std::uint32_t> selection = l.getSelection();
         static const std::uint32_t noIndex = 0;
         v.setUIntArray(std::uint16_t(selection.size()), selection.empty() ? &noIndex : selection.data());
       },
       [](L& l, V& v) {
         std::uint16_t n = 0;
         std::unique_ptr<std::uint32_t[]> indexes(v.toUIntArray(&n));
         l.deSelectAll();
         for (std::uint16_t i = 0; i < n; ++i)
           if (indexes[i] < l.count()) l.setSelected(std::uint16_t(indexes[i]), true, false);
       }},
      // Methods: described by getValueDescriptor and run by applyValue.
      {"getLabel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"setLabel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"addLabel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"isSelected", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"removeLabel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
  };
  return table;
}

void ZamStringList::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamStringList::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamGadget::queryValue(value);
}

bool ZamStringList::getValueDescriptor(ZamValue& value) {
  return listMethods().describe(value) || ZamGadget::getValueDescriptor(value);
}

bool ZamStringList::applyValue(ZamValue& value) {
  const ListSymbols& s = listSymbols();
  ZamSymbol* name = value.getName();
  if (listMethods().calls(value)) {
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
  bool answer = false;
  return propertyTable().apply(*this, value, answer) ? answer : ZamGadget::applyValue(value);
}
