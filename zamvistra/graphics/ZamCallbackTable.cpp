/*
 * Keeps lists of callback records by type and owns the records, deleting them on clear or
 * destruction. Lookup is a linear search comparing symbol pointers.
 */
#include "zamvistra/graphics/internal/ZamCallbackTable.h"

#include "zamvistra/graphics/ZamCallback.h"

ZamCallbackTable::~ZamCallbackTable() {
  for (auto& entry : types)
    for (ZamCallback* record : entry.second) delete record;
}

std::vector<ZamCallback*>* ZamCallbackTable::find(ZamSymbol* type) {
  for (auto& entry : types)
    if (entry.first == type) return &entry.second;
  return nullptr;
}

std::vector<ZamCallback*>* ZamCallbackTable::add(ZamSymbol* type) {
  if (auto* records = find(type)) return records;
  types.emplace_back(type, std::vector<ZamCallback*>());
  return &types.back().second;
}

// Without drop the type stays, with an empty list, so find still returns a list for it rather than
// null.
void ZamCallbackTable::clear(ZamSymbol* type, bool drop) {
  for (auto it = types.begin(); it != types.end(); ++it) {
    if (it->first != type) continue;
    for (ZamCallback* record : it->second) delete record;
    it->second.clear();
    if (drop) types.erase(it);
    return;
  }
}
