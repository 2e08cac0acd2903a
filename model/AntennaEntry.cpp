/*
 * Builds an index entry from an antenna and moves entries to and from their binary form. The id
 * and offset come from the caller, not from the antenna.
 */
#include "model/AntennaEntry.h"

#include "model/BinaryIO.h"

#include <istream>
#include <ostream>

AntennaEntry::AntennaEntry(const Antenna& antenna, int32_t id, int32_t offset)
    : category_(antenna.category()),
      id_(id),
      type_(antenna.type()),
      name_(antenna.name()),
      omni_(antenna.omni()),
      offset_(offset) {}

bool AntennaEntry::read(std::istream& in) {
  AntennaEntry scratch;
  readInt32(in, scratch.category_);
  readInt32(in, scratch.id_);
  readString(in, scratch.type_);
  readString(in, scratch.name_);
  readInt32(in, scratch.omni_);
  readInt32(in, scratch.offset_);
  // One test covers all six reads, since a failed stream stays failed; the entry is replaced only
  // after it.
  if (!in) {
    return false;
  }
  *this = scratch;
  return true;
}

bool AntennaEntry::write(std::ostream& out) const {
  writeInt32(out, category_);
  writeInt32(out, id_);
  writeString(out, type_);
  writeString(out, name_);
  writeInt32(out, omni_);
  writeInt32(out, offset_);
  return static_cast<bool>(out);
}
