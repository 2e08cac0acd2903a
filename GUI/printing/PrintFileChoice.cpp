/*
 * Answers the platform's request for a print dialog while an object of the class lives. The
 * constructor registers serve with the object as its argument, serve hands the call to choose, and
 * the destructor restores the earlier registration. The PrintSettings passed in carry the last
 * file name to choose and take its answers back.
 */
#include "GUI/printing/PrintFileChoice.h"

#include "GUI/common/AntQuestionDialog.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/choosers/ZamFileBrowser.h"

PrintFileChoice::PrintFileChoice(ZamDisplay* display, ZamView* owner) : display_(display), owner_(owner) {
  // When a handler is already there installed_ stays false, which keeps the destructor from
  // replacing that handler with the null in previous_.
  if (plat::printDialogHandler() != nullptr) return;
  plat::setPrintDialogHandler(serve, this, &previous_, &previousArgument_);
  installed_ = true;
}

PrintFileChoice::~PrintFileChoice() {
  if (installed_) plat::setPrintDialogHandler(previous_, previousArgument_);
}

bool PrintFileChoice::serve(plat::PrintSettings& settings, void* argument) {
  return static_cast<PrintFileChoice*>(argument)->choose(settings);
}

bool PrintFileChoice::choose(plat::PrintSettings& settings) {
  static const char* const patterns[] = {"*.pdf", "*.*"};
  static const char* const descriptions[] = {"PDF (*.pdf)", "*.*"};
  ZamFileBrowser browser(display_, owner_ != nullptr ? owner_->getSystemView() : 0,
                         settings.outputFile.empty() ? nullptr : settings.outputFile.c_str(), 2, patterns,
                         descriptions);
  browser.setTitle("Imprimer dans un fichier PDF");
  browser.setMode(ZamFileBrowser::kSave);
  // The browser adds it before it asks about replacing a file: the question is about the
  // file written.
  browser.setDefaultExtension("pdf");
  // The settings are written only after both checks, so a cancelled or empty choice leaves the
  // file name and the orientation as they were.
  if (!browser.get()) return false;
  const char* chosen = browser.getPathName();
  if (chosen == nullptr || *chosen == '\0') return false;
  settings.outputFile = chosen;
  // The file browser has no room for the paper's way round: a question follows it.
  if (owner_ != nullptr)
    settings.orientation =
        AntQuestionDialog::ask(owner_, "Imprimer la page en paysage (sinon en portrait) ?", "Orientation de la page")
            ? plat::kOrientationLandscape
            : plat::kOrientationPortrait;
  return true;
}
