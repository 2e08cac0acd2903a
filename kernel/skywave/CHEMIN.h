#pragma once

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/geometry/SautsMode.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/run/parametresLiaison.h"
#include "kernel/run/resultatsHoraires.h"
#include "kernel/skywave/EtatEtude.h"

#include <functional>
#include <limits>
#include <ostream>

namespace kernel {

// One candidate mode of the path study with what its evaluation needs of the
// ionosphere and the antennas. Probability slot k, hour h (UT).
struct ModeEtudie {
  int chemin = 0;  // path number 1..25, for the debug lines
  int mode = 0;    // row of the mode table
  const GeometrieMode* geometrie = nullptr;
  double longueur_km = 0.0;                              // path length the mode covers (short or long path)
  double m3000[kHours] = {};                             // M(3000)F2 of the hour: the class value of F hops' elevations
  double muf_mhz[kMaxProbabilities][kHours] = {};        // the mode's MUF
  double mufDecile_mhz[kNombreDecilesMuf][kHours] = {};  // its MUF at 10, 50, 90 % (0: not known)
  double ecran_mhz[kMaxProbabilities][kHours] = {};      // E-layer screening frequency (0: none)
  // Absorption term X(f) of the mode.
  std::function<double(int k, int h, double f_mhz)> absorption;
  // Losses of the ground reflections at a frequency; pertesReflexionSol of the geometry
  // when not given.
  std::function<double(double f_mhz)> pertesSol;
  // The transmitter's power in dB above 1 kW (puissanceEmise_db), when the mode's maker took
  // it once for the link; else every evaluation takes it from the link.
  double puissance_dbkw = std::numeric_limits<double>::quiet_NaN();
  // Antenna gains in dB at the mode's elevation (not yet floored).
  std::function<double(double f_mhz)> gainEmission;
  std::function<double(double f_mhz)> gainReception;
  // The layers at the mode's reflection points (geometrie->nReflexion of them).
  std::function<void(int k, int h, CoucheSaut* couches)> couchesSaut;
};

// The value chain of a mode at one frequency.
struct ValeursMode {
  double perte_db = 0.0;        // propagation loss
  double champ_db = 0.0;        // field strength, dB above 1 uV/m
  double signalBruit_db = 0.0;  // field strength minus noise
};

// Loss, field strength and signal-to-noise ratio of the mode at f_mhz with the noise bruit_db.
ValeursMode gainsModeSB(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, double f_mhz,
                        double bruit_db);

// The same chain from the mode's loss perte_db at f_mhz, already computed.
ValeursMode gainsPerte(const parametresLiaison& liaison, const ModeEtudie& mode, double perte_db, double f_mhz,
                       double bruit_db);

// The value chain of the mode at a frequency of its band as the results show it:
// gainsModeSB with the loss of the days on which the mode's MUF falls below f
// (perteApprocheMuf_db). The LUF searches leave that loss out, so the band in which
// the mode exists stays the one between their LUF and the MUF.
ValeursMode valeursBande(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, double f_mhz,
                         double bruit_db);

// LUF searches of the mode for every probability and computed hour: where its loss
// falls to seuil_db (method 'A') or its signal-to-noise ratio rises to seuil_db
// (method 'S'), raised to the E-layer screening frequency.
void rechercheFrequenceChamp(const parametresLiaison& liaison, const ModeEtudie& mode, double seuil_db,
                             double frequence_mhz[kMaxProbabilities][kHours]);
void rechercheFrequenceSB(const parametresLiaison& liaison, const ModeEtudie& mode, double seuil_db,
                          const BruitLiaison& bruit, double frequence_mhz[kMaxProbabilities][kHours]);

// The LUF search of method 'S' for one probability slot k and hour h, the noise taken at
// probabilite (the link's probability of slot k in the path study).
double lufModeSB(const parametresLiaison& liaison, const ModeEtudie& mode, int k, int h, int probabilite,
                 double seuil_db, const BruitLiaison& bruit);

// Elevation in degrees of the mode at f_mhz between its low-frequency elevation eb_deg
// (reached where the loss is 100 dB) and its MUF elevation ea_deg; never below 0.5.
double elevationFrequence(double f_mhz, double frequence100_mhz, double muf_mhz, double ea_deg, double eb_deg);

// No mode (nor the ground wave) has been recorded yet at frequency slot i: its name is blank.
bool aucunMode(const resultatsHoraires& resultats, int i, int k, int h);

// Evaluates the mode and merges it into the link's results: MUF, LUF, the best mode
// of every frequency, and the fallback MUF and LUF of hours where no mode opens.
void CHEMIN(const parametresLiaison& liaison, const BruitLiaison& bruit, const ModeEtudie& mode, EtatEtude& etat,
            resultatsHoraires& resultats, std::ostream* debug);

}  // namespace kernel
