/*
 * Checks the antenna catalogue kept in two files, an index of entries and a data file of records.
 * The fixture starts from an empty index in a temporary directory; tests add, find and remove
 * antennas through AntDB, then reopen the catalogue to see what really reached the disk. The
 * others damage or block one of the files and check the code returned, and that the entries in
 * memory still agree with what was stored.
 */
#include "model/AntDB.h"

#include "model/AntennaFixture.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

class AntDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ostringstream empty;
    // The index begins with the number of entries and then the last identifier given. No data file
    // is made here, so the first addition has to create it.
    writeInt32(empty, 0);
    writeInt32(empty, 0);
    TempDir::write(indexPath(), empty.str());
  }
  std::string indexPath() const { return dir_.file("antPERSO.idx"); }
  std::string dataPath() const { return dir_.file("antPERSO.dat"); }
  // Builds a new catalogue on the same two files, so whatever it knows was read from the disk.
  std::unique_ptr<AntDB> open() const {
    return std::make_unique<AntDB>(plat::SystemPath::fromText(indexPath()), plat::SystemPath::fromText(dataPath()));
  }

  TempDir dir_;
};

TEST_F(AntDBTest, FirstAntennaGetsIdOneAtOffsetZero) {
  auto db = open();
  ASSERT_EQ(db->loadCode(), 0);
  UitrAntenna antenna = makeMonopole("m10", 10.0f, 0.0f);
  ASSERT_EQ(db->addAntenna(antenna), 0);
  EXPECT_EQ(antenna.id(), 1);
  const AntennaEntry* entry = db->findEntry(antenna.type(), "m10");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->offset(), 0);
  EXPECT_EQ(entry->id(), 1);
  EXPECT_EQ(db->count(), 1);
}

