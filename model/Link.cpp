/*
 * Holds one link in memory, copies it, moves it to and from its file and checks it against the
 * loaded catalogues. Loading runs from load through read to readFields: a scratch link is filled
 * and checked, and this link is assigned from it only when every check passed. Saving runs from
 * save to write, whose field order readFields must mirror. The result tables are owned through
 * results_ and copied by value, so no two links share them; resultsValid_ tells whether they count
 * and travels with them.
 */
#include "model/Link.h"

#include "model/AntennaCatalogues.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/Catalogues.h"
#include "model/DateText.h"
#include "model/Geodesy.h"
#include "model/KernelField.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

Link::Link() : results_(std::make_unique<LinkResults>()) { setDefaults(); }

// The tables start at "no value" and resultsValid_ at 0, so a copy made without results, or from a
// source whose results are not valid, is complete without touching the source's tables.
Link::Link(const Link& source, bool withResults) : results_(std::make_unique<LinkResults>()) {
  copyFields(source);
  if (withResults) {
    resultsValid_ = source.resultsValid_;
    if (resultsValid_ != 0) {
      *results_ = *source.results_;
    }
  }
}

// The tables are copied into the object this link already owns, so a reference obtained from
// results() stays usable after an assignment.
Link& Link::operator=(const Link& other) {
  if (this != &other) {
    copyFields(other);
    resultsValid_ = other.resultsValid_;
    *results_ = *other.results_;
  }
  return *this;
}

// Leaves out resultsValid_ and the tables, which the callers handle. A new field of the class must
// be added here, or copies lose it, and so does read, which ends in an assignment.
void Link::copyFields(const Link& source) {
  name_ = source.name_;
  method_ = source.method_;
  maxLoss_db_ = source.maxLoss_db_;
  requiredSnr_db_ = source.requiredSnr_db_;
  bandwidth_hz_ = source.bandwidth_hz_;
  reliability_ = source.reliability_;
  month_ = source.month_;
  year_ = source.year_;
  hour_ = source.hour_;
  ir5_ = source.ir5_;
  transmitter_ = source.transmitter_;
  receiver_ = source.receiver_;
  groundWave_ = source.groundWave_;
  groundTypeName_ = source.groundTypeName_;
  groundPermittivity_ = source.groundPermittivity_;
  groundConductivity_s_per_m_ = source.groundConductivity_s_per_m_;
  frequencyCount_ = source.frequencyCount_;
  // All 39 slots are copied, not just the used ones, so raising the frequency count later gives
  // the same values in the copy as in the source.
  std::copy(std::begin(source.frequencies_mhz_), std::end(source.frequencies_mhz_), std::begin(frequencies_mhz_));
}

// A derived class has to override this, or its clones are plain Link objects.
std::unique_ptr<Link> Link::clone(bool withResults) const { return std::make_unique<Link>(*this, withResults); }

// Works through results_, which must already be allocated; the default constructor does so in its
// initializer list.
void Link::setDefaults() {
  name_ = AppString();
  method_ = kMethodLoss;
  maxLoss_db_ = 100;
  requiredSnr_db_ = 26;
  bandwidth_hz_ = 3000;
  reliability_ = 0;
  currentYearMonth(year_, month_);
  hour_ = kAllHours;
  ir5_ = kNoLinkIr5;
  transmitter_.setDefaults();
  receiver_.setDefaults();
  groundWave_ = 0;
  groundTypeName_ = AppString();
  groundPermittivity_ = kDefaultPermittivity;
  groundConductivity_s_per_m_ = kDefaultConductivity_s_per_m;
  frequencyCount_ = kFrequencySlots;
  for (int i = 0; i < kFrequencySlots; ++i) {
    // Slot 0 gets 2 MHz, slot 1 gets 3 MHz, and so on up to 40 MHz in slot 38.
    frequencies_mhz_[i] = static_cast<float>(i + 2);
  }
  resultsValid_ = 0;
  results_->clear();
}

int Link::write(std::ostream& out) const {
  writeString(out, name_);
  // The order of this list is the file layout; readFields holds the same list as pointers.
  for (int32_t value :
       {method_, maxLoss_db_, requiredSnr_db_, bandwidth_hz_, reliability_, month_, year_, hour_, ir5_}) {
    writeInt32(out, value);
  }
  transmitter_.write(out);
  receiver_.write(out);
  writeInt32(out, groundWave_);
  writeString(out, groundTypeName_);
  writeInt32(out, groundPermittivity_);
  writeFloat32(out, groundConductivity_s_per_m_);
  writeInt32(out, frequencyCount_);
  // Only the used slots are stored. With a count of 3, slots 0 to 2 go to the file, and a link
  // read back has the defaults 5 to 40 MHz in slots 3 to 38.
  for (int i = 0; i < frequencyCount_; ++i) {
    writeFloat32(out, frequencies_mhz_[i]);
  }
  writeInt32(out, resultsValid_);
  if (resultsValid_ != 0) {
    results_->write(out);
  }
  // One test at the end is enough, because a stream that has failed stays failed until it is
  // cleared.
  return out ? kLinkOk : kLinkWriteError;
}

