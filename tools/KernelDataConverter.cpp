/*
 * Turns the source tables into the complete set of kernel data files. run() first checks that the
 * sources and the target directory exist, then computes all the tables in memory, and only then
 * writes the files one after another. An error while reading or computing therefore leaves the
 * installed files as they were. A failure during writing can leave some files new and others old,
 * though each one is replaced as a whole.
 */
#include "tools/KernelDataConverter.h"

#include "kernel/data/DataFileLayout.h"
#include "kernel/noise/NoiseFileLayout.h"
#include "platform/InputFile.h"
#include "tools/CoefficientFile.h"
#include "tools/CorrectedGeomagneticTracer.h"
#include "tools/DecileFactorTable.h"
#include "tools/GroundSeriesFit.h"
#include "tools/IgrfModel.h"
#include "tools/IonosphericMaps.h"
#include "tools/NoiseMaps.h"
#include "tools/RsTableBuilder.h"
#include "tools/SourceError.h"
#include "tools/SurfaceMask.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace kerneldata {

namespace {

const char* const kDecileFactors = "itu-r-hf/P1239-3 Decile Factors.txt";
const char* const kMagneticModel = "aacgmv2/magmodel_1590-2025.txt";
const char* const kLand = "natural-earth/ne_110m_land.json";
const char* const kIce = "natural-earth/ne_110m_glaciated_areas.json";
// The longitude count must stay well above twice the highest order of the series, so that the
// orders remain orthogonal on the grid.
constexpr int kMaskRows = 360;  // half-degree cells for the ground-series fit
constexpr int kMaskColumns = 720;

// The month is padded to two digits: month 3 gives COEFF03W.txt.
std::string coefficientFile(int month) {
  char name[32];
  std::snprintf(name, sizeof name, "itu-r-hf/COEFF%02dW.txt", month);
  return name;
}

// The 10 is the count of leading index values that tsiMonthBlock() puts before the elements; it
// must match the block's layout.
kernel::UskDimensions dimensionsOf(const TsiTarget& target) {
  return {target.functions, target.timeTerms, 10, target.valuesPerElement()};
}

// Tests by opening, so a file that exists but cannot be opened counts as missing too.
bool fileExists(const std::string& path) { return plat::InputFile(plat::SystemPath::fromBytes(path)).isOpen(); }

// Everything the data directory holds, computed in memory.
struct Tables {
  std::vector<std::vector<std::vector<double>>> tsiBlocks;  // [target][month][value]
  std::array<kernel::tableRS, 12> rs{};
  kernel::grilleGeomCor geomCor{};
  kernel::grilleTerre terre{};
  std::array<kernel::carteBruit1MHz, 12> noiseMap{};
  std::array<kernel::courbesBruitFrequence, 12> noiseCurves{};
  std::array<kernel::dispersionBruit, 12> noiseSpread{};
};

}  // namespace

KernelDataConverter::KernelDataConverter(std::string sourceDirectory, std::string targetDirectory)
    : sourceDirectory_(std::move(sourceDirectory)), targetDirectory_(std::move(targetDirectory)) {}

// Paths are relative to the source directory; run() checks this same list before it reads
// anything.
std::vector<std::string> KernelDataConverter::sourceFiles() {
  std::vector<std::string> files;
  for (int month = 1; month <= 12; ++month) files.push_back(coefficientFile(month));
  files.insert(files.end(), {kDecileFactors, kMagneticModel, kLand, kIce});
  return files;
}

// The last six names are repeated in the install calls of run(), so a change of name or a new file
// has to be made in both places.
std::vector<std::string> KernelDataConverter::targetFiles() {
  std::vector<std::string> files;
  for (const TsiTarget& target : tsiTargets()) files.push_back(target.fileName);
  files.insert(files.end(), {"rs.bin", "cGeomCor.bin", "Terre.bin", "no1m3223.bin", "nofr3223.bin", "nodp3223.bin"});
  return files;
}

std::string KernelDataConverter::source(const std::string& relative) const { return sourceDirectory_ + "/" + relative; }

std::string KernelDataConverter::target(const std::string& name) const { return targetDirectory_ + "/" + name; }

