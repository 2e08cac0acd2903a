#include "platform/MessageBox.h"

#include "platform/MessageBoxWindow.h"
#include "platform/WindowSystem.h"

#include <cstdio>
#include <cstring>

namespace plat {
namespace {

// On a real screen the user sees a box and answers it; in memory, with nobody
// to answer, the text goes to the standard error stream and OK is the answer.
int showToTheUser(const std::string& text, const std::string& title, unsigned style, void*) {
  WindowSystem& system = windowSystem();
  if (std::strcmp(system.backend().name(), "headless") != 0) return runMessageBoxWindow(system, text, title, style);
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return kMessageBoxAnswerOk;
}

MessageBoxHandler messageHandler = showToTheUser;
void* messageArgument = nullptr;

}  // namespace

int messageBox(const std::string& text, const std::string& title, unsigned style) {
  return messageHandler(text, title, style, messageArgument);
}

void setMessageBoxHandler(MessageBoxHandler handler, void* argument, MessageBoxHandler* previous,
                          void** previousArgument) {
  if (previous) *previous = messageHandler == showToTheUser ? nullptr : messageHandler;
  if (previousArgument) *previousArgument = messageArgument;
  messageHandler = handler ? handler : showToTheUser;
  messageArgument = handler ? argument : nullptr;
}

}  // namespace plat
