#include "kernel/noise/BruitAtmospherique.h"

#include "kernel/data/DataFileLayout.h"
#include "kernel/run/erreur.h"
#include "kernel/run/setup.h"
#include "kernel/text/InputText.h"
#include "platform/InputFile.h"

#include <cstdint>
#include <memory>

namespace kernel {
namespace {

constexpr int kOpenFailed = 0;
constexpr int kReadFailed = 1;
constexpr int kCloseFailed = 3;
constexpr int kBadValue = 5;
constexpr int kWrongTag = 14;

// The largest magnitude of a coefficient of the noise files, in dB or dB per power of the
// frequency term: twenty times what the published sets hold (at most about 47), far
// below what would carry the noise out of the numbers the run computes with.
constexpr double kCoefficientLimit = 1.0e3;

// One noise file: its name, record length and the base of its error codes.
struct NoiseFile {
  const char* name;
  int recordBytes;
  int errorBase;
};

constexpr NoiseFile kNo1m{"no1m3223.bin", kNo1mRecordBytes, 3200};
constexpr NoiseFile kNofr{"nofr3223.bin", kNofrRecordBytes, 3300};
constexpr NoiseFile kNodp{"nodp3223.bin", kNodpRecordBytes, 3400};

[[noreturn]] void fail(const NoiseFile& file, int n, const char* message, const std::string& path) {
  erreur("CALBR1", file.errorBase + n, message + cheminMessage(path));
}

// The body of the month's record (after its tag); only that record is read.
std::string readMonth(const std::string& repertoireDonnees, const NoiseFile& file, int mois) {
  const std::string path = concatChemin(repertoireDonnees, file.name);
  plat::InputFile in;
  if (!openInputFile(in, path)) fail(file, kOpenFailed, "erreur ouverture : ", path);
  std::string record;
  const bool read = mois >= 1 && mois <= kMonths &&
                    layout::readDirect(in, static_cast<std::uint64_t>(mois - 1) * file.recordBytes,
                                       static_cast<std::size_t>(file.recordBytes), record);
  if (!read) {
    in.close();
    fail(file, kReadFailed, "erreur lecture : ", path);
  }
  if (record.compare(0, kTagBytes, kSystemTag) != 0) {
    in.close();
    fail(file, kWrongTag, "fichier incorrect pour le systeme : ", path);
  }
  const std::size_t values = static_cast<std::size_t>(file.recordBytes - kTagBytes) / 4;
  if (!layout::realsWithin(record, kTagBytes, values, -kCoefficientLimit, kCoefficientLimit)) {
    in.close();
    fail(file, kBadValue, "valeur hors limites : ", path);
  }
  in.clear();
  in.close();
  if (in.fail()) fail(file, kCloseFailed, "erreur fermeture : ", path);
  return record.substr(kTagBytes);
}

}  // namespace

BruitAtmospherique CALBR1(const std::string& repertoireDonnees, double longitude_rad, double latitude_rad, int mois) {
  // The records are large; keep them off the stack.
  auto carte = std::make_unique<carteBruit1MHz>();
  courbesBruitFrequence courbes;
  dispersionBruit dispersion;
  layout::decodeNoiseMap(readMonth(repertoireDonnees, kNo1m, mois), *carte);
  layout::decodeNoiseCurves(readMonth(repertoireDonnees, kNofr, mois), courbes);
  layout::decodeNoiseSpread(readMonth(repertoireDonnees, kNodp, mois), dispersion);
  return bruitAtmospheriqueRecepteur(*carte, courbes, dispersion, longitude_rad, latitude_rad);
}

}  // namespace kernel
