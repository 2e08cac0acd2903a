// The example links the build writes from the sample data, for the tests that open one.
#pragma once

// Its results are the losses and field strengths of the link.
inline constexpr char kAttenuationExampleLink[] = HLV_BUILD_DIR "/liaisons/exemple-affaiblissement.lsn";
// Its results are the signal-to-noise ratios of the link.
inline constexpr char kSignalNoiseExampleLink[] = HLV_BUILD_DIR "/liaisons/exemple-signal-bruit.lsn";
