/*
 * Interns names, giving one symbol per registered name, so that other code can compare symbols by
 * pointer. ZamGetSymbol makes the table when first needed, and it goes at exit or with its last
 * symbol.
 */
#include "zamvistra/display/values/ZamSymbol.h"

#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/internal/ZamStringHashTable.h"
#include "zamvistra/display/internal/ZamText.h"

#include <vector>

namespace {

constexpr std::uint32_t kSymbolBuckets = 31;
ZamStringHashTable* symbolTable = nullptr;

void collectSymbol(ZamWord, ZamWord value, void* symbols) {
  static_cast<std::vector<ZamSymbol*>*>(symbols)->push_back(ZamFromWord<ZamSymbol>(value));
}

void freeSymbols() {
  if (symbolTable == nullptr) return;
  std::vector<ZamSymbol*> symbols;
  symbolTable->mapHash(collectSymbol, &symbols);
  delete symbolTable;
  symbolTable = nullptr;
  for (ZamSymbol* symbol : symbols) delete symbol;
}

}  // namespace

ZamSymbol::ZamSymbol(const char* name) : name_(ZamStrDup(name)) {}

ZamSymbol::~ZamSymbol() {
  if (symbolTable != nullptr && symbolTable->find(ZamToWord(name_)) == ZamToWord(this)) {
    // The table's key is this symbol's own name buffer, so the entry must go before the buffer is
    // freed.
    symbolTable->remove(ZamToWord(name_));
    if (symbolTable->entryCount() == 0) {
      delete symbolTable;
      symbolTable = nullptr;
    }
  }
  delete[] name_;
}

ZamSymbol* ZamGetSymbol(const char* name, int create) {
  if (name == nullptr) return nullptr;
  if (symbolTable != nullptr) {
    if (ZamWord found = symbolTable->find(ZamToWord(name))) return ZamFromWord<ZamSymbol>(found);
  }
  if (!create) return nullptr;
  if (symbolTable == nullptr) {
    symbolTable = new ZamStringHashTable(kSymbolBuckets);
    // Runs again if the table was dropped and remade; freeSymbols does nothing when it finds no
    // table.
    ZamAtExit(freeSymbols);
  }
  auto* symbol = new ZamSymbol(name);
  // Keyed by the symbol's copy, so the entry does not depend on the caller's string.
  symbolTable->insert(ZamToWord(symbol->name_), ZamToWord(symbol));
  return symbol;
}