int Link::read(std::istream& in) {
  Link scratch;
  const int code = scratch.readFields(in);
  if (code != kLinkOk) {
    // Bad content can be found in a stream that read without error; setting failbit lets a caller
    // that tests only the stream notice it too.
    in.setstate(std::ios::failbit);
    return code;
  }
  *this = scratch;
  return kLinkOk;
}

// Fills this object step by step and may return halfway, so it is called on a scratch link only.
int Link::readFields(std::istream& in) {
  readString(in, name_);
  for (int32_t* field :
       {&method_, &maxLoss_db_, &requiredSnr_db_, &bandwidth_hz_, &reliability_, &month_, &year_, &hour_, &ir5_}) {
    readInt32(in, *field);
  }
  // The returned values can be ignored: a station that fails to read leaves the stream failed,
  // which the test below catches.
  transmitter_.read(in);
  receiver_.read(in);
  readInt32(in, groundWave_);
  readString(in, groundTypeName_);
  readInt32(in, groundPermittivity_);
  readFloat32(in, groundConductivity_s_per_m_);
  readInt32(in, frequencyCount_);
  // Must come before the count is used: after a failed read the fields may not hold what the file
  // says.
  if (!in) {
    return kLinkReadError;
  }
  // The counts index the frequency slots and the result tables: a file may not widen them.
  if (frequencyCount_ < 0 || frequencyCount_ > kFrequencySlots || hour_ < 0 || hour_ > kAllHours) {
    return kLinkBadContent;
  }
  for (int i = 0; i < frequencyCount_; ++i) {
    readFloat32(in, frequencies_mhz_[i]);
  }
  readInt32(in, resultsValid_);
  // The tables follow only a nonzero flag, as in write; otherwise they stay at "no value".
  if (in && resultsValid_ != 0) {
    results_->read(in);
  }
  if (!in) {
    return kLinkReadError;
  }
  return valuesFinite() && valuesFitKernelFields() ? kLinkOk : kLinkBadContent;
}

