#pragma once
// The lines that tell the user what a link names and the loaded catalogues lack, as
// both the windows and the command-line computation show them.

#include <string>

// The lines of the missing bits of Link::validate, in the order the user reads them: the
// stations, the IR5 record, the ground of the ground wave, then each end's antenna before
// its ground. Empty when nothing is missing.
std::string missingDataText(int missing);
