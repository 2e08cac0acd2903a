/*
 * Adds to a class record a property list that is made on the first add and searched here, then, if
 * asked, up the superclass chain. Delete callbacks live in that same list under a reserved symbol,
 * and the destructor runs them before it frees the list.
 */
#include "zamvistra/display/values/ZamPropClassInfo.h"

#include "zamvistra/display/support/ZamBlockAllocator.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <new>

namespace {

struct DeleteCallback {
  ZamDeleteCallback function;
  void* argument;
};

ZamSymbol* deleteCallbacksSymbol(bool create) {
  static ZamSymbol* symbol = nullptr;
  // A null result is not kept, so a later call tries again. The destructor passes false, which
  // avoids making the symbol merely to find that no callback was added.
  if (symbol == nullptr) symbol = ZamGetSymbol("DeleteCallbacks", create ? 1 : 0);
  return symbol;
}

}  // namespace

ZamPropClassInfo::ZamPropClassInfo(const char* name, ZamClassInfo* superclass, ZamAccessorInitializer initializer)
    : ZamClassInfo(name, superclass), initializer_(initializer) {}

ZamPropClassInfo::~ZamPropClassInfo() {
  if (properties_ == nullptr) return;
  ZamSymbol* key = deleteCallbacksSymbol(false);
  ZamWord found = 0;
  if (key != nullptr && properties_->find(ZamToWord(key), &found)) {
    auto* callbacks = ZamFromWord<ZamList>(found);
    for (ZamLink* link = callbacks->first(); link != nullptr; link = link->next) {
      auto* callback = ZamFromWord<DeleteCallback>(link->value);
      // The property list is still whole here, so a callback can read the record's properties.
      callback->function(this, callback->argument);
      // The block came from ZamMalloc, so it goes back through ZamFree with the same size rather
      // than through delete.
      ZamFree(callback, sizeof(DeleteCallback));
    }
    delete callbacks;
  }
  delete properties_;
}

const ZamPropClassInfo* ZamPropClassInfo::propSuperclass() const {
  // A superclass without a property list type gives null, which ends the search there.
  return dynamic_cast<const ZamPropClassInfo*>(getSuperclass());
}

const ZamPropClassInfo* ZamPropClassInfo::hasProperty(ZamSymbol* key, bool inherit) const {
  for (const ZamPropClassInfo* record = this; record != nullptr; record = record->propSuperclass()) {
    // The nearest holder wins: a key on both this record and its superclass gives this record.
    if (record->properties_ != nullptr && record->properties_->find(ZamToWord(key))) return record;
    if (!inherit) break;
  }
  return nullptr;
}

ZamWord ZamPropClassInfo::getProperty(ZamSymbol* key, bool inherit) const {
  const ZamPropClassInfo* holder = hasProperty(key, inherit);
  return holder ? holder->properties_->get(ZamToWord(key)) : 0;
}

void ZamPropClassInfo::addProperty(ZamSymbol* key, ZamWord value) {
  if (properties_ == nullptr) properties_ = new ZamAList;
  properties_->insert(ZamToWord(key), value, 0);
}

bool ZamPropClassInfo::removeProperty(ZamSymbol* key) {
  if (properties_ == nullptr) return false;
  return properties_->remove(ZamToWord(key));
}

void ZamPropClassInfo::addDeleteCallback(ZamDeleteCallback function, void* argument) {
  ZamSymbol* key = deleteCallbacksSymbol(true);
  ZamWord found = 0;
  ZamList* callbacks = nullptr;
  // Looks only at this record's own list, so a subclass starts its own callbacks and does not add
  // to its superclass's.
  if (properties_ != nullptr && properties_->find(ZamToWord(key), &found)) {
    callbacks = ZamFromWord<ZamList>(found);
  } else {
    callbacks = new ZamList;
    addProperty(key, ZamToWord(callbacks));
  }
  void* block = ZamMalloc(sizeof(DeleteCallback));
  callbacks->append(ZamToWord(new (block) DeleteCallback{function, argument}));
}
