/*
 * Lets the user pick a radiation diagram and has the measured antenna read it. The browser opens
 * in the directory last used, the path picked goes to the antenna's importText, and a code other
 * than 0 becomes an error dialog shown before the return. The result says only whether a file was
 * picked, so a caller can't tell a refusal from it.
 */
#include "GUI/antennawizard/DiagramImport.h"

#include "GUI/common/AntErrorDialog.h"
#include "GUI/antennawizard/DiagramFileError.h"
#include "GUI/common/FieldCheck.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/menus/choosers/ZamFileBrowser.h"

#include <memory>
#include <string>

namespace {

// The directory of the last diagram chosen, where the next choice starts.
std::string& diagramDirectory() {
  // Made at the first call and kept until the program ends, so panels share it.
  static std::string directory;
  return directory;
}

}  // namespace

bool importDiagram(ZamGadgetContainer* panel, MeasuredAntenna& antenna) {
  static const char* const patterns[] = {"*.ant", "*.txt", "*.*"};
  static const char* const descriptions[] = {"Antennes (*.ant)", "Texte (*.txt)", "*.*"};
  ZamView* window = panelWindow(panel);
  ZamFileBrowser browser(panel->getDisplay(), window != nullptr ? window->getSystemView() : 0,
                         diagramDirectory().c_str(), 3, patterns, descriptions);
  browser.setTitle("Ouvrir un diagramme d'antennes");
  browser.setMode(ZamFileBrowser::kOpen);
  const bool chosen = browser.get();
  // Kept even when the choice is cancelled; a null directory leaves the former one in place.
  if (const char* directory = browser.getDirectory().getDirectory()) diagramDirectory() = directory;
  const char* picked = chosen ? browser.getPathName() : nullptr;
  if (picked == nullptr) return false;
  const std::string path = picked;
  int line = 0;
  const int code = antenna.importText(path.c_str(), &line);
  if (code != 0) {
    // The dialog comes from new and is deleted here once its get returns.
    std::unique_ptr<AntErrorDialog> dialog(
        makeDiagramFileErrorDialog(panel->getDisplay(), panel, code, path.c_str(), line));
    dialog->get();
  }
  return true;
}
