// The bundled example links through the whole kernel with the real data directory: their
// standard output must stay as reviewed, within one unit of the last printed digit. Whole
// reliability studies on a table of links must stay exactly as the kernel wrote them, every
// digit: a change that only makes the kernel faster must leave them alone. After a deliberate
// change of the physics, run these tests once with HLV_UPDATE_EXAMPLES=1 in the environment:
// they rewrite the expected files, whose diff is then reviewed with the change, and still
// compare a second run with what they wrote.

#include "KernelDataFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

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
    const std::vector<std::string> lo = testing::splitLines(obtenu);
    const std::vector<std::string> la = testing::splitLines(attendu);
    ASSERT_EQ(lo.size(), la.size());
    int differences = 0;
    for (std::size_t i = 0; i < la.size() && differences < 10; ++i) {
        const std::string message = ecartLigne(lo[i], la[i]);
        if (message.empty()) continue;
        ADD_FAILURE() << "line " << i + 1 << ": " << message << "\n  got:      " << lo[i]
                      << "\n  expected: " << la[i];
        ++differences;
    }
}

// The kernel's whole standard output for one input of the fixture directory.
std::string sortieDuNoyau(const std::string& entree) {
    const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
    const std::string dir = testing::makeTemporaryDirectory();
    testing::writeSettings(dir, kernelDir);
    std::istringstream vide;
    std::ostringstream sortie;
    EXPECT_EQ(runOmbrel({entree}, vide, sortie, testing::fixedEnvironment(dir)), 0);
    std::filesystem::remove_all(dir);
    return sortie.str();
}

// Runs every input of the table and compares its output with the expected file. With
// HLV_UPDATE_EXAMPLES the expected file is rewritten from a first run, then a second run is
// compared with what was written: a kernel that gives two answers still fails.
template <std::size_t N, typename EcartLigne>
void verifie(const Exemple (&exemples)[N], EcartLigne ecartLigne) {
    const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
    ASSERT_TRUE(std::filesystem::exists(kernelDir + "/data/rs.bin")) << "no data directory";
    const std::string chemin = std::string(HLV_TEST_DATA_DIR) + "/kernel/";
    for (const Exemple& e : exemples) {
        SCOPED_TRACE(e.entree);
        if (std::getenv("HLV_UPDATE_EXAMPLES")) {
            testing::writeFile(chemin + e.attendu, sortieDuNoyau(chemin + e.entree));
            std::cout << "rewrote " << chemin + e.attendu << "\n";
        }
        compare(sortieDuNoyau(chemin + e.entree), testing::readFile(chemin + e.attendu), ecartLigne);
    }
}

TEST(ExemplesTest, OutputStaysAsReviewed) {
    verifie(kExemples, ecartProche);
}

TEST(ExemplesTest, ReliabilityStudiesStayDigitForDigit) {
    verifie(kFiabilites, ecartExact);
}

}  // namespace
}  // namespace kernel
