#include "GUI/common/InputErrorDialog.h"

#include "zamvistra/display/values/ZamClassInfo.h"

InputErrorDialog::InputErrorDialog(ZamDisplay* display, const char* message)
    : ZamIMessageDialog(display, message, nullptr, nullptr, nullptr) {}

ZamClassInfo* InputErrorDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("InputErrorDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

void InputErrorDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "warning"));
}
