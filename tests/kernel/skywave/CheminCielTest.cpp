#include "kernel/run/KernelStateFixture.h"

#include "kernel/geometry/TableModes.h"
#include "kernel/run/KernelState.h"
#include "kernel/skywave/CheminCiel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kernel;

constexpr double kLonTx = 2.35 * kDegToRad;
constexpr double kLatTx = 48.85 * kDegToRad;
constexpr double kAzimuth = 150.0 * kDegToRad;
constexpr double kLength_km = 2000.0;
constexpr int kMidday = 12;
constexpr int kBeforeDawn = 5;

// A January link of method 'S' from near Paris over 2000 km, IR5 0, with the month's maps
// and decile ratios of 85 % at 90 % and 110 % at 30 %.
std::unique_ptr<KernelState> januaryLink() {
  auto etat = fixture::etatJanvierSignalBruit();
  parametresLiaison& l = etat->liaison;
  l.nombreFrequences = 2;
  l.frequences_mhz[0] = 5.0;
  l.frequences_mhz[1] = 10.0;
  return etat;
}

class CheminCielTest : public ::testing::Test {
 protected:
  void SetUp() override {
    etat = januaryLink();
    listeModes(
        1, kLonTx, kLatTx, kLength_km, kAzimuth, [](double, double) { return 5; }, geometrie);
    path = std::make_unique<CheminCiel>(*etat, geometrie, 1, kLength_km);
    etude = std::make_unique<EtatEtude>();
    resultatsHoraires& r = etat->horaires;
    for (int k = 0; k < kMaxProbabilities; ++k)
      for (int h = 0; h < kHours; ++h) {
        r.muf_mhz[k][h] = 0.0;
        r.luf_mhz[k][h] = 1.0E20;
      }
  }

  std::unique_ptr<KernelState> etat;
  GeometrieMode geometrie;
  std::unique_ptr<CheminCiel> path;
  std::unique_ptr<EtatEtude> etude;
  BruitAtmospherique noise;
};

TEST_F(CheminCielTest, ModeMufIsThatOfItsReflectionPoint) {
  const ModeEtudie& mode = path->mode();
  ASSERT_EQ(path->ionosphere().nombrePoints, 1);
  for (int k = 0; k < 3; ++k)
    for (int h : {kBeforeDawn, kMidday})
      EXPECT_DOUBLE_EQ(mode.muf_mhz[k][h], path->ionosphere().point[0].mufOperationnelle_mhz[k][h]);
  // The map's winter day: several MHz more at noon than before dawn.
  EXPECT_GT(mode.muf_mhz[1][kMidday], mode.muf_mhz[1][kBeforeDawn] + 3.0);
  EXPECT_GT(mode.m3000[kMidday], 2.0);
  EXPECT_GT(mode.ecran_mhz[1][kMidday], 0.0);  // the F hop crosses the E layer twice
}

// The absorption term the mode gives, kept at the searches' grid frequencies, is the hour's
// own term every time it is asked, on the grid and off it, at every probability and hour.
TEST_F(CheminCielTest, AbsorptionKeptOnTheGridIsTheHoursTerm) {
  const parametresLiaison& l = etat->liaison;
  const ModeEtudie& mode = path->mode();
  for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
    const MedianesChemin medianes = medianesChemin(*etat, geometrie, 1, kLength_km, h);
    const AbsorptionMode a = absorptionProbabilites(medianes.absorption, l.nombreProbabilites, l.probabilites);
    for (int k = 0; k < l.nombreProbabilites; ++k) {
      for (double f : {2.0, 14.0, 14.5, 50.0, 2.0, 14.0}) {
        SCOPED_TRACE(testing::Message() << h << " h, slot " << k << ", " << f << " MHz");
        EXPECT_EQ(mode.absorption(k, h, f), a.terme(k, f));
      }
    }
  }
}

TEST_F(CheminCielTest, SearchesOnTheMapsPath) {
  double luf[kMaxProbabilities][kHours] = {};
  rechercheFrequenceSB(etat->liaison, path->mode(), etat->liaison.seuil, BruitLiaison(etat->liaison, noise), luf);
  const double muf = path->mode().muf_mhz[1][kMidday];
  EXPECT_GE(luf[1][kMidday], 2.0);
  EXPECT_LT(luf[1][kMidday], muf);
  EXPECT_GE(luf[1][kMidday], path->mode().ecran_mhz[1][kMidday]);
  // Ten times the power lowers the LUF.
  etat->liaison.emetteur.puissance_kw = 100.0;
  double lufStrong[kMaxProbabilities][kHours] = {};
  rechercheFrequenceSB(etat->liaison, path->mode(), etat->liaison.seuil, BruitLiaison(etat->liaison, noise), lufStrong);
  EXPECT_LE(lufStrong[1][kMidday], luf[1][kMidday]);
}

TEST_F(CheminCielTest, EvaluationFillsTheLinkResults) {
  CHEMIN(*etat, BruitLiaison(etat->liaison, noise), geometrie, 1, kLength_km, *etude);
  const resultatsHoraires& r = etat->horaires;
  EXPECT_TRUE(etude->ouvertureMode[1][kMidday]);
  EXPECT_GT(r.muf_mhz[0][kMidday], r.muf_mhz[1][kMidday]);
  EXPECT_GT(r.muf_mhz[1][kMidday], r.muf_mhz[2][kMidday]);
  EXPECT_LT(r.luf_mhz[1][kMidday], r.muf_mhz[1][kMidday]);
  EXPECT_EQ(r.mufMode[1][kMidday].str(), "1F     ");
  // 10 MHz is inside the noon band at 50 %.
  ASSERT_FALSE(aucunMode(r, 1, 1, kMidday));
  EXPECT_GT(r.tempsGroupe_ms[1][1][kMidday], kLength_km / 300.0);
}

// One near-MUF hour of the January link on the month's maps: at noon, a frequency a quarter
// of the way from the mode's MUF at 90 % of the days up to its median MUF lies z = 0.75 x
// 1.2816 = 0.9612 below the median, so the mode is open on S = Phi(0.9612) = 0.83177 of the
// days. The monthly median then lies at the open days' quantile 1 - 0.5 / S = 0.39888,
// PhiInv = -0.25626: the mode loses 6.2422 x 0.25626 = 1.5996 dB on top of its path loss.
TEST_F(CheminCielTest, NearTheMufTheMonthlyMedianLosesTheDaysTheModeIsNotSupported) {
  const ModeEtudie& avant = path->mode();
  const double median = avant.mufDecile_mhz[1][kMidday];
  const double decile90 = avant.mufDecile_mhz[2][kMidday];
  ASSERT_GT(median, decile90);
  const double f = decile90 + 0.25 * (median - decile90);
  etat->liaison.nombreFrequences = 1;
  etat->liaison.frequences_mhz[0] = f;
  CHEMIN(*etat, BruitLiaison(etat->liaison, noise), geometrie, 1, kLength_km, *etude);
  const resultatsHoraires& r = etat->horaires;
  ASSERT_FALSE(aucunMode(r, 0, 0, kMidday));
  const CheminCiel apres(*etat, geometrie, 1, kLength_km);
  const double perteChemin = gainsModeSB(etat->liaison, apres.mode(), 0, kMidday, f, 0.0).perte_db;
  EXPECT_NEAR(r.perte_db[0][0][kMidday] - perteChemin, 1.5996, 0.002);
}

}  // namespace
