// An antenna catalogue: its index and its data file (the input's two parts, cut at a
// "----" line), then every antenna the index files, read from the data.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/AntDB.h"
#include "model/Antenna.h"

HLV_FUZZ_TARGET(AntennaCatalogue) {
  static fuzz::ScratchFile index(".idx");
  static fuzz::ScratchFile records(".dat");
  const std::vector<std::string> parts = fuzz::split(fuzz::text(data, size), 2);
  index.write(parts[0]);
  records.write(parts[1]);
  AntDB catalogue(plat::SystemPath::fromText(index.path().c_str()), plat::SystemPath::fromText(records.path().c_str()));
  for (const AntennaEntry* entry = catalogue.first(); entry != nullptr; entry = catalogue.current()) {
    int code = 0;
    catalogue.getAntenna(entry->type(), entry->name(), code);
    if (!catalogue.next()) break;
  }
  return 0;
}
