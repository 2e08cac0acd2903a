#pragma once
// One end of a link: the station, its antenna (of constant gain or a reference to a
// catalogue antenna) and how it is pointed, the ground around it, and the transmitter's
// power or the receiver's noise category.

#include "model/Antenna.h"
#include "model/AppString.h"
#include "model/StationListNode.h"

#include <cstdint>
#include <iosfwd>

// Orientation codes of a catalogue antenna.
constexpr int32_t kTowardsNorth = 0;
constexpr int32_t kAlongLink = 1;
constexpr int32_t kAngleFromNorth = 2;
constexpr int32_t kAngleFromLink = 3;

// Noise categories at the receiver.
constexpr int32_t kNoiseBusiness = 0;
constexpr int32_t kNoiseResidential = 1;
constexpr int32_t kNoiseRural = 2;
constexpr int32_t kNoiseQuietRural = 3;

// The ground every new station starts with: constants the kernel accepts.
constexpr float kDefaultConductivity_s_per_m = 0.001f;
constexpr int32_t kDefaultPermittivity = 4;

class LinkStation {
 public:
  // The two ends share one layout except their last field: the power for the
  // transmitter, the noise category for the receiver.
  explicit LinkStation(bool isTransmitter);

  void setDefaults();

  // The record of the link file. read changes nothing unless the whole record was read.
  void write(std::ostream& out) const;
  bool read(std::istream& in);

  bool isTransmitter() const { return isTransmitter_; }

  const StationListNode& station() const { return station_; }
  StationListNode& station() { return station_; }
  void setStation(const StationListNode& station) { station_ = station; }
  // The station's position in `unit` (1 = degrees.minutes, else decimal degrees).
  double getLatitude(int unit) const { return station_.getLatitude(unit); }
  double getLongitude(int unit) const { return station_.getLongitude(unit); }

  float minElevation() const { return minElevation_deg_; }  // degrees
  void setMinElevation(float degrees) { minElevation_deg_ = degrees; }
  int32_t constantGain() const { return constantGain_; }
  void setConstantGain(int32_t constantGain) { constantGain_ = constantGain; }
  int32_t gain() const { return gain_db_; }  // dB
  void setGain(int32_t gain_db) { gain_db_ = gain_db; }
  const Antenna& antenna() const { return antenna_; }
  // Keeps the base part of antenna: what identifies it in its catalogue.
  void setAntenna(const Antenna& antenna) { antenna_ = antenna; }
  int32_t orientation() const { return orientation_; }
  void setOrientation(int32_t orientation) { orientation_ = orientation; }
  float alpha() const { return alpha_deg_; }  // degrees
  void setAlpha(float degrees) { alpha_deg_ = degrees; }
  int32_t permittivity() const { return permittivity_; }
  void setPermittivity(int32_t permittivity) { permittivity_ = permittivity; }
  float conductivity() const { return conductivity_s_per_m_; }  // S/m
  void setConductivity(float conductivity_s_per_m) { conductivity_s_per_m_ = conductivity_s_per_m; }
  const AppString& groundTypeName() const { return groundTypeName_; }
  void setGroundTypeName(const AppString& name) { groundTypeName_ = name; }
  float power() const { return power_kw_; }  // kW, transmitter only
  void setPower(float power_kw) { power_kw_ = power_kw; }
  int32_t noiseCategory() const { return noiseCategory_; }  // receiver only
  void setNoiseCategory(int32_t category) { noiseCategory_ = category; }

 private:
  bool isTransmitter_;
  StationListNode station_;
  float minElevation_deg_ = 0.0f;
  int32_t constantGain_ = 1;
  int32_t gain_db_ = 0;
  Antenna antenna_;
  int32_t orientation_ = kTowardsNorth;
  float alpha_deg_ = 0.0f;
  int32_t permittivity_ = kDefaultPermittivity;
  float conductivity_s_per_m_ = kDefaultConductivity_s_per_m;
  AppString groundTypeName_;
  float power_kw_ = 1.0f;
  int32_t noiseCategory_ = kNoiseRural;
};
