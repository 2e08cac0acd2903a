#include "kernel/run/KernelStateFixture.h"

#include "kernel/geometry/ClasseSol.h"
#include "kernel/reliability/CheminsFiabilite.h"
#include "kernel/run/KernelState.h"
#include "kernel/skywave/CheminCiel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kernel {
namespace {

constexpr int kMidi = 12;

// A January link of method 'S' from near Paris over 2000 km, IR5 0, with the month's maps
// and decile ratios of 85 % at 90 % and 110 % at 30 %.
std::unique_ptr<KernelState> liaisonJanvier() {
  auto etat = fixture::etatJanvierSignalBruit();
  parametresLiaison& l = etat->liaison;
  l.emetteur.longitude_rad = 2.35 * kDegToRad;
  l.emetteur.latitude_rad = 48.85 * kDegToRad;
  l.azimutEmetteur_rad = 150.0 * kDegToRad;
  l.distance_km = 2000.0;
  return etat;
}

TEST(CheminsFiabiliteTest, UsesThePathsWhoseWindowHoldsTheLink) {
  auto etat = liaisonJanvier();
  const BruitAtmospherique atmospherique;
  const BruitLiaison bruit(etat->liaison, atmospherique);
  CheminsFiabilite chemins(*etat, bruit);
  BandeLiaison b;
  EXPECT_TRUE(chemins.bande(1, kMidi, 50, b));    // 1F: 0 to 3500 km
  EXPECT_TRUE(chemins.bande(2, kMidi, 50, b));    // 2F: 1500 to 7000 km
  EXPECT_FALSE(chemins.bande(3, kMidi, 50, b));   // 3F: from 2500 km
  EXPECT_FALSE(chemins.bande(24, kMidi, 50, b));  // long path: beyond 16000 km only
  EXPECT_FALSE(chemins.bande(0, kMidi, 50, b));
}

TEST(CheminsFiabiliteTest, OneProbabilityGivesWhatTheWholeLinkGives) {
  auto etat = liaisonJanvier();
  const BruitAtmospherique atmospherique;
  const BruitLiaison bruit(etat->liaison, atmospherique);
  CheminsFiabilite chemins(*etat, bruit);
  BandeLiaison a50, a90;
  ASSERT_TRUE(chemins.bande(1, kMidi, 50, a50));
  ASSERT_TRUE(chemins.bande(1, kMidi, 90, a90));
  // The link is as it was.
  EXPECT_EQ(etat->liaison.nombreProbabilites, 3);
  EXPECT_EQ(etat->liaison.probabilites[0], 30);
  EXPECT_EQ(etat->liaison.premiereHeure, 0);
  EXPECT_EQ(etat->liaison.derniereHeure, 23);

  GeometrieMode geometrie;
  const grilleTerre& terre = etat->terre;
  listeModes(
      1, etat->liaison.emetteur.longitude_rad, etat->liaison.emetteur.latitude_rad, 2000.0,
      etat->liaison.azimutEmetteur_rad, [&terre](double lon, double lat) { return classeSol(lon, lat, terre); },
      geometrie);
  const CheminCiel lien(*etat, geometrie, 1, 2000.0);
  EXPECT_DOUBLE_EQ(a50.muf_mhz, lien.mode().muf_mhz[1][kMidi]);
  EXPECT_DOUBLE_EQ(a90.muf_mhz, lien.mode().muf_mhz[2][kMidi]);
  double luf[kMaxProbabilities][kHours] = {};
  rechercheFrequenceSB(etat->liaison, lien.mode(), etat->liaison.seuil, bruit, luf);
  EXPECT_DOUBLE_EQ(a50.luf_mhz, luf[1][kMidi]);
  EXPECT_LT(a90.muf_mhz, a50.muf_mhz);  // a higher probability narrows the band
  EXPECT_LT(a50.luf_mhz, a50.muf_mhz);
}

// What an hour keeps of a path is rebuilt for the next hour: hours asked in turn give what a
// fresh set of paths gives for each.
TEST(CheminsFiabiliteTest, HoursAskedInTurnGiveWhatEachGivesAlone) {
  auto etat = liaisonJanvier();
  const BruitAtmospherique atmospherique;
  const BruitLiaison bruit(etat->liaison, atmospherique);
  CheminsFiabilite enAlternance(*etat, bruit);
  const int heures[] = {kMidi, 3, kMidi, 20, 3};
  for (int h : heures) {
    for (int p : {30, 62, 95}) {
      SCOPED_TRACE(std::to_string(h) + " h, " + std::to_string(p) + " %");
      CheminsFiabilite seul(*etat, bruit);
      BandeLiaison a, b;
      ASSERT_TRUE(enAlternance.bande(2, h, p, a));
      ASSERT_TRUE(seul.bande(2, h, p, b));
      EXPECT_EQ(a.muf_mhz, b.muf_mhz);
      EXPECT_EQ(a.luf_mhz, b.luf_mhz);
    }
  }
}

}  // namespace
}  // namespace kernel
