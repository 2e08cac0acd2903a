#include "kernel/groundwave/OndeSolLiaison.h"

#include "kernel/run/KernelState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace kernel {
namespace {

// A 100 km link over sea water with isotropic antennas and a quiet receiver (no
// atmospheric noise): only man-made and galactic noise.
class OndeSolLiaisonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison.methode = 'S';
    liaison.seuil = 40.0;
    liaison.nombreProbabilites = 2;
    liaison.probabilites[0] = 50;
    liaison.probabilites[1] = 90;
    liaison.largeurBande_hz = 3000.0;
    liaison.ondeSol = true;
    liaison.conductivite_sm = 5.0;
    liaison.permittivite = 80;
    liaison.distance_km = 100.4;
    liaison.distanceOndeSol_km = 100;
    liaison.emetteur.puissance_kw = 1.0;
    liaison.recepteur.categorieBruit = 'C';
    liaison.nombreFrequences = 3;
    liaison.frequences_mhz[0] = 3.0;
    liaison.frequences_mhz[1] = 9.0;
    liaison.frequences_mhz[2] = 30.0;
    liaison.premiereHeure = 12;
    liaison.derniereHeure = 12;
    resultats = std::make_unique<resultatsHoraires>();
    effaceResultatsHoraires(*resultats, 0, 23);
  }
  OndeSolLiaison onde() {
    return OndeSolLiaison(
        liaison, bruitLiaison(), [](double) { return 0.0; }, [](double) { return 0.0; });
  }
  // The receiver's noise for the link as it stands; kept as long as the fixture.
  const BruitLiaison& bruitLiaison() {
    bruits.push_back(std::make_unique<BruitLiaison>(liaison, bruit));
    return *bruits.back();
  }
  parametresLiaison liaison;
  BruitAtmospherique bruit;
  std::vector<std::unique_ptr<BruitLiaison>> bruits;
  std::unique_ptr<resultatsHoraires> resultats;
};

TEST_F(OndeSolLiaisonTest, SignalToNoiseLimitMeetsTheRequiredRatio) {
  const OndeSolLiaison o = onde();
  const LimitesOndeSol l = o.limites(50, 12);
  ASSERT_TRUE(l.bande());
  EXPECT_GT(l.limite_mhz, 9.0);
  EXPECT_LT(l.limite_mhz, 30.0);
  EXPECT_NEAR(o.valeurs(l.limite_mhz, 50, 12).signalBruit_db, liaison.seuil, 0.5);
  EXPECT_NEAR(o.valeurs(l.limite_mhz, 50, 12).tempsGroupe_ms, 100.4 / 300.0, 1e-12);
}

// Over 4 km of sea a business-district receiver hears less noise at 50 MHz than at 2 MHz
// while the loss hardly grows: the ratio rises with frequency and meets the required one
// across the whole grid, so the ground wave carries every frequency.
TEST_F(OndeSolLiaisonTest, ShortLinkWhoseRatioRisesCarriesTheWholeGrid) {
  liaison.distance_km = 4.4;
  liaison.distanceOndeSol_km = 4;
  liaison.recepteur.categorieBruit = 'A';
  const OndeSolLiaison o = onde();
  ASSERT_LT(o.valeurs(2.0, 50, 12).signalBruit_db, o.valeurs(50.0, 50, 12).signalBruit_db);
  ASSERT_GT(o.valeurs(2.0, 50, 12).signalBruit_db, liaison.seuil);
  const LimitesOndeSol l = o.limites(50, 12);
  EXPECT_TRUE(l.bande());
  EXPECT_EQ(l.limite_mhz, 50.0);
}

TEST_F(OndeSolLiaisonTest, LossLimitMeetsTheMaximumLoss) {
  liaison.methode = 'A';
  liaison.seuil = 70.0;
  const OndeSolLiaison o = onde();
  const LimitesOndeSol l = o.limites(50, 0);
  ASSERT_TRUE(l.bande());
  EXPECT_NEAR(o.valeurs(l.limite_mhz, 50, 0).perte_db, 70.0, 0.3);
}

TEST_F(OndeSolLiaisonTest, EntersTheGroundWaveIntoTheResults) {
  OndeSolLiaison o = onde();
  o.rechercheLimites();
  const double limite = o.limite(0, 12);
  resultats->luf_mhz[0][12] = 1.0e20;
  auto etat = std::make_unique<EtatEtude>();
  o.candidat(0, 12, *resultats, *etat);
  EXPECT_TRUE(etat->ouvertureMode[0][12]);
  EXPECT_EQ(resultats->muf_mhz[0][12], limite);
  EXPECT_EQ(resultats->luf_mhz[0][12], 2.0);
  for (int i = 0; i < 3; ++i) etat->bruitHoraire_db[i][0][12] = o.bruit(liaison.frequences_mhz[i], 50, 12);
  o.chemin(0, 12, *resultats, *etat);
  EXPECT_EQ(resultats->mode[0][0][12].str(), "sol    ");
  EXPECT_EQ(resultats->mode[1][0][12].str(), "sol    ");
  EXPECT_EQ(resultats->mode[2][0][12].str(), "       ");  // 30 MHz: above the limit
  EXPECT_EQ(resultats->mode[3][0][12].str(), "sol    ");  // the limit, in the extra slot
  EXPECT_GT(resultats->signalBruit_db[0][0][12], resultats->signalBruit_db[1][0][12]);
}

TEST_F(OndeSolLiaisonTest, LinkAntennasGiveTheirGainsAtElevationZero) {
  auto etat = std::make_unique<KernelState>();
  etat->liaison = liaison;
  etat->antenneEmission.type = kAntenneGainConstant;
  etat->antenneEmission.gainConstant_db = 3;
  etat->antenneReception.type = kAntenneGainConstant;
  etat->antenneReception.gainConstant_db = -2;
  const OndeSolLiaison avecAntennes = ondeSolDeLaLiaison(*etat, bruitLiaison());
  const OndeSolLiaison isotropes = onde();
  EXPECT_NEAR(avecAntennes.valeurs(7.0, 20.0).champ_db, isotropes.valeurs(7.0, 20.0).champ_db + 1.0, 1e-9);
}

}  // namespace
}  // namespace kernel
