#pragma once
// A link ("liaison") to compute: its method and conditions, its two stations, the ground
// wave and the frequency list, and the result tables of its last calculation. It is
// saved to and loaded from a link file (".lsn"), turned into the kernel's input text
// (KernelInputWriter.h) and filled from the kernel's result text (KernelResultParser.h).
//
// The link file: every number a 32-bit field in network byte order except the 16-bit
// ones of the result tables, texts in the AppString form, the whole file in the byte
// form of ByteForm.h; no header and no version. In order: the name; method, maxLoss,
// requiredSnr, bandwidth, reliability, month, year, hour, ir5; the transmitter and the
// receiver (LinkStation.h); groundWave, groundTypeName, groundPermittivity,
// groundConductivity, frequencyCount and that many frequencies; resultsValid; then,
// only when resultsValid is set, the result tables (LinkResults.h).

#include "model/AppString.h"
#include "model/LinkResults.h"
#include "model/LinkStation.h"
#include "platform/SystemPath.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

constexpr int32_t kMethodLoss = 0;  // "AF": propagation loss; any other value is "SB"
constexpr int32_t kMethodSnr = 1;   // "SB": signal-to-noise ratio
constexpr int32_t kAllHours = 24;
constexpr int32_t kNoLinkIr5 = -1;  // take the IR5 table's value for the month

// Results of read, write, load and save.
constexpr int kLinkOk = 0;
constexpr int kLinkCannotOpen = 1;  // load: the file cannot be opened or read
constexpr int kLinkReadError = 2;   // the data ends early or cannot be read
constexpr int kLinkWriteError = 3;  // write or save failed; a saved file is left as it was
constexpr int kLinkBadContent = 4;  // a count, an hour or a value outside what a link can hold

// The bits of validate: what the link names and the loaded catalogues lack.
constexpr int kMissingTransmitterStation = 1;
constexpr int kMissingReceiverStation = 2;
constexpr int kMissingIr5 = 4;
constexpr int kMissingGroundType = 8;
constexpr int kMissingTransmitterAntenna = 16;
constexpr int kMissingReceiverAntenna = 32;
constexpr int kMissingTransmitterGround = 64;
constexpr int kMissingReceiverGround = 128;

class Link {
 public:
  Link();
  // A copy of source with its stations and frequencies; the results too when withResults
  // is set (else the copy has none).
  Link(const Link& source, bool withResults);
  Link(const Link& other) : Link(other, true) {}
  Link& operator=(const Link& other);
  virtual ~Link() = default;

  virtual std::unique_ptr<Link> clone(bool withResults) const;
  // The link file. read returns kLinkOk, kLinkReadError (data ends early or a stream
  // error) or kLinkBadContent (a frequency count above 39, an hour outside 0..24, a value
  // that is not a number, or one too wide for its field of the kernel's input),
  // and changes nothing unless the whole link was read; write returns kLinkOk or
  // kLinkWriteError.
  virtual int read(std::istream& in);
  virtual int write(std::ostream& out) const;

  // The link file at path: read whole, or written through a temporary file that
  // replaces the old one only once complete (errno tells why a save failed).
  int load(const plat::SystemPath& path);
  int save(const plat::SystemPath& path) const;

  // Every field back to the default of a new link, the month and year of today.
  void setDefaults();

  // Bit mask of what the link refers to and the loaded catalogues lack (the
  // kMissing... bits); 0 when everything is found.
  int validate() const;

  // The name to show: the own name, or "transmitter-receiver" when it is empty and
  // both stations have names.
  AppString displayName() const;
  AppString fullName() const;
  bool hasName() const { return name_ == fullName(); }

  // Great-circle distance (km) and the azimuths (degrees) of the receiver seen from the
  // transmitter and of the transmitter seen from the receiver.
  float getDistance() const;
  float getAzimuth() const;
  float getReverseAzimuth() const;

