#include "kernel/skywave/CHEMIN.h"

#include "kernel/geometry/TableModes.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace {

using namespace kernel;

constexpr int kOpenHour = 12;
constexpr int kClosedHour = 3;

// A link of method 'S' at one probability, 12 UT and 3 UT, with three frequencies.
parametresLiaison sampleLink() {
  parametresLiaison l;
  l.methode = 'S';
  l.nombreProbabilites = 1;
  l.probabilites[0] = 50;
  l.premiereHeure = kClosedHour;
  l.derniereHeure = kOpenHour;
  l.rapportSignalBruit_db = 10;
  l.seuil = 10.0;
  l.largeurBande_hz = 3000.0;
  l.emetteur.puissance_kw = 1.0;
  l.recepteur.categorieBruit = 'C';
  l.nombreFrequences = 3;
  l.frequences_mhz[0] = 3.0;
  l.frequences_mhz[1] = 9.0;
  l.frequences_mhz[2] = 20.0;
  return l;
}

class CHEMINTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listeModes(
        1, 0.0, 0.8, 2000.0, 1.5, [](double, double) { return 5; }, geometrie);
    mode.chemin = 1;
    mode.mode = 1;
    mode.geometrie = &geometrie;
    mode.longueur_km = 2000.0;
    for (int h = 0; h < kHours; ++h) {
      mode.m3000[h] = 3.0;
      mode.muf_mhz[0][h] = h == kClosedHour ? 2.5 : 15.0;
    }
    // Absorption falling with frequency: the loss is 150 dB at 2 MHz and near 100 dB at 8 MHz.
    mode.absorption = [](int, int, double f) { return 20.0 / (f * f); };
    mode.gainEmission = [this](double) { return gain_db; };
    mode.gainReception = [](double) { return 0.0; };
    mode.couchesSaut = [](int, int, CoucheSaut* c) { c[0] = {'F', 8.0, 300.0}; };

    results = std::make_unique<resultatsHoraires>();
    for (int k = 0; k < kMaxProbabilities; ++k) {
      for (int h = 0; h < kHours; ++h) {
        results->muf_mhz[k][h] = 0.0;
        results->luf_mhz[k][h] = 1.0E20;
        results->mufElevation_deg[k][h] = -99.0;
        results->lufElevation_deg[k][h] = -99.0;
        for (int i = 0; i < kFrequencySlots; ++i) {
          results->signalBruit_db[i][k][h] = 0.0;
          results->perte_db[i][k][h] = 0.0;
        }
      }
    }
    etat = std::make_unique<EtatEtude>();
    for (int i = 0; i < link.nombreFrequences; ++i)
      for (int h = 0; h < kHours; ++h) etat->bruitHoraire_db[i][0][h] = 10.0;
  }

  parametresLiaison link = sampleLink();
  BruitAtmospherique noise;  // no atmospheric noise: man-made and galactic noise only
  GeometrieMode geometrie;
  ModeEtudie mode;
  double gain_db = 0.0;
  std::unique_ptr<resultatsHoraires> results;
  std::unique_ptr<EtatEtude> etat;
};

TEST_F(CHEMINTest, OpenModeSetsMufLufAndTheFrequenciesInItsBand) {
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_TRUE(etat->ouvertureMode[0][kOpenHour]);
  EXPECT_EQ(results->muf_mhz[0][kOpenHour], 15.0);
  EXPECT_EQ(results->mufMode[0][kOpenHour].str(), "1F     ");
  const double luf = results->luf_mhz[0][kOpenHour];
  EXPECT_GT(luf, 2.0);
  EXPECT_LT(luf, 9.0);
  EXPECT_GT(results->mufElevation_deg[0][kOpenHour], results->lufElevation_deg[0][kOpenHour]);
  // 3 MHz lies below the LUF, 20 MHz above the MUF: neither gets the mode.
  EXPECT_TRUE(aucunMode(*results, 0, 0, kOpenHour));
  EXPECT_EQ(results->perte_db[0][0][kOpenHour], 0.0);
  EXPECT_TRUE(aucunMode(*results, 2, 0, kOpenHour));
  ASSERT_FALSE(aucunMode(*results, 1, 0, kOpenHour));
  EXPECT_EQ(results->mode[1][0][kOpenHour].str(), "1F     ");
  EXPECT_GE(results->elevation_deg[1][0][kOpenHour], 0.5);
  EXPECT_GT(results->tempsGroupe_ms[1][0][kOpenHour], 6.0);  // 2000 km at light speed is 6.7 ms
  EXPECT_LT(results->tempsGroupe_ms[1][0][kOpenHour], 9.0);
  // The extra slot holds the mode at its own MUF.
  ASSERT_FALSE(aucunMode(*results, 3, 0, kOpenHour));
  EXPECT_NEAR(results->elevation_deg[3][0][kOpenHour], results->mufElevation_deg[0][kOpenHour], 1e-9);
}

