#pragma once
// Kernel states for path tests: a January link over the month's maps from the
// public coefficient texts, and the data directory the build makes.

#include "kernel/run/KernelState.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace fixture {

// The data directory the build makes beside the kernel.
std::string repertoireDonnees();

// Every hour of the day, at the given probabilities (percent, increasing).
void toutesHeures(kernel::parametresLiaison& l, std::initializer_list<int> probabilites);

// A January 2000 link at IR5 0 over every hour at the given probabilities, with
// the month's foF2, M(3000)F2 and hpF maps and uniform decile ratios (85 % at
// 90 %, 110 % at 30 %).
std::unique_ptr<kernel::KernelState> etatJanvier(std::initializer_list<int> probabilites);

// A January state as above at 30, 50 and 90 % for method 'S': 10 kW into a 3000-Hz band, a
// required ratio of 10 dB, and a receiver of noise category 'C' at longitude 0.5 rad.
std::unique_ptr<kernel::KernelState> etatJanvierSignalBruit();

// Adds the month's three Es maps (10, 50 and 90 %) to a January state.
void chargerCartesEsJanvier(kernel::KernelState& etat);

}  // namespace fixture
