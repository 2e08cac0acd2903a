/*
 * Checks how the bands of the sky-wave paths and the ground wave merge into one band for an hour
 * and a probability, then the study that fills the reliability of every hour and frequency. A stub
 * stands in for the sky-wave paths and ignores hour and probability, so expected bands can be read
 * straight from it. The ground wave is passed as a pointer, null when the link has none.
 */
#include "kernel/reliability/FiabiliteHoraire.h"

#include "kernel/groundwave/OndeSolLiaison.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/resultatsHoraires.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace kernel {
namespace {

// Sky-wave paths of a test link: path 1 open from 6 to 14 MHz, path 2 from 4 to 20 MHz,
// path 3 closed (LUF above MUF), the others unused.
bool cheminsEssai(int chemin, int, int, BandeLiaison& bande) {
  switch (chemin) {
    case 1:
      bande = {6.0, 14.0};
      return true;
    case 2:
      bande = {4.0, 20.0};
      return true;
    case 3:
      // True is returned although the path is closed, so the caller must compare LUF and MUF
      // itself. Otherwise this MUF of 22 would beat the 20 of path 2.
      bande = {25.0, 22.0};
      return true;
    default:
      return false;
  }
}

TEST(FiabiliteHoraireTest, LowestLufAndHighestMufOfTheOpenPaths) {
  parametresLiaison liaison;
  const BandeLiaison b = fiabiliteHoraire(3, 50, liaison, nullptr, cheminsEssai);
  EXPECT_EQ(b.luf_mhz, 4.0);
  EXPECT_EQ(b.muf_mhz, 20.0);
}

TEST(FiabiliteHoraireTest, GroundFlagKeepsOnlyTheFirstPath) {
  parametresLiaison liaison;
  // Path 2 is wider on both sides, so its 4 and 20 would show in the result if it were still used.
  liaison.drapeauSol = true;
  const BandeLiaison b = fiabiliteHoraire(3, 50, liaison, nullptr, cheminsEssai);
  EXPECT_EQ(b.luf_mhz, 6.0);
  EXPECT_EQ(b.muf_mhz, 14.0);
}

TEST(FiabiliteHoraireTest, NothingOpenLeavesTheEmptyBand) {
  parametresLiaison liaison;
  const BandeLiaison b = fiabiliteHoraire(3, 50, liaison, nullptr, {});
  // These are the starting values of a minimum and a maximum search. With the LUF above the MUF,
  // the band holds no frequency.
  EXPECT_EQ(b.luf_mhz, 1.0e20);
  EXPECT_EQ(b.muf_mhz, 0.0);
}

TEST(FiabiliteHoraireTest, GroundWaveAloneWithTheGroundFlag) {
  parametresLiaison liaison;
  liaison.methode = 'A';
  liaison.seuil = 70.0;
  liaison.drapeauSol = true;
  liaison.permittivite = 80;
  liaison.conductivite_sm = 5.0;
  liaison.distanceOndeSol_km = 100;
  liaison.emetteur.puissance_kw = 1.5;
  const BruitAtmospherique atmospherique;
  const BruitLiaison bruit(liaison, atmospherique);
  const OndeSolLiaison onde(
      liaison, bruit, [](double) { return 0.0; }, [](double) { return 0.0; });
  const BandeLiaison b = fiabiliteHoraire(3, 50, liaison, &onde, cheminsEssai);
  // Path 1 offers 6 to 14 MHz, so both ends found here come from the ground wave.
  EXPECT_EQ(b.luf_mhz, 2.0);
  // limites takes the probability before the hour, the reverse of fiabiliteHoraire.
  EXPECT_NEAR(b.muf_mhz, onde.limites(50, 3).limite_mhz, 1e-12);
  EXPECT_GT(b.muf_mhz, 20.0);
}

TEST(FiabiliteHoraireTest, StudyWritesItsProgressLinesAndEveryHour) {
  parametresLiaison liaison;
  liaison.nombreProbabilites = 1;
  liaison.probabilites[0] = 50;
  liaison.nombreFrequences = 3;
  liaison.frequences_mhz[0] = 3.0;
  liaison.frequences_mhz[1] = 10.0;
  liaison.frequences_mhz[2] = 30.0;
  liaison.premiereHeure = 0;
  liaison.derniereHeure = 23;
  auto resultats = std::make_unique<resultatsHoraires>();
  effaceResultatsHoraires(*resultats, 0, 23);
  for (int h = 0; h < 24; ++h) {
    // Set after the call above so that it cannot overwrite them. They equal what the stub's open
    // paths merge to, so the known band and those worked out during the study agree.
    resultats->luf_mhz[0][h] = 4.0;
    resultats->muf_mhz[0][h] = 20.0;
  }
  std::ostringstream sortie;
  TraceOutput trace(sortie);
  etudeFiabilite(liaison, *resultats, trace, nullptr, cheminsEssai);
  const std::string texte = sortie.str();
  // rfind from position 0 tests the start of the text only. The accented letters are single
  // Latin-1 bytes, and the space after each escape ends it: a hexadecimal digit there would be
  // read as part of it. Hours below 10 are padded with a space.
  EXPECT_EQ(texte.rfind("Etude de la fiabilite\r\nEtude de la fiabilit\xE9 \xE0  0h00\r\n", 0), 0u);
  EXPECT_NE(texte.find("\r\nEtude de la fiabilit\xE9 \xE0 23h00\r\n"), std::string::npos);
  for (int h = 0; h < 24; ++h) {
    SCOPED_TRACE(h);
    EXPECT_EQ(resultats->fiabilite[0][h], 0);   // below every LUF
    // The stub's band does not narrow with probability, so 10 MHz reaches the upper limit of the
    // search.
    EXPECT_EQ(resultats->fiabilite[1][h], 95);  // inside the band at every probability
    EXPECT_EQ(resultats->fiabilite[2][h], 0);   // above every MUF
  }
}

}  // namespace
}  // namespace kernel
