// The toolkit's settings files ("vistra.ini" and the like): a section read in one pass,
// its keys, a value, and the buffer form of both cut to a small buffer.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "platform/Profile.h"

#include <cstdlib>
#include <vector>

HLV_FUZZ_TARGET(ToolkitSettings) {
  static fuzz::ScratchFile file(".ini");
  const std::vector<std::string> parts = fuzz::split(fuzz::text(data, size), 3);
  const std::string& path = file.write(parts[0]);
  const std::string section = parts[1].substr(0, parts[1].find('\0'));
  const std::string key = parts[2].substr(0, parts[2].find('\0'));
  const std::vector<plat::ProfileEntry> entries = plat::readProfileSection(plat::SystemPath::fromText(path), section);
  if (entries.size() != plat::readProfileKeys(plat::SystemPath::fromText(path), section).size()) std::abort();
  plat::readProfileString(plat::SystemPath::fromText(path), section, key);
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}}) {
    std::vector<char> buffer(size);  // exact: a write past it is caught
    const std::size_t length = plat::getProfileString(section.c_str(), nullptr, "", buffer.data(), buffer.size(),
                                                      plat::SystemPath::fromText(path));
    if (length + 1 > size && size > 1) std::abort();
    plat::getProfileString(section.c_str(), key.c_str(), "dflt", buffer.data(), buffer.size(),
                           plat::SystemPath::fromText(path));
  }
  return 0;
}
