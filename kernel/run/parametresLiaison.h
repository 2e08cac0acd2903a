#pragma once
// Run parameters of one link, read from the input text and completed by the run sequence.

#include "kernel/run/KernelConstants.h"

#include <string>

namespace kernel {

// One end of the link (section "#14" for the transmitter, "#15" for the receiver).
struct stationLiaison {
  double latitude_deg = 0.0;       // north positive, as read
  double longitude_deg = 0.0;      // east positive, as read
  double latitude_rad = 0.0;       // the same in radians (set by the run sequence)
  double longitude_rad = 0.0;      // the same in radians (set by the run sequence)
  double puissance_kw = 0.0;       // transmitter power, kW (transmitter only; 1.5 for method "A")
  char categorieBruit = 'B';       // noise category "A".."D" (receiver only; "B" for method "A")
  double elevationMin_deg = 0.0;   // minimum elevation angle, degrees
  char typeAntenne = 'C';          // antenna kind "C" constant gain, "M" measured, "U" ITU-R
  int gainConstant_db = 0;         // constant gain, dB (kind "C"; 0 for method "A")
  std::string fichierAntenne;      // antenna file name without trailing blanks (kinds "M", "U")
  std::string orientation = "0L";  // "0N", "0L", "AN" or "AL"
  double alpha_deg = 0.0;          // orientation angle alpha, degrees (orientations "AN", "AL")
  double alpha_rad = 0.0;          // the same in radians (set by the run sequence)

  // The antenna block stands in the input text (file name blank or beginning with a blank).
  bool blocDansEntree() const { return fichierAntenne.empty() || fichierAntenne[0] == ' '; }
};

struct parametresLiaison {
  // Sections "#10" and "#11", read once per input.
  std::string numeroSession = "    ";  // session number, exactly 4 characters
  std::string fichierResultat;         // result text file; blank: standard output
  std::string fichierRapportErreur;    // error record file; blank: standard output
  std::string fichierTrace;            // trace file; blank: standard output

  // Section "#12".
  char methode = 'A';        // 'A' propagation loss, 'S' signal-to-noise
  char option = 'F';         // 'F', 'B' or 'D' (debug)
  bool debug = false;        // option 'D'
  std::string fichierDebug;  // debug file name (option 'D')
  bool fiabilite = false;    // reliability study (method 'S' with "F")

  // Section "#13".
  std::string nomLiaison;                    // link name, up to 255 characters
  int annee = 0;                             // year, 1900..2100
  int mois = 0;                              // month, 1..12
  int ir5 = 0;                               // solar index IR5, 0..250
  int heure = 0;                             // hour 0..23, or 24 for all hours
  int pas_min = 60;                          // MUF/LUF step, minutes (hour 24 only; else 60)
  int nombreProbabilites = 0;                // 1..7
  int probabilites[kMaxProbabilities] = {};  // percent, strictly increasing, 30..95
  int rapportSignalBruit_db = 50;            // required signal-to-noise ratio, dB (method 'S'; 50 for 'A')
  double largeurBande_hz = 1.0;              // bandwidth, Hz (method 'S'; 1 for 'A')
  int affaiblissementMax_db = 0;             // maximum propagation loss, dB (method 'A')
  bool ondeSol = false;                      // ground wave computed (switch "G")
  bool drapeauSol = false;                   // ground flag ("T"/"t"): only the first path is studied
  double conductivite_sm = 0.0;              // ground conductivity, S/m (switch "G")
  int permittivite = 0;                      // ground relative permittivity (switch "G")

  // Sections "#14" and "#15".
  stationLiaison emetteur;   // transmitter
  stationLiaison recepteur;  // receiver

  // Section "#16".
  int nombreFrequences = 0;                     // 0..39
  double frequences_mhz[kFrequencySlots] = {};  // strictly increasing, 2.0..40.0 MHz

  // End tag.
  bool derniereLiaison = true;  // "#91": last link; "#90": another link follows

  // Completed by the run sequence before the path study.
  double seuil = 0.0;                    // threshold: max loss (dB, 'A') or required S/N (dB, 'S')
  double distance_km = 0.0;              // great-circle distance
  double azimutEmetteur_rad = 0.0;       // azimuth at the transmitter towards the receiver
  double azimutRecepteur_rad = 0.0;      // azimuth at the receiver towards the transmitter
  double elevationMinLiaison_deg = 0.0;  // larger of the two minimum elevation angles
  int distanceOndeSol_km = 0;            // distance truncated to whole km, for the ground wave
  int premiereHeure = 0;                 // first hour to compute (0..23)
  int derniereHeure = 0;                 // last hour to compute (0..23)

  bool lissage() const { return heure == 24 && pas_min < 60; }  // smoothed MUF/LUF curves
};

}  // namespace kernel