void KernelDataConverter::run() const {
  // Gathers every missing name before failing, so that one run tells the user all that has to be
  // supplied.
  std::string missing;
  for (const std::string& file : sourceFiles())
    if (!fileExists(source(file))) missing += (missing.empty() ? "" : ", ") + file;
  if (!missing.empty()) throw SourceError(sourceDirectory_, "missing source files: " + missing);
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so an unreadable path ends
  // in the same message as an absent one.
  if (!std::filesystem::is_directory(targetDirectory_, error))
    throw SourceError(targetDirectory_, "the data directory does not exist");

  // Kept on the heap because the fixed-size arrays of twelve months and the grids would otherwise
  // lie on the stack.
  auto tables = std::make_unique<Tables>();
  // One empty list for each target; the loop appends to it in calendar order, so index 0 is
  // January, as in the noise arrays.
  tables->tsiBlocks.assign(tsiTargets().size(), {});
  for (int month = 1; month <= 12; ++month) {
    CoefficientFile coefficients = CoefficientFile::read(source(coefficientFile(month)));
    // The month stated in the file must agree with its name, since the loop counter alone decides
    // where the data is stored.
    if (coefficients.month() != month)
      throw SourceError(coefficients.name(), 1, "holds month " + std::to_string(coefficients.month()));
    for (size_t t = 0; t < tsiTargets().size(); ++t)
      tables->tsiBlocks[t].push_back(tsiMonthBlock(tsiTargets()[t], coefficients));
    noiseMapFromSource(coefficients, tables->noiseMap[month - 1]);
    noiseCurvesFromSource(coefficients, tables->noiseCurves[month - 1]);
    noiseSpreadFromSource(coefficients, tables->noiseSpread[month - 1]);
  }
  tables->rs = buildRsTables(DecileFactorTable::read(source(kDecileFactors)));

  // The epoch must match a column of the model table exactly, or reading it throws.
  IgrfModel igrf = IgrfModel::read(source(kMagneticModel), kGeomCorEpoch);
  CorrectedGeomagneticTracer(igrf).fillGrid(tables->geomCor);

  SurfaceMask mask(kMaskRows, kMaskColumns);
  // Both masks must be painted before the fit reads the grid; cells that neither covers stand for
  // sea.
  mask.paint(readGeoJsonPolygons(source(kLand)), 1.0);
  mask.paint(readGeoJsonPolygons(source(kIce)), -1.0);
  fitGroundSeries(mask, tables->terre);

  // Each file goes to a temporary name first; the rename makes it appear whole.
  auto install = [&](const std::string& name, const std::function<bool(const std::string&)>& write) {
    // The temporary file lies in the target directory itself, so the rename stays within one file
    // system. For rs.bin the name is .rs.bin.tmp.
    std::string temporary = target("." + name + ".tmp");
    if (!write(temporary)) {
      // Removes a partly written file before reporting the failure under its final name.
      std::remove(temporary.c_str());
      throw SourceError(target(name), "cannot be written");
    }
    if (std::rename(temporary.c_str(), target(name).c_str()) != 0) {
      std::remove(temporary.c_str());
      throw SourceError(target(name), "cannot be put in place");
    }
  };
  const std::string tag = kernel::kSystemTag;
  for (size_t t = 0; t < tsiTargets().size(); ++t) {
    // The lambda captures t by reference, which holds because install calls it before returning.
    install(tsiTargets()[t].fileName, [&](const std::string& path) {
      return kernel::layout::writeUskFile(path, dimensionsOf(tsiTargets()[t]), tables->tsiBlocks[t], tag);
    });
  }
  install("rs.bin", [&](const std::string& path) { return kernel::layout::writeRsFile(path, tables->rs, tag); });
  install("cGeomCor.bin",
          [&](const std::string& path) { return kernel::layout::writeGeomCorFile(path, tables->geomCor, tag); });
  install("Terre.bin",
          [&](const std::string& path) { return kernel::layout::writeTerreFile(path, tables->terre, tag); });
  install("no1m3223.bin",
          [&](const std::string& path) { return kernel::layout::writeNoiseMapFile(path, tables->noiseMap, tag); });
  install("nofr3223.bin", [&](const std::string& path) {
    return kernel::layout::writeNoiseCurvesFile(path, tables->noiseCurves, tag);
  });
  install("nodp3223.bin", [&](const std::string& path) {
    return kernel::layout::writeNoiseSpreadFile(path, tables->noiseSpread, tag);
  });
}

}  // namespace kerneldata
