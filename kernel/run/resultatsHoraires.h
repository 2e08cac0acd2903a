#pragma once
// Hourly results of one link: filled by the path study, written in the result text.
// Indices are 0-based: frequency slot f (link frequency f+1; slot nombreFrequences is the
// extra one past the link's frequencies), probability slot p (input order), hour h (0..23).

#include "kernel/run/KernelConstants.h"
#include "kernel/text/ModeName.h"

namespace kernel {

struct resultatsHoraires {
  // Per frequency, probability and hour: the chosen (best) mode and its values.
  ModeName mode[kFrequencySlots][kMaxProbabilities][kHours];          // name of the chosen mode
  double elevation_deg[kFrequencySlots][kMaxProbabilities][kHours];   // elevation angle of the mode, degrees
  double signalBruit_db[kFrequencySlots][kMaxProbabilities][kHours];  // signal-to-noise ratio (best-mode criterion), dB
  double perte_db[kFrequencySlots][kMaxProbabilities][kHours];        // propagation loss ("AFF"), dB; 0 = no mode
  // Group delay, ms; a sky-wave mode leaves 0 in the extra slot, whose delay no result shows.
  double tempsGroupe_ms[kFrequencySlots][kMaxProbabilities][kHours];

  // Per probability and hour: the link's MUF and LUF with their modes.
  double muf_mhz[kMaxProbabilities][kHours];           // MUF, MHz
  double luf_mhz[kMaxProbabilities][kHours];           // LUF, MHz
  double mufElevation_deg[kMaxProbabilities][kHours];  // elevation of the MUF mode, degrees
  double lufElevation_deg[kMaxProbabilities][kHours];  // elevation of the LUF mode, degrees
  ModeName mufMode[kMaxProbabilities][kHours];         // name of the mode giving the MUF
  ModeName lufMode[kMaxProbabilities][kHours];         // name of the mode giving the LUF

  // Per frequency and hour: reliability in whole percent (0..95; -1 while unsettled).
  int fiabilite[kFrequencySlots][kHours];
  double dureeFiabilite_s;  // duration of the reliability study, seconds
};

// Clears the per-frequency values of the given hours (blank mode names, values 0), as before
// each link, and the MUF/LUF tables and reliability of every hour.
void effaceResultatsHoraires(resultatsHoraires& r, int premiereHeure, int derniereHeure);
// The same for the slots a link uses alone: its frequencies and the extra slot after them,
// its probabilities. The others are neither read nor written by the link, and clearing all of
// them would touch every page of the tables for a link of one hour and one frequency.
void effaceResultatsHoraires(resultatsHoraires& r, int premiereHeure, int derniereHeure, int nombreFrequences,
                             int nombreProbabilites);

}  // namespace kernel
