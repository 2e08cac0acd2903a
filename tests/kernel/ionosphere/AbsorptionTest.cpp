#include "kernel/ionosphere/Absorption.h"

#include "kernel/ionosphere/CoucheE.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

constexpr int kJune = 6;
constexpr int kIr5 = 100;
constexpr int kParisNoon = 12;  // universal time; near local noon at Paris

// The penetration factor phi_n(fv/foE) of ITU-R P.533 over its value for rays that go
// through the layer (0.34), at points where its polynomials are easy to evaluate by hand:
// at the centre of each polynomial only the constant term is left.
TEST(AbsorptionTest, PenetrationFactorOfEHops) {
  const struct {
    double ratio;
    double expected;
  } cases[] = {
      {0.0, 0.131 / 0.34},          // x = -1: 0.225 - 0.159 + 0.044 + 0.027 + 0.127 - 0.04 - 0.093
      {0.475, 0.225 / 0.34},        // centre of the first polynomial
      {1.65, 0.375 / 0.34},         // centre of the second: deviative absorption near the peak
      {6.1, (0.34 + 0.01) / 0.34},  // straight line: 0.02 x (10 - 6.1) / 7.8
      {10.0, 1.0},                  // the ray goes through the layer
      {40.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_NEAR(facteurPenetrationE(c.ratio), c.expected, 1e-9);
  }
}

class AbsorptionModeTest : public ::testing::Test {
 protected:
  AbsorptionMode absorptionAt(int mode, double length_km, int heure) {
    listeModes(mode, 2.35 * kDegToRad, 48.85 * kDegToRad, length_km, 1.0, nullptr, geometrie);
    ContexteAbsorption ctx;
    ctx.annee = 2026;
    ctx.mois = kJune;
    ctx.ir5 = kIr5;
    const int probabilities[] = {50};
    return absorptionMode(geometrie, ctx, heure, 1, probabilities);
  }

  // The vertical-incidence frequency over foE of the E hop of point j at f_mhz, worked
  // out from the geometry: incidence at 110 km, foE at the hop's reflection point.
  double ratioFvFoE(int j, double f_mhz, int heure) const {
    const double sinIncidence = 6371.2 / (6371.2 + 110.0) * std::cos(geometrie.elevation_rad);
    const double fv = f_mhz * std::sqrt(1.0 - sinIncidence * sinIncidence);
    const PointReflexion& r = geometrie.reflexion[geometrie.absorption[j].reflexionE];
    return fv / foE(r.lon_rad, r.lat_rad, kJune, kIr5, heure);
  }

  // X(f) as the absorption law gives it, each point's share scaled by share(j).
  template <typename Share>
  double absorptionTerm(const AbsorptionMode& a, double f_mhz, Share share) const {
    double sum = 0.0;
    for (int j = 0; j < a.nombrePoints; ++j) {
      const double d = f_mhz + a.gyroLongitudinale_mhz[j];
      sum += share(j) * a.indice[j][0] / (d * d);
    }
    return a.secanteIncidence / 2.0 * sum;
  }

  GeometrieMode geometrie;
};

TEST_F(AbsorptionModeTest, EHopByDayAtThreeMegahertzIsLessAbsorbed) {
  const AbsorptionMode a = absorptionAt(8, 500.0, kParisNoon);  // 1E over 500 km
  ASSERT_EQ(a.nombrePoints, 2);
  ASSERT_EQ(geometrie.absorption[0].reflexionE, 0);
  ASSERT_EQ(geometrie.absorption[1].reflexionE, 0);
  // The ray turns low in the E region: well below the layer's peak.
  const double t = ratioFvFoE(0, 3.0, kParisNoon);
  EXPECT_LT(t, 0.475);
  EXPECT_GT(t, 0.1);
  const double whole = absorptionTerm(a, 3.0, [](int) { return 1.0; });
  const double expected =
      absorptionTerm(a, 3.0, [&](int j) { return facteurPenetrationE(ratioFvFoE(j, 3.0, kParisNoon)); });
  EXPECT_NEAR(a.terme(0, 3.0), expected, 1e-12);
  // About half the absorption of a ray through the layer: 20 log10 of the loss falls.
  EXPECT_LT(a.terme(0, 3.0), 0.7 * whole);
  EXPECT_GT(a.terme(0, 3.0), 0.3 * whole);
}

TEST_F(AbsorptionModeTest, OnlyTheEHopOfAMixedModeIsScaled) {
  const AbsorptionMode a = absorptionAt(11, 3000.0, kParisNoon);  // E+F over 3000 km
  ASSERT_EQ(a.nombrePoints, 4);
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(geometrie.absorption[j].reflexionE, j < 2 ? 0 : -1);
    EXPECT_EQ(a.foE_mhz[j] > 0.0, j < 2);
  }
  const double expected =
      absorptionTerm(a, 5.0, [&](int j) { return j < 2 ? facteurPenetrationE(ratioFvFoE(j, 5.0, kParisNoon)) : 1.0; });
  EXPECT_NEAR(a.terme(0, 5.0), expected, 1e-12);
}

TEST_F(AbsorptionModeTest, FHopsAreAbsorbedWhole) {
  const AbsorptionMode a = absorptionAt(2, 3000.0, kParisNoon);  // 2F
  ASSERT_EQ(a.nombrePoints, 4);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(geometrie.absorption[j].reflexionE, -1);
  EXPECT_NEAR(a.terme(0, 10.0), absorptionTerm(a, 10.0, [](int) { return 1.0; }), 1e-12);
}

}  // namespace
