/*
 * Runs the table loaders on a temporary directory of generated files, then removes, cuts or
 * patches those files and checks the error raised. SetUp writes a complete directory, and outcome
 * turns a load into a text of routine, code and message for the tests to compare. A load stops at
 * its first failure, so that text names the first file refused. Tests that damage files case by
 * case rewrite the directory before each case, which keeps one case's damage out of the next.
 */
#include "kernel/data/DataLoaders.h"

#include "kernel/data/KernelDataFixture.h"
#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <vector>
#include <memory>

namespace kernel {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory and its own set of maps. maps_ stays the same object through
// the loads of one test, so a second load has to replace what the first one left there.
class DataLoadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testfiles::makeTemporaryDirectory();
    testfiles::writeDataDirectory(dir_, kSystemTag, 2.5);
    maps_ = std::make_unique<cartesUsk>();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a load and returns "routine code message", or "ok".
  std::string outcome(const std::function<void()>& load) {
    // KernelError alone becomes text. Another type of exception leaves outcome and fails the test,
    // so it cannot pass for an expected refusal.
    try {
      load();
    } catch (const KernelError& e) {
      return e.routine() + " " + std::to_string(e.code()) + " " + e.message();
    }
    return "ok";
  }
  std::string path(const std::string& file) const { return dir_ + "/" + file; }
  // resize_file also lengthens a file, padding it with zeros, so the size given must be below the
  // file's current length for this to be a cut.
  void cut(const std::string& file, std::uintmax_t size) { fs::resize_file(path(file), size); }

  std::string dir_;
  std::unique_ptr<cartesUsk> maps_;
};

TEST_F(DataLoadersTest, GoodFilesFillTheTables) {
  auto grid = std::make_unique<grilleGeomCor>();
  auto terre = std::make_unique<grilleTerre>();
  auto rs = std::make_unique<tableRS>();
  EXPECT_EQ(outcome([&] { loadcGeomCor(dir_, *grid); }), "ok");
  // Row 88 and column 71 are the far corner of the grid, so this value shows that the load went
  // through to the end; the RS and foF2 checks below take far corners for the same reason.
  EXPECT_DOUBLE_EQ(grid->point[88][71].longitude_deg, 2.5);
  EXPECT_EQ(outcome([&] { loadTerre(dir_, *terre); }), "ok");
  EXPECT_DOUBLE_EQ(terre->cosinus[0][0], 2.5);
  EXPECT_DOUBLE_EQ(terre->sinus[0][0], 0.0);
  EXPECT_EQ(outcome([&] { loadRS(dir_, 12, *rs); }), "ok");
  EXPECT_DOUBLE_EQ(rs->valeur[9][23][3], 2.5);
  EXPECT_EQ(outcome([&] { loadUsk(dir_, 12, 250, *maps_); }), "ok");
  EXPECT_DOUBLE_EQ(maps_->foF2.valeur[75][12], 2.5);
  EXPECT_DOUBLE_EQ(maps_->foF2.entete[9], 10.0);
  EXPECT_EQ(maps_->es50.nA, 61);
  EXPECT_EQ(maps_->mois, 12);
  EXPECT_EQ(maps_->ir5, 250);
}

TEST_F(DataLoadersTest, MapsAreEvaluatedForTheIr5OfTheMonth) {
  std::vector<double> block(kUskM3.blockSize(), 0.0);
  std::vector<std::vector<double>> months(kMonths, block);
  // Month 3, element (49, 9): 0.001 R^2 + 0.1 R + 1.
  std::size_t last = kUskM3.blockSize() - 3;
  // The block ends with the three coefficients of the last element, square first, so they sit at
  // 1330, 1331 and 1332. Index 2 is month 3.
  months[2][last] = 0.001;
  months[2][last + 1] = 0.1;
  months[2][last + 2] = 1.0;
  ASSERT_TRUE(layout::writeUskFile(path("uskM3.tsi"), kUskM3, months, kSystemTag));
  ASSERT_EQ(outcome([&] { loadUsk(dir_, 3, 100, *maps_); }), "ok");
  // 0.001 * 100 * 100 + 0.1 * 100 + 1 = 21. The tolerance is needed because the file's four-byte
  // reals cannot hold 0.001 or 0.1 exactly.
  EXPECT_NEAR(maps_->m3000.valeur[48][8], 21.0, 1e-5);
  // Month 4 is a block of zeros, so the 21 left in maps_ by the previous load has to be
  // overwritten.
  ASSERT_EQ(outcome([&] { loadUsk(dir_, 4, 100, *maps_); }), "ok");
  EXPECT_DOUBLE_EQ(maps_->m3000.valeur[48][8], 0.0);
}

