#pragma once
// The kernel's antenna record: one instance for the transmitter (antenneEmission) and one for
// the receiver (antenneReception) in KernelState. Filled by the antenna block reader.

#include <string>

namespace kernel {

constexpr int kMaxDiagramFrequencies = 30;  // frequencies of a measured diagram
constexpr int kMaxDiagramElevations = 19;   // elevations of a measured diagram
constexpr int kMaxDiagramAzimuths = 19;     // azimuths of a measured diagram as read
constexpr int kDiagramDirections = 2;       // reduced directions: 0 short path, 1 long path (opposite)

enum TypeAntenne { kAntenneUIT = 1, kAntenneGainConstant = 2, kAntenneDiagramme = 3 };

// Everything that describes an antenna but its measured gains.
struct proprietesAntenne {
  int type = kAntenneGainConstant;     // 1 ITU-R, 2 constant gain, 3 measured diagram
  int gainConstant_db = 0;             // constant gain, dB (type 2)
  double orientationRelative_rad = 0;  // angle from the antenna reference direction to the link, -pi..pi
  bool mesuree = false;                // the section's kind was "M"

  // Measured diagram reduced to the link (type 3).
  double fMin_mhz = 0, fMax_mhz = 0, fPas_mhz = 0;  // frequency grid, MHz
  double eMin_deg = 0, eMax_deg = 0, ePas_deg = 0;  // elevation grid, degrees
  int nombreFrequences = 0;                         // grid frequencies, 1..30
  int nombreElevations = 0;                         // grid elevations, 1..19
  int nombreDirections = 0;                         // 1, or 2 for links of 12000 km and more

  // ITU-R antenna (type 1): vertical monopole without artificial ground plane.
  double conductivite_sm = 0;  // ground conductivity, S/m
  int permittivite = 0;        // ground relative permittivity
  double hauteur = 0;          // height: metres when positive, |h| wavelengths otherwise
  int gainAdditionnel_db = 0;  // additional gain, dB
};

struct descriptionAntenne : proprietesAntenne {
  // gain_db[f][d][e]: gain in dB at grid frequency f, direction d, grid elevation e (0-based).
  // Read only inside the grid (nombreFrequences x nombreDirections x nombreElevations) that a
  // diagram sets with its gains, so it has no initialiser and efface leaves it as it is.
  double gain_db[kMaxDiagramFrequencies][kDiagramDirections][kMaxDiagramElevations];

  // Back to the description of a constant gain of 0 dB. Clearing the gains too would write
  // 9 KB per antenna at every link, most of which uses no measured diagram.
  void efface() { static_cast<proprietesAntenne&>(*this) = proprietesAntenne{}; }
};

}  // namespace kernel
