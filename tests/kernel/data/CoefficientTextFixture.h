#pragma once
// Reads numerical maps from the public ITU-R coefficient texts (one file per
// month, arrays in Fortran order) into the kernel's map record, so map
// evaluation can be checked against values published with those texts.

#include "kernel/data/cartesUsk.h"

#include <string>
#include <vector>

namespace fixture {

// Path of the month's coefficient text in the shared data directory.
std::string cheminCoefficients(int mois);

// Values of the array whose header line is `nom` (e.g. "xf2(13,76,2)");
// empty when the file or the array is missing.
std::vector<double> lireTableau(const std::string& chemin, const std::string& nom);

// The map of index vector `index` and coefficients `tableau` (nT x nG x 2)
// at solar level 1 or 2, with time coefficients in the kernel's order
// (cosine before sine). False when the text lacks them.
bool chargerCarte(const std::string& chemin, const std::string& index, const std::string& tableau, int nT, int nG,
                  int niveau, kernel::carteUsk& carte);

}  // namespace fixture
