/*
 * Keeps antennas in two files: a data file to which encoded records are appended, and an index
 * that maps type and name to an identifier, a category and an offset in the data. The constructor
 * loads the index into memory; lookups go through it to the record. Adding saves the record first
 * and the index second, so a saved index does not name a record that was not stored. Removal
 * rewrites the index alone. index_, count_ and nextId_ must change together.
 */
#include "model/AntDB.h"

#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/MeasuredAntenna.h"
#include "model/UitrAntenna.h"
#include "model/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sstream>

namespace {

// The file's bytes as stored; a missing file reads as empty when missingIsEmpty.
bool readRawFile(const plat::SystemPath& path, std::string& bytes, bool missingIsEmpty) {
  if (readWholeFile(path, bytes)) return true;
  // errno is that of the read just failed, so no other call may come between the two.
  if (!missingIsEmpty || errno != ENOENT) return false;
  bytes.clear();
  return true;
}

}  // namespace

AntDB::AntDB(const plat::SystemPath& indexPath, const plat::SystemPath& dataPath)
    : indexPath_(indexPath), dataPath_(dataPath) {
  // A failed load does not throw: the code is kept here, and entries read before the fault stay in
  // the index.
  loadCode_ = readIndex();
}

int AntDB::readIndex() {
  index_.clear();
  count_ = 0;
  nextId_ = 0;
  std::string data;
  if (!readByteFormFile(indexPath_, data)) {
    return kAntDBCannotOpenIndex;
  }
  std::istringstream in(data);
  int32_t count = 0;
  int32_t nextId = 0;
  if (!readInt32(in, count) || !readInt32(in, nextId)) {
    return kAntDBCannotReadIndex;
  }
  if (count < 0) {
    return kAntDBBadIndex;
  }
  // A count the file cannot hold is damage, but the entries the file does hold are kept:
  // a later save would otherwise write the index without them.
  const int64_t room = static_cast<int64_t>(data.size()) - 8;
  // The product is formed in 64 bits, as a damaged count could overflow 32; room leaves out the 8
  // header bytes.
  const bool countFits = int64_t(count) * AntennaEntry::kMinimumSize <= room;
  nextId_ = nextId;
  for (int32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<AntennaEntry>();
    if (!entry->read(in)) {
      return countFits ? kAntDBCannotReadIndex : kAntDBBadIndex;
    }
    // A damaged index must not make the next antenna reuse an identifier.
    nextId_ = std::max(nextId_, entry->id());
    // The keys are copied first: once entry is moved from, it can no longer be asked for them, and
    // argument evaluation order is not fixed.
    const AppString type = entry->type();
    const AppString name = entry->name();
    if (index_.insert(type, name, std::move(entry)) == 0) {
      ++count_;
    }
  }
  return 0;
}

int AntDB::writeIndex() {
  std::ostringstream out;
  writeInt32(out, static_cast<int32_t>(index_.total()));
  writeInt32(out, nextId_);
  for (const auto& [type, names] : index_.outerList()) {
    for (const auto& [name, entry] : *names) {
      entry->write(out);
    }
  }
  if (!out) {
    return kAntDBCannotWriteIndex;
  }
  return plat::saveResultCode(saveByteFormFile(indexPath_, out.str()), kAntDBCannotOpenIndex, kAntDBCannotWriteIndex,
                              kAntDBCannotWriteIndex);
}

int AntDB::addAntenna(Antenna& antenna) {
  // The last identifier comes from the index file; past the top there is none to give.
  if (nextId_ == std::numeric_limits<int32_t>::max()) {
    return kAntDBCannotWriteData;
  }
  // The number is used up even if append then fails: after 7, a failed add takes 8 and the next
  // one gets 9.
  ++nextId_;
  return append(nextId_, antenna);
}

