/*
 * Forwards file dialog requests to one process-wide handler, kept together with the argument it is
 * called with.
 */
#include "platform/FileDialog.h"

namespace plat {

namespace {

FileDialogHandler currentHandler = nullptr;
void* currentArgument = nullptr;

}  // namespace

std::optional<std::string> runFileDialog(const FileDialogRequest& request) {
  if (currentHandler == nullptr) return std::nullopt;
  return currentHandler(request, currentArgument);
}

FileDialogHandler fileDialogHandler(void** argument) {
  if (argument) *argument = currentArgument;
  return currentHandler;
}

FileDialogHandler setFileDialogHandler(FileDialogHandler handler, void* argument, void** previousArgument) {
  FileDialogHandler previous = currentHandler;
  // The old pair is handed out before it is overwritten, so a caller can put both back later.
  if (previousArgument) *previousArgument = currentArgument;
  currentHandler = handler;
  currentArgument = argument;
  return previous;
}

}  // namespace plat
