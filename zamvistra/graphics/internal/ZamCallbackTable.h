// The callbacks of one graphic: per type symbol, its records in the order
// they were added. The table owns the records.
#pragma once

#include <utility>
#include <vector>

class ZamCallback;
class ZamSymbol;

struct ZamCallbackTable {
  ZamCallbackTable() = default;
  ~ZamCallbackTable();
  ZamCallbackTable(const ZamCallbackTable&) = delete;
  ZamCallbackTable& operator=(const ZamCallbackTable&) = delete;

  std::vector<ZamCallback*>* find(ZamSymbol* type);
  std::vector<ZamCallback*>* add(ZamSymbol* type);
  // Deletes the records of the type; with drop the type goes too.
  void clear(ZamSymbol* type, bool drop);

  std::vector<std::pair<ZamSymbol*, std::vector<ZamCallback*>>> types;
};
