// The property list of graphics: name, flags, user data, tags, focus links.
#include "zamvistra/graphics/ZamGraphic.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/internal/ZamCallbackTable.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/internal/ZamValueAttribute.h"

#include <algorithm>
#include <cstring>

namespace {

using Tags = std::vector<ZamSymbol*>;
using NamedProperties = std::vector<ZamNamedProperty*>;

}  // namespace

// The list is created with the first property, so a graphic without properties carries only a null
// pointer. Replacing before appending keeps one entry per key. The value is an untyped word: code
// that stores a heap pointer must free the old one itself, as storeName does.
void ZamGraphic::setProperty(ZamSymbol* key, ZamWord value) {
  if (properties_ == nullptr) properties_ = new ZamAList();
  if (!properties_->replace(ZamToWord(key), value)) properties_->append(ZamToWord(key), value);
}

bool ZamGraphic::removeProperty(ZamSymbol* key) {
  return properties_ != nullptr && properties_->remove(ZamToWord(key));
}

bool ZamGraphic::hasProperty(ZamSymbol* key) const {
  return properties_ != nullptr && properties_->find(ZamToWord(key));
}

// Zero stands for a missing list, but zero can also be a stored value. Callers that must tell the
// two apart ask hasProperty as well, as hasNoNextFocus does.
ZamWord ZamGraphic::getProperty(ZamSymbol* key) const {
  return properties_ == nullptr ? 0 : properties_->get(ZamToWord(key));
}

// Stored inverted: the presence of the key means insensitive and its value is never looked at, so
// a graphic with no properties at all is sensitive.
bool ZamGraphic::isSensitive() const { return !hasProperty(ZamGraphicSymbols::get().sensitive); }

void ZamGraphic::setSensitive(bool flag) {
  if (flag)
    removeProperty(ZamGraphicSymbols::get().sensitive);
  else
    setProperty(ZamGraphicSymbols::get().sensitive, 0);
}

bool ZamGraphic::isHighlighted() const { return hasProperty(ZamGraphicSymbols::get().highlight); }

// Here the presence of the key means true, the opposite of setSensitive; the stored 0 is only a
// placeholder.
void ZamGraphic::setHighlight(bool flag) {
  if (flag)
    setProperty(ZamGraphicSymbols::get().highlight, 0);
  else
    removeProperty(ZamGraphicSymbols::get().highlight);
}

bool ZamGraphic::hasFocusFlag() const { return hasProperty(ZamGraphicSymbols::get().focus); }

void ZamGraphic::setFocusFlag(bool flag) {
  if (flag)
    setProperty(ZamGraphicSymbols::get().focus, 0);
  else
    removeProperty(ZamGraphicSymbols::get().focus);
}

// Three states: a stored 1 or 0 decides, and without an entry the answer comes from
// defaultFocusable().
bool ZamGraphic::isFocusable() const {
  ZamWord answer = 0;
  if (properties_ != nullptr && properties_->find(ZamToWord(ZamGraphicSymbols::get().focusable), &answer))
    return answer != 0;
  return defaultFocusable();
}

// Writes only when the answer would change, so a graphic that agrees with its default gets no
// entry. With a default of true, setFocusable(false) stores 0 and a later setFocusable(true)
// stores 1; the entry then stays and hides the default.
void ZamGraphic::setFocusable(bool flag) {
  if (flag != isFocusable()) setProperty(ZamGraphicSymbols::get().focusable, flag ? 1 : 0);
}

ZamWord ZamGraphic::getClientData() const { return getProperty(ZamGraphicSymbols::get().clientData); }

void ZamGraphic::setClientData(ZamWord data) { setProperty(ZamGraphicSymbols::get().clientData, data); }

