/*
 * Runs a modal error box in one call: show creates the dialog on the stack, relabels its button,
 * titles and centres it, then waits in get until it is closed.
 */
#include "GUI/common/AntErrorDialog.h"

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/gadgets/ZamButton.h"

// A null message becomes an empty text, so the base class is given a string in either case.
AntErrorDialog::AntErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, const char* message)
    : ZamIMessageDialog(display, message != nullptr ? message : "", nullptr, nullptr, owner) {}

AntErrorDialog::~AntErrorDialog() = default;

ZamClassInfo* AntErrorDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("AntErrorDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

void AntErrorDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "error"));
}

void AntErrorDialog::show(ZamView* owner, const std::string& message, const char* title) {
  AntErrorDialog dialog(owner->getDisplay(), owner, message.c_str());
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle(title);
  dialog.moveToView(owner, ZamCenter, 0, 0, true);
  dialog.get();
}