int AntDB::append(int32_t id, Antenna& antenna) {
  if (index_.find(antenna.type(), antenna.name()) != nullptr) {
    return kAntDBDuplicate;
  }
  std::string stored;
  if (!readRawFile(dataPath_, stored, true)) {
    return kAntDBCannotOpenData;
  }
  if (stored.size() > size_t(std::numeric_limits<int32_t>::max())) {
    return kAntDBCannotWriteData;
  }
  // The offset counts stored, still encoded bytes: a 500-byte file puts the new record at 500, a
  // missing file at 0.
  const int32_t offset = static_cast<int32_t>(stored.size());
  antenna.setId(id);
  std::ostringstream record;
  if (antenna.write(record) != kAntennaOk) {
    return kAntDBCannotWriteData;
  }
  // A record that could never be read back (a diagram whose ranges give no grid) is not
  // stored as a success.
  std::istringstream check(record.str());
  // Reading into a clone leaves the caller's antenna untouched and uses the same concrete class.
  if (antenna.clone()->read(check) != kAntennaOk) {
    return kAntDBCannotWriteData;
  }
  // The whole file is saved again, old bytes unchanged, so earlier offsets stay valid. The record
  // is encoded on its own, which lets decoding start at its offset.
  const plat::SaveResult result = plat::saveFileSafely(dataPath_, stored + encodeByteForm(record.str()));
  const int saved = plat::saveResultCode(result, kAntDBCannotOpenData, kAntDBCannotWriteData, kAntDBCannotWriteData);
  if (saved != 0) {
    return saved;
  }
  index_.insert(antenna.type(), antenna.name(), std::make_unique<AntennaEntry>(antenna, id, offset));
  ++count_;
  const int code = writeIndex();
  if (code != 0) {
    // The record stays as dead space; the index must not name an antenna it failed to keep.
    index_.remove(antenna.type(), antenna.name());
    --count_;
  }
  return code;
}

std::unique_ptr<Antenna> AntDB::getAntenna(const AppString& type, const AppString& name, int& code) const {
  std::string stored;
  if (!readRawFile(dataPath_, stored, false)) {
    code = kAntDBCannotOpenData;
    return nullptr;
  }
  const AntennaEntry* entry = index_.find(type, name);
  if (entry == nullptr) {
    code = kAntDBNotFound;
    return nullptr;
  }
  // substr throws for a start beyond the end, so a damaged offset is turned into a code here.
  if (entry->offset() < 0 || size_t(entry->offset()) > stored.size()) {
    code = kAntDBCannotReadData;
    return nullptr;
  }
  // Everything from the offset to the end of the file is decoded, later records included; read
  // starts at the wanted one.
  std::istringstream in(decodeByteForm(stored.substr(static_cast<size_t>(entry->offset()))));
  std::unique_ptr<Antenna> antenna;
  if ((entry->category() & kAntennaUitr) != 0) {
    antenna = std::make_unique<UitrAntenna>();
  } else {
    antenna = std::make_unique<MeasuredAntenna>();
  }
  if (antenna->read(in) != kAntennaOk) {
    code = kAntDBCannotReadData;
    return nullptr;
  }
  code = 0;
  return antenna;
}

// The record's bytes stay in the data file, so the other entries' offsets still hold. The index is
// saved even if no such antenna was found.
int AntDB::removeAntenna(const AppString& type, const AppString& name) {
  modified_ = 1;
  if (index_.remove(type, name) != nullptr) {
    --count_;
  }
  return writeIndex();
}

void AntDB::removeAntenna(const Antenna& antenna) { removeAntenna(antenna.type(), antenna.name()); }

AppString AntDB::typeAt(int32_t i) const {
  // The sign is tested before the cast, which would turn -1 into a huge position. An index without
  // a type yields an empty string.
  const AppString* type = i >= 0 ? index_.outerKeyAt(static_cast<size_t>(i)) : nullptr;
  return type != nullptr ? *type : AppString();
}

int32_t AntDB::nameCount(const AppString& type) const {
  const auto* names = index_.findList(type);
  return names != nullptr ? static_cast<int32_t>(names->count()) : 0;
}

AppString AntDB::nameAt(const AppString& type, int32_t i) const {
  const auto* names = index_.findList(type);
  const AppString* name = names != nullptr && i >= 0 ? names->keyAt(static_cast<size_t>(i)) : nullptr;
  return name != nullptr ? *name : AppString();
}

// Restarts the index's own cursor, so a walk already under way loses its place.
const AntennaEntry* AntDB::first() {
  index_.reset();
  return index_.current();
}

// Categories 5 and 6 share one name; callers must expect nullptr for those not listed.
const char* antDBForCategory(int32_t category) {
  switch (category) {
    case 1:
      return "antUITR";
    case 2:
      return "antMesur";
    case 5:
    case 6:
      return "antPERSO";
    default:
      return nullptr;
  }
}
