/*
 * Shows an error message in a modal box with the toolkit's "error" icon and a single "OK" label.
 * show() does the whole job: it builds the dialog on the stack, titles it, centres it over the
 * owner and runs it with get(), so nothing outlives the call.
 */
#include "GUI/AntErrorDialog.h"

#include "zamvistra/display/ZamClassInfo.h"
#include "zamvistra/gadgets/ZamButton.h"

namespace {

// Toolkit position code: centred on both axes.
constexpr int kCentred = 16;

}  // namespace

// A null message becomes an empty text before it reaches the base class.
AntErrorDialog::AntErrorDialog(ZamDisplay* display, const char* message)
    : ZamIMessageDialog(display, message != nullptr ? message : "", nullptr, nullptr, nullptr) {}

AntErrorDialog::~AntErrorDialog() = default;

ZamClassInfo* AntErrorDialog::getClassInfo() {
  // Made on the first call, then shared by all instances and never deleted.
  static ZamClassInfo* record = new ZamClassInfo("AntErrorDialog", ZamIMessageDialog::getClassInfo());
  return record;
}

void AntErrorDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "error"));
}

// The owner must not be null: its display is used to build the dialog.
void AntErrorDialog::show(ZamView* owner, const std::string& message, const char* title) {
  AntErrorDialog dialog(owner->getDisplay(), message.c_str());
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle(title);
  dialog.moveToView(owner, kCentred, 0, 0, true);
  dialog.get();
}
