/*
 * Loads a data directory twice, first with one catalogue present and then with all three. The
 * loaded catalogues are shared through global accessors, so the second half builds on what the
 * first left there.
 */
#include "model/Catalogues.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(CataloguesTest, LoadsTheDataDirectoryAndNamesTheMissingFiles) {
  TempDir dir;
  TempDir::write(dir.file("ir5"), "2024  7  93 O\r\n");
  CatalogueLoading loading = loadCatalogues(plat::SystemPath::fromText(dir.path()));
  // Missing files are listed by full path, station before sol.
  EXPECT_EQ(loading.missingFiles, (std::vector<std::string>{dir.file("station"), dir.file("sol")}));
  EXPECT_EQ(loading.stationCode, StationList::kCannotOpen);
  EXPECT_EQ(loading.ir5Code, 0);
  // -1 marks a file that couldn't be read, as against 0 for nothing dropped.
  EXPECT_EQ(loading.groundTypesDropped, -1);
  EXPECT_EQ(currentIR5Database().lookup(2024, 7), 93);

  ASSERT_EQ(currentStationList().add(std::make_unique<StationListNode>("Paris", "France", 48.857, 2.352, 0)), 0);
  ASSERT_EQ(currentStationList().save(plat::SystemPath::fromText(dir.file("station"))), 0);
  TempDir::write(dir.file("sol"), "0.00100 15 Sol sec\r\n");
  ASSERT_EQ(saveIR5Table(), 0);

  loading = loadCatalogues(plat::SystemPath::fromText(dir.path() + "/"));
  EXPECT_TRUE(loading.missingFiles.empty());
  EXPECT_EQ(loading.stationCode, 0);
  EXPECT_EQ(loading.groundTypesDropped, 0);
  // Still one station, though it was already in the list before loading: a load replaces the
  // contents and doesn't append.
  EXPECT_EQ(currentStationList().count(), 1u);
  EXPECT_EQ(currentIR5Database().count(), 1u);
  EXPECT_NE(groundTypeTable().find("Sol sec"), nullptr);
}

}  // namespace
