/*
 * Fills the key-ordered list from one decoded image of the file and writes it back the same way.
 * Loading takes record after record from memory and files each under its key; the tail from the
 * first damaged record is held aside, and saving appends it after the records.
 */
#include "model/StationList.h"

#include "model/ByteForm.h"
#include "platform/SafeSave.h"

#include <cerrno>
#include <cmath>
#include <sstream>

namespace {

// A record whose position no map holds is damaged, however well its fields are framed.
bool isOnEarth(const StationListNode& station) {
  return std::isfinite(station.latitude()) && std::isfinite(station.longitude()) &&
         std::fabs(station.latitude()) <= 90.0f && std::fabs(station.longitude()) <= 180.0f;
}

}  // namespace

int StationList::load(const plat::SystemPath& path, int& count) {
  std::string data;
  if (!readByteFormFile(path, data)) {
    errorNumber_ = errno;
    return kCannotOpen;
  }
  stations_.clear();
  unreadBytes_.clear();
  fileName_ = path;
  count = 0;
  std::istringstream in(data);
  for (;;) {
    // The offset is taken before the record is read, so a record refused halfway is kept from its
    // first byte, not from where reading stopped.
    const std::streamoff start = in.tellg();
    if (start == static_cast<std::streamoff>(data.size())) {
      return 0;
    }
    auto station = std::make_unique<StationListNode>();
    if (!station->read(in) || !isOnEarth(*station)) {
      unreadBytes_ = data.substr(static_cast<size_t>(start));
      // No system call failed here, so the number left by an earlier failure is cleared.
      errorNumber_ = 0;
      return kCannotRead;
    }
    ++count;
    const AppString key = makeSortKey(*station, " ");
    stations_.insert(key, std::move(station));
  }
}

int StationList::save(const plat::SystemPath& path) {
  std::ostringstream out;
  for (const auto& entry : stations_) {
    entry.second->write(out);
  }
  out << unreadBytes_;
  const int code = plat::saveResultCode(saveByteFormFile(path.empty() ? fileName_ : path, out.str()),
                                        kCannotCreateTemporary, kCannotWriteTemporary, kCannotReplace);
  if (code != 0) {
    errorNumber_ = errno;
  }
  return code;
}

int StationList::add(std::unique_ptr<StationListNode>&& station) {
  const AppString key = makeSortKey(*station, " ");
  return stations_.insert(key, std::move(station)) == 0 ? 0 : kAlreadyPresent;
}
