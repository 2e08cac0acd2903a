/*
 * Runs the whole study of a link's paths on a prepared state and checks both its progress lines
 * and its hourly results. A test builds an equatorial link of a chosen length, alters a few
 * settings, then runs the study, which writes its results into that same state. The progress lines
 * show which modes were studied and under which path numbers; the results are read from the state
 * afterwards.
 */
#include "kernel/run/KernelStateFixture.h"

#include "kernel/geometry/GrandCercle.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/skywave/etudeChemins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kernel;

// A January link along the equator from longitude 10 E over length_km, with
// the month's maps at IR5 0, uniform decile ratios, an all-sea Earth map and
// a corrected geomagnetic grid equal to the geographic one.
std::unique_ptr<KernelState> liaisonEquateur(double length_km) {
  // The order of the probabilities fixes the first index of the results: 0 is the median, 1 the
  // value held on 90 % of the days.
  auto etat = fixture::etatJanvier({50, 90});
  fixture::chargerCartesEsJanvier(*etat);
  etat->repertoireDonnees = fixture::repertoireDonnees();  // noise maps
  parametresLiaison& l = etat->liaison;
  l.methode = 'A';
  l.heure = 24;
  l.nombreFrequences = 4;
  const double frequencies[] = {5.0, 10.0, 15.0, 20.0};
  for (int i = 0; i < 4; ++i) l.frequences_mhz[i] = frequencies[i];
  l.affaiblissementMax_db = 140;
  // The maximum loss is held twice, as the setting and as the threshold, so a test that changes
  // one must change the other.
  l.seuil = 140.0;
  l.emetteur.puissance_kw = 1.5;
  l.recepteur.categorieBruit = 'B';
  l.largeurBande_hz = 1.0;
  l.emetteur.latitude_rad = 0.0;
  l.emetteur.longitude_rad = 10.0 * kDegToRad;
  l.recepteur.latitude_rad = 0.0;
  // On the equator an arc divided by the radius is the difference of longitude in radians. A
  // length of pi radii adds pi, which gives 190 degrees here, not brought back to -170.
  l.recepteur.longitude_rad = l.emetteur.longitude_rad + length_km / kEarthRadius_km;
  distanceAzimut(l.emetteur.latitude_rad, l.emetteur.longitude_rad, l.recepteur.latitude_rad, l.recepteur.longitude_rad,
                 l.distance_km, l.azimutRecepteur_rad);
  // Receives the distance of the reverse call, which is not used: only the azimuth is wanted from
  // it.
  double back = 0.0;
  distanceAzimut(l.recepteur.latitude_rad, l.recepteur.longitude_rad, l.emetteur.latitude_rad, l.emetteur.longitude_rad,
                 back, l.azimutEmetteur_rad);
  // Row r stands for latitude 88 - 2r and column c for longitude 5c, both in degrees: row 10,
  // column 2 is 68 N, 10 E.
  for (int r = 0; r < kGeomCorRows; ++r)
    for (int c = 0; c < kGeomCorColumns; ++c) etat->geomCor.point[r][c] = {88.0f - 2.0f * r, 5.0f * c};
  // Clears all 24 hours, so that those a test leaves out of the study still hold defined values
  // when every hour is checked.
  effaceResultatsHoraires(etat->horaires, 0, 23);
  return etat;
}

