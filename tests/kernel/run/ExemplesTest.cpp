// The bundled example links through the whole kernel with the real data directory: their
// standard output must stay as reviewed, within one unit of the last printed digit. Whole
// reliability studies on a table of links must stay exactly as the kernel wrote them, every
// digit: a change that only makes the kernel faster must leave them alone. After a deliberate
// change of the physics, run these tests once with HLV_UPDATE_EXAMPLES=1 and
// HLV_UPDATE_EXAMPLES_CONFIRM=rewrite-expected-files in the environment (never in CI): they
// rewrite the expected files, whose diff is then reviewed with the change, and still compare a
// second run with what they wrote.

#include "kernel/data/KernelDataFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kernel {
namespace {

struct Exemple {
  const char* entree;
  const char* attendu;
};

constexpr Exemple kExemples[] = {
    {"example-ground-wave.in", "example-ground-wave.out"},
    {"example-loss-3000km.in", "example-loss-3000km.out"},
    {"example-reliability.in", "example-reliability.out"},
};

// Method "SB" with reliability: a short path with the ground wave, a medium path, a path
// beyond 16000 km (long-path modes) and a receiver south of the equator.
constexpr Exemple kFiabilites[] = {
    {"reliability-short.in", "reliability-short.out"},
    {"reliability-medium.in", "reliability-medium.out"},
    {"reliability-long-path.in", "reliability-long-path.out"},
    {"reliability-south.in", "reliability-south.out"},
};

std::vector<std::string> mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::vector<std::string> resultat;
  for (std::string mot; in >> mot;) resultat.push_back(mot);
  return resultat;
}

bool nombre(const std::string& mot, double& valeur) {
  char* fin = nullptr;
  valeur = std::strtod(mot.c_str(), &fin);
  return !mot.empty() && fin == mot.c_str() + mot.size();
}

// One unit of the last digit the expected number prints.
double unite(const std::string& mot) {
  const std::size_t point = mot.find('.');
  if (point == std::string::npos) return 1.0;
  return std::pow(10.0, -static_cast<double>(mot.size() - point - 1));
}

// Empty when the two words agree: equal texts, or numbers within one unit of the last digit.
std::string ecart(const std::string& obtenu, const std::string& attendu) {
  double a = 0.0, b = 0.0;
  if (nombre(attendu, b) && nombre(obtenu, a)) {
    if (std::fabs(a - b) <= unite(attendu) * 1.000001) return "";
  } else if (obtenu == attendu) {
    return "";
  }
  return "\"" + obtenu + "\" instead of \"" + attendu + "\"";
}

// Empty when two lines agree within one unit of the last printed digit.
std::string ecartProche(const std::string& obtenue, const std::string& attendue) {
  const std::vector<std::string> mo = mots(obtenue);
  const std::vector<std::string> ma = mots(attendue);
  std::string message = mo.size() == ma.size() ? "" : "other number of fields";
  for (std::size_t j = 0; j < ma.size() && message.empty(); ++j) message = ecart(mo[j], ma[j]);
  return message;
}

// Empty when two lines are the same text, character for character.
std::string ecartExact(const std::string& obtenue, const std::string& attendue) {
  return obtenue == attendue ? "" : "other text";
}

// Line by line, reporting the first ten lines that differ.
template <typename EcartLigne>
void compare(const std::string& obtenu, const std::string& attendu, EcartLigne ecartLigne) {
  const std::vector<std::string> lo = testfiles::splitLines(obtenu);
  const std::vector<std::string> la = testfiles::splitLines(attendu);
  ASSERT_EQ(lo.size(), la.size());
  int differences = 0;
  for (std::size_t i = 0; i < la.size() && differences < 10; ++i) {
    const std::string message = ecartLigne(lo[i], la[i]);
    if (message.empty()) continue;
    ADD_FAILURE() << "line " << i + 1 << ": " << message << "\n  got:      " << lo[i] << "\n  expected: " << la[i];
    ++differences;
  }
}

