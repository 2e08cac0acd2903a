// The interactor of a file chooser's file text: whatever reaches the field
// first clears the file list's selection, so that the text, not a stale
// selection, is what the user answers.
#pragma once

#include "zamvistra/gadgets/fields/ZamTextFieldInteractor.h"

class ZamFileSelector;

class ZamFileTextInteractor : public ZamTextFieldInteractor {
 public:
  explicit ZamFileTextInteractor(ZamFileSelector* selector) : selector_(selector) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;

 private:
  ZamFileSelector* selector_;
};
