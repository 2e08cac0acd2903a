#pragma once
// Reader of one antenna block (tags "#20".."#23" for the transmitter, "#30".."#33" for the
// receiver): the head, then the measured diagram or the ITU-R antenna, checked with the
// block's codes (base 1100 transmitter, 1200 receiver) and reduced to the link.

#include "kernel/text/InputText.h"
#include "kernel/text/descriptionAntenne.h"

#include <string>

namespace kernel {

struct AntennaBlock {
  std::string numeroSession;           // the session number the block must repeat
  std::string nomFichier;              // file name for messages
  bool emission = true;                // transmitting antenna (else receiving)
  double orientationRelative_rad = 0;  // link direction relative to the antenna, -pi..pi
  bool mesuree = false;                // the section's kind was "M"
  double distance_km = 0;              // link distance (a second direction from 12000 km)

  int base() const { return emission ? 1100 : 1200; }
};

// Reads the block from in into antenne; raises the block's code on any fault.
void readAnt(InputText& in, const AntennaBlock& block, descriptionAntenne& antenne);

// Directions of the link in degrees relative to the antenna: one, or two (the second
// opposite) for links of 12000 km and more. Returns the count.
int directionsLiaison(double orientationRelative_rad, double distance_km, double directions_deg[2]);

}  // namespace kernel
