#pragma once
// A link file computed end to end without any window: the link is read and checked
// against the catalogues, its input text goes to the kernel, the kernel's answer is
// read back into the link, and the link is saved with its results.

#include "model/KernelAnswer.h"
#include "platform/SystemPath.h"

#include <string>

// Computes the link file at linkPath with the kernel program (started in its own
// directory, where its settings file names its data) and the catalogues of the
// application data directory, then saves the link with its results over the file. The
// file is left as it was unless everything went well. The three paths are kept as the
// system names them, whether or not the program's texts can spell them; the messages
// name them as the user reads them (SystemPath::shown).
Computation computeLinkFile(const plat::SystemPath& kernelProgram, const plat::SystemPath& dataDirectory,
                            const plat::SystemPath& linkPath, std::string& message);
