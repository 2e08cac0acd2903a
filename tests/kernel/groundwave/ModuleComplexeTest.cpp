#include "kernel/groundwave/ModuleComplexe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>

namespace kernel {
namespace {

using Complexe = std::complex<double>;

bool exactInferieur(Complexe a, double seuil) { return std::abs(a) < seuil; }

bool inferieurRapide(Complexe a, double seuil) {
  return inferieurA(moduleApproche(a), seuil, [&] { return exactInferieur(a, seuil); });
}

bool auMoinsRapide(Complexe a, Complexe b) {
  return auMoins(moduleApproche(a), moduleApproche(b), [&] { return std::abs(a) >= std::abs(b); });
}

// The decisions are those of hypot at ties, one unit in the last place either side, out of the
// range where the squares are exact enough, and for values that are not numbers.
TEST(ModuleComplexeTest, DecidesAsTheExactModulusAtTheEdges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Complexe troisQuatre(3.0, 4.0);  // modulus 5 exactly
  const struct {
    Complexe a;
    double seuil;
  } cas[] = {
      {troisQuatre, 5.0},
      {troisQuatre, std::nextafter(5.0, 6.0)},
      {troisQuatre, std::nextafter(5.0, 4.0)},
      {troisQuatre, 5.0 * (1.0 + 1e-13)},
      {troisQuatre, 5.0 * (1.0 - 1e-13)},
      {{1e-160, 1e-160}, 1.5e-160},
      {{1e-160, 1e-160}, 1.4e-160},
      {{1e200, 1e200}, 1.5e200},
      {{1e200, 1e200}, 1.4e200},
      {{nan, 1.0}, 2.0},
      {{inf, nan}, 2.0},
      {{inf, 0.0}, inf},
      {{1.0, 1.0}, nan},
      {{1.0, 1.0}, 0.0},
      {{0.0, 0.0}, 0.0},
      {{0.0, 0.0}, 1e-300},
      {{1.0, 1.0}, -1.0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.a << " against " << c.seuil);
    EXPECT_EQ(inferieurRapide(c.a, c.seuil), exactInferieur(c.a, c.seuil));
    EXPECT_EQ(auMoins(moduleApproche(c.a), c.seuil, [&] { return std::abs(c.a) >= c.seuil; }),
              std::abs(c.a) >= c.seuil);
  }
}

// Over many values as the series produce them, and many near ties, every decision is hypot's.
TEST(ModuleComplexeTest, DecidesAsTheExactModulusOverManyValues) {
  std::mt19937_64 aleas(53);
  std::uniform_real_distribution<double> exposant(-200.0, 200.0);
  std::uniform_real_distribution<double> angle(-3.2, 3.2);
  std::uniform_real_distribution<double> ecart(-4e-16, 4e-16);
  int desaccords = 0;
  for (int i = 0; i < 200000; ++i) {
    const double r = std::pow(10.0, exposant(aleas));
    const Complexe a = std::polar(r, angle(aleas));
    // A second value of nearly the same modulus, turned: the squares round differently.
    const Complexe b = std::polar(r * (1.0 + ecart(aleas)), angle(aleas));
    const double seuil = std::abs(b);
    desaccords += inferieurRapide(a, seuil) != exactInferieur(a, seuil);
    desaccords += auMoinsRapide(a, b) != (std::abs(a) >= std::abs(b));
  }
  EXPECT_EQ(desaccords, 0);
}

}  // namespace
}  // namespace kernel
