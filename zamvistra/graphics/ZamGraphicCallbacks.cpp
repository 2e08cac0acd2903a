// The callbacks of graphics: records by type, the calling order and their
// text form in panel files.
#include "zamvistra/graphics/ZamGraphic.h"

#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/graphics/internal/ZamCallbackTable.h"
#include "zamvistra/graphics/internal/ZamCallbackWalk.h"
#include "zamvistra/graphics/internal/ZamFunctionCallback.h"
#include "zamvistra/graphics/internal/ZamNamedCallback.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

namespace {

// The callback running now, one record for the whole program. callCallbacks fills it for each
// record it calls and puts the former contents back at the end, so nested calls unwind in order.
// The value pointer refers to a local of callCallbacks and must not be kept beyond the call.
struct CurrentCallback {
  ZamSymbol* type = nullptr;
  ZamSymbol* name = nullptr;
  ZamSymbol* language = nullptr;
  const ZamValue* value = nullptr;
} current;

// A quoted string, or none when the text has none.
bool readQuoted(std::istream& in, std::string& text) {
  ZamSkipSpaces(in);
  // The quote is only peeked at, so it is still there for ZamReadString; on a mismatch just the
  // leading spaces are gone.
  if (in.peek() != '"') return false;
  const char* read = ZamReadString(in);
  if (!in) return false;
  // A null result from a stream that is still good counts as an empty text, not as a failure.
  text = read ? read : "";
  return true;
}

}  // namespace

ZamSymbol* ZamGraphic::currentCallbackType() { return current.type; }
ZamSymbol* ZamGraphic::currentCallbackName() { return current.name; }
ZamSymbol* ZamGraphic::currentCallbackLanguage() { return current.language; }
void ZamGraphic::setCurrentCallbackLanguage(ZamSymbol* language) { current.language = language; }
const ZamValue* ZamGraphic::currentCallbackValue() { return current.value; }

// The table is kept as a plain word in the property list, so a graphic without callbacks carries
// none. With create false nothing is allocated and the answer may be null.
ZamCallbackTable* ZamGraphic::callbackTable(bool create) {
  ZamSymbol* key = ZamGraphicSymbols::get().callbacks;
  auto* table = ZamFromWord<ZamCallbackTable>(getProperty(key));
  if (table == nullptr && create) {
    table = new ZamCallbackTable();
    setProperty(key, ZamToWord(table));
  }
  return table;
}

// With create true both the table and the entry for the type are made when absent; the addCallback
// overloads rely on this and use the result unchecked.
std::vector<ZamCallback*>* ZamGraphic::recordsOf(ZamSymbol* type, bool create) {
  ZamCallbackTable* table = callbackTable(create);
  if (table == nullptr) return nullptr;
  return create ? table->add(type) : table->find(type);
}

const std::vector<ZamCallback*>* ZamGraphic::getCallbacks(ZamSymbol* type) const {
  // Casting const away changes nothing here, because create is false and the lookup makes neither
  // table nor entry.
  return const_cast<ZamGraphic*>(this)->recordsOf(type, false);
}

// Records without a name are passed over, so the answer is the first name in list order, not
// necessarily that of the first record.
ZamSymbol* ZamGraphic::getCallbackName(ZamSymbol* type) const {
  if (const auto* records = getCallbacks(type))
    for (ZamCallback* record : *records)
      if (record->getName() != nullptr) return record->getName();
  return nullptr;
}

// A null name finds nothing, even though records may themselves answer a null name.
ZamCallback* ZamGraphic::findCallback(ZamSymbol* type, ZamSymbol* name) const {
  if (const auto* records = getCallbacks(type))
    for (ZamCallback* record : *records)
      if (name != nullptr && record->getName() == name) return record;
  return nullptr;
}

ZamCallback* ZamGraphic::findCallback(ZamSymbol* type, ZamCallbackFunction function) const {
  if (const auto* records = getCallbacks(type))
    for (ZamCallback* record : *records)
      if (function != nullptr && record->getFunction() == function) return record;
  return nullptr;
}

void ZamGraphic::addCallback(ZamSymbol* type, ZamSymbol* name, ZamSymbol* language) {
  // A name already listed for the type keeps its record untouched, language included; the
  // overloads with data or a value update it instead.
  if (name == nullptr || findCallback(type, name) != nullptr) return;
  recordsOf(type, true)->push_back(new ZamNamedCallback(name, language));
}

