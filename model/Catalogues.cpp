/*
 * Holds the run's station, IR5 and ground type tables and fills them from one directory. Each
 * accessor returns the same object on every call, so the IR5 load and save functions act on the
 * very table that loadCatalogues fills.
 */
#include "model/Catalogues.h"

#include "platform/FileSystem.h"

const char* const kStationFileName = "station";
const char* const kIR5FileName = "ir5";
const char* const kGroundTypeFileName = "sol";

StationList& currentStationList() {
  // Built on the first call, so it is ready even for code that runs before main.
  static StationList stations;
  return stations;
}

IR5Table& currentIR5Database() {
  static IR5Table table;
  return table;
}

GroundTypeList& groundTypeTable() {
  static GroundTypeList types;
  return types;
}

int loadIR5Table(const plat::SystemPath& path, int& count) { return currentIR5Database().load(path, count); }

int saveIR5Table(const plat::SystemPath& path) { return currentIR5Database().save(path); }

namespace {

// Opens the file only to learn whether it can be read, then returns the path either way so that
// the load uses exactly the one tested.
plat::SystemPath testedPath(const plat::SystemPath& directory, const char* name, CatalogueLoading& loading) {
  const plat::SystemPath path = directory.joined(plat::SystemPath::fromText(name));
  if (plat::openFileForReading(path) == nullptr) {
    loading.missingFiles.push_back(path.shown());
  }
  return path;
}

}  // namespace

CatalogueLoading loadCatalogues(const plat::SystemPath& dataDirectory) {
  CatalogueLoading loading;
  // Both loads need a count argument, but the value is not passed on to the caller.
  int count = 0;
  const plat::SystemPath stations = testedPath(dataDirectory, kStationFileName, loading);
  loading.stationCode = currentStationList().load(stations, count);
  const plat::SystemPath ir5 = testedPath(dataDirectory, kIR5FileName, loading);
  loading.ir5Code = currentIR5Database().load(ir5, count);
  const plat::SystemPath groundTypes = testedPath(dataDirectory, kGroundTypeFileName, loading);
  loading.groundTypesDropped = groundTypeTable().load(groundTypes);
  return loading;
}
