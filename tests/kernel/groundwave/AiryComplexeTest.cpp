#include "kernel/groundwave/AiryComplexe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace kernel {
namespace {

using Complexe = std::complex<double>;

// Reference values of Ai and Ai' worked to 30 digits by an arbitrary-precision library, on
// both sides of the modulus 6 where the power series gives way to the asymptotic one, on the
// negative real axis where Ai oscillates and in every sector of the plane.
TEST(AiryComplexeTest, MatchesReferenceValues) {
  const struct {
    Complexe z, ai, aiPrime;
  } cases[] = {
      {{0.0, 0.0}, {0.355028053887817, 0.0}, {-0.258819403792807, 0.0}},
      {{1.0, 0.0}, {0.135292416312881, 0}, {-0.159147441296793, 0}},
      {{-10.0, 0.0}, {0.0402412384864432, 0}, {0.99626504413279, 0}},
      {{1.0, 1.0}, {0.0604583083718381, -0.151889565877181}, {-0.130627953499648, 0.163067596449324}},
      {{-3.0, 2.0}, {-4.41968955426417, 5.45462251778267}, {11.8785235647419, 5.20935184788397}},
      {{-5.9, 0.5}, {-0.519335364547888, 0.342714534561246}, {1.02572754314616, 1.03600127201186}},
      {{-6.1, 0.5}, {-0.658235941209582, 0.0979554285101358}, {0.327287426600629, 1.36627449754867}},
      {{4.0, -4.5}, {-0.00922674100557426, -0.00163543966021678}, {0.0225100363915567, -0.00529522880238131}},
      {{-12.0, -3.0}, {1795.83316656094, -4711.40468055749}, {15687.7392549221, 8191.71066247675}},
      {{2.0, 9.0}, {-122.223338856372, 603.20782672186}, {1420.30025508317, -1203.64247514636}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z);
    const ValeursAiry a = airy(c.z);
    EXPECT_LT(std::abs(a.ai - c.ai), 1e-9 * std::max(1.0, std::abs(c.ai)));
    EXPECT_LT(std::abs(a.aiPrime - c.aiPrime), 1e-9 * std::max(1.0, std::abs(c.aiPrime)));
  }
}

// The first zeros of Ai and Ai' on the negative real axis.
TEST(AiryComplexeTest, VanishesAtTheFirstZeros) {
  EXPECT_LT(std::abs(airy(-2.338107410459767).ai), 1e-12);
  EXPECT_LT(std::abs(airy(-4.087949444130970).ai), 1e-12);
  EXPECT_LT(std::abs(airy(-1.018792971647471).aiPrime), 1e-12);
  EXPECT_LT(std::abs(airy(-3.248197582179837).aiPrime), 1e-12);
}

}  // namespace
}  // namespace kernel