// Runs the study and returns its progress lines.
std::vector<std::string> etudier(KernelState& etat) {
  std::ostringstream out;
  TraceOutput trace(out);
  etat.trace = &trace;
  etudeChemins(etat);
  // The state outlives this function but the trace does not, so the pointer must be taken back
  // before returning.
  etat.trace = nullptr;
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  std::string line;
  while (std::getline(in, line)) {
    EXPECT_FALSE(line.empty());
    // getline removes the line feed only, so the carriage return is dropped here. The test for
    // emptiness is needed because a blank line fails the expectation above without stopping, and
    // back() needs a character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Requires a finite number for every probability and hour, whether the hour was studied or only
// cleared.
void expectFiniteResults(const KernelState& etat) {
  const resultatsHoraires& r = etat.horaires;
  for (int k = 0; k < etat.liaison.nombreProbabilites; ++k)
    for (int h = 0; h < kHours; ++h) {
      SCOPED_TRACE(h);
      EXPECT_TRUE(std::isfinite(r.muf_mhz[k][h]));
      EXPECT_TRUE(std::isfinite(r.luf_mhz[k][h]));
      EXPECT_TRUE(std::isfinite(r.mufElevation_deg[k][h]));
      // The bound is inclusive: with 4 frequencies, indices 0 to 4 are checked, five entries in
      // all.
      for (int i = 0; i <= etat.liaison.nombreFrequences; ++i) {
        EXPECT_TRUE(std::isfinite(r.signalBruit_db[i][k][h]));
        EXPECT_TRUE(std::isfinite(r.perte_db[i][k][h]));
        EXPECT_TRUE(std::isfinite(r.tempsGroupe_ms[i][k][h]));
      }
    }
}

TEST(etudeCheminsTest, ThreeThousandKilometreLinkStudiesItsCandidateModes) {
  auto etat = liaisonEquateur(3000.5);
  const std::vector<std::string> lines = etudier(*etat);
  // The numbers belong to the modes and are not ranks, hence the jump from 03 to 09. Order and
  // text must match exactly, and the accented letters are single Latin-1 bytes.
  const std::vector<std::string> expected = {
      "Etude du mod\xE8le g\xE9om\xE9trique",
      "Etude des diff\xE9rents chemins",
      "Etude du chemin 01 : 1F",
      "Etude du chemin 02 : 2F",
      "Etude du chemin 03 : 3F",
      "Etude du chemin 09 : 2E",
      "Etude du chemin 10 : 3E",
      "Etude du chemin 11 : E+F",
      "Etude du chemin 12 : F+E",
  };
  EXPECT_EQ(lines, expected);
  for (const std::string& line : lines) std::cout << line << '\n';

  expectFiniteResults(*etat);
  // By day an equatorial 3000-km link is open, with an F-layer MUF mode.
  const resultatsHoraires& r = etat->horaires;
  const int noon = 12;
  EXPECT_GT(r.muf_mhz[0][noon], 10.0);
  EXPECT_LT(r.muf_mhz[0][noon], 60.0);
  // A LUF below the MUF is what makes the hour open.
  EXPECT_LT(r.luf_mhz[0][noon], r.muf_mhz[0][noon]);
  EXPECT_GT(r.mufElevation_deg[0][noon], 0.0);
  EXPECT_NE(r.mufMode[0][noon].str().find('F'), std::string::npos);
  // The lower decile MUF is the lower one.
  EXPECT_LE(r.muf_mhz[1][noon], r.muf_mhz[0][noon]);
}

TEST(etudeCheminsTest, HoursWithNoOpenModeTakeTheFallbackOfTheBestClosedMode) {
  // A maximum loss no mode meets: every mode's LUF lies at or above its MUF.
  auto etat = liaisonEquateur(3000.5);
  // Both copies of the limit are lowered together, to 20 dB.
  etat->liaison.affaiblissementMax_db = 20;
  etat->liaison.seuil = 20.0;
  etudier(*etat);
  const resultatsHoraires& r = etat->horaires;
  for (int h = 0; h < kHours; ++h) {
    SCOPED_TRACE(h);
    EXPECT_GT(r.muf_mhz[0][h], 0.0);
    EXPECT_GT(r.luf_mhz[0][h], r.muf_mhz[0][h]);  // the mode's own LUF, not its MUF
    EXPECT_EQ(r.lufMode[0][h].str(), r.mufMode[0][h].str());
    // In the fallback, the mode and its two frequencies are given but the elevations stay at 0,
    // unlike an open hour.
    EXPECT_EQ(r.mufElevation_deg[0][h], 0.0);
    EXPECT_EQ(r.lufElevation_deg[0][h], 0.0);
  }
}

TEST(etudeCheminsTest, GroundFlagWithoutGroundWaveStudiesOnlyTheFirstSkyMode) {
  auto etat = liaisonEquateur(3000.5);
  etat->liaison.drapeauSol = true;
  const std::vector<std::string> lines = etudier(*etat);
  // Two headings and a single path. The assertion stops the test before an index past the end
  // could be read.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "Etude du chemin 01 : 1F");
}

TEST(etudeCheminsTest, GroundWaveIsPathZero) {
  auto etat = liaisonEquateur(150.0);
  parametresLiaison& l = etat->liaison;
  l.ondeSol = true;
  // Conductivity and permittivity of sea water, in keeping with the all-sea map.
  l.conductivite_sm = 5.0;
  l.permittivite = 80;
  // The conversion drops the fraction, so a computed distance just under 150 km would give 149;
  // the second link sets 150 directly.
  l.distanceOndeSol_km = static_cast<int>(l.distance_km);
  const std::vector<std::string> lines = etudier(*etat);
  // A lower bound only, since other sky modes may follow the first one.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Etude du chemin 00 : Onde de sol");
  EXPECT_EQ(lines[3], "Etude du chemin 01 : 1F");
  expectFiniteResults(*etat);

  // With the ground flag only the ground wave is studied.
  auto seul = liaisonEquateur(150.0);
  seul->liaison.ondeSol = true;
  seul->liaison.conductivite_sm = 5.0;
  seul->liaison.permittivite = 80;
  seul->liaison.distanceOndeSol_km = 150;
  seul->liaison.drapeauSol = true;
  const std::vector<std::string> only = etudier(*seul);
  ASSERT_EQ(only.size(), 3u);
  EXPECT_EQ(only[2], "Etude du chemin 00 : Onde de sol");
  expectFiniteResults(*seul);
}

TEST(etudeCheminsTest, MinimumElevationLeavesOutLowModes) {
  auto etat = liaisonEquateur(3000.5);
  etat->liaison.elevationMinLiaison_deg = 10.0;
  const std::vector<std::string> lines = etudier(*etat);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("1F"), std::string::npos);  // 1F leaves at about 2.4 degrees
    EXPECT_EQ(line.find("2E"), std::string::npos);
  }
  // 3F keeps number 03 although the lower modes before it were left out.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Etude du chemin 03 : 3F"), lines.end());
}