TEST_F(AntDBTest, AddFindRemoveAndAddAgain) {
  auto db = open();
  UitrAntenna monopole = makeMonopole("m10", 10.0f, 3.0f);
  MeasuredAntenna dipole = makeDirectional("d1");
  ASSERT_EQ(db->addAntenna(monopole), 0);
  ASSERT_EQ(db->addAntenna(dipole), 0);
  UitrAntenna same = makeMonopole("m10", 20.0f, 0.0f);
  // Type and name together identify an antenna: a second "m10" of the same type is refused with
  // 32, whatever its height.
  EXPECT_EQ(db->addAntenna(same), 32);
  EXPECT_EQ(db->count(), 2);

  // Read back after reopening: the index and records were stored.
  db = open();
  EXPECT_EQ(db->count(), 2);
  EXPECT_EQ(db->nextId(), 2);  // the identifier the refused addition took was never stored
  EXPECT_EQ(db->typeCount(), 2);
  EXPECT_STREQ(db->typeAt(0).c_str(), "Dipole");
  EXPECT_EQ(db->nameCount("Dipole"), 1);
  EXPECT_STREQ(db->nameAt("Dipole", 0).c_str(), "d1");
  EXPECT_EQ(db->nameCount("Absent"), 0);
  int code = -1;
  std::unique_ptr<Antenna> found = db->getAntenna("Dipole", "d1", code);
  ASSERT_EQ(code, 0);
  ASSERT_NE(dynamic_cast<MeasuredAntenna*>(found.get()), nullptr);
  // One gain compared with the original shows that the record came back as a measured antenna with
  // its grid.
  EXPECT_EQ(static_cast<MeasuredAntenna&>(*found).gain(1, 2, 2), dipole.gain(1, 2, 2));
  found = db->getAntenna(monopole.type(), "m10", code);
  ASSERT_EQ(code, 0);
  ASSERT_NE(dynamic_cast<UitrAntenna*>(found.get()), nullptr);
  EXPECT_EQ(static_cast<UitrAntenna&>(*found).param(1).value, 3.0f);
  // The name exists, but under the monopole's type; the search does not cross types and gives code
  // 31.
  EXPECT_EQ(db->getAntenna("Dipole", "m10", code), nullptr);  // a name of another type
  EXPECT_EQ(code, 31);

  // Taken before the removal, because the new record is expected at exactly this offset.
  const size_t dataSize = TempDir::read(dataPath()).size();
  ASSERT_EQ(db->removeAntenna("Dipole", "d1"), 0);
  EXPECT_EQ(db->modified(), 1);
  EXPECT_EQ(db->typeCount(), 1);  // its only name went, so did the type
  EXPECT_EQ(db->count(), 1);
  ASSERT_EQ(db->addAntenna(dipole), 0);
  // Identifiers are not used again: the last one stored was 2, so the antenna that was 2 before
  // its removal returns as 3.
  EXPECT_EQ(dipole.id(), 3);
  // Removal takes away the index entry only. The old record keeps its place in the data file, and
  // the new one goes after it.
  EXPECT_EQ(db->findEntry("Dipole", "d1")->offset(), static_cast<int32_t>(dataSize));
  db = open();
  found = db->getAntenna("Dipole", "d1", code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(found->id(), 3);
}

TEST_F(AntDBTest, IteratesEntriesInIndexOrder) {
  auto db = open();
  UitrAntenna b = makeMonopole("b", 5.0f, 0.0f);
  UitrAntenna a = makeMonopole("a", 5.0f, 0.0f);
  MeasuredAntenna d = makeDirectional("d");
  db->addAntenna(b);
  db->addAntenna(a);
  db->addAntenna(d);
  std::string names;
  // next moves the position on and tells whether an entry is there; current then returns it. The
  // null pointer ends the loop.
  for (const AntennaEntry* e = db->first(); e != nullptr; e = db->next() ? db->current() : nullptr) {
    names += e->name().str();
  }
  // Added as b, a, d. The type "Dipole" comes before the monopoles' type, and names are sorted
  // within a type.
  EXPECT_EQ(names, "dab");
}

TEST_F(AntDBTest, FilesKeepTheOriginalByteForm) {
  auto db = open();
  for (int i = 0; i < 10; ++i) {
    UitrAntenna antenna = makeMonopole(("m" + std::to_string(i)).c_str(), 10.0f, 0.0f);
    ASSERT_EQ(db->addAntenna(antenna), 0);
  }
  // Antenna 10 has the id 00 00 00 0A, stored with a carriage return before the 0A.
  EXPECT_NE(TempDir::read(dataPath()).find(std::string("\0\0\0\x0D\x0A", 5)), std::string::npos);
  const std::string index = TempDir::read(indexPath());
  // Count and last identifier are both 10, so each takes five bytes instead of four. The explicit
  // length is needed because the literal holds zero bytes, at the first of which a C string would
  // end.
  EXPECT_EQ(index.substr(0, 10), std::string("\0\0\0\x0D\x0A\0\0\0\x0D\x0A", 10));
  db = open();
  int code = -1;
  auto found = db->getAntenna(makeMonopole("", 0, 0).type(), "m9", code);
  ASSERT_EQ(code, 0);
  // Identifiers start at 1, so "m9", the tenth antenna, has 10: the added carriage return was
  // removed on reading.
  EXPECT_EQ(found->id(), 10);
}

TEST_F(AntDBTest, FailedWritesLeaveNoIndexEntry) {
  // No directory for the data file: the record cannot be stored.
  AntDB noData(plat::SystemPath::fromText(indexPath().c_str()),
               plat::SystemPath::fromText(dir_.file("absent/antPERSO.dat").c_str()));
  UitrAntenna antenna = makeMonopole("m", 10.0f, 0.0f);
  EXPECT_EQ(noData.addAntenna(antenna), 1);
  EXPECT_EQ(noData.count(), 0);
  EXPECT_EQ(noData.findEntry(antenna.type(), "m"), nullptr);
  EXPECT_EQ(noData.nextId(), 1);  // the identifier is used up all the same

  // The index cannot be replaced: the entry goes again and the old index file stays.
  const std::string before = TempDir::read(indexPath());
  // Built while the index is still a proper file, so that it loads; only then does a directory
  // take the index's place, and the failure falls on the addition.
  AntDB noIndex(plat::SystemPath::fromText(indexPath().c_str()), plat::SystemPath::fromText(dataPath().c_str()));
  std::filesystem::remove(indexPath());
  std::filesystem::create_directory(indexPath());
  EXPECT_EQ(noIndex.addAntenna(antenna), 13);
  EXPECT_EQ(noIndex.count(), 0);
  EXPECT_EQ(noIndex.findEntry(antenna.type(), "m"), nullptr);
}

TEST_F(AntDBTest, BadIndexFilesGiveTheirCodes) {
  EXPECT_EQ(
      AntDB(plat::SystemPath::fromText(dir_.file("absent.idx").c_str()), plat::SystemPath::fromText(dataPath().c_str()))
          .loadCode(),
      11);
  struct Case {
    const char* name;
    std::string bytes;
    int code;
    int32_t count;
  };
  std::ostringstream one;
  writeInt32(one, 2);
  writeInt32(one, 5);
  AntennaEntry(makeMonopole("m", 1, 0), 4, 0).write(one);
  std::ostringstream tooMany;
  writeInt32(tooMany, 1000000);
  writeInt32(tooMany, 0);
  // A damaged count must not cost the entries the file does hold: a later save would
  // write the index without them.
  std::ostringstream countTooLarge;
  // Claims a million entries and holds one. That entry must be kept and the code still be 14.
  writeInt32(countTooLarge, 1000000);
  writeInt32(countTooLarge, 5);
  AntennaEntry(makeMonopole("m", 1, 0), 4, 0).write(countTooLarge);
  const Case cases[] = {
      {"empty file", "", 12, 0},
      {"count beyond the file", encodeByteForm(tooMany.str()), 14, 0},
      {"second entry missing", encodeByteForm(one.str() + std::string(20, '\0')), 12, 1},
      {"negative count", std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8), 14, 0},
      {"count beyond the entries", encodeByteForm(countTooLarge.str()), 14, 1},
  };
  // Each case overwrites the index and opens it afresh. The last identifier is read even from a
  // damaged index: the cases that keep an entry store 5, the others end with 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir::write(indexPath(), c.bytes);
    auto db = open();
    EXPECT_EQ(db->loadCode(), c.code);
    EXPECT_EQ(db->count(), c.count);
    EXPECT_EQ(db->nextId(), c.count > 0 ? 5 : 0);
  }
}

