#include "kernel/noise/BruitLiaison.h"

#include "kernel/noise/NoiseSourceFixture.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kernel {
namespace {

// A southern winter receiver (Cape Town, July) and a northern one (Paris, January).
struct Recepteur {
  const char* nom;
  int mois;
  double longitude_deg;
  double latitude_deg;
  char categorie;
  double largeur_hz;
};

constexpr Recepteur kRecepteurs[] = {
    {"Paris, January, C", 1, 2.3, 48.8, 'C', 3000.0},
    {"Cape Town, July, A", 7, 18.42, -33.92, 'A', 500.0},
};

BruitAtmospherique bruitDuMois(const Recepteur& r) {
  auto source = std::make_unique<NoiseSource>();
  EXPECT_TRUE(readNoiseSource(noiseSourcePath(r.mois), *source));
  return bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion, r.longitude_deg * kDegToRad,
                                     r.latitude_deg * kDegToRad);
}

// Every value is the receiver noise chain's, to the last bit, whether the frequency (or the
// frequency at that hour and probability) is met for the first time, met again, or pushed out
// by others and computed anew.
TEST(BruitLiaisonTest, GivesTheReceiverNoiseChainsValueEveryTime) {
  const int probabilites[] = {10, 30, 49, 50, 51, 70, 90, 95};
  const int heures[] = {0, 3, 11, 12, 23, -1, 24, 30};
  for (const Recepteur& r : kRecepteurs) {
    SCOPED_TRACE(r.nom);
    const BruitAtmospherique atmospherique = bruitDuMois(r);
    const BruitLiaison bruit(r.categorie, r.longitude_deg * kDegToRad, r.largeur_hz, atmospherique);
    for (int passe = 0; passe < 2; ++passe) {
      // More values than are kept (some are computed again on the second pass), and more
      // frequencies than the memo first makes room for.
      for (int i = 0; i < 2 * BruitLiaison::kValeursGardees + 100; ++i) {
        const double f = 2.0 + i * 0.02;
        const int p = probabilites[i % 8];
        const int h = heures[(i / 8) % 8];
        SCOPED_TRACE(std::to_string(f) + " MHz, " + std::to_string(p) + " %, " + std::to_string(h) + " h");
        EXPECT_EQ(bruit.bruit(p, h, f),
                  bruitRecepteur(r.categorie, p, h, r.longitude_deg * kDegToRad, f, r.largeur_hz, atmospherique));
      }
    }
  }
}

// The same frequency at every probability and hour in turn: each block's spread is kept
// apart above and below the median.
TEST(BruitLiaisonTest, OneFrequencyAtEveryProbabilityAndHour) {
  const Recepteur& r = kRecepteurs[0];
  const BruitAtmospherique atmospherique = bruitDuMois(r);
  const BruitLiaison bruit(r.categorie, r.longitude_deg * kDegToRad, r.largeur_hz, atmospherique);
  for (int p = 30; p <= 95; p += 5) {
    for (int h = 0; h < kHours; ++h) {
      SCOPED_TRACE(std::to_string(p) + " % at " + std::to_string(h) + " h");
      EXPECT_EQ(bruit.bruit(p, h, 7.5),
                bruitRecepteur(r.categorie, p, h, r.longitude_deg * kDegToRad, 7.5, r.largeur_hz, atmospherique));
    }
  }
}

}  // namespace
}  // namespace kernel