TEST_F(CHEMINTest, ValueChainAtALinkFrequency) {
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  // One hop: no ground reflection; 9.14 dB not otherwise included (ITU-R P.533 Lz).
  const double loss = 20.0 * 20.0 / 81.0 + 20.0 * geometrie.termeA + 9.14;
  EXPECT_NEAR(results->perte_db[1][0][kOpenHour], loss, 1e-9);
  EXPECT_NEAR(results->signalBruit_db[1][0][kOpenHour], 104.8 - loss - 10.0, 1e-9);
}

// With the spread of its MUF known, the mode at 9 MHz (its MUF on 90 % of the days) loses
// the median of the month over its open days, -6.2422 PhiInv(1 - 0.5 / 0.9) = 0.8721 dB;
// its LUF, where it opens, does not move.
TEST_F(CHEMINTest, ValuesNearTheMufLoseTheDaysTheModeIsNotSupported) {
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  const double loss = results->perte_db[1][0][kOpenHour];
  const double luf = results->luf_mhz[0][kOpenHour];
  SetUp();
  mode.mufDecile_mhz[0][kOpenHour] = 16.5;
  mode.mufDecile_mhz[1][kOpenHour] = 15.0;
  mode.mufDecile_mhz[2][kOpenHour] = 9.0;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_NEAR(results->perte_db[1][0][kOpenHour], loss + 0.8721, 0.001);
  EXPECT_NEAR(results->signalBruit_db[1][0][kOpenHour], 104.8 - loss - 0.8721 - 10.0, 0.001);
  EXPECT_EQ(results->luf_mhz[0][kOpenHour], luf);
}

TEST_F(CHEMINTest, ABestRatioAtOrBelowZeroIsRecorded) {
  link.rapportSignalBruit_db = -12;
  link.seuil = -12.0;
  link.emetteur.puissance_kw = 0.001;  // -30 dB: the ratio at 9 MHz falls below 0 dB
  etat->bruitHoraire_db[1][0][kOpenHour] = 60.0;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  ASSERT_FALSE(aucunMode(*results, 1, 0, kOpenHour));
  EXPECT_LT(results->signalBruit_db[1][0][kOpenHour], 0.0);
  EXPECT_EQ(results->mode[1][0][kOpenHour].str(), "1F     ");
}

TEST_F(CHEMINTest, GroundWaveAlreadyRecordedIsKeptAgainstAWeakerMode) {
  results->mode[1][0][kOpenHour].set("sol");
  results->signalBruit_db[1][0][kOpenHour] = 90.0;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_EQ(results->mode[1][0][kOpenHour].str(), "sol    ");
}

TEST_F(CHEMINTest, OnlyAStrictlyBetterModeReplacesTheRecordedOne) {
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  ModeEtudie same = mode;
  same.mode = 2;  // "2F" with exactly the same values
  CHEMIN(link, BruitLiaison(link, noise), same, *etat, *results, nullptr);
  EXPECT_EQ(results->mode[1][0][kOpenHour].str(), "1F     ");
  gain_db = 1.0;
  CHEMIN(link, BruitLiaison(link, noise), same, *etat, *results, nullptr);
  EXPECT_EQ(results->mode[1][0][kOpenHour].str(), "2F     ");
}