// The vector lives on the heap with its pointer stored as the property value; removeProperties
// deletes it. Adding a tag twice keeps one copy.
void ZamGraphic::addTag(ZamSymbol* tag) {
  ZamSymbol* key = ZamGraphicSymbols::get().tags;
  auto* tags = ZamFromWord<Tags>(getProperty(key));
  if (tags == nullptr) {
    tags = new Tags();
    setProperty(key, ZamToWord(tags));
  }
  if (std::find(tags->begin(), tags->end(), tag) == tags->end()) tags->push_back(tag);
}

bool ZamGraphic::hasTag(ZamSymbol* tag) const {
  const auto* tags = ZamFromWord<Tags>(getProperty(ZamGraphicSymbols::get().tags));
  return tags != nullptr && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

void ZamGraphic::setNextFocus(ZamSymbol* name) { setProperty(ZamGraphicSymbols::get().nextFocus, ZamToWord(name)); }
void ZamGraphic::setPrevFocus(ZamSymbol* name) { setProperty(ZamGraphicSymbols::get().prevFocus, ZamToWord(name)); }
// Stores a null name rather than removing the key: a key with value 0 says there is explicitly no
// next graphic, while a missing key says nothing was set. hasNoNextFocus is true only for the
// first case.
void ZamGraphic::clearNextFocus() { setNextFocus(nullptr); }
void ZamGraphic::clearPrevFocus() { setPrevFocus(nullptr); }

bool ZamGraphic::hasNoNextFocus() const {
  ZamSymbol* key = ZamGraphicSymbols::get().nextFocus;
  return hasProperty(key) && getProperty(key) == 0;
}

bool ZamGraphic::hasNoPrevFocus() const {
  ZamSymbol* key = ZamGraphicSymbols::get().prevFocus;
  return hasProperty(key) && getProperty(key) == 0;
}

// When ZamSmartSet::of finds a set for this graphic, the change is handed to that set and nothing
// is stored here. storeName skips this check and writes the property directly.
void ZamGraphic::setName(const char* name) {
  if (ZamSmartSet* set = ZamSmartSet::of(this)) {
    set->setMemberName(this, name);
    return;
  }
  storeName(name);
}

// The property owns a private character copy of the name, so the caller's buffer may go away
// afterwards. A null name frees the copy and drops the key.
void ZamGraphic::storeName(const char* name) {
  ZamSymbol* key = ZamGraphicSymbols::get().name;
  char* old = reinterpret_cast<char*>(getProperty(key));
  if (name == old && name != nullptr) return;
  if (name == nullptr) {
    delete[] old;
    removeProperty(key);
    return;
  }
  // Copied before the old buffer is freed, so a name that points into the old buffer can still be
  // read.
  char* copy = new char[std::strlen(name) + 1];
  std::strcpy(copy, name);
  // Must run while the old buffer is alive, because the old symbol is looked up from its text.
  if (old != nullptr) renameInFocusChain(ZamGetSymbol(old, 1), ZamGetSymbol(copy, 1));
  delete[] old;
  setProperty(key, reinterpret_cast<ZamWord>(copy));
}

// Focus links refer to graphics by name, so a rename has to be repeated in the neighbours. If A
// has next "b" and B has previous "a", renaming B to "c" finds A through the holder and turns its
// next into "c". A neighbour whose link back names something else is left alone, and without a
// holder there is nobody to look up.
void ZamGraphic::renameInFocusChain(ZamSymbol* oldName, ZamSymbol* newName) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr) return;
  if (auto* previous = ZamFromWord<ZamSymbol>(getProperty(s.prevFocus)))
    if (ZamGraphic* other = holder->getObject(previous->getName()))
      if (other->getProperty(s.nextFocus) == ZamToWord(oldName)) other->setNextFocus(newName);
  if (auto* next = ZamFromWord<ZamSymbol>(getProperty(s.nextFocus)))
    if (ZamGraphic* other = holder->getObject(next->getName()))
      if (other->getProperty(s.prevFocus) == ZamToWord(oldName)) other->setPrevFocus(newName);
}

