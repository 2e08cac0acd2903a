/*
 * Checks a memo that keeps, for a path number, the geometry last built and the medians computed on
 * it hour by hour. A test first asks for a geometry, then hands that same reference back when it
 * asks for medians, because hours are kept only against the memo's own object. A counting callable
 * stands for the computation, so the value returned tells a kept result from a new one.
 */
#include "kernel/skywave/MemoChemins.h"

#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

namespace {

using namespace kernel;

constexpr double kLon = 2.35 * kDegToRad;
constexpr double kLat = 48.85 * kDegToRad;

// The medians a path computes, counted, with a value telling which call gave them.
struct Compteur {
  int appels = 0;
  MedianesChemin operator()() {
    ++appels;
    MedianesChemin m;
    // The rank of the call becomes the value: reading 1.0 twice means that the second request did
    // not compute.
    m.ecran_mhz = appels;
    return m;
  }
};

TEST(MemoCheminsTest, APathIsBuiltOnceForItsLengthAndAzimuth) {
  MemoChemins memo(true);
  const GeometrieMode& g = memo.geometrie(3, kLon, kLat, 3000.0, 1.0, nullptr);
  GeometrieMode attendue;
  listeModes(3, kLon, kLat, 3000.0, 1.0, nullptr, attendue);
  EXPECT_EQ(g.elevation_rad, attendue.elevation_rad);
  EXPECT_EQ(g.nReflexion, attendue.nReflexion);
  EXPECT_EQ(&memo.geometrie(3, kLon, kLat, 3000.0, 1.0, nullptr), &g);

  // Asked with another length, the path is built for it.
  const GeometrieMode& autre = memo.geometrie(3, kLon, kLat, 6000.0, 1.0, nullptr);
  listeModes(3, kLon, kLat, 6000.0, 1.0, nullptr, attendue);
  EXPECT_EQ(autre.elevation_rad, attendue.elevation_rad);
}

TEST(MemoCheminsTest, AnHourIsComputedOnceForThePathsOwnGeometryOnly) {
  struct Case {
    const char* nom;
    bool gardeHeures;
    bool propre;  // the memo's own geometry of the path
    int appelsAttendus;
  };
  const Case cases[] = {
      {"kept", true, true, 1},
      {"not kept without the reliability study", false, true, 2},
      {"another geometry", true, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nom);
    MemoChemins memo(c.gardeHeures);
    const GeometrieMode& g = memo.geometrie(2, kLon, kLat, 3000.0, 1.0, nullptr);
    // Equal in content but at another address, so this case shows that the object itself, not its
    // values, decides whether an hour is kept.
    const GeometrieMode copie = g;
    const GeometrieMode& lue = c.propre ? g : copie;
    Compteur compteur;
    // Captured by reference, so that the calls add to the one count read below.
    const auto calcule = [&compteur] { return compteur(); };
    EXPECT_EQ(memo.medianes(2, lue, 7, calcule).ecran_mhz, 1.0);
    EXPECT_EQ(memo.medianes(2, lue, 7, calcule).ecran_mhz, c.appelsAttendus == 1 ? 1.0 : 2.0);
    EXPECT_EQ(compteur.appels, c.appelsAttendus);
  }
}

TEST(MemoCheminsTest, HoursAndPathsKeepTheirOwnMediansUntilThePathIsBuiltAgain) {
  MemoChemins memo(true);
  const GeometrieMode& g2 = memo.geometrie(2, kLon, kLat, 3000.0, 1.0, nullptr);
  const GeometrieMode& g3 = memo.geometrie(3, kLon, kLat, 3000.0, 1.0, nullptr);
  Compteur compteur;
  const auto calcule = [&compteur] { return compteur(); };
  EXPECT_EQ(memo.medianes(2, g2, 0, calcule).ecran_mhz, 1.0);
  EXPECT_EQ(memo.medianes(2, g2, 23, calcule).ecran_mhz, 2.0);
  EXPECT_EQ(memo.medianes(3, g3, 0, calcule).ecran_mhz, 3.0);
  // Asked again after hour 23 and path 3 were computed: neither may have displaced this value.
  EXPECT_EQ(memo.medianes(2, g2, 0, calcule).ecran_mhz, 1.0);
  EXPECT_EQ(memo.medianes(2, g2, 23, calcule).ecran_mhz, 2.0);
  // Hours outside the day are never kept.
  EXPECT_EQ(memo.medianes(2, g2, 24, calcule).ecran_mhz, 4.0);
  EXPECT_EQ(memo.medianes(2, g2, 24, calcule).ecran_mhz, 5.0);

  // A path built again for another length forgets what its hours held.
  const GeometrieMode& nouvelle = memo.geometrie(2, kLon, kLat, 5000.0, 1.0, nullptr);
  // Five computations came before (three kept, two at hour 24), so a forgotten hour gives 6, while
  // path 3 still holds its 3.
  EXPECT_EQ(memo.medianes(2, nouvelle, 0, calcule).ecran_mhz, 6.0);
  EXPECT_EQ(memo.medianes(3, g3, 0, calcule).ecran_mhz, 3.0);
}

}  // namespace
