/*
 * Keeps one handler and its argument for the whole program, and changes the caller's settings only
 * when a run ends with a file chosen.
 */
#include "platform/PrintDialog.h"

namespace plat {

namespace {

PrintDialogHandler printHandler = nullptr;
void* printArgument = nullptr;

}  // namespace

void setPrintDialogHandler(PrintDialogHandler handler, void* argument, PrintDialogHandler* previous,
                           void** previousArgument) {
  if (previous) *previous = printHandler;
  if (previousArgument) *previousArgument = printArgument;
  printHandler = handler;
  printArgument = argument;
}

PrintDialogHandler printDialogHandler(void** argument) {
  if (argument) *argument = printArgument;
  return printHandler;
}

bool runPrintDialog(PrintSettings& settings) {
  if (printHandler == nullptr) return false;
  // The handler edits a copy, so a cancelled dialog, or one that leaves outputFile empty, leaves
  // the caller's settings as they were.
  PrintSettings chosen = settings;
  if (!printHandler(chosen, printArgument) || chosen.outputFile.empty()) return false;
  settings = chosen;
  return true;
}

}  // namespace plat
