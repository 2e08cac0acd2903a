#pragma once
// An antenna catalogue of its own in a scratch directory for the antenna windows' tests,
// and small antennas of both kinds to put in it.

#include "model/AntDB.h"
#include "model/BinaryIO.h"
#include "model/MeasuredAntenna.h"
#include "model/UitrAntenna.h"
#include "platform/ScratchDirectory.h"

#include <memory>
#include <sstream>
#include <string>

struct AntennaCatalogue {
  // An empty catalogue named after the real one.
  explicit AntennaCatalogue(const std::string& name = "antPERSO") {
    std::ostringstream empty;
    writeInt32(empty, 0);
    writeInt32(empty, 0);
    index = scratch.write(name + ".idx", empty.str());
    data = scratch.file(name + ".dat");
    db = std::make_unique<AntDB>(plat::SystemPath::fromText(index), plat::SystemPath::fromText(data));
  }
  // Adds a copy of the antenna; false when the catalogue refused it.
  template <typename Kind>
  bool add(Kind antenna) {
    return db->addAntenna(antenna) == 0;
  }
  // The data file made unreadable: every antenna read fails.
  void spoilData() const { scratch.write(data.substr(scratch.path().size() + 1), "xx"); }

  ScratchDirectory scratch;
  std::string index, data;
  std::unique_ptr<AntDB> db;
};

// Two parameters: a height of 1 decimal between 1 and 30, a gain between -10 and 10.
inline UitrAntenna uitrAntenna(const char* type, const char* name, float height) {
  UitrAntenna antenna(type, name, 2);
  antenna.setModel("Monopole de %.1f m");
  antenna.setParam(0, UitrParameter{"Hauteur", "m", 1.0f, 30.0f, height, 1, 1});
  antenna.setParam(1, UitrParameter{"Gain additionnel", "dB", -10.0f, 10.0f, 0.0f, 0, 2});
  return antenna;
}

// 2..6 MHz by 4, azimuth -10..10 by 10, elevation 0..20 by 10, every gain 1.
inline MeasuredAntenna measuredAntenna(const char* type, const char* name) {
  MeasuredAntenna antenna(type, name, false);
  antenna.setRanges(2.0f, 6.0f, 4.0f, 0.0f, 20.0f, 10.0f, -10.0f, 10.0f, 10.0f);
  for (int i = 0; i < antenna.nFreq(); ++i)
    for (int j = 0; j < antenna.nAzim(); ++j)
      for (int k = 0; k < antenna.nElev(); ++k) antenna.setGain(i, j, k, 1.0f);
  return antenna;
}

// 2 MHz to fMax by fStep, azimuth -10..10 by 10 (or omnidirectional), elevation 0..20 by
// 10; each gain tells its indices: 100 x frequency + 10 x azimuth + elevation.
inline MeasuredAntenna indexedDiagram(float fMax, float fStep, bool omni = false) {
  MeasuredAntenna antenna;
  antenna.setRanges(2.0f, fMax, fStep, 0.0f, 20.0f, 10.0f, -10.0f, 10.0f, 10.0f);
  if (omni) antenna.setOmni(1);
  for (int i = 0; i < antenna.nFreq(); ++i)
    for (int j = 0; j < antenna.nAzim(); ++j)
      for (int k = 0; k < antenna.nElev(); ++k) antenna.setGain(i, j, k, float(100 * i + 10 * j + k));
  return antenna;
}