void ZamGraphic::addCallback(ZamSymbol* type, ZamSymbol* name, ZamWord data, ZamSymbol* language) {
  if (name == nullptr) return;
  ZamCallback* record = findCallback(type, name);
  // One record per name and type: adding the same name with data 1 and then with data 2 leaves a
  // single record holding 2, at its old place in the calling order.
  if (record == nullptr) {
    record = new ZamNamedCallback(name, language);
    recordsOf(type, true)->push_back(record);
  }
  record->setData(data);
  record->setLanguage(language);
}

void ZamGraphic::addCallback(ZamSymbol* type, ZamSymbol* name, const ZamValue& value, ZamSymbol* language) {
  if (name == nullptr) return;
  ZamCallback* record = findCallback(type, name);
  if (record == nullptr) {
    record = new ZamNamedCallback(name, language);
    recordsOf(type, true)->push_back(record);
  }
  record->setValue(value);
  record->setLanguage(language);
}

void ZamGraphic::addCallback(ZamSymbol* type, ZamCallbackFunction function) {
  if (function == nullptr || findCallback(type, function) != nullptr) return;
  recordsOf(type, true)->push_back(new ZamFunctionCallback(function));
}

void ZamGraphic::addCallback(ZamSymbol* type, ZamCallbackFunction function, ZamWord data) {
  if (function == nullptr) return;
  ZamCallback* record = findCallback(type, function);
  if (record == nullptr) {
    record = new ZamFunctionCallback(function);
    recordsOf(type, true)->push_back(record);
  }
  // Set on a found record as well as on a new one, so adding a function again replaces its data
  // without making it run twice.
  record->setData(data);
}

void ZamGraphic::setCallback(ZamSymbol* type, ZamSymbol* name, ZamSymbol* language) {
  // Removal comes first, or addCallback would find the old record of that name and keep its
  // language. With a null name the type is dropped and addCallback then returns at once.
  removeCallbacks(type, name == nullptr);
  addCallback(type, name, language);
}

void ZamGraphic::setCallback(ZamSymbol* type, ZamCallbackFunction function) {
  removeCallbacks(type, function == nullptr);
  addCallback(type, function);
}

void ZamGraphic::setCallback(ZamSymbol* type, ZamCallbackFunction function, ZamWord data) {
  removeCallbacks(type, function == nullptr);
  addCallback(type, function, data);
}

void ZamGraphic::removeCallbacks(ZamSymbol* type, bool dropType) {
  if (ZamCallbackTable* table = callbackTable(false)) table->clear(type, dropType);
}

ZamSymbol* ZamGraphic::getCallbackLanguage(ZamSymbol* type, ZamSymbol* name) const {
  ZamCallback* record = findCallback(type, name);
  // Null has two meanings here: no record of that name, or a record without a language.
  return record ? record->getLanguage() : nullptr;
}

// Changes an existing record only; a function that is not listed gives null and is not added.
ZamCallback* ZamGraphic::setCallbackData(ZamSymbol* type, ZamCallbackFunction function, ZamWord data) {
  ZamCallback* record = findCallback(type, function);
  if (record != nullptr) record->setData(data);
  return record;
}

int ZamGraphic::getCallbackCount(ZamSymbol* type) const {
  const std::vector<ZamCallback*>* records = getCallbacks(type);
  return records == nullptr ? 0 : int(records->size());
}

bool ZamGraphic::hasPersistentCallbacks() const {
  if (ZamCallbackTable* table = const_cast<ZamGraphic*>(this)->callbackTable(false))
    for (auto& entry : table->types)
      for (ZamCallback* record : entry.second)
        if (record->isPersistent()) return true;
  return false;
}

int ZamGraphic::getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  names.push_back("Generic");
  types.push_back(s.genericCallback);
  names.push_back("Secondary");
  types.push_back(s.secondaryCallback);
  // Counts the whole vector, including what the caller had already put in: 3 names before the call
  // give 5.
  return static_cast<int>(names.size());
}

