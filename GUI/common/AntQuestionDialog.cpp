/*
 * Asks a yes-or-no question and hands back the answer: ask builds the dialog on the stack, the
 * constructor titles and centres it, and the result of get is the answer, true for "Oui".
 */
#include "GUI/common/AntQuestionDialog.h"

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamClassInfo.h"

AntQuestionDialog::AntQuestionDialog(ZamView* owner, const char* message, const char* title)
    : ZamIMessageDialog(owner->getDisplay(), message, "Oui", "Non", owner) {
  setTitle(title);
  moveToView(owner, ZamCenter, 0, 0, true);
}

ZamClassInfo* AntQuestionDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("AntQuestionDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

bool AntQuestionDialog::ask(ZamView* owner, const char* message, const char* title) {
  AntQuestionDialog dialog(owner, message, title);
  return dialog.get();
}
