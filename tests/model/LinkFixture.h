#pragma once
// Links and catalogues shared by the link, writer and parser tests.

#include "model/Link.h"
#include "model/TempDirFixture.h"

// A signal-to-noise link with reliability, every field away from its default: Paris
// (France) to Dakar (Senegal), the transmitter on the ITU-R monopole "Monopole 10 m",
// the receiver on the measured antenna "Dipole directif", ground types named.
Link makeFilledLink();

// Every table filled with values that differ from cell to cell, 7-character paths.
void fillResults(LinkResults& results);

// While it lives, the run's catalogues hold what makeFilledLink names: the stations
// Paris and Dakar, the IR5 of June 2024, the ground types "Sol moyen" and "Eau de mer",
// and the two antennas in antUITR and antMesur (antPERSO empty). Afterwards they are
// empty again.
class CatalogueScope {
 public:
  CatalogueScope();
  ~CatalogueScope();
  CatalogueScope(const CatalogueScope&) = delete;
  CatalogueScope& operator=(const CatalogueScope&) = delete;

  const std::string& directory() const { return dir_.path(); }

 private:
  TempDir dir_;
};
