// The property symbols of the manager module, made once.
#pragma once

class ZamSymbol;

struct ZamManagerSymbols {
  ZamSymbol* manager;
  // The selection object of a selected object.
  ZamSymbol* selection;
  // The object's own interactor.
  ZamSymbol* interactor;
  // The apply record of an object being changed.
  ZamSymbol* apply;
  static const ZamManagerSymbols& get();
};