ZamNamedProperty* ZamGraphic::getNamedProperty(ZamSymbol* name) const {
  if (const NamedProperties* list = getNamedProperties())
    for (ZamNamedProperty* property : *list)
      if (property->getName() == name) return property;
  return nullptr;
}

// Keeps one property per name. A displaced property is returned because the list no longer holds
// it and removeProperties will not delete it. Setting the same object again returns null, so that
// the caller does not take a live entry for a displaced one.
ZamNamedProperty* ZamGraphic::setNamedProperty(ZamNamedProperty* property) {
  if (property == nullptr) return nullptr;
  ZamSymbol* key = ZamGraphicSymbols::get().namedProperties;
  auto* list = ZamFromWord<NamedProperties>(getProperty(key));
  if (list == nullptr) {
    list = new NamedProperties();
    setProperty(key, ZamToWord(list));
  }
  for (ZamNamedProperty*& entry : *list)
    if (entry->getName() == property->getName()) {
      ZamNamedProperty* old = entry;
      entry = property;
      return old == property ? nullptr : old;
    }
  list->push_back(property);
  return nullptr;
}

const std::vector<ZamNamedProperty*>* ZamGraphic::getNamedProperties() const {
  return ZamFromWord<NamedProperties>(getProperty(ZamGraphicSymbols::get().namedProperties));
}

// Adds the source's properties to those already here instead of replacing the whole list. Named
// properties are cloned, so each graphic deletes its own. The name, the focus links and the
// highlight are not carried over.
void ZamGraphic::copyProperties(const ZamGraphic& source) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  if (const NamedProperties* list = source.getNamedProperties())
    for (const ZamNamedProperty* property : *list) setNamedProperty(property->clone());
  // Only insensitivity is copied: a sensitive source does not make an insensitive target
  // sensitive.
  if (!source.isSensitive()) setSensitive(false);
  auto* table = ZamFromWord<ZamCallbackTable>(source.getProperty(s.callbacks));
  if (table != nullptr)
    for (auto& entry : table->types) {
      recordsOf(entry.first, true);
      for (ZamCallback* record : entry.second) {
        // A function pointer takes precedence over a name, and hasData separates a record without
        // data from one whose data happens to be zero.
        if (record->getFunction() != nullptr) {
          if (record->hasData())
            addCallback(entry.first, record->getFunction(), record->getData());
          else
            addCallback(entry.first, record->getFunction());
        } else if (record->hasData()) {
          addCallback(entry.first, record->getName(), record->getData(), record->getLanguage());
        } else {
          addCallback(entry.first, record->getName(), record->getLanguage());
        }
      }
    }
  // Only the word is copied, so if it is a pointer both graphics refer to the same object.
  if (source.hasProperty(s.clientData)) setClientData(source.getClientData());
  if (const auto* tags = ZamFromWord<Tags>(source.getProperty(s.tags)))
    for (ZamSymbol* tag : *tags) addTag(tag);
}

// Heap values are deleted here because the list knows them only as words. Each pointer has to be
// read from its property before the key is removed.
void ZamGraphic::removeProperties() {
  if (properties_ == nullptr) return;
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  if (NamedProperties* list = ZamFromWord<NamedProperties>(getProperty(s.namedProperties))) {
    // Unlinked before the properties are deleted, so a lookup made during their destruction finds
    // no list instead of one with dangling entries.
    removeProperty(s.namedProperties);
    for (ZamNamedProperty* property : *list) delete property;
    delete list;
  }
  delete ZamFromWord<Tags>(getProperty(s.tags));
  removeProperty(s.tags);
  removeProperty(s.focus);
  removeProperty(s.sensitive);
  delete ZamFromWord<ZamCallbackTable>(getProperty(s.callbacks));
  removeProperty(s.callbacks);
  removeProperty(s.clientData);
  removeProperty(s.nextFocus);
  removeProperty(s.prevFocus);
  ZamDeleteValueAttributes(this);
}
