/*
 * Checks that CALBR1 loads one month's noise coefficients from a data directory, evaluates them at
 * a receiver, and stops with a distinct code when a file cannot be used. The fixture writes three
 * well-formed files into a temporary directory; each failure test then removes, shortens, retags
 * or patches them and reads the code through failureCode. The thousands and hundreds of the code
 * tell the file: 32 for the map, 33 for the curves, 34 for the spreads.
 */
#include "kernel/noise/BruitAtmospherique.h"

#include "kernel/data/DataFileLayout.h"
#include "kernel/noise/NoiseSourceFixture.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace kernel;
namespace fs = std::filesystem;

constexpr int kMonth = 1;

// A data directory holding the three noise files of January's coefficients in every month.
class CALBR1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // directory.
    dir = fs::temp_directory_path() / ("calbr1-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    source = std::make_unique<NoiseSource>();
    ASSERT_TRUE(readNoiseSource(noiseSourcePath(kMonth), *source));
    writeAll("w32 ");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Rewrites all three files whole, which also undoes any damage done earlier in the same test.
  void writeAll(const std::string& tag) {
    auto maps = std::make_unique<std::array<carteBruit1MHz, 12>>();
    std::array<courbesBruitFrequence, 12> curves;
    std::array<dispersionBruit, 12> spreads;
    for (int m = 0; m < 12; ++m) {
      (*maps)[m] = source->carte;
      curves[m] = source->courbes;
      spreads[m] = source->dispersion;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(layout::writeNoiseMapFile(path("no1m3223.bin"), *maps, tag));
    ASSERT_TRUE(layout::writeNoiseCurvesFile(path("nofr3223.bin"), curves, tag));
    ASSERT_TRUE(layout::writeNoiseSpreadFile(path("nodp3223.bin"), spreads, tag));
  }

  std::string path(const char* name) const { return (dir / name).string(); }
  static std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Returns 0 when CALBR1 succeeds, otherwise the error's code. The message is set only on
  // failure, so after a 0 it still holds the text of an earlier error.
  int failureCode(int month) {
    try {
      // The position is in radians, about 2.3 E and 48.7 N.
      CALBR1(dir.string(), 0.04, 0.85, month);
    } catch (const KernelError& e) {
      EXPECT_EQ(e.routine(), "CALBR1");
      message = e.message();
      return e.code();
    }
    return 0;
  }

  fs::path dir;
  std::unique_ptr<NoiseSource> source;
  std::string message;
};

TEST_F(CALBR1Test, LoadsTheMonthAndEvaluatesItAtTheReceiver) {
  const double lon = 2.3 * kDegToRad;
  const double lat = 48.8 * kDegToRad;
  // Month 12 reads the last record, which holds January's coefficients like the others, so the
  // direct evaluation applies.
  const BruitAtmospherique loaded = CALBR1(dir.string(), lon, lat, 12);
  const BruitAtmospherique direct =
      bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion, lon, lat);
  for (int b = 0; b < kNoiseBlocks; ++b) {
    EXPECT_DOUBLE_EQ(loaded.fam_db[b], direct.fam_db[b]);
    EXPECT_DOUBLE_EQ(loaded.c[b][3], direct.c[b][3]);
    EXPECT_DOUBLE_EQ(loaded.spreadBelow[b][4], direct.spreadBelow[b][4]);
  }
  EXPECT_NEAR(loaded.fam_db[0], 71.56, 0.05);
}

TEST_F(CALBR1Test, MissingFilesStopTheRunWithTheirCodes) {
  // Files are removed from the last one read to the first. Each new code therefore also shows that
  // the earlier file is reported while later ones are missing too.
  fs::remove(path("nodp3223.bin"));
  EXPECT_EQ(failureCode(kMonth), 3400);
  EXPECT_EQ(message, "erreur ouverture : " + path("nodp3223.bin"));
  fs::remove(path("nofr3223.bin"));
  EXPECT_EQ(failureCode(kMonth), 3300);
  fs::remove(path("no1m3223.bin"));
  EXPECT_EQ(failureCode(kMonth), 3200);
}

TEST_F(CALBR1Test, ForeignTagStopsTheRun) {
  // All three files now carry the wrong tag, and the map file is the one reported.
  writeAll("x86 ");
  EXPECT_EQ(failureCode(kMonth), 3214);
  EXPECT_EQ(message, "fichier incorrect pour le systeme : " + path("no1m3223.bin"));
}

TEST_F(CALBR1Test, ShortFileOrBadMonthIsAReadError) {
  // Leaves eleven full records and 100 bytes of the twelfth, so month 11 still loads and month 12
  // ends early.
  fs::resize_file(path("nofr3223.bin"), 11 * kNofrRecordBytes + 100);
  EXPECT_EQ(failureCode(11), 0);
  EXPECT_EQ(failureCode(12), 3301);
  // Months outside 1 to 12 fail already at the map file, hence 3201 rather than 3301.
  EXPECT_EQ(failureCode(13), 3201);
  EXPECT_EQ(failureCode(0), 3201);
}

// One coefficient of the month patched at each bound and on both sides: a value outside
// refuses its file with the file's code ending in 5; another month's damage is not read.
TEST_F(CALBR1Test, ACoefficientOutsideItsRangeStopsTheRun) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* file;
    int recordBytes;
    int month;  // the month whose record is patched
    int value;  // index of the real in the record, after the tag
    double patch;
    // 0 means the value is accepted: the bounds themselves pass, so 1000.0 loads and 1000.1 does
    // not.
    int expected;
  } const cases[] = {
      {"no1m3223.bin", kNo1mRecordBytes, kMonth, 0, 1000.0, 0},
      {"no1m3223.bin", kNo1mRecordBytes, kMonth, 0, 1000.1, 3205},
      {"no1m3223.bin", kNo1mRecordBytes, kMonth, 2795, -1000.0, 0},
      {"no1m3223.bin", kNo1mRecordBytes, kMonth, 2795, -1000.1, 3205},
      {"nofr3223.bin", kNofrRecordBytes, kMonth, 167, nan, 3305},
      {"nofr3223.bin", kNofrRecordBytes, kMonth + 1, 0, nan, 0},
      {"nodp3223.bin", kNodpRecordBytes, kMonth, 119, 1.0e30, 3405},
      {"nodp3223.bin", kNodpRecordBytes, kMonth, 60, -1000.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.value) + " " + std::to_string(c.patch));
    // Starts every case from intact files, so that one patch cannot carry over into the next.
    writeAll("w32 ");
    std::string bytes = readAll(path(c.file));
    std::string real;
    layout::appendReal(real, c.patch);
    // Skips the earlier months' records, then the 4-byte tag, then 4 bytes per real. Value 167 of
    // month 1 lies at byte 4 + 668 = 672. Replacing exactly 4 bytes keeps the file length and the
    // later records in place.
    bytes.replace(static_cast<std::size_t>((c.month - 1) * c.recordBytes + 4 + 4 * c.value), 4, real);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // CALBR1 opens it.
    std::ofstream(path(c.file), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(failureCode(kMonth), c.expected);
    if (c.expected != 0) {
      EXPECT_EQ(message, "valeur hors limites : " + path(c.file));
    }
  }
}

}  // namespace
