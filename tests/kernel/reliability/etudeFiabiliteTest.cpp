// The reliability study inside a whole run of the kernel, on the fixture data directory.

#include "kernel/data/KernelDataFixture.h"

#include "kernel/noise/NoiseFileLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

namespace kernel {
namespace {

// The three noise files, every coefficient 0, which the fixture directory lacks.
void ecritBruitNul(const std::string& dir) {
  auto cartes = std::make_unique<std::array<carteBruit1MHz, 12>>();
  auto courbes = std::make_unique<std::array<courbesBruitFrequence, 12>>();
  auto dispersions = std::make_unique<std::array<dispersionBruit, 12>>();
  ASSERT_TRUE(layout::writeNoiseMapFile(dir + "/no1m3223.bin", *cartes, kSystemTag));
  ASSERT_TRUE(layout::writeNoiseCurvesFile(dir + "/nofr3223.bin", *courbes, kSystemTag));
  ASSERT_TRUE(layout::writeNoiseSpreadFile(dir + "/nodp3223.bin", *dispersions, kSystemTag));
}

TEST(etudeFiabiliteTest, RunWithReliabilityWritesItsLinesAndSection) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  std::filesystem::create_directory(dir + "/data");
  testfiles::writeDataDirectory(dir + "/data");
  ecritBruitNul(dir + "/data");
  testfiles::writeSettings(dir, dir);
  // The signal-to-noise fixture link with the reliability switched on.
  std::vector<std::string> lignes =
      testfiles::splitLines(testfiles::readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-sb.in"));
  const auto fiabilite = std::find(lignes.begin(), lignes.end(), "SB") + 1;
  ASSERT_EQ(*fiabilite, "0");
  *fiabilite = "F";
  std::istringstream entree(testfiles::joinLines(lignes));
  std::ostringstream sortie;
  EXPECT_EQ(runOmbrel({}, entree, sortie, testfiles::fixedEnvironment(dir)), 0);
  std::filesystem::remove_all(dir);

  const std::vector<std::string> l = testfiles::splitLines(sortie.str());
  const auto debut = std::find(l.begin(), l.end(), "Etude de la fiabilite");
  ASSERT_NE(debut, l.end());
  EXPECT_EQ(*(debut + 1), "Etude de la fiabilit\xE9 \xE0  0h00");
  EXPECT_EQ(*(debut + 24), "Etude de la fiabilit\xE9 \xE0 23h00");
  EXPECT_EQ(*(debut + 25), "#96");
  const auto section = std::find(l.begin(), l.end(), "#44 Fiabilite");
  ASSERT_NE(section, l.end());
  EXPECT_EQ(*(section + 1), "Heure Freq Fiabilite");
  // 24 hours of 3 frequencies, each a reliability from 0 to 95.
  for (int i = 0; i < 72; ++i) {
    const std::string& r = *(section + 2 + i);
    ASSERT_EQ(r.size(), 14u) << r;
    const int valeur = std::stoi(r.substr(11, 3));
    EXPECT_GE(valeur, 0);
    EXPECT_LE(valeur, 95);
  }
}

}  // namespace
}  // namespace kernel
