// Class information with a property list (keyed by ZamSymbol) and the class's
// accessor initialiser. The "DeleteCallbacks" property holds the callbacks run
// when the record is destroyed.
#pragma once

#include "zamvistra/display/support/ZamAList.h"
#include "zamvistra/display/values/ZamClassInfo.h"

class ZamSymbol;
struct ZamAccessorList;

// Interns and describes the accessors of one class (for the value interface).
using ZamAccessorInitializer = void (*)(ZamAccessorList& accessors);
using ZamDeleteCallback = void (*)(ZamClassInfo* record, void* argument);

class ZamPropClassInfo : public ZamClassInfo {
 public:
  ZamPropClassInfo(const char* name, ZamClassInfo* superclass, ZamAccessorInitializer initializer = nullptr);
  ~ZamPropClassInfo() override;

  ZamAccessorInitializer getAccessorInitializer() const { return initializer_; }

  // The value under the key here, else (with inherit) up the superclass chain; 0 when nowhere.
  ZamWord getProperty(ZamSymbol* key, bool inherit) const;
  // The record whose own list holds the key (this one, or with inherit the
  // nearest ancestor), or none.
  const ZamPropClassInfo* hasProperty(ZamSymbol* key, bool inherit) const;
  // Puts the pair first (a later add shadows an earlier one).
  void addProperty(ZamSymbol* key, ZamWord value);
  // Removes the first pair with the key; false when the record has no list.
  bool removeProperty(ZamSymbol* key);
  // Appends (function, argument) to the class's delete callbacks.
  void addDeleteCallback(ZamDeleteCallback function, void* argument);

 private:
  const ZamPropClassInfo* propSuperclass() const;

  ZamAList* properties_ = nullptr;
  ZamAccessorInitializer initializer_;
};
