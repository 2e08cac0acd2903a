// MainPanel: the link's file life cycle (open, save, save as, close, delete) and the
// question asked before a modified link is left.
#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/mainwindow/MainPanel.h"
#include "GUI/common/MessageText.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"
#include "zamvistra/menus/choosers/ZamFileBrowser.h"

#include <cerrno>
#include <cstdio>

namespace {

const char kSaveQuestion[] =
    "La liaison courante n'a pas \xE9t\xE9 enregistr\xE9"
    "e\n\n Voulez vous enregistrer ces modifications ?";
const char kLinkExtension[] = ".lsn";
const char kDefaultBaseName[] = "liaison";

void showError(ZamView* owner, const std::string& message, const char* title) {
  AntErrorDialog::show(owner, message, title);
}

}  // namespace

std::string MainPanel::readErrorReason(int error, int savedErrno) {
  switch (error) {
    case kLinkCannotOpen:
      return plat::systemErrorText(savedErrno);
    case kLinkBadContent:
      return "une valeur sort de ce qu'une liaison peut contenir";
    default:
      return "les donn\xE9"
             "es sont incompl\xE8tes ou illisibles";
  }
}

// The save question before the link is left. False when the user wanted the link saved
// and it was not (save failed or no file chosen): the command then stops, so that no
// modification is lost.
bool MainPanel::askToSave(const char* question) {
  if (link_ == nullptr || !modified_) return true;
  if (!AntQuestionDialog::ask(this, question, "Demande de confirmation")) return true;
  return saveLink();
}

void MainPanel::onLoadScenario(ZamGraphic*) {
  const std::string question = std::string(" ") + kSaveQuestion;
  if (!askToSave(question.c_str())) return;
  const std::string chosen = chooseLinkFile("Ouvrir un fichier de liaison", ZamFileBrowser::kOpen, "");
  if (!chosen.empty()) {
    int error = kLinkOk;
    if (!openLinkFile(chosen, &error)) {
      const int savedErrno = errno;
      showError(this,
                formatMessage("Le fichier\n%s\nn'a pas pu \xEAtre lu : %s.", chosen.c_str(),
                              readErrorReason(error, savedErrno).c_str()),
                "Erreur de lecture");
    }
  }
  showFileTitle();
}

void MainPanel::onSaveScenario(ZamGraphic*) { saveLink(); }

void MainPanel::onSaveScenarioAs(ZamGraphic*) { saveLinkAs(); }

// A link that has no file yet (no base name), or whose name is not its file's, is saved
// as: the user picks the file, and cancelling that writes nothing.
bool MainPanel::saveLink() {
  if (link_ == nullptr) return false;
  if (linkFile_.baseName().empty() || offeredBaseName() != linkFile_.baseName().str()) return saveLinkAs();
  return writeLink(linkFile_, nullptr);
}

// One file asked for and one question about the link's name: "Non" keeps the name and
// still writes the chosen file. The window takes the file, and the link the name, only
// once the file is written.
bool MainPanel::saveLinkAs() {
  if (link_ == nullptr) return false;
  const std::string chosen =
      chooseLinkFile("Enregistrer la liaison", ZamFileBrowser::kSave, offeredBaseName() + kLinkExtension);
  if (chosen.empty()) return false;
  FilePath file(chosen.c_str());
  // A file name of an extension alone (".lsn") would make a hidden file: the offered name
  // goes before it.
  if (file.baseName().empty()) file.setBaseName(offeredBaseName().c_str());
  if (file.extension().empty()) file.setExtension(kLinkExtension);
  const AppString base = file.baseName();
  const bool rename = offeredBaseName() != base.str() &&
                      AntQuestionDialog::ask(this,
                                             formatMessage("Le nom de fichier est diff\xE9rent du nom de la liaison.\n"
                                                           "Voulez-vous remplacer le nom de la liaison par :\n%s",
                                                           base.c_str())
                                                 .c_str(),
                                             "Nom de la liaison");
  return writeLink(file, rename ? &base : nullptr);
}

