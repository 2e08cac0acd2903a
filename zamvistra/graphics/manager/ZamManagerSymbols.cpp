/*
 * Looks up the manager's symbols, such as the property keys for selections and apply records,
 * once, on first use.
 */
#include "zamvistra/graphics/internal/ZamManagerSymbols.h"

#include "zamvistra/display/values/ZamSymbol.h"

const ZamManagerSymbols& ZamManagerSymbols::get() {
  static const ZamManagerSymbols symbols{ZamGetSymbol("Manager", 1), ZamGetSymbol("Selection", 1),
                                         ZamGetSymbol("Interactor", 1), ZamGetSymbol("_zamApply", 1)};
  return symbols;
}
