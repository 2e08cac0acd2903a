#include "model/Catalogues.h"

#include "model/FilePath.h"

const char* const kStationFileName = "station";
const char* const kIR5FileName = "ir5";
const char* const kGroundTypeFileName = "sol";

StationList& currentStationList() {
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

int loadIR5Table(const std::string& path, int& count) { return currentIR5Database().load(path, count); }

int saveIR5Table(const std::string& path) { return currentIR5Database().save(path); }

namespace {

std::string testedPath(const std::string& directory, const char* name, CatalogueLoading& loading) {
  const FilePath path(name, "", directory.c_str());
  const std::string fullPath = path.fullPath().str();
  if (path.exists() == 0) {
    loading.missingFiles.push_back(fullPath);
  }
  return fullPath;
}

}  // namespace

CatalogueLoading loadCatalogues(const std::string& dataDirectory) {
  CatalogueLoading loading;
  int count = 0;
  const std::string stations = testedPath(dataDirectory, kStationFileName, loading);
  loading.stationCode = currentStationList().load(stations, count);
  const std::string ir5 = testedPath(dataDirectory, kIR5FileName, loading);
  loading.ir5Code = currentIR5Database().load(ir5, count);
  const std::string groundTypes = testedPath(dataDirectory, kGroundTypeFileName, loading);
  loading.groundTypesDropped = groundTypeTable().load(groundTypes);
  return loading;
}
