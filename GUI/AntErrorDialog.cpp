#include "GUI/AntErrorDialog.h"

#include "zamvistra/display/ZamClassInfo.h"

AntErrorDialog::AntErrorDialog(ZamDisplay* display, const char* message)
    : ZamIMessageDialog(display, message != nullptr ? message : "", nullptr, nullptr, nullptr) {}

AntErrorDialog::~AntErrorDialog() = default;

ZamClassInfo* AntErrorDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("AntErrorDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

void AntErrorDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "error"));
}