void ZamGraphic::callCallbacks(ZamSymbol* type) {
  // Holder and script permission are fetched before the first callback runs, because afterwards
  // the graphic may no longer exist to be asked.
  ZamGraphicHolder* holder = getHolder();
  bool scriptsAllowed = holder == nullptr || holder->scriptsAllowedInChain();
  if (getCallbacks(type) == nullptr) return;
  CurrentCallback saved = current;
  current.type = type;
  // A callback may change the list, or delete the graphic with its records:
  // the walk calls the records listed when it began that are still listed,
  // and stops when the graphic went.
  ZamCallbackWalk walk(this);
  // The list is looked up afresh at each request, since a callback may have changed it.
  // graphicGone must be tested first: getCallbacks reads the graphic's properties.
  auto listed = [this, type, &walk] { return walk.graphicGone() ? nullptr : getCallbacks(type); };
  ZamCallListed<ZamCallback>(listed, [&](ZamCallback* record) {
    // The callback may remove its own record: what outlives the call is copied.
    const ZamValue value = record->getValue();
    current.value = &value;
    current.name = record->getName();
    current.language = record->getLanguage();
    // The record's own data goes before the graphic's client data, which is read anew for each
    // record and so shows changes made by an earlier callback.
    ZamWord data = record->hasData() ? record->getData() : getClientData();
    // A record without a language is called directly, whatever the holder permits. One with a
    // language runs only when scripts are allowed; otherwise it is skipped and the walk goes on.
    if (record->getLanguage() == nullptr)
      record->call(this, holder, data);
    else if (scriptsAllowed)
      ZamCallScript(holder, this, current.name, current.language, &value);
  });
  // Uses only a local and the file's own state, no member, so it also works when a callback
  // deleted the graphic.
  current = saved;
}

void ZamGraphic::writeCallbacks(std::ostream& out) const {
  ZamCallbackTable* table = const_cast<ZamGraphic*>(this)->callbackTable(false);
  // The number of types stands ahead of their entries and drives the loop in readCallbacks, so
  // types with at least one persistent record are counted in a pass of their own. With 2
  // persistent records under A and none under B, the count is 1 and only A follows, headed by 2.
  int typeCount = 0;
  if (table != nullptr)
    for (auto& entry : table->types)
      for (ZamCallback* record : entry.second)
        if (record->isPersistent()) {
          ++typeCount;
          break;
        }
  // Written even without a table, so the reader finds a 0 instead of a missing number.
  out << '\n' << typeCount;
  if (table == nullptr) return;
  for (auto& entry : table->types) {
    int persistent = 0;
    for (ZamCallback* record : entry.second) persistent += record->isPersistent();
    // Has to skip exactly the types the first pass left out, or the count written above would not
    // match the entries.
    if (persistent == 0) continue;
    out << '\n' << persistent << ' ';
    ZamWriteQuoted(out, entry.first->getName());
    for (ZamCallback* record : entry.second)
      if (record->isPersistent()) {
        out << ' ';
        record->write(out);
      }
  }
}

// Each record is added as soon as it is read. For the text 1 2 "T" "a" S"L" "b" the type T
// receives a without a language and b in language L.
bool ZamGraphic::readCallbacks(std::istream& in) {
  int typeCount = 0;
  if (!(in >> typeCount) || typeCount < 0) return false;
  for (int t = 0; t < typeCount; ++t) {
    int count = 0;
    std::string typeName;
    if (!(in >> count) || count < 0 || !readQuoted(in, typeName)) return false;
    ZamSymbol* type = ZamGetSymbol(typeName.c_str(), 1);
    for (int i = 0; i < count; ++i) {
      ZamValue value;
      ZamSymbol* language = nullptr;
      std::string text;
      ZamSkipSpaces(in);
      // A record may begin with V and two quoted strings, value type and value text, then S and a
      // quoted language; the quoted name comes last. The order is fixed: a V after the S part
      // makes the read fail.
      if (in.peek() == 'V') {
        in.get();
        std::string valueType, valueText;
        if (!readQuoted(in, valueType) || !readQuoted(in, valueText)) return false;
        // Both strings are consumed before the lookup, so an unknown type leaves the stream in
        // step; the callback is then added without a value.
        if (ZamValueTypeClass* found = ZamValueTypeClass::find(valueType.c_str())) {
          value.resetType(found);
          value.fromString(valueText.c_str());
        }
        ZamSkipSpaces(in);
      }
      if (in.peek() == 'S') {
        in.get();
        if (!readQuoted(in, text)) return false;
        language = ZamGetSymbol(text.c_str(), 1);
      }
      if (!readQuoted(in, text)) return false;
      ZamSymbol* name = ZamGetSymbol(text.c_str(), 1);
      // Without a value, a name already listed keeps its record; with one, the record takes over
      // the value and language read here.
      if (value.getTypeCode() == ZamTypeCode::None)
        addCallback(type, name, language);
      else
        addCallback(type, name, value, language);
    }
  }
  return true;
}