TEST_F(CHEMINTest, ClosedModeFeedsOnlyTheFallback) {
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_FALSE(etat->ouvertureMode[0][kClosedHour]);
  EXPECT_EQ(results->muf_mhz[0][kClosedHour], 0.0);
  EXPECT_EQ(results->luf_mhz[0][kClosedHour], 1.0E20);
  EXPECT_EQ(etat->mufRepli_mhz[0][kClosedHour], 2.5);
  EXPECT_EQ(etat->mufRepliMode[0][kClosedHour].str(), "1F     ");
  EXPECT_GE(etat->lufRepli_mhz[0][kClosedHour], 2.5);
  // The fallback LUF is the mode's own LUF, which here is the same at every hour (nothing
  // in the criterion depends on the hour): the one found at the open hour, not the MUF.
  EXPECT_NEAR(etat->lufRepli_mhz[0][kClosedHour], results->luf_mhz[0][kOpenHour], 1e-9);
  EXPECT_GT(etat->lufRepli_mhz[0][kClosedHour], etat->mufRepli_mhz[0][kClosedHour] + 1.0);
}

TEST_F(CHEMINTest, ModeBelowTheMinimumElevationIsSkipped) {
  link.elevationMinLiaison_deg = 80.0;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_FALSE(etat->ouvertureMode[0][kOpenHour]);
  EXPECT_EQ(results->muf_mhz[0][kOpenHour], 0.0);
  EXPECT_EQ(etat->mufRepli_mhz[0][kClosedHour], 0.0);
}

TEST_F(CHEMINTest, ScreeningRaisesTheLuf) {
  for (int h = 0; h < kHours; ++h) mode.ecran_mhz[0][h] = 12.0;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  EXPECT_EQ(results->luf_mhz[0][kOpenHour], 12.0);
  EXPECT_TRUE(aucunMode(*results, 1, 0, kOpenHour));  // 9 MHz is screened off
}

TEST_F(CHEMINTest, DebugLinesAndTheirWriteFailure) {
  std::ostringstream out;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, &out);
  const std::string text = out.str();
  EXPECT_NE(text.find(" 1 1F      12:00  50   9.00"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n"), std::string::npos);

  std::ostringstream broken;
  broken.setstate(std::ios::badbit);
  try {
    CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, &broken);
    FAIL() << "a failed debug write must end the run";
  } catch (const KernelError& e) {
    EXPECT_EQ(e.routine(), "CHEMIN");
  }
}

TEST_F(CHEMINTest, PropagationLossMethodFindsTheLufAtTheMaximumLoss) {
  link.methode = 'A';
  // X(f) = 20 / f^2 reaches 0.8 at 5 MHz; 9.14 dB not otherwise included.
  link.seuil = 20.0 * geometrie.termeA + 16.0 + 9.14;
  CHEMIN(link, BruitLiaison(link, noise), mode, *etat, *results, nullptr);
  const double luf = results->luf_mhz[0][kOpenHour];
  EXPECT_NEAR(luf, 5.0, 0.1);
  // Within 0.3 dB of the maximum loss, as the search promises.
  EXPECT_NEAR(20.0 * 20.0 / (luf * luf) + 20.0 * geometrie.termeA + 9.14, link.seuil, 0.3);
}

TEST(ElevationFrequenceTest, ElevationLineBetweenTheLowAndHighEnds) {
  const struct {
    const char* name;
    double f, f100, muf, expected;
  } cases[] = {
      {"on the line", 10.0, 6.0, 14.0, 5.0 + (20.0 - 5.0) * 0.5},
      {"at the MUF", 14.0, 6.0, 14.0, 20.0},
      {"100-dB frequency equal to the MUF", 14.0, 14.0, 14.0, 20.0},
      {"100-dB frequency equal to the MUF, below it", 10.0, 14.0, 14.0, 20.0},
      {"100-dB frequency above the MUF", 10.0, 16.0, 14.0, 20.0},
      {"100-dB frequency below the LUF: the line holds", 8.0, 2.0, 14.0, 5.0 + 15.0 * 0.5},
      {"below the 100-dB frequency: held at the low end", 2.0, 10.0, 14.0, 5.0},
      {"at the 100-dB frequency: the low end", 10.0, 10.0, 14.0, 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double e = elevationFrequence(c.f, c.f100, c.muf, 20.0, 5.0);
    EXPECT_TRUE(std::isfinite(e));
    EXPECT_NEAR(e, c.expected, 1e-9);
  }
}

TEST(ElevationFrequenceTest, NeverBelowHalfADegree) {
  // Hop ranges long enough for the tables' low end to reach 0 degrees.
  EXPECT_DOUBLE_EQ(elevationFrequence(2.0, 10.0, 14.0, 3.0, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(elevationFrequence(10.0, 16.0, 14.0, 0.0, 0.0), 0.5);
}

}  // namespace
