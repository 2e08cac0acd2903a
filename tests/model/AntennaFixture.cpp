/*
 * Builds each antenna in a local object, fills it through its setters and returns it by value. The
 * buffer throws from underflow, which the standard istream read functions catch and turn into
 * badbit.
 */
#include "model/AntennaFixture.h"

#include <stdexcept>

UitrAntenna makeMonopole(const char* name, float height, float gain_db) {
  UitrAntenna antenna("Unipolaire_verticale_sans_plan_de_sol_artificiel", name, 2);
  antenna.setModel("Monopole de %.1f m, gain %d dB");
  antenna.setParam(0, UitrParameter{"Hauteur", "m", 1.0f, 30.0f, height, 1, 1});
  antenna.setParam(1, UitrParameter{"Gain additionnel", "dB", -10.0f, 10.0f, gain_db, 0, 2});
  return antenna;
}

MeasuredAntenna makeDirectional(const char* name) {
  MeasuredAntenna antenna("Dipole", name, false);
  // Elevation's range comes before azimuth's here, though setGain takes azimuth before elevation.
  antenna.setRanges(2.0f, 6.0f, 4.0f, 0.0f, 20.0f, 10.0f, -10.0f, 10.0f, 10.0f);
  for (int i = 0; i < antenna.nFreq(); ++i) {
    for (int j = 0; j < antenna.nAzim(); ++j) {
      for (int k = 0; k < antenna.nElev(); ++k) {
        // The indices weigh differently, so swapped axes show: (1, 2, 0) holds 1.2.
        antenna.setGain(i, j, k, static_cast<float>(i) + static_cast<float>(j) / 10.0f - k);
      }
    }
  }
  return antenna;
}

BrokenBuffer::int_type BrokenBuffer::underflow() { throw std::runtime_error("device error"); }
