#pragma once
// A link file computed end to end without any window: the link is read and checked
// against the catalogues, its input text goes to the kernel, the kernel's answer is
// read back into the link, and the link is saved with its results.

#include "model/KernelAnswer.h"

#include <string>

// Computes the link file at linkPath with the kernel program (started in its own
// directory, where its settings file names its data) and the catalogues of the
// application data directory, then saves the link with its results over the file. The
// file is left as it was unless everything went well.
Computation computeLinkFile(const std::string& kernelProgram, const std::string& dataDirectory,
                            const std::string& linkPath, std::string& message);
