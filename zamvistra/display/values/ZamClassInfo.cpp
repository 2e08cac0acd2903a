/*
 * Keeps one table from class name to record and answers ancestry questions by following superclass
 * pointers. The first record constructed makes the table and hands its clean-up to ZamAtExit.
 * Lookups by name go through the table, while the ancestry walk uses only the records.
 * Constructor, destructor and clean-up share the table pointer, where null means that nothing can
 * be looked up.
 */
#include "zamvistra/display/values/ZamClassInfo.h"

#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/internal/ZamStringHashTable.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <vector>

namespace {

constexpr std::uint32_t kRegistryBuckets = 19;
ZamStringHashTable* classRegistry = nullptr;
std::uint32_t registrationCounter = 0;

void collectRecord(ZamWord, ZamWord value, void* records) {
  static_cast<std::vector<ZamClassInfo*>*>(records)->push_back(ZamFromWord<ZamClassInfo>(value));
}

void freeClassRegistry() {
  if (classRegistry == nullptr) return;
  std::vector<ZamClassInfo*> records;
  classRegistry->mapHash(collectRecord, &records);
  delete classRegistry;
  // Null before the records are deleted, so that each destructor skips the table instead of
  // searching freed memory.
  classRegistry = nullptr;
  for (ZamClassInfo* record : records) delete record;
}

}  // namespace

ZamClassInfo::ZamClassInfo(const char* name, ZamClassInfo* superclass) : name_(name), superclass_(superclass) {
  if (classRegistry == nullptr) {
    classRegistry = new ZamStringHashTable(kRegistryBuckets);
    ZamAtExit(freeClassRegistry);
  }
  // A duplicate uses up a number too: registering A, A again and then B gives 0, 1 and 2.
  number_ = registrationCounter++;
  if (classRegistry->contains(ZamToWord(name))) {
    ZamWarning("ZamClassInfo::ZamClassInfo: class %s is already registered", name);
    return;
  }
  classRegistry->insert(ZamToWord(name), ZamToWord(this));
}

ZamClassInfo::~ZamClassInfo() {
  // A duplicate's name finds the first record, not itself, so destroying the duplicate leaves the
  // first one registered.
  if (classRegistry != nullptr && classRegistry->find(ZamToWord(name_)) == ZamToWord(this))
    classRegistry->remove(ZamToWord(name_));
}

ZamClassInfo* ZamClassInfo::getClassInfo(const char* name) {
  if (classRegistry == nullptr) {
    ZamError("ZamClassInfo::Get: no classes are registered");
    return nullptr;
  }
  return ZamFromWord<ZamClassInfo>(classRegistry->find(ZamToWord(name)));
}

// The walk starts at the record itself, so a class counts as derived from itself; a null record
// gives false.
bool ZamClassInfo::derivesFrom(const ZamClassInfo* record, const ZamClassInfo* ancestor) {
  for (; record != nullptr; record = record->superclass_)
    if (record == ancestor) return true;
  return false;
}

bool ZamClassInfo::isSubtypeOf(const ZamClassInfo* record, const char* name) {
  if (classRegistry == nullptr) {
    ZamError("ZamClassInfo::isSubtypeOf: no classes are registered");
    return false;
  }
  // The name is resolved before the record is examined, so an unknown name gives false without an
  // error even for a null record.
  auto* wanted = ZamFromWord<ZamClassInfo>(classRegistry->find(ZamToWord(name)));
  if (wanted == nullptr) return false;
  if (record == nullptr) {
    ZamError("ZamClassInfo::isSubtypeOf: %s not properly registered", name);
    return false;
  }
  return derivesFrom(record, wanted);
}

bool ZamClassInfo::isSubtypeOf(const ZamClassInfo* record, const ZamClassInfo* other) {
  if (classRegistry == nullptr) {
    ZamError("ZamClassInfo::isSubtypeOf: no classes are registered");
    return false;
  }
  if (other == nullptr) return false;
  if (record == nullptr) {
    ZamError("ZamClassInfo::isSubtypeOf: class of object is not registered");
    return false;
  }
  return derivesFrom(record, other);
}
