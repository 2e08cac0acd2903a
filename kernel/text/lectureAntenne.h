#pragma once
// The antennas of a signal-to-noise link: the kind from its section, the block from the
// antenna file or from the input text, and the reuse of the previous link's description.

#include "kernel/text/InputText.h"

#include <string>

namespace kernel {

struct KernelState;

// What is remembered of one antenna between the links of one input.
struct AntennaMemory {
  bool valid = false;                    // a description was read from an antenna file
  std::string fichier;                   // file name
  char type = ' ';                       // section kind "C", "M" or "U"
  std::string orientation;               // "0N", "0L", "AN", "AL"
  double alpha_deg = 0.0;                // orientation angle
  double orientationRelative_rad = 0.0;  // link direction relative to the antenna
  int directions = 0;                    // directions of the reduced diagram (1, or 2 from 12000 km)
};

// Reads (or reuses) the transmitting (emission true) or receiving antenna of etat.liaison
// into etat.antenneEmission or etat.antenneReception. Method "S" only.
void lectureAntenne(KernelState& etat, bool emission, InputText& input, AntennaMemory& memory);

}  // namespace kernel
