#pragma once
// The program's yes-or-no question: the toolkit's message box with the question icon
// and the buttons "Oui" and "Non", centred on the window that asks.

#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

class AntQuestionDialog : public ZamIMessageDialog {
 public:
  AntQuestionDialog(ZamView* owner, const char* message, const char* title);

  ZamClassInfo* getClassInfo() override;

  // Asks and waits: true for "Oui".
  static bool ask(ZamView* owner, const char* message, const char* title);
};
