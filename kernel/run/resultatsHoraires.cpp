/*
 * Resets the hourly tables before a link is computed. The short form widens the counts to the
 * whole table and hands over to the long one, which does the clearing.
 */
#include "kernel/run/resultatsHoraires.h"

#include <algorithm>

namespace kernel {

void effaceResultatsHoraires(resultatsHoraires& r, int premiereHeure, int derniereHeure) {
  effaceResultatsHoraires(r, premiereHeure, derniereHeure, kFrequencySlots - 1, kMaxProbabilities);
}

void effaceResultatsHoraires(resultatsHoraires& r, int premiereHeure, int derniereHeure, int nombreFrequences,
                             int nombreProbabilites) {
  // The added one is the extra slot after the link's frequencies: 3 frequencies clear slots 0 to
  // 3. The clamp keeps a count outside the table from indexing past it.
  const int slots = std::clamp(nombreFrequences + 1, 0, kFrequencySlots);
  const int probabilites = std::clamp(nombreProbabilites, 0, kMaxProbabilities);
  for (int f = 0; f < slots; ++f) {
    for (int p = 0; p < probabilites; ++p) {
      // The hours are not clamped, so the caller must keep them within 0 to kHours - 1.
      for (int h = premiereHeure; h <= derniereHeure; ++h) {
        r.mode[f][p][h].clear();
        r.elevation_deg[f][p][h] = 0.0;
        r.signalBruit_db[f][p][h] = 0.0;
        r.perte_db[f][p][h] = 0.0;
        r.tempsGroupe_ms[f][p][h] = 0.0;
      }
    }
    for (int h = 0; h < kHours; ++h) r.fiabilite[f][h] = 0;
  }
  for (int p = 0; p < kMaxProbabilities; ++p) {
    for (int h = 0; h < kHours; ++h) {
      r.muf_mhz[p][h] = 0.0;
      r.luf_mhz[p][h] = 0.0;
      r.mufElevation_deg[p][h] = 0.0;
      r.lufElevation_deg[p][h] = 0.0;
      r.mufMode[p][h].clear();
      r.lufMode[p][h].clear();
    }
  }
  r.dureeFiabilite_s = 0.0;
}

}  // namespace kernel
