// The files of the build tree, named by the system's bytes of their paths: the build's
// folder may hold any characters (a clone in "T\xC3\xA9l\xC3\xA9" "chargements"), which a
// path given as a program text would name twice encoded.
#pragma once

#include "platform/SystemPath.h"

#include <string>

inline plat::SystemPath builtFile(const std::string& part) { return plat::SystemPath::fromBytes(HLV_BUILD_DIR + part); }

// The program's text that names a file of the build, for what takes file names as texts
// (link files, the file chooser's answers); empty when no text spells it.
inline std::string builtFileText(const std::string& part) { return builtFile(part).text().value_or(""); }
