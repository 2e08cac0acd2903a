// The view interactor "ScrolledStringList": the string list's one, with a
// hook for the release of a button on one of the list's bars.
#pragma once

#include "zamvistra/gadgets/internal/ZamStringListInteractor.h"

class ZamScrollBar;

class ZamScrolledStringListInteractor : public ZamStringListInteractor {
 public:
  const char* getName() const override { return "ScrolledStringList"; }
  const char* getGadgetClassName() const override { return "ZamScrolledStringList"; }
  // Calls the bar release hook of the list that handled the last event.
  virtual void scrollBarReleased(ZamScrollBar* bar, std::uint32_t direction);

  static ZamViewInteractor* instance();
};