  // The computed hours: [first, end).
  int getFirstHour() const { return hour_ == kAllHours ? 0 : hour_; }
  int getEndHour() const { return hour_ == kAllHours ? kHourCount : hour_ + 1; }
  // The frequency of slot i, 0 outside the used slots.
  float getFrequency(int i) const;
  bool hasReliability() const { return method_ != kMethodLoss && reliability_ != 0; }
  bool isSnrMethod() const { return method_ != kMethodLoss; }

  const AppString& name() const { return name_; }
  void setName(const AppString& name) { name_ = name; }
  int32_t method() const { return method_; }
  void setMethod(int32_t method) { method_ = method; }
  int32_t maxLoss() const { return maxLoss_db_; }  // dB
  void setMaxLoss(int32_t loss_db) { maxLoss_db_ = loss_db; }
  int32_t requiredSnr() const { return requiredSnr_db_; }  // dB
  void setRequiredSnr(int32_t snr_db) { requiredSnr_db_ = snr_db; }
  int32_t bandwidth() const { return bandwidth_hz_; }  // Hz
  void setBandwidth(int32_t bandwidth_hz) { bandwidth_hz_ = bandwidth_hz; }
  int32_t reliability() const { return reliability_; }
  void setReliability(int32_t reliability) { reliability_ = reliability; }
  int32_t month() const { return month_; }
  void setMonth(int32_t month) { month_ = month; }
  int32_t year() const { return year_; }
  void setYear(int32_t year) { year_ = year; }
  int32_t hour() const { return hour_; }
  void setHour(int32_t hour) { hour_ = hour; }
  int32_t ir5() const { return ir5_; }
  void setIr5(int32_t ir5) { ir5_ = ir5; }
  const LinkStation& transmitter() const { return transmitter_; }
  LinkStation& transmitter() { return transmitter_; }
  const LinkStation& receiver() const { return receiver_; }
  LinkStation& receiver() { return receiver_; }
  int32_t groundWave() const { return groundWave_; }
  void setGroundWave(int32_t groundWave) { groundWave_ = groundWave; }
  const AppString& groundTypeName() const { return groundTypeName_; }
  void setGroundTypeName(const AppString& name) { groundTypeName_ = name; }
  int32_t groundPermittivity() const { return groundPermittivity_; }
  void setGroundPermittivity(int32_t permittivity) { groundPermittivity_ = permittivity; }
  float groundConductivity() const { return groundConductivity_s_per_m_; }  // S/m
  void setGroundConductivity(float conductivity) { groundConductivity_s_per_m_ = conductivity; }
  int32_t frequencyCount() const { return frequencyCount_; }
  // count is kept within 0..39.
  void setFrequencyCount(int32_t count);
  // Slot i of the 39 (others are ignored), MHz.
  void setFrequency(int i, float frequency_mhz);
  int32_t resultsValid() const { return resultsValid_; }
  void setResultsValid(int32_t valid) { resultsValid_ = valid; }
  const LinkResults& results() const { return *results_; }
  LinkResults& results() { return *results_; }

 private:
  void copyFields(const Link& source);
  int readFields(std::istream& in);
  bool valuesFinite() const;
  bool valuesFitKernelFields() const;

  AppString name_;
  int32_t method_ = kMethodLoss;
  int32_t maxLoss_db_ = 100;
  int32_t requiredSnr_db_ = 26;
  int32_t bandwidth_hz_ = 3000;
  int32_t reliability_ = 0;
  int32_t month_ = 1;
  int32_t year_ = 2000;
  int32_t hour_ = kAllHours;
  int32_t ir5_ = kNoLinkIr5;
  LinkStation transmitter_{true};
  LinkStation receiver_{false};
  int32_t groundWave_ = 0;
  AppString groundTypeName_;
  int32_t groundPermittivity_ = kDefaultPermittivity;
  float groundConductivity_s_per_m_ = kDefaultConductivity_s_per_m;
  int32_t frequencyCount_ = kFrequencySlots;
  float frequencies_mhz_[kFrequencySlots] = {};
  int32_t resultsValid_ = 0;
  std::unique_ptr<LinkResults> results_;
};
