#include "kernel/groundwave/RacinesOndeSol.h"

#include "kernel/groundwave/ChampOndeSol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace kernel {
namespace {

using Complexe = std::complex<double>;

// For a perfectly conducting Earth (K large) the roots are the zeros of Ai' turned by pi / 3
// and divided by 2^(1/3); for a highly resistive one (K small) those of Ai.
TEST(RacinesOndeSolTest, TendToTheAiryZerosAtBothEnds) {
  const double racine2 = std::cbrt(2.0);
  const Complexe rotation = std::polar(1.0, 3.14159265358979 / 3.0);
  const double zerosAi[3] = {2.338107410459767, 4.087949444130970, 5.520559828095551};
  const double zerosAiPrime[3] = {1.018792971647471, 3.248197582179837, 4.820099211178736};
  const RacinesOndeSol petit = racinesExactes(1e-4, 0.3);
  const RacinesOndeSol grand = racinesExactes(1e4, 0.3);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s + 1);
    EXPECT_LT(std::abs(petit[s] - zerosAi[s] * rotation / racine2), 1e-3);
    EXPECT_LT(std::abs(grand[s] - zerosAiPrime[s] * rotation / racine2), 1e-3);
  }
}

// Every root of a sweep of K across the band where neither expansion holds, for the phase
// terms of sea water and of dry land, satisfies the mode equation and the roots are distinct
// and in order.
TEST(RacinesOndeSolTest, SatisfyTheModeEquationAcrossTheBand) {
  for (double b : {0.006, 0.35, 0.75}) {
    for (double k = 0.05; k <= 2.0; k += 0.05) {
      const RacinesOndeSol tau = racinesExactes(k, b);
      for (int s = 0; s < kRacinesOndeSol; ++s) {
        SCOPED_TRACE(::testing::Message() << "K " << k << " b " << b << " root " << s + 1);
        EXPECT_LT(std::abs(equationRacines(tau[s], k, b)), 1e-9);
        if (s > 0) {
          EXPECT_GT(std::abs(tau[s]), std::abs(tau[s - 1]) + 0.1);
        }
      }
    }
  }
}

// The iteration may end before the step that shows it settled, where the step it foretells
// is below the tolerance: one more Newton step from every root it gives, its derivative taken
// by central differences, still moves the root by less than 1e-12 of its size, on both sides of
// the switch between the expansions and far out on each.
TEST(RacinesOndeSolTest, AnotherNewtonStepMovesNoRootBeyondTheTolerance) {
  const double h = 1e-5;
  for (double b : {0.0, 0.3, 0.7}) {
    for (double k : {0.01, 0.06, 0.15, 0.39, 0.41, 0.8, 3.0}) {
      const RacinesOndeSol tau = racinesExactes(k, b);
      for (int s = 0; s < kRacinesOndeSol; ++s) {
        SCOPED_TRACE(::testing::Message() << "K " << k << " b " << b << " root " << s + 1);
        const Complexe derivee = (equationRacines(tau[s] + h, k, b) - equationRacines(tau[s] - h, k, b)) / (2.0 * h);
        const Complexe pas = equationRacines(tau[s], k, b) / derivee;
        EXPECT_LT(std::abs(pas), 1e-12 * (1.0 + std::abs(tau[s])));
      }
    }
  }
}