// The kernel's whole standard output for one input of the fixture directory.
std::string sortieDuNoyau(const std::string& entree) {
  const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
  const std::string dir = testfiles::makeTemporaryDirectory();
  testfiles::writeSettings(dir, kernelDir);
  std::istringstream vide;
  std::ostringstream sortie;
  EXPECT_EQ(runOmbrel({entree}, vide, sortie, testfiles::fixedEnvironment(dir)), 0);
  std::filesystem::remove_all(dir);
  return sortie.str();
}

constexpr const char* kAccord = "rewrite-expected-files";

// Whether the expected files are to be rewritten. The first variable alone is refused: left
// set in a shell, it would make every later run pass whatever the kernel writes. In CI (the
// variable CI set) no file is ever rewritten.
bool miseAJourVoulue() {
  if (std::getenv("HLV_UPDATE_EXAMPLES") == nullptr) return false;
  if (std::getenv("CI") != nullptr) {
    ADD_FAILURE() << "HLV_UPDATE_EXAMPLES is refused in CI: the expected files stay as reviewed";
    return false;
  }
  const char* accord = std::getenv("HLV_UPDATE_EXAMPLES_CONFIRM");
  if (accord == nullptr || std::string(accord) != kAccord) {
    ADD_FAILURE() << "HLV_UPDATE_EXAMPLES rewrites the expected files only with HLV_UPDATE_EXAMPLES_CONFIRM="
                  << kAccord;
    return false;
  }
  return true;
}

// Runs every input of the table and compares its output with the expected file. With
// the update asked on purpose the expected file is rewritten from a first run, then a second run is
// compared with what was written: a kernel that gives two answers still fails.
template <std::size_t N, typename EcartLigne>
void verifie(const Exemple (&exemples)[N], EcartLigne ecartLigne) {
  const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
  ASSERT_TRUE(std::filesystem::exists(kernelDir + "/data/rs.bin")) << "no data directory";
  const std::string chemin = std::string(HLV_TEST_DATA_DIR) + "/kernel/";
  for (const Exemple& e : exemples) {
    SCOPED_TRACE(e.entree);
    if (miseAJourVoulue()) {
      testfiles::writeFile(chemin + e.attendu, sortieDuNoyau(chemin + e.entree));
      std::cout << "rewrote " << chemin + e.attendu << "\n";
    }
    compare(sortieDuNoyau(chemin + e.entree), testfiles::readFile(chemin + e.attendu), ecartLigne);
  }
}

// Sets or removes environment variables, and puts them back as they were.
class Environnement {
 public:
  ~Environnement() {
    for (const auto& [nom, valeur] : avant_)
      if (valeur.has_value())
        setenv(nom.c_str(), valeur->c_str(), 1);
      else
        unsetenv(nom.c_str());
  }
  void pose(const char* nom, const char* valeur) {
    const char* ancienne = std::getenv(nom);
    avant_.emplace_back(nom, ancienne ? std::optional<std::string>(ancienne) : std::nullopt);
    if (valeur != nullptr)
      setenv(nom, valeur, 1);
    else
      unsetenv(nom);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> avant_;
};

TEST(ExemplesTest, TheExpectedFilesAreRewrittenOnlyOnPurposeAndNeverInCi) {
  struct Cas {
    const char* miseAJour;
    const char* accord;
    const char* ci;
    bool voulue;
    int echecs;
  } cas[] = {
      {nullptr, nullptr, nullptr, false, 0},
      {nullptr, kAccord, nullptr, false, 0},
      {"1", nullptr, nullptr, false, 1},
      {"1", "yes", nullptr, false, 1},
      {"1", "rewrite-expected-file", nullptr, false, 1},
      {"1", kAccord, nullptr, true, 0},
      {"1", kAccord, "true", false, 1},
      {"1", nullptr, "true", false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.miseAJour ? "update " : "") + (c.accord ? c.accord : "") + (c.ci ? " in CI" : ""));
    Environnement env;
    env.pose("HLV_UPDATE_EXAMPLES", c.miseAJour);
    env.pose("HLV_UPDATE_EXAMPLES_CONFIRM", c.accord);
    env.pose("CI", c.ci);
    ::testing::TestPartResultArray echecs;
    bool voulue = false;
    {
      ::testing::ScopedFakeTestPartResultReporter rapport(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs);
      voulue = miseAJourVoulue();
    }
    EXPECT_EQ(voulue, c.voulue);
    EXPECT_EQ(echecs.size(), c.echecs);
  }
}

