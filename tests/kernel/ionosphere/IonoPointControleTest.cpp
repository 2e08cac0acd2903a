/*
 * Builds January link states and checks what ionoPointControle makes of them: critical
 * frequencies, F-layer heights and MUFs for each control point, probability and hour. listeModes
 * first fills the geometry of a mode, whose reflection points then place the reads of the monthly
 * maps. Expected values come from reading the same maps directly, from foE, or from a second run
 * with one input changed. Each test makes its own state, so it may overwrite maps, gain or memo
 * without affecting another.
 */
#include "kernel/run/KernelStateFixture.h"

#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/GeometrieMode.h"
#include "kernel/ionosphere/CarteIonospherique.h"
#include "kernel/ionosphere/CoucheE.h"
#include "kernel/ionosphere/IonoPointControle.h"
#include "kernel/ionosphere/MemoMedianes.h"
#include "kernel/run/KernelState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace kernel;

// A January link from near Paris, with the maps of the month at IR5 0 and
// uniform decile ratios (85 % at 90 %, 110 % at 30 %).
std::unique_ptr<KernelState> etatJanvier() {
  // The order of this list fixes the first index of fc_mhz and muf_mhz: 0 is 30 %, 1 the median, 2
  // is 90 %.
  auto etat = fixture::etatJanvier({30, 50, 90});
  fixture::chargerCartesEsJanvier(*etat);
  etat->liaison.emetteur.puissance_kw = 1.0;
  etat->antenneEmission.type = kAntenneGainConstant;
  // With 1 kW, e = 104.8 - 30 = 74.8 dB.
  etat->antenneEmission.gainConstant_db = -30;  // e < 80: operational MUF = basic MUF
  return etat;
}

constexpr double kParisLon = 2.35 * kDegToRad;
constexpr double kParisLat = 48.85 * kDegToRad;
constexpr double kLinkAzimuth = 150.0 * kDegToRad;

TEST(IonoPointControleTest, OneHopFModeFollowsTheMapsAndTheRatios) {
  auto etat = etatJanvier();
  GeometrieMode g;
  listeModes(1, kParisLon, kParisLat, 3000.0, kLinkAzimuth, nullptr, g);
  auto iono = std::make_unique<IonoMode>();
  ionoPointControle(*etat, g, *iono);
  ASSERT_EQ(iono->nombrePoints, 1);
  const PointReflexion& p = g.reflexion[0];
  // The maps are evaluated with the modified dip as well as the position, so the expected value
  // needs the same mu as the point.
  const double mu = inclinaisonModifiee(p.inclinaison_rad, p.lat_rad);
  const int noon = 12;
  const double foF2 = evaluerCarte(etat->usk.foF2, p.lon_rad, p.lat_rad, mu, noon);
  EXPECT_NEAR(iono->point[0].fc_mhz[1][noon], foF2, 1e-9);  // 50 %: the median
  EXPECT_NEAR(iono->point[0].fc_mhz[0][noon], 1.1 * foF2, 1e-9);
  EXPECT_NEAR(iono->point[0].fc_mhz[2][noon], 0.85 * foF2, 1e-9);
  const double muf = iono->muf_mhz[1][noon];
  EXPECT_GT(muf, 2.5 * foF2);  // an oblique 3000-km hop carries well above foF2
  EXPECT_LT(muf, 4.0 * foF2);
  // The MUF keeps the exact 0.85 of foF2 only because the gain set in etatJanvier leaves out the
  // power correction.
  EXPECT_NEAR(iono->muf_mhz[2][noon], 0.85 * muf, 1e-9);
  EXPECT_GT(iono->point[0].hauteurF_km[noon], 150.0);
  EXPECT_LT(iono->point[0].hauteurF_km[noon], 500.0);
}

// Compares exactly, without tolerance: medians taken from the memo must be the very values
// computed without it.
void expectSameMedians(const MedianesPoint& a, const MedianesPoint& b) {
  EXPECT_EQ(a.couche, b.couche);
  EXPECT_EQ(a.vide, b.vide);
  EXPECT_EQ(a.fc_mhz, b.fc_mhz);
  EXPECT_EQ(a.base_mhz, b.base_mhz);
  EXPECT_EQ(a.rL, b.rL);
  EXPECT_EQ(a.rU, b.rU);
  EXPECT_EQ(a.m3000, b.m3000);
  EXPECT_EQ(a.hauteurF_km, b.hauteurF_km);
}

