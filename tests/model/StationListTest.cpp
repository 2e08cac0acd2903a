/*
 * Builds station lists from a few fixed places, saves and loads them, and compares the order, the
 * bytes and the result codes. Damaged files are made by hand: stations write their records into a
 * string, broken pieces are added, and encodeByteForm turns the whole into the form kept on disk.
 * Several tests load, edit and save the same file, because a save must keep even what a load could
 * not read.
 */
#include "model/StationList.h"

#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "FileSizeLimit.h"
#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

struct Place {
  const char* name;
  const char* country;
  float latitude_deg;
  float longitude_deg;
};

// Libreville has 10 characters: its length field holds a 0x0A byte.
const Place kPlaces[] = {
    {"Paris", "France", 48.857f, 2.352f},   {"Lima", "P\xE9rou", -12.046f, -77.043f}, {"Lima", "", -12.0f, -77.0f},
    {"Libreville", "Gabon", 0.39f, 9.454f}, {"Concordia", "", -75.1f, 123.333f},
};

// The last argument, 0, says that the angles are decimal degrees; the test of degrees and minutes
// passes 1.
std::unique_ptr<StationListNode> makeStation(const Place& place) {
  return std::make_unique<StationListNode>(place.name, place.country, place.latitude_deg, place.longitude_deg, 0);
}

// Follows the list's own order, which is the key order. The slash is there even without a country,
// so "Lima/" and "Lima/P\xE9rou" stay distinct.
std::vector<std::string> namesInOrder(const StationList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list.stations()) {
    names.push_back(entry.second->name().str() + "/" + entry.second->country().str());
  }
  return names;
}

// The decoded bytes of a file of the given places, in the given order.
std::string stationData(std::initializer_list<Place> places) {
  std::ostringstream out;
  for (const Place& place : places) {
    makeStation(place)->write(out);
  }
  return out.str();
}

TEST(StationListTest, KeyPadsTheNameUnlessTheCountryIsEmpty) {
  const StationListNode lima("Lima", "P\xE9rou", 0, 0, 0);
  // The name is padded to 25 characters, here 4 letters and 21 spaces; then come the separator and
  // the country. A name of 30 characters is neither cut nor padded.
  EXPECT_EQ(makeSortKey(lima, " ").str(), "Lima" + std::string(21, ' ') + " P\xE9rou");
  EXPECT_EQ(makeSortKey(lima, "\t").str(), "Lima" + std::string(21, ' ') + "\tP\xE9rou");
  EXPECT_EQ(makeSortKey(StationListNode("Lima", "", 0, 0, 0), " ").str(), "Lima");
  const std::string longName(30, 'x');
  EXPECT_EQ(makeSortKey(StationListNode(longName.c_str(), "F", 0, 0, 0), " ").str(), longName + " F");
}

TEST(StationListTest, AnglesInDegreesAndMinutes) {
  // Read as degrees and minutes, 45.30 is 45 degrees 30 minutes, or 45.5 degrees. The sign covers
  // the minutes too: -10.15 becomes -10.25.
  StationListNode station("A", "B", 45.30, -10.15, 1);
  EXPECT_NEAR(station.latitude(), 45.5f, 1e-5);
  EXPECT_NEAR(station.longitude(), -10.25f, 1e-5);
  EXPECT_NEAR(station.getLatitude(1), 45.30, 1e-5);
  EXPECT_NEAR(station.getLongitude(0), -10.25, 1e-5);
}

TEST(StationListTest, SavesAndLoadsInKeyOrderAndSavesIdenticalBytes) {
  TempDir dir;
  const std::string path = dir.file("station");
  StationList list;
  for (const Place& place : kPlaces) {
    ASSERT_EQ(list.add(makeStation(place)), 0);
  }
  ASSERT_EQ(list.save(plat::SystemPath::fromText(path)), 0);
  // The length 10 of "Libreville" is stored as 00 00 00 0D 0A.
  EXPECT_NE(TempDir::read(path).find(std::string("\0\0\0\r\nLibreville", 15)), std::string::npos);

  StationList loaded;
  int count = -1;
  ASSERT_EQ(loaded.load(plat::SystemPath::fromText(path), count), 0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(loaded.fileName(), plat::SystemPath::fromText(path));
  const std::vector<std::string> expected = {"Concordia/", "Libreville/Gabon", "Lima/", "Lima/P\xE9rou",
                                             "Paris/France"};
  EXPECT_EQ(namesInOrder(loaded), expected);
  // A lookup needs the key built with the same separator as the list's own keys, a space. The two
  // Limas differ only by country, so the angles show which one was found.
  const StationListNode* lima = loaded.find(makeSortKey(*makeStation(kPlaces[1]), " "));
  ASSERT_NE(lima, nullptr);
  EXPECT_FLOAT_EQ(lima->latitude(), -12.046f);
  EXPECT_FLOAT_EQ(lima->longitude(), -77.043f);

  // Edit: remove one, add one; save over its own file, reload, save again.
  ASSERT_NE(loaded.remove(AppString("Concordia")), nullptr);
  ASSERT_EQ(loaded.add(makeStation({"Nauen", "Allemagne", 52.61f, 12.88f})), 0);
  // Without a path, the save goes to the file the list was loaded from.
  ASSERT_EQ(loaded.save(), 0);
  const std::string firstSave = TempDir::read(path);
  StationList again;
  ASSERT_EQ(again.load(plat::SystemPath::fromText(path), count), 0);
  EXPECT_EQ(namesInOrder(again), (std::vector<std::string>{"Libreville/Gabon", "Lima/", "Lima/P\xE9rou",
                                                           "Nauen/Allemagne", "Paris/France"}));
  ASSERT_EQ(again.save(), 0);
  // Loading and saving without an edit must give back the same bytes.
  EXPECT_EQ(TempDir::read(path), firstSave);
  EXPECT_EQ(dir.entryCount(), 1u);  // no temporary file left behind
}

TEST(StationListTest, EmptyFileAndDuplicates) {
  TempDir dir;
  int count = -1;
  StationList list;
  TempDir::write(dir.file("empty"), "");
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("empty")), count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list.count(), 0u);

  const Place first = {"Paris", "France", 48.857f, 2.352f};
  const Place second = {"Paris", "France", 1.0f, 1.0f};
  TempDir::write(dir.file("twice"), encodeByteForm(stationData({first, second})));
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("twice")), count), 0);
  // The count is of records read, not of stations kept: two records were read, but the second has
  // the key of the first and is dropped.
  EXPECT_EQ(count, 2);
  ASSERT_EQ(list.count(), 1u);
  EXPECT_FLOAT_EQ(list.stations().begin()->second->latitude(), 48.857f);
  EXPECT_EQ(list.add(makeStation(second)), StationList::kAlreadyPresent);
  EXPECT_EQ(list.count(), 1u);
}

