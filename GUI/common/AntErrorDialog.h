#pragma once
// The program's error dialog: the toolkit's message box with the error icon and one
// button. The catalogue and file errors are shown with it.

#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

#include <string>

class AntErrorDialog : public ZamIMessageDialog {
 public:
  // The dialog belongs to the owner's window and stays above it.
  AntErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, const char* message = "");
  ~AntErrorDialog() override;

  ZamClassInfo* getClassInfo() override;
  void changeLook() override;

  // Shows the message with the button "OK" and the title, centred on the window, and
  // waits until it is closed.
  static void show(ZamView* owner, const std::string& message, const char* title);
};
