// Process environment and the program's own file.
#pragma once

#include <optional>
#include <string>

namespace plat {

// The value of an environment variable, or nothing when it is not set.
std::optional<std::string> getEnvironment(const std::string& name);

// The full path of the running program (from /proc/self/exe), a text of the program;
// empty when the system does not tell.
std::string moduleFileName();

// The directory that stands for the system's settings directory: bare ini file
// names are looked up there. $XDG_CONFIG_HOME, else $HOME/.config, else ".".
std::string systemDirectory();

}  // namespace plat