// Sea water (permittivity 70, 5 S/m) at 15 MHz over the 4/3 Earth: K = 0.55845, inside the
// band. The roots worked out to 30 digits by an arbitrary-precision library from the same
// equation; the expansions are 0.03 to 0.2 away.
TEST(RacinesOndeSolTest, MatchTheRootsWorkedOutIndependently) {
  const RacinesOndeSol tau = racinesExactes(0.558454170887541, 0.005916390847958);
  const struct {
    int s;
    Complexe tau;
  } cases[] = {
      {1, {1.17429717393548, 1.02386587788242}},
      {2, {1.67997785790859, 2.22837253301048}},
      {3, {2.17146156325070, 3.28192133242152}},
      {15, {6.62502270416090, 11.3394671421948}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_LT(std::abs(tau[c.s - 1] - c.tau), 1e-8);
  }
}

// Where the iteration cannot be trusted a root keeps its expansion's value (worked out by hand
// from the expansions' coefficients, with the kernel's pi of 3.1415927): for K of 0 or less
// or infinite (no iteration), for a root whose iteration strays from its start by more than
// 0.5 (0.5016 and 0.5035 here), lands on a root already found or does not settle. The expansion is the
// large-K one from K = 0.4 on. Phases b below 0 or above pi / 2, which no ground gives, are
// where the iteration goes astray.
TEST(RacinesOndeSolTest, KeepTheExpansionsValueWhereTheIterationCannotBeTrusted) {
  const struct {
    const char* pourquoi;
    double k, b;
    int s;
    Complexe expansion;
  } cases[] = {
      {"K = 0, small-K expansion", 0.0, 0.3, 1, {0.928, 1.607}},
      {"K = 0, asymptotic law", 0.0, 0.3, 4, {2.69371550173084, 4.66331393310393}},
      {"K below 0", -0.1, 0.3, 1, {0.88208981960213, 1.69648381758194}},
      {"K below 0, last root", -0.1, 0.3, 15, {6.6654516035414, 11.7083342283576}},
      {"K infinite, large-K expansion", HUGE_VAL, 0.3, 1, {0.4043, 0.7003}},
      {"K infinite, asymptotic law", HUGE_VAL, 0.3, 3, {1.91625169383249, 3.31738196459173}},
      {"strays by 0.5035", 0.39, -0.275, 3, {2.80374340223692, 3.45231455668722}},
      {"strays by 0.5016", 0.37, 2.925, 3, {1.67827328924123, 4.15034937307167}},
      {"strays from the large-K start at K = 0.4", 0.4, -0.45, 2, {1.83780146257799, 1.79560908391799}},
      {"lands on a root already found", 0.26, -0.375, 10, {5.33172632209956, 8.71372800444364}},
      {"does not settle", 0.25, -0.275, 12, {5.9861050591301, 9.86327500089573}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pourquoi);
    EXPECT_LT(std::abs(racinesExactes(c.k, c.b)[c.s - 1] - c.expansion), 1e-12);
  }
}

// A root whose iteration moves it by up to 0.5 from its start is taken (0.4998 and 0.4967
// here, at phases no ground gives), so is one that lands 0.18 from the root before it (another
// root, not the same one found twice), and so are roots of K just either side of the switch
// between the expansions: each satisfies the mode equation, and one more Newton step moves it
// by less than 1e-12 of its size.
TEST(RacinesOndeSolTest, TakeTheRootsTheIterationFindsWithinHalfASpacing) {
  const double h = 1e-5;
  const struct {
    double k, b;
    int s;
  } cases[] = {
      {0.41, 3.0, 2},    {0.43, -0.4, 1},   {0.46, -0.45, 2}, {0.4, 0.0, 3},
      {0.39999, 0.0, 3}, {0.40001, 0.0, 3}, {0.39, 0.0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "K " << c.k << " b " << c.b << " root " << c.s);
    const Complexe tau = racinesExactes(c.k, c.b)[c.s - 1];
    EXPECT_LT(std::abs(equationRacines(tau, c.k, c.b)), 1e-9);
    const Complexe derivee = (equationRacines(tau + h, c.k, c.b) - equationRacines(tau - h, c.k, c.b)) / (2.0 * h);
    EXPECT_LT(std::abs(equationRacines(tau, c.k, c.b) / derivee), 1e-12 * (1.0 + std::abs(tau)));
  }
}

// The smooth-Earth field over sea water of average salinity (permittivity 70, 5 S/m) of
// Recommendation ITU-R P.368 (vertical polarisation, both antennas on the ground, 1 kW from
// a short monopole), as the published validation table of the ITU-R reference program for
// the Recommendation (NTIA's LFMF, surface refractivity 315 N-units) gives it at the
// frequencies of the Recommendation's curves. That program stands for the atmosphere by an
// Earth of 8729 km, ours by one of 8495 km (4/3): with the same roots the difference is 0.1
// to 0.4 dB to 200 km, 0.7 to 1.5 dB at 500 km and 1.4 to 3.2 dB at 1000 km, the more the
// higher the frequency; the tolerances hold that, with half a dB more.
TEST(RacinesOndeSolTest, SeaWaterFieldFollowsTheRecommendationsCurves) {
  constexpr double kChampMonopole1kW_db = 104.8 + 4.77;  // dB(uV/m) at 1 km
  const struct {
    double f_mhz, d_km, champ_dbuvm, tolerance_db;
  } cases[] = {
      {15.0, 100, 57.65, 1.0}, {15.0, 200, 39.38, 1.0}, {15.0, 500, -7.75, 1.5},  {15.0, 1000, -82.52, 2.0},
      {20.0, 100, 51.38, 1.0}, {20.0, 200, 29.06, 1.0}, {20.0, 500, -29.40, 1.5}, {20.0, 1000, -123.17, 2.5},
      {30.0, 100, 39.29, 1.0}, {30.0, 200, 12.16, 1.0}, {30.0, 500, -62.49, 2.0}, {30.0, 1000, -183.41, 4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.f_mhz << " MHz " << c.d_km << " km");
    const PointsReference reference = pointsReference(70.0, 5.0, c.d_km);
    const double champ = kChampMonopole1kW_db - champOndeSol(70.0, 5.0, c.d_km, c.f_mhz, reference);
    EXPECT_NEAR(champ, c.champ_dbuvm, c.tolerance_db);
  }
}

}  // namespace
}  // namespace kernel
