#pragma once
// One line of an antenna catalogue's index: what identifies the antenna and where its
// record starts in the catalogue's data file.

#include "model/Antenna.h"

#include <cstdint>
#include <iosfwd>

class AntennaEntry {
 public:
  AntennaEntry() = default;
  AntennaEntry(const Antenna& antenna, int32_t id, int32_t offset);
  virtual ~AntennaEntry() = default;

  // category, id, type, name, omni, offset. read changes nothing unless the whole entry
  // was read; both return whether the stream is still good.
  virtual bool read(std::istream& in);
  virtual bool write(std::ostream& out) const;

  // The smallest number of bytes an entry takes (two empty strings).
  static constexpr int32_t kMinimumSize = 4 + 4 + 5 + 5 + 4 + 4;

  int32_t category() const { return category_; }
  int32_t id() const { return id_; }
  const AppString& type() const { return type_; }
  const AppString& name() const { return name_; }
  int32_t omni() const { return omni_; }
  int32_t offset() const { return offset_; }

 private:
  int32_t category_ = 0;
  int32_t id_ = 0;
  AppString type_;
  AppString name_;
  int32_t omni_ = 0;
  int32_t offset_ = 0;
};
