/*
 * Turns a display name into a backend, one function falling back to the headless one, the other
 * answering null and a reason.
 */
#include "platform/WindowBackend.h"

#include "platform/headless/HeadlessBackend.h"
#include "platform/x11/X11Backend.h"

namespace plat {

std::unique_ptr<WindowBackend> openWindowBackend(const std::string& displayName) {
  // A named display that cannot be opened leaves the program headless.
  if (!displayName.empty()) {
    if (auto x11 = X11Backend::open(displayName)) return x11;
  }
  return std::make_unique<HeadlessBackend>();
}

std::unique_ptr<WindowBackend> openNamedWindowBackend(const std::string& displayName, DisplayFault* fault) {
  // Cleared first, because the headless return below never touches it.
  if (fault) *fault = DisplayFault::none;
  if (displayName == "headless") return std::make_unique<HeadlessBackend>();
  if (!displayName.empty()) return X11Backend::open(displayName, fault);
  // Reached only with an empty name.
  if (fault) *fault = DisplayFault::unreachable;
  return nullptr;
}

}  // namespace plat
