// Process environment and the program's own file.
#pragma once

#include "platform/SystemPath.h"

#include <optional>
#include <string>

namespace plat {

// The value of an environment variable as the system holds it (bytes), or nothing when
// it is not set.
std::optional<std::string> getEnvironment(const std::string& name);

// The full path of the running program (from /proc/self/exe), as its own bytes;
// empty when the system does not tell.
SystemPath moduleFileName();

// The directory that stands for the system's settings directory: bare ini file
// names are looked up there. $XDG_CONFIG_HOME, else $HOME/.config, else ".".
// Kept as the environment's bytes.
SystemPath systemDirectory();

}  // namespace plat
