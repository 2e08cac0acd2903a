#pragma once
// The program's error dialog: the toolkit's message box with the error icon and one
// button. The catalogue and file errors are shown with it.

#include "zamvistra/gadgets/ZamIMessageDialog.h"

class AntErrorDialog : public ZamIMessageDialog {
 public:
  explicit AntErrorDialog(ZamDisplay* display, const char* message = "");
  ~AntErrorDialog() override;

  ZamClassInfo* getClassInfo() override;
  void changeLook() override;
};