TEST_F(DataLoadersTest, SporadicEFilesSwitchAtIr595) {
  // The files ending in s now hold 7.0 while those ending in i keep the 2.5 of SetUp, so the value
  // loaded tells which set was read: i up to ir5 94, s from 95.
  for (const char* file : {"uskEs10s.tsi", "uskEs90s.tsi"})
    testfiles::writeUskFile(path(file), kUskEs1090, kSystemTag, 7.0);
  testfiles::writeUskFile(path("uskEs50s.tsi"), kUskEs50, kSystemTag, 7.0);
  ASSERT_EQ(outcome([&] { loadUsk(dir_, 1, 94, *maps_); }), "ok");
  EXPECT_DOUBLE_EQ(maps_->es10.valeur[0][0], 2.5);
  EXPECT_DOUBLE_EQ(maps_->es50.valeur[60][6], 2.5);
  ASSERT_EQ(outcome([&] { loadUsk(dir_, 1, 95, *maps_); }), "ok");
  EXPECT_DOUBLE_EQ(maps_->es10.valeur[0][0], 7.0);
  EXPECT_DOUBLE_EQ(maps_->es90.valeur[54][4], 7.0);
  EXPECT_DOUBLE_EQ(maps_->es50.valeur[60][6], 7.0);
}

// A damage done to one file of the fixture directory.
enum class Damage { missing, cutAfterTag, cutInsideTag, wrongTag, badLengthWord };

