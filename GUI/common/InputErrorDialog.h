#pragma once
// The dialog of a refused field: the toolkit's message box with the warning icon, one
// button and the message that quotes the field's bounds.

#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

class InputErrorDialog : public ZamIMessageDialog {
 public:
  // The dialog belongs to the owner's window and stays above it.
  InputErrorDialog(ZamDisplay* display, const char* message, const ZamAbstractView* owner);

  ZamClassInfo* getClassInfo() override;
  void changeLook() override;
};