TEST(IonoPointControleTest, TheLinkMemoGivesBackTheMediansThePathStudyFilledItWith) {
  const int modes[] = {1, 2, 11};  // 1F, 2F, E+F
  for (int mode : modes) {
    SCOPED_TRACE(mode);
    auto etat = etatJanvier();
    GeometrieMode g;
    listeModes(mode, kParisLon, kParisLat, 3000.0, kLinkAzimuth, nullptr, g);
    IonoModeHeure sans[kHours];
    // The reference medians are taken while no memo is attached and the maps are still whole.
    for (int h = 0; h < kHours; ++h) ionoMedianes(*etat, g, h, sans[h]);

    MemoMedianes memo;
    etat->medianes = &memo;
    auto iono = std::make_unique<IonoMode>();
    // This run fills the memo, so it must come before the foF2 map is zeroed.
    ionoPointControle(*etat, g, *iono);
    // Maps changed behind the memo's back show that the medians come from it.
    for (auto& row : etat->usk.foF2.valeur) std::fill(std::begin(row), std::end(row), 0.0);
    for (int h = 0; h < kHours; ++h) {
      SCOPED_TRACE(h);
      IonoModeHeure avec;
      ionoMedianes(*etat, g, h, avec);
      // Fatal on a mismatch, because the next loop indexes both point arrays with this count.
      ASSERT_EQ(avec.nombrePoints, sans[h].nombrePoints);
      for (int i = 0; i < avec.nombrePoints; ++i) expectSameMedians(avec.point[i], sans[h].point[i]);
      // The 50 % MUF rebuilt from remembered medians must equal slot 1 of the path study, bit for
      // bit.
      EXPECT_EQ(mufProbabilite(*etat, g, avec, h, 50), iono->muf_mhz[1][h]);
    }
    // Without the memo the changed maps are read.
    etat->medianes = nullptr;
    IonoModeHeure relue;
    ionoMedianes(*etat, g, 12, relue);
    // The last point is an F reflection in all three modes, so the zeroed foF2 map shows there,
    // even for E+F.
    EXPECT_EQ(relue.point[relue.nombrePoints - 1].fc_mhz, 0.0);
  }
}

TEST(IonoPointControleTest, ModeMufIsTheSmallestPointMuf) {
  auto etat = etatJanvier();
  GeometrieMode g;
  listeModes(11, kParisLon, kParisLat, 3000.0, kLinkAzimuth, nullptr, g);  // "E+F"
  auto iono = std::make_unique<IonoMode>();
  ionoPointControle(*etat, g, *iono);
  ASSERT_EQ(iono->nombrePoints, 2);
  EXPECT_EQ(iono->point[0].couche, 'E');
  EXPECT_EQ(iono->point[1].couche, 'F');
  for (int k = 0; k < 3; ++k)
    for (int h = 0; h < kHours; ++h) {
      SCOPED_TRACE(h);
      // Holds at every probability and hour, since the limiting point may change from E to F
      // between them.
      EXPECT_DOUBLE_EQ(iono->muf_mhz[k][h], std::min(iono->point[0].mufOperationnelle_mhz[k][h],
                                                     iono->point[1].mufOperationnelle_mhz[k][h]));
    }
  // The E point at 50 % is foE of the point.
  const PointReflexion& e = g.reflexion[0];
  EXPECT_NEAR(iono->point[0].fc_mhz[1][12], foE(e.lon_rad, e.lat_rad, 1, 0, 12), 1e-9);
}

TEST(IonoPointControleTest, PowerfulTransmitterRaisesTheMuf) {
  auto etat = etatJanvier();
  GeometrieMode g;
  listeModes(1, kParisLon, kParisLat, 3000.0, kLinkAzimuth, nullptr, g);
  auto weak = std::make_unique<IonoMode>();
  ionoPointControle(*etat, g, *weak);
  // Raising the gain from -30 to 10 lifts e from 74.8 past the 110 dB step, where the larger of
  // two corrections applies. The weak run was made before this change and so still holds the basic
  // MUF.
  etat->antenneEmission.gainConstant_db = 10;  // e = 114.8 dB
  auto strong = std::make_unique<IonoMode>();
  ionoPointControle(*etat, g, *strong);
  const double basic = weak->muf_mhz[1][0];
  // For example, a basic MUF of 20 MHz and a gyrofrequency of 1.2 MHz give max(22.6, 20.6) = 22.6
  // MHz.
  EXPECT_NEAR(strong->muf_mhz[1][0], std::max(basic * 1.13, basic + g.reflexion[0].gyrofrequence_mhz / 2.0), 1e-9);
}

TEST(IonoPointControleTest, NoSporadicLayerWhereTheMedianMapGivesNothing) {
  auto etat = etatJanvier();
  // With a zero median the decile ratios have nothing to scale, so all three probabilities must
  // come out as exactly 0.
  for (auto& row : etat->usk.es50.valeur) std::fill(std::begin(row), std::end(row), 0.0);
  GeometrieMode g;
  listeModes(26, kParisLon, kParisLat, 1500.0, kLinkAzimuth, nullptr, g);  // "1ES"
  auto iono = std::make_unique<IonoMode>();
  ionoPointControle(*etat, g, *iono);
  for (int k = 0; k < 3; ++k)
    for (int h = 0; h < kHours; ++h) {
      EXPECT_EQ(iono->muf_mhz[k][h], 0.0);
      EXPECT_EQ(iono->point[0].fc_mhz[k][h], 0.0);
    }
}

}  // namespace
