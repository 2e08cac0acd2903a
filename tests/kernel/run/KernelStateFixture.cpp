/*
 * Builds a kernel state in layers: the link's date and hours, then the month's coefficient maps
 * read from text, then the decile ratios. The signal-to-noise variant starts from that January
 * state and adds power, noise and bandwidth, while the Es maps go into a state the caller already
 * owns.
 */
#include "kernel/run/KernelStateFixture.h"

#include "kernel/data/CoefficientTextFixture.h"

#include <gtest/gtest.h>

namespace fixture {

std::string repertoireDonnees() { return std::string(HLV_BUILD_DIR) + "/kernel/data"; }

void toutesHeures(kernel::parametresLiaison& l, std::initializer_list<int> probabilites) {
  l.premiereHeure = 0;
  l.derniereHeure = 23;
  l.nombreProbabilites = static_cast<int>(probabilites.size());
  int k = 0;
  // Only as many slots as the list is long are written: {30, 50, 90} fills 0 to 2 and later slots
  // keep their value.
  for (int p : probabilites) l.probabilites[k++] = p;
}

std::unique_ptr<kernel::KernelState> etatJanvier(std::initializer_list<int> probabilites) {
  auto etat = std::make_unique<kernel::KernelState>();
  kernel::parametresLiaison& l = etat->liaison;
  l.mois = 1;
  l.annee = 2000;
  l.ir5 = 0;
  toutesHeures(l, probabilites);
  const std::string path = cheminCoefficients(1);
  // ASSERT macros return void and cannot stand in a function that returns a pointer, so a failed
  // load is recorded and the state is still handed back.
  EXPECT_TRUE(chargerCarte(path, "if2(10)", "xf2(13,76,2)", 13, 76, 1, etat->usk.foF2));
  EXPECT_TRUE(chargerCarte(path, "ifm3(10)", "xfm3(9,49,2)", 9, 49, 1, etat->usk.m3000));
  EXPECT_TRUE(chargerCarte(path, "ihpo2(10)", "xhpo2(9,55,2)", 9, 55, 1, etat->usk.hpF));
  for (auto& dipClass : etat->rs.valeur)
    for (auto& hour : dipClass) {
      hour[0] = hour[1] = 85.0;
      hour[2] = hour[3] = 110.0;
    }
  return etat;
}

std::unique_ptr<kernel::KernelState> etatJanvierSignalBruit() {
  auto etat = etatJanvier({30, 50, 90});
  kernel::parametresLiaison& l = etat->liaison;
  l.methode = 'S';
  l.emetteur.puissance_kw = 10.0;
  l.recepteur.categorieBruit = 'C';
  l.recepteur.longitude_rad = 0.5;
  l.largeurBande_hz = 3000.0;
  l.seuil = 10.0;
  return etat;
}

void chargerCartesEsJanvier(kernel::KernelState& etat) {
  const std::string path = cheminCoefficients(1);
  EXPECT_TRUE(chargerCarte(path, "ies(10)", "xes(7,61,2)", 7, 61, 1, etat.usk.es50));
  EXPECT_TRUE(chargerCarte(path, "iesu(10)", "xesu(5,55,2)", 5, 55, 1, etat.usk.es10));
  EXPECT_TRUE(chargerCarte(path, "iesl(10)", "xesl(5,55,2)", 5, 55, 1, etat.usk.es90));
}

}  // namespace fixture
