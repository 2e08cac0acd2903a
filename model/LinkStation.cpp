/*
 * Resets one end of a link and moves its record to and from the link file, in one field order for
 * both directions. The role decides the last field but is not stored, so the object must be built
 * for the right end before read.
 */
#include "model/LinkStation.h"

#include "model/BinaryIO.h"

#include <istream>
#include <ostream>

LinkStation::LinkStation(bool isTransmitter) : isTransmitter_(isTransmitter) {}

// The member initializers are the only list of defaults; the role is kept.
void LinkStation::setDefaults() { *this = LinkStation(isTransmitter_); }

void LinkStation::write(std::ostream& out) const {
  station_.write(out);
  writeFloat32(out, minElevation_deg_);
  writeInt32(out, constantGain_);
  writeInt32(out, gain_db_);
  antenna_.write(out);
  writeInt32(out, orientation_);
  writeFloat32(out, alpha_deg_);
  writeString(out, groundTypeName_);
  writeInt32(out, permittivity_);
  writeFloat32(out, conductivity_s_per_m_);
  if (isTransmitter_) {
    writeFloat32(out, power_kw_);
  } else {
    writeInt32(out, noiseCategory_);
  }
}

bool LinkStation::read(std::istream& in) {
  LinkStation scratch(isTransmitter_);
  scratch.station_.read(in);
  readFloat32(in, scratch.minElevation_deg_);
  readInt32(in, scratch.constantGain_);
  readInt32(in, scratch.gain_db_);
  // The antenna reports failure by code; failbit passes it on to the final test.
  if (in && scratch.antenna_.read(in) != kAntennaOk) {
    in.setstate(std::ios::failbit);
  }
  readInt32(in, scratch.orientation_);
  readFloat32(in, scratch.alpha_deg_);
  readString(in, scratch.groundTypeName_);
  readInt32(in, scratch.permittivity_);
  readFloat32(in, scratch.conductivity_s_per_m_);
  if (isTransmitter_) {
    readFloat32(in, scratch.power_kw_);
  } else {
    readInt32(in, scratch.noiseCategory_);
  }
  if (!in) {
    return false;
  }
  *this = scratch;
  return true;
}