namespace {

// Checks the values held as floating point, since integers cannot be infinite or NaN. The
// receiver's record carries no power, so there the default of 1 kW is tested and passes.
bool finite(const LinkStation& end) {
  for (float value : {end.station().latitude(), end.station().longitude(), end.minElevation(), end.alpha(),
                      end.conductivity(), end.power()}) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

// A value that is not a number would reach the kernel's input as "nan", a line the kernel
// cannot read; no link the program writes holds one.
bool Link::valuesFinite() const {
  if (!finite(transmitter_) || !finite(receiver_) || !std::isfinite(groundConductivity_s_per_m_)) return false;
  return std::all_of(frequencies_mhz_, frequencies_mhz_ + frequencyCount_, [](float f) { return std::isfinite(f); });
}

namespace {

bool fitKernelFields(const LinkStation& end) {
  return fitsKernelField(kInputLatitudeField, end.station().latitude()) &&
         fitsKernelField(kInputLongitudeField, end.station().longitude()) &&
         fitsKernelField(kInputElevationField, end.minElevation()) && fitsKernelField(kInputGainField, end.gain()) &&
         fitsKernelField(kInputAlphaField, end.alpha()) &&
         fitsKernelField(kInputPermittivityField, end.permittivity()) && fitsKernelField(kInputPowerField, end.power());
}

}  // namespace

// The link editor keeps every value within the kernel's bounds, all of which fit the
// kernel's fields: a value too wide for its field comes from a damaged or foreign file,
// and no calculation could use it. The conductivities are left to the input writer's
// check: the link file's own default conductivity, 80 S/m, is wider than its field, and
// is read without a word when the link computes no ground wave.
bool Link::valuesFitKernelFields() const {
  if (!fitKernelFields(transmitter_) || !fitKernelFields(receiver_)) return false;
  // kNoLinkIr5 is a marker, not an index value, so its width does not matter.
  if (ir5_ != kNoLinkIr5 && !fitsKernelField(kInputIr5Field, ir5_)) return false;
  // The braced list needs pairs of one single type, so only int32_t values can join it; the float
  // frequencies get their own check below.
  for (const auto& [field, value] :
       {std::pair{kInputYearField, year_}, std::pair{kInputMonthField, month_},
        std::pair{kInputMaxLossField, maxLoss_db_}, std::pair{kInputRequiredSnrField, requiredSnr_db_},
        std::pair{kInputBandwidthField, bandwidth_hz_}, std::pair{kInputPermittivityField, groundPermittivity_}}) {
    if (!fitsKernelField(field, value)) return false;
  }
  return std::all_of(frequencies_mhz_, frequencies_mhz_ + frequencyCount_,
                     [](float f) { return fitsKernelField(kInputFrequencyField, f); });
}

// Any failure to get the bytes becomes kLinkCannotOpen; the other codes come from read.
int Link::load(const plat::SystemPath& path) {
  std::string data;
  if (!readByteFormFile(path, data)) {
    return kLinkCannotOpen;
  }
  std::istringstream in(data);
  return read(in);
}

int Link::save(const plat::SystemPath& path) const {
  // The link is first written to memory, so a failure in write leaves the file at path untouched.
  std::ostringstream out;
  if (write(out) != kLinkOk) {
    return kLinkWriteError;
  }
  return saveByteFormFile(path, out.str()) == plat::SaveResult::ok ? kLinkOk : kLinkWriteError;
}

namespace {

// An empty sort key means that no station is named, which does not count as missing.
bool stationMissing(const LinkStation& end) {
  const AppString key = makeSortKey(end.station(), " ");
  return !key.empty() && currentStationList().find(key) == nullptr;
}

// With constant gain the catalogue antenna is not looked at. Otherwise a category without a
// catalogue counts as missing, and testing for null first keeps findEntry from being called on it.
bool antennaMissing(const LinkStation& end) {
  if (end.constantGain() != 0) {
    return false;
  }
  const AntDB* catalogue = antennaCatalogueOf(end.antenna().category());
  return catalogue == nullptr || catalogue->findEntry(end.antenna().type(), end.antenna().name()) == nullptr;
}

bool groundTypeMissing(const AppString& name) { return !name.empty() && groundTypeTable().find(name) == nullptr; }

}  // namespace

// Each check adds its own bit: an unknown transmitter station and an unknown receiver antenna give
// 1 + 32 = 33. The answer holds for the catalogues loaded at the time of the call.
int Link::validate() const {
  int missing = 0;
  if (stationMissing(transmitter_)) missing |= kMissingTransmitterStation;
  if (stationMissing(receiver_)) missing |= kMissingReceiverStation;
  // The table needs a record for the month only when the link carries no IR5 of its own.
  if (ir5_ == kNoLinkIr5 && currentIR5Database().find(year_, month_) == nullptr) {
    missing |= kMissingIr5;
  }
  if (groundTypeMissing(groundTypeName_)) missing |= kMissingGroundType;
  if (antennaMissing(transmitter_)) missing |= kMissingTransmitterAntenna;
  if (antennaMissing(receiver_)) missing |= kMissingReceiverAntenna;
  if (groundTypeMissing(transmitter_.groundTypeName())) missing |= kMissingTransmitterGround;
  if (groundTypeMissing(receiver_.groundTypeName())) missing |= kMissingReceiverGround;
  return missing;
}

AppString Link::fullName() const { return transmitter_.station().name() + AppString("-") + receiver_.station().name(); }

// With an empty own name and only one station named, the result is empty rather than a half name
// such as "A-".
AppString Link::displayName() const {
  if (!name_.empty() || transmitter_.station().name().empty() || receiver_.station().name().empty()) {
    return name_;
  }
  return fullName();
}

float Link::getDistance() const { return greatCircleDistance(transmitter_.station(), receiver_.station()); }

float Link::getAzimuth() const { return greatCircleAzimuth(transmitter_.station(), receiver_.station()); }

// Computed with the ends swapped, not by adding 180 degrees, because on a sphere the two azimuths
// generally do not differ by exactly 180.
float Link::getReverseAzimuth() const { return greatCircleAzimuth(receiver_.station(), transmitter_.station()); }

float Link::getFrequency(int i) const { return i >= 0 && i < frequencyCount_ ? frequencies_mhz_[i] : 0.0f; }

// A count of 50 becomes 39 and -1 becomes 0, which keeps every loop over the used slots inside the
// array. Lowering the count does not erase the slots beyond it.
void Link::setFrequencyCount(int32_t count) { frequencyCount_ = std::clamp(count, 0, kFrequencySlots); }

void Link::setFrequency(int i, float frequency_mhz) {
  // The limit is the array size, not frequencyCount_, so slots can be filled before the count is
  // raised; until then getFrequency returns 0 for them.
  if (i >= 0 && i < kFrequencySlots) {
    frequencies_mhz_[i] = frequency_mhz;
  }
}
