#pragma once
// The ground types of the "sol" file in the data directory, read once at start-up and
// never written by the program, kept in the byte order of their names.

#include "model/GroundType.h"
#include "model/KeyList.h"
#include "platform/SystemPath.h"

#include <string>

class GroundTypeList {
 public:
  GroundTypeList() = default;
  explicit GroundTypeList(const plat::SystemPath& path) { load(path); }

  // Replaces the list by the ground types of the file. A line that does not hold a
  // ground type (or is longer than kMaxTextLineLength) is dropped and reading goes on;
  // of two lines with one name the first stays. Gives the number of lines dropped (blank
  // lines not counted), or -1 when the file cannot be opened (the list is then unchanged).
  int load(const plat::SystemPath& path);
  // The first line (from 1) that the last load dropped, 0 when none was.
  int badLine() const { return badLine_; }

  const GroundType* find(const AppString& name) const { return types_.find(name); }
  size_t count() const { return types_.count(); }
  // The ground types in name order (range-for gives name and ground type).
  const KeyList<GroundType>& types() const { return types_; }

 private:
  KeyList<GroundType> types_;
  int badLine_ = 0;
};