// The link's own safe save, under the new name when one is given: a failure leaves the
// previous file whole, the link its name, the window its file and modified flag, and
// tells why.
bool MainPanel::writeLink(const FilePath& file, const AppString* newName) {
  const std::string path = file.fullPath().str();
  const AppString keptName = link_->name();
  if (newName != nullptr) link_->setName(*newName);
  if (link_->save(plat::SystemPath::fromText(path)) != kLinkOk) {
    const int savedErrno = errno;
    link_->setName(keptName);
    showError(this,
              formatMessage("La liaison n'a pas pu \xEAtre enregistr\xE9"
                            "e dans le fichier\n%s : %s.",
                            path.c_str(), plat::systemErrorText(savedErrno).c_str()),
              "Erreur d'enregistrement");
    return false;
  }
  linkFile_ = file;
  modified_ = false;
  if (newName != nullptr) refresh();
  showFileTitle();
  return true;
}

// Asks for a link file; empty when the user cancelled. The chooser starts in the
// directory of the current file, else in the settings' link directory. Link files are
// named by the program's texts: a link directory that no text spells could hold no link
// the program opens, and is not offered, as the chooser offers no such directory.
std::string MainPanel::chooseLinkFile(const char* title, int mode, const std::string& preset) {
  static const char* const patterns[] = {"*.lsn", "*.*"};
  static const char* const descriptions[] = {"Liaison (*.lsn)", "*.*"};
  std::string directory = linkFile_.directory().str();
  if (directory.empty()) directory = linkDirectory().text().value_or("");
  std::string start = directory;
  if (!preset.empty()) start = (directory.empty() ? "" : directory + "/") + preset;
  ZamFileBrowser browser(getDisplay(), getSystemView(), start.c_str(), 2, patterns, descriptions);
  browser.setTitle(title);
  browser.setMode(mode);
  // A name typed without its extension is asked about, and answered, with it.
  browser.setDefaultExtension(kLinkExtension + 1);
  if (!browser.get()) return "";
  const char* chosen = browser.getPathName();
  return chosen != nullptr ? chosen : "";
}

// The file name offered for the link: its shown name, without the directory separator
// that a name such as "Paris/Dakar" holds, the blanks around it or the dots before it (a
// file whose name starts with a dot is hidden), cut to what a file name holds with its
// extension (a longer one cannot be made). A link without a name is offered "liaison",
// never a bare extension.
std::string MainPanel::offeredBaseName() const {
  std::string name = link_ != nullptr ? link_->displayName().str() : "";
  for (char& c : name)
    if (c == '/') c = '-';
  const std::size_t first = name.find_first_not_of(" \t.");
  name = first == std::string::npos ? "" : plat::fittedBaseName(name.substr(first), kLinkExtension);
  name.erase(name.find_last_not_of(" \t") + 1);
  return name.empty() ? kDefaultBaseName : name;
}

bool MainPanel::askToSaveLink() { return askToSave(kSaveQuestion); }

void MainPanel::onCloseScenario(ZamGraphic*) {
  if (!askToSave(kSaveQuestion)) return;
  closeLink();
}

void MainPanel::closeLink() {
  modified_ = false;
  linkFile_ = FilePath();
  setLink(nullptr);
  showFileTitle();
}

void MainPanel::onDeleteScenario(ZamGraphic*) {
  if (linkFile_.baseName().empty()) return;
  const std::string path = linkFile_.fullPath().str();
  if (!AntQuestionDialog::ask(this,
                              formatMessage("Etes-vous s\xFBr de vouloir supprimer d\xE9"
                                            "finitivement le fichier\n%s ?",
                                            path.c_str())
                                  .c_str(),
                              "Demande de confirmation de suppression"))
    return;
  closeLink();
  plat::removeFile(plat::SystemPath::fromText(path));
}

void MainPanel::showFileTitle() {
  if (linkFile_.baseName().empty()) {
    setTitle("Halvane");
    return;
  }
  const std::string title = "Halvane - " + linkFile_.baseName().str() + linkFile_.extension().str();
  setTitle(title.c_str());
}