TEST_F(DataLoadersTest, EveryFailingStatusGivesItsCode) {
  struct Case {
    const char* file;
    Damage damage;
    int ir5;
    std::string expected;  // routine and code
  };
  // ir5 selects the sporadic E file under test: 94 reads the i files and 95 the s files, while 0
  // serves where the choice has no bearing. The codes do not follow one pattern. A wrong tag gives
  // 3009 for Terre.bin, and 2309 under another routine name for the sporadic E files, so a code
  // cannot be worked out from its neighbours.
  const Case cases[] = {
      {"cGeomCor.bin", Damage::missing, 0, "loadcGeomCor 3100"},
      {"cGeomCor.bin", Damage::cutAfterTag, 0, "loadcGeomCor 3101"},
      {"cGeomCor.bin", Damage::wrongTag, 0, "loadcGeomCor 3109"},
      {"cGeomCor.bin", Damage::badLengthWord, 0, "loadcGeomCor 3101"},
      {"Terre.bin", Damage::missing, 0, "loadTerre 3900"},
      {"Terre.bin", Damage::cutAfterTag, 0, "loadTerre 3901"},
      {"Terre.bin", Damage::wrongTag, 0, "loadTerre 3009"},
      {"Terre.bin", Damage::cutInsideTag, 0, "loadTerre 3901"},
      {"rs.bin", Damage::missing, 0, "loadRS 3500"},
      {"rs.bin", Damage::cutAfterTag, 0, "loadRS 3501"},
      {"rs.bin", Damage::wrongTag, 0, "loadRS 3509"},
      {"uskfoF2.tsi", Damage::missing, 0, "loadUsk 2000"},
      {"uskfoF2.tsi", Damage::cutAfterTag, 0, "loadUsk 2001"},
      {"uskfoF2.tsi", Damage::cutInsideTag, 0, "loadUsk 2001"},
      {"uskfoF2.tsi", Damage::wrongTag, 0, "loadUsk 2009"},
      {"uskM3.tsi", Damage::missing, 0, "loadUsk 2100"},
      {"uskM3.tsi", Damage::cutAfterTag, 0, "loadUsk 2101"},
      {"uskM3.tsi", Damage::wrongTag, 0, "loadUsk 2109"},
      {"uskhpF.tsi", Damage::missing, 0, "loadUsk 2200"},
      {"uskhpF.tsi", Damage::cutAfterTag, 0, "loadUsk 2201"},
      {"uskhpF.tsi", Damage::wrongTag, 0, "loadUsk 2209"},
      {"uskEs10i.tsi", Damage::missing, 94, "loadUsk 2300"},
      {"uskEs10i.tsi", Damage::cutAfterTag, 94, "loadUsk 2301"},
      {"uskEs10i.tsi", Damage::wrongTag, 94, "getUskES<bad file for OS> 2309"},
      {"uskEs50i.tsi", Damage::missing, 94, "loadUsk 2400"},
      {"uskEs50i.tsi", Damage::cutAfterTag, 94, "loadUsk 2401"},
      {"uskEs50i.tsi", Damage::wrongTag, 94, "getUskES<bad file for OS> 2309"},
      {"uskEs90i.tsi", Damage::missing, 94, "loadUsk 2500"},
      {"uskEs90i.tsi", Damage::cutAfterTag, 94, "loadUsk 2501"},
      {"uskEs10s.tsi", Damage::missing, 95, "loadUsk 2600"},
      {"uskEs50s.tsi", Damage::cutAfterTag, 95, "loadUsk 2701"},
      {"uskEs90s.tsi", Damage::missing, 95, "loadUsk 2800"},
      {"uskEs90s.tsi", Damage::wrongTag, 95, "getUskES<bad file for OS> 2309"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.expected);
    testfiles::writeDataDirectory(dir_, kSystemTag, 2.5);
    switch (c.damage) {
      case Damage::missing:
        fs::remove(path(c.file));
        break;
      case Damage::cutAfterTag:
        // The usk files open with a bare four-byte tag, so 404 bytes keep the tag and 100 reals.
        // cGeomCor.bin and Terre.bin open with a 12-byte framed tag, so 116 bytes keep it, a
        // length word and 100 bytes of data. In rs.bin the same size falls inside the first
        // month's record.
        cut(c.file, c.file[0] == 'u' ? 4 + 400 : 12 + 4 + 100);
        break;
      case Damage::cutInsideTag:
        // Leaves half of a bare tag, or the length word and half of the text of a framed one.
        cut(c.file, c.file[0] == 'u' ? 2 : 6);
        break;
      case Damage::wrongTag: {
        std::string bytes = testfiles::readFile(path(c.file));
        // Writing W over the first letter stops the match at this position, so searching again
        // from the same place moves on to the next tag and the loop ends.
        for (std::size_t at = bytes.find("w32 "); at != std::string::npos; at = bytes.find("w32 ", at))
          bytes[at] = 'W';  // every record's tag (rs.bin has one per month)
        testfiles::writeFile(path(c.file), bytes);
        break;
      }
      case Damage::badLengthWord: {
        std::string bytes = testfiles::readFile(path(c.file));
        // The framed tag takes bytes 0 to 11, so byte 12 is the low byte of the next little-endian
        // length word. The reader must refuse the length instead of trusting it.
        bytes[12] = '\x7F';  // the length word of the first data record
        testfiles::writeFile(path(c.file), bytes);
        break;
      }
    }
    auto grid = std::make_unique<grilleGeomCor>();
    auto terre = std::make_unique<grilleTerre>();
    auto rs = std::make_unique<tableRS>();
    // The order of these calls matters little, because just one file is damaged per case: the
    // loads before it succeed, and its own load throws and ends the sequence.
    std::string result = outcome([&] {
      loadcGeomCor(dir_, *grid);
      loadTerre(dir_, *terre);
      loadRS(dir_, 5, *rs);
      loadUsk(dir_, 5, c.ir5, *maps_);
    });
    // The prefix is enough here, since the wording of the messages is compared in the next test;
    // the path has to appear somewhere after it.
    EXPECT_EQ(result.substr(0, c.expected.size()), c.expected);
    EXPECT_NE(result.find(path(c.file)), std::string::npos);
  }
}

