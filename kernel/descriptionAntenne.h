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

struct descriptionAntenne {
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
  // gain_db[f][d][e]: gain in dB at grid frequency f, direction d, grid elevation e (0-based).
  double gain_db[kMaxDiagramFrequencies][kDiagramDirections][kMaxDiagramElevations] = {};

  // ITU-R antenna (type 1): vertical monopole without artificial ground plane.
  double conductivite_sm = 0;  // ground conductivity, S/m
  int permittivite = 0;        // ground relative permittivity
  double hauteur = 0;          // height: metres when positive, |h| wavelengths otherwise
  int gainAdditionnel_db = 0;  // additional gain, dB
};

}  // namespace kernel