TEST(ExemplesTest, OutputStaysAsReviewed) { verifie(kExemples, ecartProche); }

TEST(ExemplesTest, ReliabilityStudiesStayDigitForDigit) { verifie(kFiabilites, ecartExact); }

// The format of the result text with open and closed modes, character for character: the
// propagation-loss link Paris - Dakar at noon on the built data opens 2F at 30 and 50 % (MUF,
// LUF, modes, elevations, delays and losses written) and nothing at 90 %.
constexpr Exemple kFormat[] = {{"link-af.in", "link-af.out"}};

TEST(ExemplesTest, OpenLinkKeepsItsFormatCharacterForCharacter) {
  verifie(kFormat, ecartExact);
  // An hour with a mode open: its row is not the closed form.
  const std::string sortie = sortieDuNoyau(std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in");
  EXPECT_EQ(sortie.find("\r\n30 12:00 15.0 -1.0"), std::string::npos);
}

// The elevations of the LUF and MUF modes of one probability and hour, as the MUF-LUF
// section prints them.
struct ElevationsExtremes {
  std::string modeLuf, modeMuf;
  double eLuf_deg = 0.0, eMuf_deg = 0.0;
};

// Every elevation of the "#43" section against the mode's own range printed in "#42": a mode
// that is the hour's LUF mode never takes off below its eLUF, the MUF mode never above its
// eMUF (nor above half a degree, the lowest any mode takes). The printed values are rounded
// alike, which keeps their order. Returns the rows out of range.
std::vector<std::string> elevationsHorsDomaine(const std::string& sortie) {
  std::map<std::string, ElevationsExtremes> extremes;  // by probability and hour
  std::vector<std::string> hors;
  std::string section;
  for (const std::string& l : testfiles::splitLines(sortie)) {
    if (l.compare(0, 1, "#") == 0) section = l.substr(0, 3);
    const std::vector<std::string> m = mots(l);
    double valeur = 0.0;
    if (m.empty() || !nombre(m[0], valeur)) continue;
    if (section == "#42" && m.size() == 8)
      extremes[m[0] + " " + m[1]] = {m[3], m[6], std::strtod(m[4].c_str(), nullptr),
                                     std::strtod(m[7].c_str(), nullptr)};
    if (section != "#43" || m.size() != 7) continue;
    const auto e = extremes.find(m[0] + " " + m[1]);
    if (e == extremes.end()) continue;
    const double elevation = std::strtod(m[3].c_str(), nullptr);
    if ((m[6] == e->second.modeLuf && elevation < e->second.eLuf_deg) ||
        (m[6] == e->second.modeMuf && elevation > std::max(e->second.eMuf_deg, 0.5)))
      hors.push_back(l);
  }
  return hors;
}

TEST(ExemplesTest, StoredElevationsLieInTheirModesRange) {
  std::vector<Exemple> tous(std::begin(kExemples), std::end(kExemples));
  tous.insert(tous.end(), std::begin(kFiabilites), std::end(kFiabilites));
  tous.push_back({"link-af.in", "link-af.out"});
  for (const Exemple& e : tous) {
    SCOPED_TRACE(e.attendu);
    const std::string sortie = testfiles::readFile(std::string(HLV_TEST_DATA_DIR) + "/kernel/" + e.attendu);
    ASSERT_NE(sortie.find("#43"), std::string::npos);
    const std::vector<std::string> hors = elevationsHorsDomaine(sortie);
    EXPECT_TRUE(hors.empty()) << hors.size() << " rows, the first: " << hors.front();
  }
}

// A row whose mode takes off below its eLUF, and one above its eMUF, are found.
TEST(ExemplesTest, ElevationCheckFindsRowsOutOfRange) {
  const std::string sortie =
      "#42 MUF-LUF\r\n30 12:00  8.39 3F      20.2 27.35 2F      18.1\r\n#43 autres\r\n"
      "30 12:00  9.0 20.2 10.776 119 3F     \r\n30 12:00 11.0 18.1 10.705 105 2F     \r\n";
  EXPECT_TRUE(elevationsHorsDomaine(sortie).empty());
  std::string bas = sortie;
  bas.replace(bas.find(" 20.2 10.776"), 5, " 12.1");
  EXPECT_EQ(elevationsHorsDomaine(bas).size(), 1u);
  std::string haut = sortie;
  haut.replace(haut.find(" 18.1 10.705"), 5, " 18.2");
  EXPECT_EQ(elevationsHorsDomaine(haut).size(), 1u);
}

// The first line of the text that begins with debut, split in words; empty when none.
std::vector<std::string> ligne(const std::string& texte, const std::string& debut) {
  for (const std::string& l : testfiles::splitLines(texte))
    if (l.compare(0, debut.size(), debut) == 0) return mots(l);
  return {};
}

// The path of each link worked out by another method than the kernel's (haversine
// distance and atan2 bearings on the sphere of 6371.2 km, from the stations of the inputs):
// what the result text prints must agree to its last digit (the distance is printed truncated).
TEST(ExemplesTest, PathGeometryAgreesWithTheHandWorkedValues) {
  const struct {
    const char* entree;
    double distance_km, azimutRecepteur_deg, azimutEmetteur_deg;
  } cas[] = {
      // 48.85 N 2.35 E to 49.44 N 1.10 E
      {"example-ground-wave.in", 112.12, 306.28, 125.34},
      // 43.60 N 1.44 E to 30.04 N 31.24 E
      {"example-loss-3000km.in", 3027.23, 109.87, 308.12},
      // 48.85 N 2.35 E to 20.88 S 55.45 E
      {"example-reliability.in", 9364.71, 131.32, 328.07},
      // 48.85 N 2.35 E to 14.69 N 17.44 W
      {"link-af.in", 4206.16, 212.28, 21.30},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    const std::string sortie = sortieDuNoyau(std::string(HLV_TEST_DATA_DIR) + "/kernel/" + c.entree);
    const auto valeur = [&](const std::string& libelle) {
      const std::size_t fin = sortie.find(libelle);
      if (fin == std::string::npos) return -1.0;
      return std::strtod(sortie.c_str() + sortie.rfind("\n", fin) + 1, nullptr);
    };
    EXPECT_EQ(valeur("distance de la liaison"), std::floor(c.distance_km));
    EXPECT_NEAR(valeur("azimut du recepteur"), c.azimutRecepteur_deg, 0.05 + 0.01);
    EXPECT_NEAR(valeur("azimut de l,emetteur"), c.azimutEmetteur_deg, 0.05 + 0.01);
  }
}

// One hour and one frequency of the 3000-km example: the group delay printed for the best
// mode must be that of its hops reflected at the elevation printed (by the equivalence of a
// reflected ray's group path with the triangle of its virtual height): n hops of
// 2 R sin(t) / cos(e + t), t = D / (2 n R), at 299.79 km/ms. At 12 h and 11 MHz the 2F mode
// at 11.9 degrees gives t = 0.118773, 2 x 6371.2 x 0.118494 / 0.947186 = 1594.0 km per hop,
// 3188.0 km in all: 10.634 ms. The kernel takes the virtual height from the layer's shape,
// not from the elevation, so the two agree within 2 % only.
TEST(ExemplesTest, GroupDelayAgreesWithTheElevationAtOneHourAndFrequency) {
  const std::vector<std::string> m =
      ligne(sortieDuNoyau(std::string(HLV_TEST_DATA_DIR) + "/kernel/example-loss-3000km.in"), "30 12:00 11.0");
  ASSERT_EQ(m.size(), 7u);  // P, hour, frequency, elevation, delay, loss, mode
  const double elevation = std::strtod(m[3].c_str(), nullptr) * 3.14159265 / 180.0;
  const double delay_ms = std::strtod(m[4].c_str(), nullptr);
  const std::string& mode = m[6];
  ASSERT_TRUE(mode.size() == 2 && mode[1] == 'F' && mode[0] >= '1' && mode[0] <= '9') << mode;
  const int n = mode[0] - '0';
  const double t = 3027.23 / (2.0 * n * 6371.2);
  const double expected_ms = n * 2.0 * 6371.2 * std::sin(t) / std::cos(elevation + t) / 299.79;
  EXPECT_NEAR(delay_ms, expected_ms, 0.02 * expected_ms);
}

}  // namespace
}  // namespace kernel
