// Makes the sample catalogues of a new installation:
//   hlv_make_catalogues <station source> <ground-type source> <sunspot record> <directory>
// writes <directory>/station, <directory>/sol and <directory>/ir5. Exit status 1, with
// the reason on the standard error, when a source is missing or wrong.

#include "platform/FileSystem.h"
#include "platform/SafeSave.h"
#include "tools/SampleCatalogues.h"

#include <iostream>
#include <string>

namespace {

// The sample IR5 table covers these years.
constexpr int kFirstIr5Year = 1964;
constexpr int kLastIr5Year = 2040;

bool fail(const std::string& file, const std::string& reason) {
  std::cerr << "hlv_make_catalogues: " << file << ": " << reason << "\n";
  return false;
}

bool readSource(const std::string& path, size_t fields, CatalogueSource& source) {
  std::string error;
  return source.load(path, fields, error) || fail(path, error);
}

bool makeStations(const std::string& sourcePath, const plat::SystemPath& output) {
  CatalogueSource source;
  StationList stations;
  std::string error;
  if (!readSource(sourcePath, 4, source)) {
    return false;
  }
  if (!makeStationList(source, stations, error)) {
    return fail(sourcePath, error);
  }
  return stations.save(output) == 0 || fail(output.bytes(), "cannot be written");
}

bool makeGroundTypes(const std::string& sourcePath, const plat::SystemPath& output) {
  CatalogueSource source;
  std::string text;
  std::string error;
  if (!readSource(sourcePath, 3, source)) {
    return false;
  }
  if (!makeGroundTypeText(source, text, error)) {
    return fail(sourcePath, error);
  }
  return plat::saveFileSafely(output, text) == plat::SaveResult::ok || fail(output.bytes(), "cannot be written");
}

bool makeIr5(const std::string& recordPath, const plat::SystemPath& output) {
  SunspotSeries record;
  Ir5Series series;
  std::string error;
  if (!record.load(recordPath, error) || !series.build(record, kFirstIr5Year, kLastIr5Year, error)) {
    return fail(recordPath, error);
  }
  IR5Table table;
  fillIr5Table(series, table);
  return table.save(output) == 0 || fail(output.bytes(), "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: hlv_make_catalogues <station source> <ground-type source> "
                 "<sunspot record> <directory>\n";
    return 1;
  }
  // Every path is kept as the system names it (the sources are read here directly).
  const plat::SystemPath directory = plat::SystemPath::fromBytes(argv[4]);
  const bool made = makeStations(argv[1], directory.joined(plat::SystemPath::fromText("station"))) &&
                    makeGroundTypes(argv[2], directory.joined(plat::SystemPath::fromText("sol"))) &&
                    makeIr5(argv[3], directory.joined(plat::SystemPath::fromText("ir5")));
  return made ? 0 : 1;
}
