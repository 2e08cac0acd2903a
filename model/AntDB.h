#pragma once
// One antenna catalogue on disk: an index file (".idx") listing every antenna by type and
// name, and a data file (".dat") holding the antennas' records one after the other. Both
// files keep the original byte form (ByteForm.h); offsets are positions in the file as
// stored. Every change of a file goes through a safe save, so a failure leaves the
// previous files as they were.

#include "model/AntennaEntry.h"
#include "model/KeyTable.h"
#include "platform/SystemPath.h"

#include <memory>

// Result codes (0 = success).
constexpr int kAntDBCannotOpenData = 1;
constexpr int kAntDBCannotReadData = 2;
constexpr int kAntDBCannotWriteData = 3;
constexpr int kAntDBCannotOpenIndex = 11;
constexpr int kAntDBCannotReadIndex = 12;
constexpr int kAntDBCannotWriteIndex = 13;
constexpr int kAntDBBadIndex = 14;  // the index's count does not fit the file
constexpr int kAntDBNotFound = 31;
constexpr int kAntDBDuplicate = 32;

class AntDB {
 public:
  // Stores the paths and reads the index; loadCode() keeps the result.
  AntDB(const plat::SystemPath& indexPath, const plat::SystemPath& dataPath);
  AntDB(const AntDB&) = delete;
  AntDB& operator=(const AntDB&) = delete;

  // Reads the whole index file. On a bad entry, or a count beyond what the file holds,
  // the entries read so far are kept.
  int readIndex();
  // Rewrites the whole index file from memory.
  int writeIndex();

  // Gives the antenna the next identifier (used up even when the addition fails), then
  // appends it; kAntDBCannotWriteData when no identifier is left.
  int addAntenna(Antenna& antenna);
  // Stores the antenna's record at the end of the data file and files it in the index.
  // A record that could not be read back is refused (kAntDBCannotWriteData). On any
  // failure the index, in memory and on disk, is as before.
  int append(int32_t id, Antenna& antenna);

  // A new antenna read from the record filed under (type, name), or none with code set.
  std::unique_ptr<Antenna> getAntenna(const AppString& type, const AppString& name, int& code) const;

  // Removes the index entry and rewrites the index; the record stays as dead space.
  int removeAntenna(const AppString& type, const AppString& name);
  void removeAntenna(const Antenna& antenna);

  int32_t typeCount() const { return static_cast<int32_t>(index_.outerCount()); }
  AppString typeAt(int32_t i) const;
  int32_t nameCount(const AppString& type) const;
  AppString nameAt(const AppString& type, int32_t i) const;
  const AntennaEntry* findEntry(const AppString& type, const AppString& name) const { return index_.find(type, name); }

  // Every entry in index order: first() puts the cursor on the first one, current() gives
  // it (none at the end or when empty), next() moves on (false at the end).
  const AntennaEntry* first();
  const AntennaEntry* current() const { return index_.current(); }
  bool next() { return index_.advance(); }

  // The file named in the catalogue's error messages.
  const plat::SystemPath& fileName() const { return dataPath_; }
  const plat::SystemPath& indexPath() const { return indexPath_; }
  const plat::SystemPath& dataPath() const { return dataPath_; }
  int32_t count() const { return count_; }
  int32_t nextId() const { return nextId_; }
  int32_t modified() const { return modified_; }
  int loadCode() const { return loadCode_; }

 private:
  plat::SystemPath indexPath_;
  plat::SystemPath dataPath_;
  int32_t count_ = 0;
  int32_t nextId_ = 0;
  int32_t modified_ = 0;
  int loadCode_ = 0;
  KeyTable<AntennaEntry> index_;
};

// The catalogue of an antenna category: 1 "antUITR", 2 "antMesur", 5 and 6 "antPERSO";
// none for any other category.
const char* antDBForCategory(int32_t category);
