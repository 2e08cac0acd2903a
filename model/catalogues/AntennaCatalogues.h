#pragma once
// The sample antenna catalogues, built from their readable sources: antUITR.txt and
// antMesur.txt of the source directory give antUITR and antMesur, and antPERSO starts
// empty (each ".idx" and ".dat"), written through the model's own catalogue code, so the
// files are exactly what the program writes.

#include "platform/SystemPath.h"

#include <string>

// Builds the three catalogues into out. Both sources are read whole before any file is
// written, so a damaged source builds nothing: false, with error naming the file and the
// line ("<file>:<line>: ..."), and no file of this build is left in out.
bool buildAntennaCatalogues(const plat::SystemPath& sources, const plat::SystemPath& out, std::string& error);
