// The example links the build writes from the sample data, for the tests that open one:
// each by the system's bytes of its path, and by the program's text that names it.
#pragma once

#include "BuildTree.h"

#include <string>

// Its results are the losses and field strengths of the link.
inline constexpr char kAttenuationExampleLink[] = HLV_BUILD_DIR "/liaisons/exemple-affaiblissement.lsn";
// Its results are the signal-to-noise ratios of the link.
inline constexpr char kSignalNoiseExampleLink[] = HLV_BUILD_DIR "/liaisons/exemple-signal-bruit.lsn";

inline std::string attenuationExampleText() { return builtFileText("/liaisons/exemple-affaiblissement.lsn"); }
inline std::string signalNoiseExampleText() { return builtFileText("/liaisons/exemple-signal-bruit.lsn"); }
