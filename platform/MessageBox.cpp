#include "platform/MessageBox.h"

#include <cstdio>

namespace plat {
namespace {

int writeToStandardError(const std::string& text, const std::string& title, unsigned, void*) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return kMessageBoxAnswerOk;
}

MessageBoxHandler currentHandler = writeToStandardError;
void* currentArgument = nullptr;

}  // namespace

int messageBox(const std::string& text, const std::string& title, unsigned style) {
  return currentHandler(text, title, style, currentArgument);
}

void setMessageBoxHandler(MessageBoxHandler handler, void* argument, MessageBoxHandler* previous,
                          void** previousArgument) {
  if (previous) *previous = currentHandler == writeToStandardError ? nullptr : currentHandler;
  if (previousArgument) *previousArgument = currentArgument;
  currentHandler = handler ? handler : writeToStandardError;
  currentArgument = handler ? argument : nullptr;
}

}  // namespace plat
