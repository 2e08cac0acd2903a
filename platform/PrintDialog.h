// The print dialog: the user chooses the PDF file that receives the pages and
// the page orientation. The dialog itself is the toolkit's (or a test's
// answer), installed as a handler; without one the dialog is cancelled.
#pragma once

#include <string>

namespace plat {

constexpr int kOrientationPortrait = 1;
constexpr int kOrientationLandscape = 2;

struct PrintSettings {
  std::string outputFile;  // path of the PDF file, a text of the program
  int orientation = kOrientationPortrait;
};

// Fills the settings (they hold the previous choice on entry); false when
// the user cancels.
using PrintDialogHandler = bool (*)(PrintSettings& settings, void* argument);

void setPrintDialogHandler(PrintDialogHandler handler, void* argument, PrintDialogHandler* previous = nullptr,
                           void** previousArgument = nullptr);

// The dialog installed now (nullptr: none) and its argument.
PrintDialogHandler printDialogHandler(void** argument = nullptr);

// Runs the dialog over the settings; false when cancelled or when no dialog
// is installed.
bool runPrintDialog(PrintSettings& settings);

}  // namespace plat