TEST(etudeCheminsTest, LongLinkAddsTheLongPath) {
  auto etat = liaisonEquateur(18000.0);
  // One hour is enough to see which modes are listed; the other hours keep their cleared values.
  etat->liaison.premiereHeure = etat->liaison.derniereHeure = 12;
  const std::vector<std::string> lines = etudier(*etat);
  // The long way round is about 22 000 km. Its modes stand 18 numbers after those of the short
  // path, so 7F appears both as 07 and as 25.
  const std::vector<std::string> expected = {
      "Etude du mod\xE8le g\xE9om\xE9trique",
      "Etude des diff\xE9rents chemins",
      "Etude du chemin 06 : 6F",
      "Etude du chemin 07 : 7F",
      "Etude du chemin 25 : 7F",
  };
  EXPECT_EQ(lines, expected);
  expectFiniteResults(*etat);
}

TEST(etudeCheminsTest, AntipodalLinkStaysFinite) {
  // At the antipode every direction leads to the receiver and both ways round are equally long, so
  // the azimuth is ill-defined and rounding could produce a NaN.
  auto etat = liaisonEquateur(kPi * kEarthRadius_km);
  etat->liaison.premiereHeure = etat->liaison.derniereHeure = 6;
  const std::vector<std::string> lines = etudier(*etat);
  // Number 24 is 6F by the long path, which shows that this path is studied too.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Etude du chemin 24 : 6F"), lines.end());
  expectFiniteResults(*etat);
}

}  // namespace
