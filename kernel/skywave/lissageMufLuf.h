#pragma once
// Smoothing and consistency of the MUF/LUF curves of a link.

#include "kernel/run/resultatsHoraires.h"
#include "kernel/run/resultatsMinutes.h"

namespace kernel {

// All 24 hours with a step below 60 minutes: smooth curves sampled every step minutes into
// minutes (hourly tables adjusted where the band is closed).
void lissageMufLuf(int nombreProbabilites, resultatsHoraires& horaires, int pas_min, resultatsMinutes& minutes);
// The usable band never widens from one probability to the next; closed samples are cleared.
void coherenceMufLuf(int nombreProbabilites, int pas_min, resultatsMinutes& minutes);
// Clears the hours (first..last) where the LUF exceeds the MUF.
void coherenceMufLufHoraire(int nombreProbabilites, resultatsHoraires& horaires, int premiereHeure, int derniereHeure);

}  // namespace kernel
