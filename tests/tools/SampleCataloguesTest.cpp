/*
 * Checks the sample catalogues in two stages: the source texts kept with the tools, and the data
 * files the build makes from them. Sources are read into a CatalogueSource, split into a given
 * number of fields, and then turned into a station list or a ground type text. The built files are
 * loaded through the program's own classes and compared with the sources by count; stations and
 * the IR5 table are also saved again and compared byte for byte. Short texts held in the tests
 * cover the column layout and the refusals.
 */
#include "tools/SampleCatalogues.h"

#include "model/Geodesy.h"
#include "model/GroundTypeList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <cstdio>
#include <unistd.h>

namespace {

const std::string kSources = HLV_TEST_DATA_DIR "/../../tools/catalogues/";
// The build's files, by the system's bytes of their paths.
const std::string kBuiltData = HLV_BUILD_DIR "/data/";

// Reads in binary so that line endings count in comparisons. A file that can't be opened gives an
// empty string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A failed read is recorded but does not stop the test, so the caller still gets a source, perhaps
// an incomplete one.
CatalogueSource readSource(const std::string& name, size_t fields) {
  std::ifstream in(kSources + name, std::ios::binary);
  CatalogueSource source;
  std::string error;
  EXPECT_TRUE(source.read(in, fields, error)) << error;
  return source;
}

CatalogueSource sourceOf(const std::string& text, size_t fields) {
  std::istringstream in(text);
  CatalogueSource source;
  std::string error;
  EXPECT_TRUE(source.read(in, fields, error)) << error;
  return source;
}

TEST(SampleCataloguesTest, StationsCoverShortMediumAndLongPaths) {
  const CatalogueSource source = readSource("station.txt", 4);
  StationList stations;
  std::string error;
  ASSERT_TRUE(makeStationList(source, stations, error)) << error;
  EXPECT_GE(stations.count(), 30u);
  // Each source line must give its own station; a line lost on the way would show here.
  EXPECT_EQ(stations.count(), source.lines().size());
  const StationListNode* concordia = stations.find(AppString("Concordia"));
  ASSERT_NE(concordia, nullptr);
  // A station may have no country, whereas one without a name is refused below.
  EXPECT_TRUE(concordia->country().empty());
  // Both extremes start beyond any real distance on the Earth, so the first pair replaces them.
  float shortest_km = 1e9f;
  float longest_km = 0.0f;
  for (const auto& from : stations.stations()) {
    for (const auto& to : stations.stations()) {
      // Skipping a station paired with itself keeps the shortest distance from being 0.
      if (from.second != to.second) {
        const float distance_km = greatCircleDistance(*from.second, *to.second);
        shortest_km = std::min(shortest_km, distance_km);
        longest_km = std::max(longest_km, distance_km);
      }
    }
  }
  EXPECT_LT(shortest_km, 2000.0f);
  EXPECT_GT(longest_km, 12000.0f);
}

TEST(SampleCataloguesTest, BuiltFilesLoadAndSaveBackUnchanged) {
  StationList stations;
  int count = 0;
  ASSERT_EQ(stations.load(plat::SystemPath::fromBytes(kBuiltData + "station"), count), 0);
  EXPECT_EQ(static_cast<size_t>(count), readSource("station.txt", 4).lines().size());
  // The process id keeps test runs that share the temporary directory from writing to the same
  // copy.
  const std::string copy = testing::TempDir() + "station-copy-" + std::to_string(::getpid());
  ASSERT_EQ(stations.save(plat::SystemPath::fromText(copy)), 0);
  // Equal bytes mean that loading and saving lose nothing, line endings and column widths
  // included.
  EXPECT_EQ(readBytes(copy), readBytes(kBuiltData + "station"));
  std::remove(copy.c_str());

  IR5Table ir5;
  ASSERT_EQ(ir5.load(plat::SystemPath::fromBytes(kBuiltData + "ir5"), count), 0);
  // 77 years of 12 months, 924 entries, with both end years included.
  EXPECT_EQ(count, (2040 - 1964 + 1) * 12);
  ASSERT_NE(ir5.find(1964, 1), nullptr);
  // The table opens with an observed month and closes with a predicted one.
  EXPECT_FALSE(ir5.find(1964, 1)->isPredicted());
  ASSERT_NE(ir5.find(2040, 12), nullptr);
  EXPECT_TRUE(ir5.find(2040, 12)->isPredicted());
  ASSERT_FALSE(ir5.header().empty());
  const std::string ir5Copy = testing::TempDir() + "ir5-copy-" + std::to_string(::getpid());
  ASSERT_EQ(ir5.save(plat::SystemPath::fromText(ir5Copy)), 0);
  EXPECT_EQ(readBytes(ir5Copy), readBytes(kBuiltData + "ir5"));
  std::remove(ir5Copy.c_str());

  GroundTypeList ground;
  EXPECT_EQ(ground.load(plat::SystemPath::fromBytes(kBuiltData + "sol")), 0);
  EXPECT_EQ(ground.count(), readSource("sol.txt", 3).lines().size());
  const GroundType* sea = ground.find("Eau de mer");
  ASSERT_NE(sea, nullptr);
  EXPECT_FLOAT_EQ(sea->conductivity(), 5.0f);
  // Names are looked up in a single-byte encoding, where \xE8 is e with a grave accent.
  EXPECT_NE(ground.find("Sol tr\xE8s sec"), nullptr);
}

TEST(SampleCataloguesTest, GroundTypeLinesInFixedColumns) {
  std::string text;
  std::string error;
  ASSERT_TRUE(makeGroundTypeText(sourceOf("0.001;4;Sol moyen\n5;80;Eau de mer\n", 3), text, error)) << error;
  // Conductivity has five decimals, permittivity is right-aligned in two columns, and the source's
  // LF becomes CRLF.
  EXPECT_EQ(text, "0.00100  4 Sol moyen\r\n5.00000 80 Eau de mer\r\n");
}

TEST(SampleCataloguesTest, RefusesBadSourceLines) {
  struct Case {
    const char* name;
    const char* text;
    // Chooses the maker under test: 4 fields for a station line, 3 for a ground type.
    size_t fields;
  } const cases[] = {
      {"latitude off the Earth", "A;B;91;0\n", 4},
      {"longitude not a number", "A;B;0;east\n", 4},
      {"no name", ";B;0;0\n", 4},
      {"station twice", "A;B;1;1\nA;B;2;2\n", 4},
      {"conductivity too high", "6;10;Sol\n", 3},
      {"conductivity too fine for the columns", "0.000015;10;Sol\n", 3},
      {"permittivity not an integer", "0.01;2.5;Sol\n", 3},
      {"permittivity too low", "0.01;2;Sol\n", 3},
      {"name too long", "0.01;10;Un nom de plus de vingt-neuf lettres\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These texts must still split into fields without error, so that the refusal comes from the
    // maker and not from the reading.
    const CatalogueSource source = sourceOf(c.text, c.fields);
    std::string error;
    if (c.fields == 4) {
      StationList stations;
      EXPECT_FALSE(makeStationList(source, stations, error));
    } else {
      std::string text;
      EXPECT_FALSE(makeGroundTypeText(source, text, error));
    }
    // rfind from position 0 can only match at the start, so the message has to begin with the
    // line.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  }
}

}  // namespace
