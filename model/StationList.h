#pragma once
// The station catalogue: every named place a link can use, kept in the order of their
// keys (makeSortKey with a blank). Loaded from the "station" file of the data directory
// at start-up, edited by the station editor, which saves it whole.
//
// The file holds the station records one after the other (name, country, latitude,
// longitude) in the byte form of ByteForm.h. A damaged record ends the reading; the
// bytes from it on are kept and written back after the records by the next save, so
// that saving never loses what a damaged file still holds.

#include "model/KeyList.h"
#include "model/StationListNode.h"
#include "platform/SystemPath.h"

#include <memory>
#include <string>

class StationList {
 public:
  // Codes of load, save and add, shown by the catalogue error dialog.
  static constexpr int kCannotOpen = 41;
  static constexpr int kCannotRead = 42;
  static constexpr int kCannotCreateTemporary = 45;
  static constexpr int kCannotWriteTemporary = 46;
  static constexpr int kCannotReplace = 47;
  static constexpr int kAlreadyPresent = 49;

  // Replaces the catalogue by the stations of the file; count receives the number of
  // records read, duplicates included (the first of two stations with one key stays).
  // 0, kCannotOpen (the catalogue is then unchanged) or kCannotRead (the stations before
  // the damaged record are kept).
  int load(const plat::SystemPath& path, int& count);

  // Writes every station in key order over the file at path, or over the file it was
  // loaded from when path is empty, through a temporary file that replaces it only once
  // complete. 0, kCannotCreateTemporary, kCannotWriteTemporary or kCannotReplace; on
  // failure the old file is untouched and errorNumber() tells why.
  int save(const plat::SystemPath& path = plat::SystemPath());

  // 0, or kAlreadyPresent when a station with the same key exists: nothing is inserted
  // and the station stays with the caller.
  int add(std::unique_ptr<StationListNode>&& station);

  const StationListNode* find(const AppString& key) const { return stations_.find(key); }
  std::unique_ptr<StationListNode> remove(const AppString& key) { return stations_.remove(key); }
  // Deletes every station; the file name and a damaged file's unread bytes stay.
  void clear() { stations_.clear(); }

  size_t count() const { return stations_.count(); }
  const plat::SystemPath& fileName() const { return fileName_; }
  // The stations in key order (range-for gives key and station).
  const KeyList<StationListNode>& stations() const { return stations_; }
  // The C library's error number of the last failed load or save.
  int errorNumber() const { return errorNumber_; }

 private:
  KeyList<StationListNode> stations_;
  plat::SystemPath fileName_;
  std::string unreadBytes_;  // decoded, from the first damaged record to the end
  int errorNumber_ = 0;
};
