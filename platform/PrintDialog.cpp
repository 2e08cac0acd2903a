#include "platform/PrintDialog.h"

namespace plat {

namespace {

PrintDialogHandler currentHandler = nullptr;
void* currentArgument = nullptr;

}  // namespace

void setPrintDialogHandler(PrintDialogHandler handler, void* argument, PrintDialogHandler* previous,
                           void** previousArgument) {
  if (previous) *previous = currentHandler;
  if (previousArgument) *previousArgument = currentArgument;
  currentHandler = handler;
  currentArgument = argument;
}

PrintDialogHandler printDialogHandler(void** argument) {
  if (argument) *argument = currentArgument;
  return currentHandler;
}

bool runPrintDialog(PrintSettings& settings) {
  if (currentHandler == nullptr) return false;
  PrintSettings chosen = settings;
  if (!currentHandler(chosen, currentArgument) || chosen.outputFile.empty()) return false;
  settings = chosen;
  return true;
}

}  // namespace plat
