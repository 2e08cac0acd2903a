/*
 * Treats an unset variable as empty, so an HLV_DISPLAY set to nothing also falls back to DISPLAY.
 */
#include "GUI/HlvDisplayName.h"

#include "platform/Environment.h"

#include <optional>

namespace {

std::string variable(const char* name) {
  const std::optional<std::string> value = plat::getEnvironment(name);
  return value ? *value : std::string();
}

}  // namespace

std::string hlvDisplayName() {
  const std::string own = variable("HLV_DISPLAY");
  return own.empty() ? variable("DISPLAY") : own;
}
