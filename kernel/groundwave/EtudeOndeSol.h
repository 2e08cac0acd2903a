#pragma once
// The ground wave as path 0 of the path study: its values at a frequency and its entry into
// the link's results, as the best mode of a frequency or as a MUF/LUF candidate.

#include "kernel/run/KernelConstants.h"
#include "kernel/run/resultatsHoraires.h"
#include "kernel/skywave/EtatEtude.h"

#include <functional>
#include <ostream>

namespace kernel {

// Values of the ground wave at one frequency.
struct ValeursOndeSol {
  double perte_db = 0.0;        // loss Lg
  double champ_db = 0.0;        // field strength E, dB(uV/m)
  double bruit_db = 0.0;        // noise N at the receiver, dB(uV/m)
  double signalBruit_db = 0.0;  // E - N
  double tempsGroupe_ms = 0.0;  // group delay, ms
};

// ondeSolSB: E = 10 log10(P) + 104.8 + Gt + Gr - Lg, each gain at least -30 dB; the delay is
// the path length at the speed of light.
//   perte_db          ground-wave loss Lg
//   puissance_kw      transmitter power
//   gainEmission_db, gainReception_db  antenna gains at elevation 0
//   bruit_db          noise at the receiver for this frequency, probability and hour
//   distance_km       path length
ValeursOndeSol ondeSolSB(double perte_db, double puissance_kw, double gainEmission_db, double gainReception_db,
                         double bruit_db, double distance_km);

// What etudeOndeSol enters, for one probability and hour.
struct EntreeOndeSol {
  int type = 0;                            // 0: best mode of each frequency; 1: link MUF/LUF candidate
  char methode = 'S';                      // 'A' propagation loss, 'S' signal-to-noise
  double seuil_db = 0.0;                   // maximum loss ('A') or required signal-to-noise ratio ('S')
  int heure = 0;                           // hour, 0..23
  int slotProbabilite = 0;                 // probability slot, 0-based
  int probabilite = 50;                    // the probability in percent (debug line)
  const double* frequences_mhz = nullptr;  // frequencies by slot (type 0: the link's, then the limit)
  int nombreFrequences = 0;
  double limite_mhz = 0.0;  // the ground-wave limit of this probability and hour
};

// The ground wave's values at frequency slot i and frequency f.
using ValeursOndeSolFrequence = std::function<ValeursOndeSol(int slot, double frequence_mhz)>;

// etudeOndeSol: enters the ground wave at every frequency up to the limit (none when the limit
// is below 2 MHz). Type 0 makes it the recorded best mode "sol    " of each frequency it
// carries (a debug line per frequency when debug is given). Type 1 raises the link MUF to the
// highest frequency, sets the LUF to 2 MHz and marks the hour open.
// Returns the highest frequency accepted, or 0 when none.
double etudeOndeSol(const EntreeOndeSol& entree, const ValeursOndeSolFrequence& valeurs, resultatsHoraires& resultats,
                    EtatEtude& etat, std::ostream* debug = nullptr);

}  // namespace kernel