TEST_F(DataLoadersTest, MessagesNameTheFailureAndThePath) {
  fs::remove(path("rs.bin"));
  auto rs = std::make_unique<tableRS>();
  EXPECT_EQ(outcome([&] { loadRS(dir_, 1, *rs); }), "loadRS 3500 ouverture impossible : " + path("rs.bin"));
  // The file holds a tag and nothing else. Getting 2109 and not the short-file code 2101 shows
  // that the tag is checked before the map data is read.
  testfiles::writeFile(path("uskM3.tsi"), "w64 ");
  EXPECT_EQ(outcome([&] { loadUsk(dir_, 1, 10, *maps_); }),
            "loadUsk 2109 fichier incorrect pour le systeme : " + path("uskM3.tsi"));
  auto grid = std::make_unique<grilleGeomCor>();
  // This file is complete and differs in its tag, so the refusal cannot come from a short record.
  layout::writeGeomCorFile(path("cGeomCor.bin"), *grid, "w64 ");
  // The accented letter is the single Latin-1 byte 0xE8, where the loadUsk message above has a
  // plain e; callers comparing texts must keep the two apart.
  EXPECT_EQ(outcome([&] { loadcGeomCor(dir_, *grid); }),
            "loadcGeomCor 3109 fichier incorrect pour le syst\xE8me : " + path("cGeomCor.bin"));
}

