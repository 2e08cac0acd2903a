#include "kernel/groundwave/EtudeOndeSol.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace kernel {
namespace {

TEST(EtudeOndeSolTest, ValuesFollowTheFieldStrengthChain) {
  // 1 kW, gains 3 dB and -40 dB (raised to -30), loss 60 dB, noise 20 dB, 300 km.
  const ValeursOndeSol v = ondeSolSB(60.0, 1.0, 3.0, -40.0, 20.0, 300.0);
  // Field of 1 kW: 104.8 dB(uV/m) + 10 log10 1 (0) + 3 - 30 - 60 = 17.8; less the noise: -2.2.
  EXPECT_NEAR(v.champ_db, 17.8, 1e-9);
  EXPECT_NEAR(v.signalBruit_db, -2.2, 1e-9);
  EXPECT_NEAR(v.tempsGroupe_ms, 1.0, 1e-12);
  EXPECT_EQ(v.perte_db, 60.0);
}

class EtudeOndeSolEntree : public ::testing::Test {
 protected:
  void SetUp() override {
    resultats = std::make_unique<resultatsHoraires>();
    etat = std::make_unique<EtatEtude>();
    effaceResultatsHoraires(*resultats, 0, 23);
    entree.methode = 'S';
    entree.seuil_db = 10.0;
    entree.heure = 7;
    entree.slotProbabilite = 1;
    entree.frequences_mhz = frequences;
  }
  // Signal-to-noise ratio by frequency: 9.6 dB (0.4 below the requirement) at 3 MHz, 9.5 at
  // 8 MHz, 30 dB elsewhere.
  static ValeursOndeSol valeurs(int, double f) {
    ValeursOndeSol v;
    v.signalBruit_db = f == 3.0 ? 9.6 : f == 8.0 ? 9.5 : 30.0;
    v.perte_db = 40.0 + f;
    v.tempsGroupe_ms = 0.5;
    return v;
  }
  double frequences[4] = {3.0, 8.0, 12.0, 10.0};  // three link frequencies, then the limit
  std::unique_ptr<resultatsHoraires> resultats;
  std::unique_ptr<EtatEtude> etat;
  EntreeOndeSol entree;
};

TEST_F(EtudeOndeSolEntree, BestModeAtEveryFrequencyItCarries) {
  entree.type = 0;
  entree.nombreFrequences = 4;
  entree.limite_mhz = 10.0;
  std::ostringstream debug;
  EXPECT_EQ(etudeOndeSol(entree, valeurs, *resultats, *etat, &debug), 10.0);
  const resultatsHoraires& r = *resultats;
  EXPECT_EQ(r.mode[0][1][7].str(), "sol    ");  // 0.4 dB short is accepted
  EXPECT_EQ(r.mode[1][1][7].str(), "       ");  // 0.5 dB short is not
  EXPECT_EQ(r.mode[2][1][7].str(), "       ");  // above the limit
  EXPECT_EQ(r.mode[3][1][7].str(), "sol    ");  // the limit itself, in the extra slot
  EXPECT_EQ(r.perte_db[3][1][7], 50.0);
  EXPECT_EQ(r.tempsGroupe_ms[0][1][7], 0.5);
  EXPECT_FALSE(etat->ouvertureMode[1][7]);
  EXPECT_NE(debug.str().find(" 0 sol      7:00  50   3.00"), std::string::npos);
}

TEST_F(EtudeOndeSolEntree, CandidateRaisesTheMufAndSetsTheLuf) {
  entree.type = 1;
  entree.nombreFrequences = 1;
  entree.frequences_mhz = &frequences[3];
  entree.limite_mhz = 10.0;
  resultats->muf_mhz[1][7] = 8.0;
  resultats->luf_mhz[1][7] = 1.0e20;
  etudeOndeSol(entree, valeurs, *resultats, *etat);
  EXPECT_EQ(resultats->muf_mhz[1][7], 10.0);
  EXPECT_EQ(resultats->mufMode[1][7].str(), "sol    ");
  EXPECT_EQ(resultats->luf_mhz[1][7], 2.0);
  EXPECT_EQ(resultats->lufElevation_deg[1][7], 0.0);
  EXPECT_TRUE(etat->ouvertureMode[1][7]);
}

TEST_F(EtudeOndeSolEntree, NoCandidateBelowTwoMegahertz) {
  const double limite = 1.5;
  entree.type = 1;
  entree.nombreFrequences = 1;
  entree.frequences_mhz = &limite;
  entree.limite_mhz = limite;
  resultats->luf_mhz[1][7] = 1.0e20;
  EXPECT_EQ(etudeOndeSol(entree, valeurs, *resultats, *etat), 0.0);
  EXPECT_EQ(resultats->muf_mhz[1][7], 0.0);
  EXPECT_EQ(resultats->luf_mhz[1][7], 1.0e20);
  EXPECT_FALSE(etat->ouvertureMode[1][7]);
}

}  // namespace
}  // namespace kernel
