/*
 * Gives the toolkit's message box its own class record and the warning icon; button label, title
 * and place are left to the caller, as in showInputError.
 */
#include "GUI/common/InputErrorDialog.h"

#include "zamvistra/display/values/ZamClassInfo.h"

InputErrorDialog::InputErrorDialog(ZamDisplay* display, const char* message, const ZamAbstractView* owner)
    : ZamIMessageDialog(display, message, nullptr, nullptr, owner) {}

ZamClassInfo* InputErrorDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("InputErrorDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

void InputErrorDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "warning"));
}