// A message is a Latin-1 text: the data directory, a system path, is named there by the
// characters its UTF-8 bytes spell, "?" for each a text cannot hold, whichever loader
// fails.
TEST_F(DataLoadersTest, MessagesNameADataDirectoryByItsCharacters) {
  // The second folder is eight Cyrillic letters of two UTF-8 bytes each, giving eight question
  // marks: one per character, not one per byte. The accented letters of the first exist in Latin-1
  // and become 0xE9. The literals are split before "chargements" because c is a hexadecimal digit
  // and would be read as part of the escape.
  const struct {
    const char* folder;
    const char* named;
  } cases[] = {
      {"T\xC3\xA9l\xC3\xA9"
       "chargements",
       "T\xE9l\xE9"
       "chargements"},
      {"\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8", "????????"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const std::string folder = path(c.folder);
    const std::string named = path(c.named);
    // The folder is created but left empty, so each loader fails on opening the first file it
    // needs, which for loadUsk is uskfoF2.tsi.
    fs::create_directory(folder);
    auto rs = std::make_unique<tableRS>();
    EXPECT_EQ(outcome([&] { loadRS(folder, 1, *rs); }), "loadRS 3500 ouverture impossible : " + named + "/rs.bin");
    EXPECT_EQ(outcome([&] { loadUsk(folder, 1, 10, *maps_); }),
              "loadUsk 2000 erreur ouverture : " + named + "/uskfoF2.tsi");
    auto grid = std::make_unique<grilleGeomCor>();
    EXPECT_EQ(outcome([&] { loadcGeomCor(folder, *grid); }),
              "loadcGeomCor 3100 erreur ouverture : " + named + "/cGeomCor.bin");
  }
}

TEST_F(DataLoadersTest, LastMonthIsReadFromTheEndOfAFullFile) {
  // A file holding only eleven months fails for December and not for November.
  cut("rs.bin", 11 * kRsRecordBytes);
  auto rs = std::make_unique<tableRS>();
  EXPECT_EQ(outcome([&] { loadRS(dir_, 11, *rs); }), "ok");
  EXPECT_EQ(outcome([&] { loadRS(dir_, 12, *rs); }).substr(0, 11), "loadRS 3501");
  // rs.bin has a tag in each monthly record, but this file has a single tag before its blocks, so
  // eleven months end at 4 + 11 * 4 * 1000 = 44004 bytes.
  cut("uskhpF.tsi", 4 + 11 * 4 * kUskHpF.blockSize());
  EXPECT_EQ(outcome([&] { loadUsk(dir_, 11, 0, *maps_); }), "ok");
  EXPECT_EQ(outcome([&] { loadUsk(dir_, 12, 0, *maps_); }).substr(0, 12), "loadUsk 2201");
}

// A map value that is no number, or a number no map can hold, refuses its file with the
// file's own code rather than reaching the sums (or an int conversion) of the run.
TEST_F(DataLoadersTest, AMapValueThatIsNoNumberOrOutOfRangeRefusesItsFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* file;
    const UskDimensions& dims;
    int ir5;
    int at;  // index in the month's block: leading values first
    double value;
    const char* expected;
  };
  // Positions below nC fall on the leading values, which are held to the size of the map: -1 and
  // nA + 1 are both refused. Positions from nC on are coefficients, where a finite value such as
  // 150 for M3 can be refused as well as a NaN or an infinity.
  const Case cases[] = {
      {"uskM3.tsi", kUskM3, 100, kUskM3.nC + 5, nan, "loadUsk 2105"},
      {"uskM3.tsi", kUskM3, 100, kUskM3.blockSize() - 1, 150.0, "loadUsk 2105"},
      {"uskfoF2.tsi", kUskFoF2, 100, kUskFoF2.blockSize() - 1, 1.0e30, "loadUsk 2005"},
      {"uskfoF2.tsi", kUskFoF2, 100, 0, -1.0, "loadUsk 2005"},
      {"uskfoF2.tsi", kUskFoF2, 100, 9, kUskFoF2.nA + 1.0, "loadUsk 2005"},
      {"uskhpF.tsi", kUskHpF, 100, kUskHpF.nC, inf, "loadUsk 2205"},
      {"uskEs50i.tsi", kUskEs50, 94, kUskEs50.nC + 1, -inf, "loadUsk 2405"},
      {"uskEs90s.tsi", kUskEs1090, 95, 3, nan, "loadUsk 2805"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.expected);
    testfiles::writeDataDirectory(dir_, kSystemTag, 2.5);
    // A block of ones is accepted, although at ir5 100 a quadratic map makes 10000 + 100 + 1 =
    // 10101 of it, so the refusal comes from the one value replaced in month 3.
    std::vector<std::vector<double>> months(kMonths, std::vector<double>(c.dims.blockSize(), 1.0));
    months[2][static_cast<std::size_t>(c.at)] = c.value;
    ASSERT_TRUE(layout::writeUskFile(path(c.file), c.dims, months, kSystemTag));
    EXPECT_EQ(outcome([&] { loadUsk(dir_, 4, c.ir5, *maps_); }), "ok");  // another month is whole
    EXPECT_EQ(outcome([&] { loadUsk(dir_, 3, c.ir5, *maps_); }),
              std::string(c.expected) + " valeur hors limites : " + path(c.file));
  }
}

