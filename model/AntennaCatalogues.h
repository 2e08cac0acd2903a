#pragma once
// The three antenna catalogues of the run, opened from the data directory at start-up
// and kept until exit: "antUITR" (ITU-R antennas), "antMesur" (measured antennas) and
// "antPERSO" (the user's own antennas of both kinds).

#include "model/AntDB.h"

#include <cstdint>
#include <string>

// Opens the three catalogues on "<name>.idx" and "<name>.dat" of the directory, in the
// order above, in place of any opened before. 0, or the first non-zero load code.
int openAntennaCatalogues(const plat::SystemPath& dataDirectory);

// The opened catalogue of that name, or none.
AntDB* antennaCatalogue(const char* name);

// The catalogue of an antenna category (antDBForCategory), or none.
AntDB* antennaCatalogueOf(int32_t category);

void closeAntennaCatalogues();
