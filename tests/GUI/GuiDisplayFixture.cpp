/*
 * Puts recorders in the model's message and exit hooks while a GuiDisplay lives, and clears the
 * hooks afterwards.
 */
#include "GuiDisplay.h"

#include "model/ToolkitHooks.h"

void GuiDisplay::setToolkitHooksForTest() {
  setToolkitHooks([](const char* message) { hooks().prints.push_back(message); },
                  [](int status) { hooks().exits.push_back(status); });
  setToolkitNoticeHook(nullptr);
}

void GuiDisplay::restoreToolkitHooks() {
  setToolkitHooks(nullptr, nullptr);
  setToolkitNoticeHook(nullptr);
}