// One value of a sequential or direct file patched at its byte offset, at each bound of its
// meaning and on both sides: a value outside refuses the file with its loader's code ending
// in 5, before the run can turn it into a ground class, an hour or a MUF.
TEST_F(DataLoadersTest, AValueOutsideItsMeaningRefusesItsFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The tag record is a length word, four characters and a length word, 12 bytes; the next length
  // word takes 4 more, so the first real is at byte 16.
  constexpr std::size_t kFirstRecord = 12 + 4;  // after the tag record and a length
  // A row is a latitude and a longitude of four bytes per column between two length words. Row r
  // starts its data at kFirstRecord + r * kGeomCorRow.
  constexpr std::size_t kGeomCorRow = 8 + 8 * static_cast<std::size_t>(kGeomCorColumns);  // framed row
  // Four monthly records come before May. Its tag fills the first four bytes, so its values start
  // at kMay + 4, and kMay - 4 is the last value of April.
  constexpr std::size_t kMay = 4 * static_cast<std::size_t>(kRsRecordBytes);              // rs.bin month 5
  struct Case {
    const char* file;
    std::size_t offset;
    double value;
    const char* expected;  // "ok", or routine and code
  };
  // Bounds are inclusive: 90 and 360 load, 90.01 and 360.01 do not. The steps outside are wide
  // enough to survive rounding to a four-byte real. In the grid, 88 rows down is the last latitude
  // row, and 8 * 71 + 4 is the longitude in the last column.
  const Case cases[] = {
      {"Terre.bin", kFirstRecord, 1.0e4, "ok"},
      {"Terre.bin", kFirstRecord, 1.001e4, "loadTerre 3905"},
      {"Terre.bin", kFirstRecord + 4 * 419, -1.0e4, "ok"},
      {"Terre.bin", kFirstRecord + 4 * 419, -1.001e4, "loadTerre 3905"},
      {"Terre.bin", kFirstRecord + 4 * 200, nan, "loadTerre 3905"},
      {"Terre.bin", kFirstRecord + 4 * 200, inf, "loadTerre 3905"},
      {"cGeomCor.bin", kFirstRecord, 90.0, "ok"},
      {"cGeomCor.bin", kFirstRecord, 90.01, "loadcGeomCor 3105"},
      {"cGeomCor.bin", kFirstRecord + 88 * kGeomCorRow, -90.0, "ok"},
      {"cGeomCor.bin", kFirstRecord + 88 * kGeomCorRow, -90.01, "loadcGeomCor 3105"},
      {"cGeomCor.bin", kFirstRecord + 4, 0.0, "ok"},
      {"cGeomCor.bin", kFirstRecord + 4, -0.01, "loadcGeomCor 3105"},
      {"cGeomCor.bin", kFirstRecord + 40 * kGeomCorRow + 8 * 71 + 4, 360.0, "ok"},
      {"cGeomCor.bin", kFirstRecord + 40 * kGeomCorRow + 8 * 71 + 4, 360.01, "loadcGeomCor 3105"},
      {"cGeomCor.bin", kFirstRecord + 40 * kGeomCorRow + 8 * 3, nan, "loadcGeomCor 3105"},
      {"rs.bin", kMay + 4, 0.0, "ok"},
      {"rs.bin", kMay + 4, -0.01, "loadRS 3505"},
      {"rs.bin", kMay + kRsRecordBytes - 4, 1000.0, "ok"},
      {"rs.bin", kMay + kRsRecordBytes - 4, 1000.1, "loadRS 3505"},
      {"rs.bin", kMay + 400, -inf, "loadRS 3505"},
      {"rs.bin", kMay - 4, nan, "ok"},  // April's record: May is whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.offset) + " " + std::to_string(c.value));
    testfiles::writeDataDirectory(dir_, kSystemTag, 2.5);
    std::string bytes = testfiles::readFile(path(c.file));
    std::string value;
    layout::appendReal(value, c.value);
    // Four bytes replace four, so the length words and the offsets of what follows stay valid and
    // the value is the sole difference.
    bytes.replace(c.offset, 4, value);
    testfiles::writeFile(path(c.file), bytes);
    auto grid = std::make_unique<grilleGeomCor>();
    auto terre = std::make_unique<grilleTerre>();
    auto rs = std::make_unique<tableRS>();
    // c.expected is a character pointer; the std::string on one side makes this compare the text
    // and not two addresses.
    const std::string expected =
        c.expected == std::string("ok") ? "ok" : std::string(c.expected) + " valeur hors limites : " + path(c.file);
    // A case marked ok needs all three loads to succeed, so it also shows that the patch did not
    // disturb the rest of its file.
    EXPECT_EQ(outcome([&] {
                loadcGeomCor(dir_, *grid);
                loadTerre(dir_, *terre);
                loadRS(dir_, 5, *rs);
              }),
              expected);
  }
}

}  // namespace
}  // namespace kernel