TEST(StationListTest, DamagedFilesGiveTheReadCodeAndKeepTheStationsBefore) {
  const Place paris = {"Paris", "France", 48.857f, 2.352f};
  const std::string good = stationData({paris});
  std::ostringstream negativeLength;
  writeInt32(negativeLength, -5);
  std::ostringstream hugeLength;
  writeInt32(hugeLength, 0x7FFFFFFF);
  // Every case puts the good Paris record before the damage, so the load must report one record
  // and keep it. A huge or negative length has to be refused before it is used as a size. NaN
  // makes every ordered comparison false, so a check for values outside the limits alone would let
  // it through.
  struct Case {
    const char* name;
    std::string data;
  } const cases[] = {
      {"truncated record", good + good.substr(0, good.size() - 3)},
      {"negative name length", good + negativeLength.str() + "abc"},
      {"name longer than the file", good + hugeLength.str() + "abc"},
      {"latitude off the Earth", good + stationData({{"X", "Y", 91.0f, 0.0f}})},
      {"longitude not a number", good + stationData({{"X", "Y", 0.0f, NAN}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    TempDir::write(dir.file("station"), encodeByteForm(c.data));
    StationList list;
    int count = -1;
    EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("station")), count), StationList::kCannotRead);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(namesInOrder(list), std::vector<std::string>{"Paris/France"});
  }
}

// What follows a damaged record cannot be read, but a save must not lose it.
TEST(StationListTest, SaveKeepsWhatFollowsADamagedRecord) {
  TempDir dir;
  const std::string path = dir.file("station");
  // A name of 1000 bytes is longer than what is left of the file, so reading stops here. The sound
  // Tokyo record behind it is not loaded either, but it belongs to the tail that must be kept.
  std::ostringstream badLength;
  writeInt32(badLength, 1000);
  const std::string tail =
      badLength.str() + std::string("Lima\0", 5) + stationData({{"Tokyo", "Japon", 35.7f, 139.7f}});
  TempDir::write(path, encodeByteForm(stationData({{"Paris", "France", 48.857f, 2.352f}}) + tail));
  StationList list;
  int count = 0;
  ASSERT_EQ(list.load(plat::SystemPath::fromText(path), count), StationList::kCannotRead);
  ASSERT_EQ(list.add(makeStation({"Alger", "Alg\xE9rie", 36.754f, 3.059f})), 0);
  ASSERT_EQ(list.save(), 0);
  // The stations are written in key order, the added Alger first, and the unread tail follows them
  // byte for byte.
  EXPECT_EQ(TempDir::read(path),
            encodeByteForm(
                stationData({{"Alger", "Alg\xE9rie", 36.754f, 3.059f}, {"Paris", "France", 48.857f, 2.352f}}) + tail));
}

TEST(StationListTest, OpenAndSaveFailuresGiveTheirCodesAndKeepTheOldFile) {
  TempDir dir;
  StationList list;
  int count = 0;
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.file("absent")), count), StationList::kCannotOpen);
  EXPECT_EQ(list.errorNumber(), ENOENT);
  EXPECT_EQ(list.load(plat::SystemPath::fromText(dir.path()), count), StationList::kCannotOpen);  // a directory

  for (const Place& place : kPlaces) {
    ASSERT_EQ(list.add(makeStation(place)), 0);
  }
  EXPECT_EQ(list.save(plat::SystemPath::fromText(dir.file("no-such-directory/station"))),
            StationList::kCannotCreateTemporary);

  // A directory in the file's place cannot be replaced by a file.
  std::filesystem::create_directories(dir.file("station.d/inside"));
  EXPECT_EQ(list.save(plat::SystemPath::fromText(dir.file("station.d"))), StationList::kCannotReplace);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("station.d/inside")));

  const std::string path = dir.file("station");
  const std::string old = encodeByteForm(stationData({{"Paris", "France", 48.857f, 2.352f}}));
  TempDir::write(path, old);
  {
    // Ten bytes more than the old one-station file is too little for the five stations, so the
    // write fails partway. The limit lasts only for this block, so the checks below run without
    // it.
    FileSizeLimit limit(old.size() + 10);
    EXPECT_EQ(list.save(plat::SystemPath::fromText(path)), StationList::kCannotWriteTemporary);
  }
  // EFBIG is the system's error for a write past the file size limit, so the number kept is that
  // of the write that failed.
  EXPECT_EQ(list.errorNumber(), EFBIG);
  EXPECT_EQ(TempDir::read(path), old);
  EXPECT_EQ(dir.entryCount(), 2u);  // the file and station.d: no temporary file left
}

}  // namespace
