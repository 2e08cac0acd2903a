#include "kernel/data/DataLoaders.h"

#include "kernel/run/erreur.h"
#include "kernel/run/setup.h"
#include "kernel/text/InputText.h"
#include "platform/InputFile.h"

#include <cmath>

namespace kernel {

namespace {

enum MapStatus { kMapOpenFailed = 0, kMapReadFailed = 1, kMapCloseFailed = 3, kMapBadValue = 5, kMapWrongTag = 9 };

// The largest coefficient a map of these dimensions may hold, in the map's unit: ten
// times and more what the published maps reach (foF2 about 650 MHz, M(3000)F2 about 6,
// h'F about 14 400 km, sporadic E about 5 100 MHz), far below what breaks the sums.
double coefficientLimit(const UskDimensions& dims) {
  if (dims.k == 1) return 1.0e5;           // sporadic E
  if (dims.k == 2) return 1.0e5;           // h'F
  if (dims.nA == kUskM3.nA) return 1.0e2;  // M(3000)F2
  return 1.0e4;                            // foF2
}

// True when every value of a month's block is a finite number in its range: the leading
// values are indexes of geographic functions (0 to nA), the others coefficients.
bool blockValuesInRange(const std::string& block, const UskDimensions& dims) {
  const double limit = coefficientLimit(dims);
  for (int c = 0; c < dims.blockSize(); ++c) {
    const double v = layout::realAt(block, static_cast<std::size_t>(c) * 4);
    const bool good = c < dims.nC ? v >= 0.0 && v <= dims.nA : std::isfinite(v) && std::fabs(v) <= limit;
    if (!good) return false;  // a NaN fails both comparisons
  }
  return true;
}

// Closes a file and tells whether it went well.
bool closeFile(plat::InputFile& in) {
  in.clear();
  in.close();
  return !in.fail();
}

// Reads one ".tsi" map: tag at record 1, the month's block at record (mois-1) x S + 2.
int readUskMap(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois, int ir5, int base) {
  plat::InputFile in;
  if (!openInputFile(in, path)) return base + kMapOpenFailed;
  std::string tag;
  if (!layout::readDirect(in, 0, kTagBytes, tag)) {
    closeFile(in);
    return base + kMapReadFailed;
  }
  if (tag != kSystemTag) {
    closeFile(in);
    return base + kMapWrongTag;
  }
  const std::uint64_t size = static_cast<std::uint64_t>(dims.blockSize());
  const std::uint64_t first = static_cast<std::uint64_t>(mois - 1) * size + 1;  // 0-based record
  std::string block;
  if (mois < 1 || mois > kMonths || !layout::readDirect(in, first * 4, size * 4, block)) {
    closeFile(in);
    return base + kMapReadFailed;
  }
  if (!blockValuesInRange(block, dims)) {
    closeFile(in);
    return base + kMapBadValue;
  }
  layout::decodeUskBlock(block, dims, ir5, map);
  return closeFile(in) ? 0 : base + kMapCloseFailed;
}

std::string mapMessage(int status, const std::string& systemPath) {
  const std::string path = cheminMessage(systemPath);
  switch (status % 10) {
    case kMapOpenFailed:
      return "erreur ouverture : " + path;
    case kMapReadFailed:
      return "erreur lecture : " + path;
    case kMapCloseFailed:
      return "erreur fermeture : " + path;
    case kMapBadValue:
      return "valeur hors limites : " + path;
    case kMapWrongTag:
      return "fichier incorrect pour le systeme : " + path;
    default:
      return "erreur inconnue : " + path;
  }
}

// Codes and messages of one sequential-file loader.
struct SequentialCodes {
  const char* routine;
  int open, read, close, badValue, tag;
  const char* tagText;
};

const SequentialCodes kGeomCorCodes{
    "loadcGeomCor", 3100, 3101, 3103, 3105, 3109, "fichier incorrect pour le syst\xE8me : "};
const SequentialCodes kTerreCodes{"loadTerre", 3900, 3901, 3903, 3905, 3009, "fichier incorrect pour le systeme : "};

// The largest coefficient of the ground-class series: forty times what the fitted series
// holds (about 245), far below what could carry its sum out of the integers a ground
// class is taken from.
constexpr double kTerreCoefficientLimit = 1.0e4;
// The largest decile ratio of "rs.bin", in percent of the median: ten times the median
// (the table holds 62 to 119).
constexpr double kRsRatioLimit = 1000.0;

// True when every pair of a grid row is a corrected geomagnetic position: a latitude of
// -90 to 90 degrees and a longitude of 0 to 360.
bool geomCorRowInRange(const std::string& row) {
  for (int c = 0; c < kGeomCorColumns; ++c) {
    const std::size_t at = static_cast<std::size_t>(c) * 8;
    if (!layout::realsWithin(row, at, 1, -90.0, 90.0) || !layout::realsWithin(row, at + 4, 1, 0.0, 360.0)) return false;
  }
  return true;
}

// Opens a sequential data file and checks its tag record.
void openSequential(plat::InputFile& in, const std::string& path, const SequentialCodes& c) {
  if (!openInputFile(in, path)) erreur(c.routine, c.open, "erreur ouverture : " + cheminMessage(path));
  std::string tag;
  if (!layout::readSequentialRecord(in, kTagBytes, tag))
    erreur(c.routine, c.read, "erreur lecture : " + cheminMessage(path));
  if (tag != kSystemTag) erreur(c.routine, c.tag, c.tagText + cheminMessage(path));
}

// Reads the next record into record, whose room serves again for the next one.
const std::string& readRecord(plat::InputFile& in, std::size_t bytes, const std::string& path, const SequentialCodes& c,
                              std::string& record) {
  if (!layout::readSequentialRecord(in, bytes, record))
    erreur(c.routine, c.read, "erreur lecture : " + cheminMessage(path));
  return record;
}

void closeSequential(plat::InputFile& in, const std::string& path, const SequentialCodes& c) {
  if (!closeFile(in)) erreur(c.routine, c.close, "erreur fermeture : " + cheminMessage(path));
}

// Refuses a record holding a value its table cannot mean, before any of it is used.
void checkValues(plat::InputFile& in, bool inRange, const std::string& path, const SequentialCodes& c) {
  if (inRange) return;
  closeFile(in);
  erreur(c.routine, c.badValue, "valeur hors limites : " + cheminMessage(path));
}

}  // namespace

int getUskFoF2(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois, int ir5) {
  return readUskMap(map, dims, path, mois, ir5, 2000);
}

int getUskHpF(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois, int ir5) {
  return readUskMap(map, dims, path, mois, ir5, 2200);
}

int getUskES(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois) {
  int status = readUskMap(map, dims, path, mois, 0, 2300);
  if (status == 2300 + kMapWrongTag) erreur("getUskES<bad file for OS>", status, cheminMessage(path));
  return status;
}

void loadcGeomCor(const std::string& repertoireDonnees, grilleGeomCor& grid) {
  const std::string path = concatChemin(repertoireDonnees, "cGeomCor.bin");
  plat::InputFile in;
  openSequential(in, path, kGeomCorCodes);
  std::string record;
  for (int row = 0; row < kGeomCorRows; ++row) {
    readRecord(in, 8 * kGeomCorColumns, path, kGeomCorCodes, record);
    checkValues(in, geomCorRowInRange(record), path, kGeomCorCodes);
    layout::decodeGeomCorRow(record, grid, row);
  }
  closeSequential(in, path, kGeomCorCodes);
}

void loadTerre(const std::string& repertoireDonnees, grilleTerre& terre) {
  const std::string path = concatChemin(repertoireDonnees, "Terre.bin");
  plat::InputFile in;
  openSequential(in, path, kTerreCodes);
  std::string record;
  constexpr std::size_t kCoefficients = 2 * kTerreLatitudeTerms * kTerreLongitudeTerms;
  readRecord(in, 4 * kCoefficients, path, kTerreCodes, record);
  checkValues(in, layout::realsWithin(record, 0, kCoefficients, -kTerreCoefficientLimit, kTerreCoefficientLimit), path,
              kTerreCodes);
  layout::decodeTerre(record, terre);
  closeSequential(in, path, kTerreCodes);
}

void loadRS(const std::string& repertoireDonnees, int mois, tableRS& table) {
  const std::string path = concatChemin(repertoireDonnees, "rs.bin");
  plat::InputFile in;
  if (!openInputFile(in, path)) erreur("loadRS", 3500, "ouverture impossible : " + cheminMessage(path));
  std::string record;
  if (mois < 1 || mois > kMonths ||
      !layout::readDirect(in, static_cast<std::uint64_t>(mois - 1) * kRsRecordBytes, kRsRecordBytes, record))
    erreur("loadRS", 3501, "erreur lecture : " + cheminMessage(path));
  if (record.compare(0, kTagBytes, kSystemTag) != 0)
    erreur("loadRS", 3509, "fichier incorrect pour le systeme : " + cheminMessage(path));
  if (!layout::realsWithin(record, kTagBytes, kRsValuesPerRecord, 0.0, kRsRatioLimit)) {
    closeFile(in);
    erreur("loadRS", 3505, "valeur hors limites : " + cheminMessage(path));
  }
  layout::decodeRs(record.substr(kTagBytes), table);
  table.mois = mois;
  if (!closeFile(in)) erreur("loadRS", 3503, "erreur fermeture : " + cheminMessage(path));
}

void loadUsk(const std::string& repertoireDonnees, int mois, int ir5, cartesUsk& maps) {
  const bool high = ir5 >= 95;
  struct Step {
    const char* file;
    carteUsk* map;
    const UskDimensions* dims;
    int reader;  // 0 foF2/M3, 1 hpF, 2 sporadic E
    int offset;  // added to the reader's status
  };
  const Step steps[] = {
      {"uskfoF2.tsi", &maps.foF2, &kUskFoF2, 0, 0},
      {"uskM3.tsi", &maps.m3000, &kUskM3, 0, 100},
      {"uskhpF.tsi", &maps.hpF, &kUskHpF, 1, 0},
      {high ? "uskEs10s.tsi" : "uskEs10i.tsi", &maps.es10, &kUskEs1090, 2, high ? 300 : 0},
      {high ? "uskEs50s.tsi" : "uskEs50i.tsi", &maps.es50, &kUskEs50, 2, high ? 400 : 100},
      {high ? "uskEs90s.tsi" : "uskEs90i.tsi", &maps.es90, &kUskEs1090, 2, high ? 500 : 200},
  };
  maps.mois = 0;
  maps.ir5 = -1;
  for (const Step& s : steps) {
    const std::string path = concatChemin(repertoireDonnees, s.file);
    int status = s.reader == 0   ? getUskFoF2(*s.map, *s.dims, path, mois, ir5)
                 : s.reader == 1 ? getUskHpF(*s.map, *s.dims, path, mois, ir5)
                                 : getUskES(*s.map, *s.dims, path, mois);
    if (status != 0) {
      status += s.offset;
      erreur("loadUsk", status, mapMessage(status, path));
    }
  }
  maps.mois = mois;
  maps.ir5 = ir5;
}

}  // namespace kernel
