#pragma once
// The two example links of a new installation, made from the sample catalogues loaded
// in the run's catalogues (stations, IR5, ground types and antennas):
// - a propagation-loss link, Paris to Washington, all hours of March 2025, the 39
//   frequencies of a new link;
// - a signal-to-noise link with reliability, Issoudun to Libreville, all hours of
//   December 2025, eight broadcast frequencies, an ITU-R monopole at the transmitter and
//   a measured two-whip array at the receiver, each station on its own ground.

#include <string>

class Link;

// Fills both links; false, with the missing catalogue entry named in error, when the
// catalogues lack one.
bool makeExampleLinks(Link& loss, Link& signalToNoise, std::string& error);

// File names of the examples.
extern const char* const kLossExampleName;           // "exemple-affaiblissement.lsn"
extern const char* const kSignalToNoiseExampleName;  // "exemple-signal-bruit.lsn"
