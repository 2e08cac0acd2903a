/*
 * Turns arrays of a coefficient text into a carteUsk. lireTableau scans the text for one array,
 * and chargerCarte calls it for the index vector and the coefficients, then reorders the time
 * terms.
 */
#include "kernel/data/CoefficientTextFixture.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fixture {

std::string cheminCoefficients(int mois) {
  char name[32];
  std::snprintf(name, sizeof name, "/itu-r-hf/COEFF%02dW.txt", mois);
  return std::string(HLV_SHARED_DATA_DIR) + name;
}

std::vector<double> lireTableau(const std::string& chemin, const std::string& nom) {
  std::ifstream in(chemin);
  std::string line;
  std::vector<double> values;
  bool inside = false;
  while (std::getline(in, line)) {
    // The header is compared whole, so a leftover carriage return would prevent a match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool header =
        !line.empty() &&
        std::isalpha(static_cast<unsigned char>(
            line.find_first_not_of(' ') == std::string::npos ? ' ' : line[line.find_first_not_of(' ')]));
    if (header) {
      if (inside) break;
      inside = (line == nom);
      continue;
    }
    if (!inside) continue;
    std::istringstream fields(line);
    double v = 0.0;
    while (fields >> v) values.push_back(v);
  }
  return values;
}

bool chargerCarte(const std::string& chemin, const std::string& index, const std::string& tableau, int nT, int nG,
                  int niveau, kernel::carteUsk& carte) {
  const std::vector<double> idx = lireTableau(chemin, index);
  const std::vector<double> x = lireTableau(chemin, tableau);
  // A missing array comes back empty and fails here too, before carte is changed.
  if (idx.size() != 10 || x.size() != static_cast<size_t>(nT * nG * 2)) return false;
  carte = kernel::carteUsk{};
  carte.nA = nG;
  carte.nB = nT;
  for (int i = 0; i < 10; ++i) carte.entete[i] = idx[i];
  for (int g = 0; g < nG; ++g) {
    for (int t = 0; t < nT; ++t) {
      // Source item t (0-based): constant, then per harmonic sine, cosine;
      // the kernel wants cosine first.
      int target = t;
      // Items 1, 2, 3, 4 go to 2, 1, 4, 3; nT must be odd, or the last sine would land at nT.
      if (t > 0) target = (t % 2 == 1) ? t + 1 : t - 1;
      // Time runs fastest, then g, then level: for 13 x 76, level 2 starts at value 988.
      carte.valeur[g][target] = x[t + nT * g + nT * nG * (niveau - 1)];
    }
  }
  return true;
}

}  // namespace fixture