TEST_F(AntDBTest, BadRecordsAreReadErrors) {
  auto db = open();
  UitrAntenna antenna = makeMonopole("m", 10.0f, 0.0f);
  ASSERT_EQ(db->addAntenna(antenna), 0);
  const std::string record = TempDir::read(dataPath());
  // Half a record: the index still finds the antenna, and reading its record fails with 2. With
  // the data file gone the code is 1.
  TempDir::write(dataPath(), record.substr(0, record.size() / 2));
  int code = -1;
  EXPECT_EQ(db->getAntenna(antenna.type(), "m", code), nullptr);
  EXPECT_EQ(code, 2);
  std::filesystem::remove(dataPath());
  EXPECT_EQ(db->getAntenna(antenna.type(), "m", code), nullptr);
  EXPECT_EQ(code, 1);
}

TEST_F(AntDBTest, ADirectoryInTheDataFilesPlaceCannotBeOpened) {
  auto db = open();
  UitrAntenna antenna = makeMonopole("m", 10.0f, 0.0f);
  ASSERT_EQ(db->addAntenna(antenna), 0);
  std::filesystem::remove(dataPath());
  std::filesystem::create_directory(dataPath());
  int code = -1;
  EXPECT_EQ(db->getAntenna(antenna.type(), "m", code), nullptr);
  EXPECT_EQ(code, 1);
  UitrAntenna other = makeMonopole("n", 10.0f, 0.0f);
  EXPECT_EQ(db->addAntenna(other), 1);
  EXPECT_EQ(db->findEntry(other.type(), "n"), nullptr);
  // Only "m", stored before the directory took the file's place, is still counted.
  EXPECT_EQ(db->count(), 1);
}

// The last identifier comes from the index file: at the top of the range there is no
// next one, and the addition is refused instead of wrapping round.
TEST_F(AntDBTest, NoIdentifierLeftRefusesTheAddition) {
  std::ostringstream full;
  writeInt32(full, 0);
  // The largest value an int32_t holds, given as the last identifier used.
  writeInt32(full, 0x7FFFFFFF);
  TempDir::write(indexPath(), encodeByteForm(full.str()));
  auto db = open();
  ASSERT_EQ(db->loadCode(), 0);
  UitrAntenna antenna = makeMonopole("m", 10.0f, 0.0f);
  EXPECT_EQ(db->addAntenna(antenna), 3);
  EXPECT_EQ(db->nextId(), 0x7FFFFFFF);
  // The refused antenna keeps its identifier of 0, and the catalogue's last identifier does not
  // move.
  EXPECT_EQ(antenna.id(), 0);
  EXPECT_EQ(db->findEntry(antenna.type(), "m"), nullptr);
  EXPECT_EQ(db->count(), 0);
}

// An antenna whose record could never be read back is refused, not stored as a success.
TEST_F(AntDBTest, RecordsThatCannotBeReadBackAreNotStored) {
  auto db = open();
  MeasuredAntenna reversed = makeDirectional("reversed");
  reversed.setRanges(6, 2, 4, 0, 20, 10, -10, 10, 10);  // fMin above fMax
  MeasuredAntenna noGrid = makeDirectional("no grid");
  noGrid.setRanges(2, 6, -4, 0, 20, 10, -10, 10, 10);  // a negative step
  for (MeasuredAntenna* antenna : {&reversed, &noGrid}) {
    SCOPED_TRACE(antenna->name().str());
    // Code 3 again, as when no identifier is left: the antenna is refused before anything reaches
    // the data file.
    EXPECT_EQ(db->addAntenna(*antenna), 3);
    EXPECT_EQ(db->findEntry(antenna->type(), antenna->name()), nullptr);
  }
  EXPECT_EQ(db->count(), 0);
  EXPECT_EQ(TempDir::read(dataPath()), "");
}

TEST(AntDBCategoryTest, NamesTheCatalogueOfACategory) {
  EXPECT_STREQ(antDBForCategory(1), "antUITR");
  EXPECT_STREQ(antDBForCategory(2), "antMesur");
  EXPECT_STREQ(antDBForCategory(5), "antPERSO");
  EXPECT_STREQ(antDBForCategory(6), "antPERSO");
  // Categories 3 and 4 have no catalogue and give a null pointer, which a caller must test for
  // before using the name; 5 and 6 share one.
  EXPECT_EQ(antDBForCategory(3), nullptr);
  EXPECT_EQ(antDBForCategory(4), nullptr);
}

}  // namespace
