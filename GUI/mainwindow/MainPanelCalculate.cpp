// MainPanel: the calculate command. The link is first checked against the loaded
// catalogues, then handed to the kernel behind the progress dialog.
#include "GUI/common/InputErrorDialog.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"
#include "model/LinkMissingData.h"
#include "model/Settings.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"

#include "platform/SafeSave.h"

#include <sstream>
#include <string>

void MainPanel::onCalculate(ZamGraphic*) {
  if (link_ == nullptr) return;
  if (expertLevel() == 1) writeExpertInput();
  const int missing = link_->validate();
  if (missing != 0) {
    InputErrorDialog dialog(getDisplay(), missingDataText(missing).c_str(), this);
    if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
    dialog.setTitle(
        "Erreur de donn\xE9"
        "es");
    dialog.moveToView(this, ZamCenter, 0, 0, true);
    dialog.get();
    return;
  }
  calculate();
}

// The expert keeps the kernel's input beside the link file, under the link's base name
// with ".txt". A link never saved has no place for it.
void MainPanel::writeExpertInput() const {
  if (linkFile_.baseName().empty()) return;
  FilePath path = linkFile_;
  path.setExtension(".txt");
  std::ostringstream text;
  writeKernelInput(text, *link_, currentIR5Database());
  plat::saveFileSafely(plat::SystemPath::fromText(path.fullPath().str()), text.str());
}
