#include "kernel/run/KernelStateFixture.h"

#include "kernel/data/DataLoaders.h"
#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/CoordonneesGeomCor.h"
#include "kernel/geometry/GrandCercle.h"
#include "kernel/ionosphere/CarteIonospherique.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/skywave/etudeChemins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace kernel;

using fixture::repertoireDonnees;

// The build always makes the data directory: a missing file is a fault of the build, not a
// reason to skip. Empty when every file is there, else the first missing one.
std::string fichierManquant() {
  for (const char* name :
       {"cGeomCor.bin", "Terre.bin", "rs.bin", "uskfoF2.tsi", "uskM3.tsi", "uskhpF.tsi", "uskEs10i.tsi", "uskEs50i.tsi",
        "uskEs90i.tsi", "no1m3223.bin", "nofr3223.bin", "nodp3223.bin"})
    if (!std::filesystem::exists(repertoireDonnees() + "/" + name)) return repertoireDonnees() + "/" + name;
  return "";
}

// The maps of the built data directory give the published check values.
TEST(KernelDataPathTest, BuiltMapsGiveTheCheckValues) {
  ASSERT_EQ(fichierManquant(), "") << "the build made no complete kernel data directory";
  auto maps = std::make_unique<cartesUsk>();
  loadUsk(repertoireDonnees(), 1, 0, *maps);
  const double lat = 51.5 * kDegToRad, mu = 60.0 * kDegToRad;
  const double foF2[4] = {2.176, 0.883, 5.716, 2.300};
  const double es[4] = {2.331, 1.557, 2.581, 1.905};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(6 * i);
    EXPECT_NEAR(evaluerCarte(maps->foF2, 0.0, lat, mu, 6.0 * i), foF2[i], 0.002);
    EXPECT_NEAR(evaluerCarte(maps->es50, 0.0, lat, mu, 6.0 * i), es[i], 0.002);
  }
}

// The built grid agrees with the fixed pole values the interpolation uses.
TEST(KernelDataPathTest, BuiltGridMeetsThePoles) {
  ASSERT_EQ(fichierManquant(), "") << "the build made no complete kernel data directory";
  auto grid = std::make_unique<grilleGeomCor>();
  loadcGeomCor(repertoireDonnees(), *grid);
  const CoordonneesGeomCor nearNorth = coordonneesGeomCor(*grid, 89.9, 100.0);
  EXPECT_NEAR(nearNorth.latitude_deg, 81.6, 1.5);
  const CoordonneesGeomCor nearSouth = coordonneesGeomCor(*grid, -89.9, 100.0);
  EXPECT_NEAR(nearSouth.latitude_deg, -74.5, 1.5);
  // Northern Europe lies near 55 degrees of corrected latitude.
  const CoordonneesGeomCor oslo = coordonneesGeomCor(*grid, 59.9, 10.75);
  EXPECT_NEAR(oslo.latitude_deg, 57.0, 3.0);
  EXPECT_NEAR(oslo.longitude_deg, 90.0, 10.0);
}

// A whole 3000-km study on the built data: every progress line, and a
// daytime MUF in the usual range.
TEST(KernelDataPathTest, ThreeThousandKilometreLinkOnTheBuiltData) {
  ASSERT_EQ(fichierManquant(), "") << "the build made no complete kernel data directory";
  auto etat = std::make_unique<KernelState>();
  etat->repertoireDonnees = repertoireDonnees();
  loadcGeomCor(repertoireDonnees(), etat->geomCor);
  loadTerre(repertoireDonnees(), etat->terre);
  loadRS(repertoireDonnees(), 6, etat->rs);
  loadUsk(repertoireDonnees(), 6, 80, etat->usk);
  parametresLiaison& l = etat->liaison;
  l.methode = 'A';
  l.annee = 2024;
  l.mois = 6;
  l.ir5 = 80;
  l.heure = 24;
  fixture::toutesHeures(l, {30, 50, 90});
  l.nombreFrequences = 3;
  l.frequences_mhz[0] = 7.0;
  l.frequences_mhz[1] = 14.0;
  l.frequences_mhz[2] = 21.0;
  l.seuil = 140.0;
  l.emetteur.puissance_kw = 1.5;
  l.largeurBande_hz = 1.0;
  // Paris towards the south-west, 3000 km.
  l.emetteur.latitude_rad = 48.85 * kDegToRad;
  l.emetteur.longitude_rad = 2.35 * kDegToRad;
  geometrieControle(l.emetteur.longitude_rad, l.emetteur.latitude_rad, 200.0 * kDegToRad, 3000.0,
                    l.recepteur.longitude_rad, l.recepteur.latitude_rad);
  distanceAzimut(l.emetteur.latitude_rad, l.emetteur.longitude_rad, l.recepteur.latitude_rad, l.recepteur.longitude_rad,
                 l.distance_km, l.azimutRecepteur_rad);
  double back = 0.0;
  distanceAzimut(l.recepteur.latitude_rad, l.recepteur.longitude_rad, l.emetteur.latitude_rad, l.emetteur.longitude_rad,
                 back, l.azimutEmetteur_rad);
  EXPECT_NEAR(l.distance_km, 3000.0, 0.01);
  effaceResultatsHoraires(etat->horaires, 0, 23);

  std::ostringstream out;
  TraceOutput trace(out);
  etat->trace = &trace;
  etudeChemins(*etat);
  std::cout << out.str();
  EXPECT_NE(out.str().find("Etude du chemin 01 : 1F\r\n"), std::string::npos);
  EXPECT_NE(out.str().find("Etude du chemin 12 : F+E\r\n"), std::string::npos);

  const resultatsHoraires& r = etat->horaires;
  for (int h = 0; h < kHours; ++h) {
    SCOPED_TRACE(h);
    EXPECT_TRUE(std::isfinite(r.muf_mhz[1][h]));
    EXPECT_GT(r.muf_mhz[1][h], 5.0);
    EXPECT_LT(r.muf_mhz[1][h], 45.0);
    EXPECT_LE(r.muf_mhz[2][h], r.muf_mhz[1][h]);
    EXPECT_GE(r.muf_mhz[0][h], r.muf_mhz[1][h]);
  }
}

}  // namespace
