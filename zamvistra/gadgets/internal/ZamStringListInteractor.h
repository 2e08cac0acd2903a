// The view interactor "StringList": hands a string list its events, and
// its three notification hooks call the list's operations of the same
// kind. A subclass registered under another name lets a panel take over a
// list's selection changes and actions without subclassing the list.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include <cstdint>

class ZamStringList;

class ZamStringListInteractor : public ZamGadgetInteractor {
 public:
  const char* getName() const override { return "StringList"; }
  virtual const char* getGadgetClassName() const { return "ZamStringList"; }

  virtual void select(ZamStringList* list, std::uint16_t index);
  virtual void deselect(ZamStringList* list, std::uint16_t index);
  virtual void activate(ZamStringList* list);

  static ZamViewInteractor* instance();
  // The interactor of this kind that the list's holder keeps for it, or none.
  static ZamStringListInteractor* of(ZamStringList* list);
};
