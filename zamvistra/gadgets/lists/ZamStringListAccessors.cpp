// The string list's attributes and script methods.
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <memory>

namespace {

// The label a list's method is given, by its index.
std::uint16_t labelAt(const ZamValue* slots) { return std::uint16_t(slots[1].toUInt()); }

// A call whose first argument is a label's index: an index at or past the count
// is refused as none.
bool labelIndexFits(ZamStringList& list, ZamValue& call) {
  // The general check comes first, so the index is looked at only in a call it accepts. Comparing
  // the full 32-bit value matters because labelAt() narrows it to 16 bits: 65536 would otherwise
  // pass as index 0.
  if (!list.checkValue(call)) return false;
  if (call.getArguments()[1].toUInt() < list.count()) return true;
  ZamSetValueError(kZamValueNull, 1);
  return false;
}

}  // namespace

const ZamPropertyTable<ZamStringList>& ZamStringList::propertyTable() {
  using L = ZamStringList;
  using V = ZamValue;
  using Method = ZamPropertyTable<L>::Method;
  constexpr auto index = ZamInitially<std::uint32_t(0)>;
  // Built once, on first use. Being defined inside a member function, the lambdas may read the
  // list's private fields. The itemsCount row has no setter, as the count follows from the labels.
  static const ZamPropertyTable<ZamStringList> table{
      {"exclusive", ZamTypeOf<ZamTypeCode::Boolean>, [](L& l, V& v) { v = l.exclusive_; },
       [](L& l, V& v) { l.setExclusive(v.toBoolean()); }},
      {"itemsCount", ZamTypeOf<ZamTypeCode::UInt>, [](L& l, V& v) { v = std::uint32_t(l.count()); }, nullptr},
      {"labels", ZamTypeOf<ZamTypeCode::StringArray>,
       [](L& l, V& v) {
         // An empty array is still given as one, never as none.
         std::vector<const char*> texts;
         // These pointers are borrowed from labels_ and are not freed here.
         for (const std::string& label : l.labels_) texts.push_back(label.c_str());
         static const char* const noText = "";
         // An empty vector's data() may be null, so a static placeholder supplies a valid address
         // to go with the count of 0.
         v.setStringArray(l.count(), texts.empty() ? &noText : texts.data());
       },
       [](L& l, V& v) {
         std::uint16_t n = 0;
         // The converted array belongs to this setter and is released below, after setLabels() has
         // finished with it. Null is passed for the data words because the property carries only
         // text.
         char** texts = v.toStringArray(&n);
         l.setLabels(texts, nullptr, n);
         ZamFreeStringArray(texts, n);
       }},
      {"spacing", ZamTypeOf<ZamTypeCode::UInt>, [](L& l, V& v) { v = l.spacing_; },
       [](L& l, V& v) { l.setSpacing(v.toUInt()); }},
      {"selectionLimit", ZamTypeOf<ZamTypeCode::Int>, [](L& l, V& v) { v = std::int32_t(l.selectionLimit_); },
       [](L& l, V& v) {
         std::int32_t limit = v.toInt();
         // Limits are brought into the 16-bit range before the cast: 40000 becomes 32767 rather
         // than a negative number, and -5 becomes -1.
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
         // The unique_ptr owns the converted array and frees it when the setter ends.
         std::unique_ptr<std::uint32_t[]> indexes(v.toUIntArray(&n));
         // Assigning replaces the selection, so the old one is cleared first. Indexes at or past
         // the count are skipped, tested in 32 bits before narrowing, and the items are selected
         // without a redraw.
         l.deSelectAll();
         for (std::uint16_t i = 0; i < n; ++i)
           if (indexes[i] < l.count()) l.setSelected(std::uint16_t(indexes[i]), true, false);
       }},
      // Every method but addLabel takes a label's index first.
      Method{"getLabel",
             ZamInitiallyText,
             {{"index", index}},
             [](L& l, V* a) { a[0] = l.getLabel(labelAt(a)); },
             nullptr,
             labelIndexFits},
      Method{"setLabel",
             nullptr,
             {{"index", index}, {"label", ZamInitiallyText}},
             [](L& l, V* a) { l.setLabel(labelAt(a), a[2].toString()); },
             nullptr,
             labelIndexFits},
      Method{"addLabel", nullptr, {{"label", ZamInitiallyText}}, [](L& l, V* a) { l.addLabel(a[1].toString(), 0); }},
      Method{"isSelected",
             ZamInitially<false>,
             {{"index", index}},
             [](L& l, V* a) { a[0] = l.isSelected(labelAt(a)); },
             nullptr,
             labelIndexFits},
      Method{"removeLabel",
             nullptr,
             {{"index", index}},
             [](L& l, V* a) { l.removeLabel(labelAt(a)); },
             nullptr,
             labelIndexFits},
  };
  return table;
}

// classInfo() registers this function, which leaves the table as the single place where a property
// or method is added.
void ZamStringList::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamStringList, ZamGadget)
