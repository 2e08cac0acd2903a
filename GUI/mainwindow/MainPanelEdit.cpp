// MainPanel: the link editor, opened on a new link or on a copy of the current one; the
// copy replaces the current link only when the editor is accepted.
#include "GUI/linkeditor/LinkEditor.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"

#include <sstream>

namespace {

// The editor's step of each entry.
constexpr int kMethodStep = 0;
constexpr int kParameterStep = 1;
constexpr int kTransmitterStep = 2;
constexpr int kReceiverStep = 3;
constexpr int kNameStep = 4;
constexpr int kFrequencyStep = 5;

// What the kernel is given for a link, whose name it only copies.
std::string computedInput(const Link& link) {
  Link unnamed(link, false);
  unnamed.setName(AppString());
  std::ostringstream text;
  writeKernelInput(text, unnamed, currentIR5Database());
  return text.str();
}

}  // namespace

void MainPanel::onNewScenario(ZamGraphic*) {
  if (!askToSaveLink()) return;
  auto edited = std::make_unique<Link>();
  const int result = LinkEditor::edit(this, edited.get(), kMethodStep, 0);
  if (!acceptEditedLink(edited, result)) return;
  // A new link has no file yet; the file chooser keeps its directory.
  linkFile_.setBaseName("");
  showFileTitle();
  if (result == LinkEditor::kCalculate) onCalculate(nullptr);
}

void MainPanel::onEditScenario(ZamGraphic*) { editLink(kMethodStep); }
void MainPanel::onEditMethod(ZamGraphic*) { editLink(kMethodStep); }
void MainPanel::onEditParam(ZamGraphic*) { editLink(kParameterStep); }
void MainPanel::onEditE(ZamGraphic*) { editLink(kTransmitterStep); }
void MainPanel::onEditR(ZamGraphic*) { editLink(kReceiverStep); }
void MainPanel::onEditName(ZamGraphic*) { editLink(kNameStep); }
void MainPanel::onEditFreq(ZamGraphic*) { editLink(kFrequencyStep); }

void MainPanel::editLink(int step) {
  if (link_ == nullptr) return;
  std::unique_ptr<Link> edited = link_->clone(true);
  const int result = LinkEditor::edit(this, edited.get(), step, 1);
  // Results computed for other conditions would be shown as this link's.
  if (result != LinkEditor::kCancelled && computedInput(*edited) != computedInput(*link_)) edited->setResultsValid(0);
  if (acceptEditedLink(edited, result) && result == LinkEditor::kCalculate) onCalculate(nullptr);
}

bool MainPanel::acceptEditedLink(std::unique_ptr<Link>& edited, int result) {
  if (result == LinkEditor::kCancelled) return false;
  modified_ = true;
  setLink(std::move(edited));
  return true;
}
