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

void rapporte(std::size_t i, const std::string& message, const std::string& obtenu,
              const std::string& attendu, int& differences) {
    ADD_FAILURE() << "line " << i + 1 << ": " << message << "\n  got:      " << obtenu
                  << "\n  expected: " << attendu;
    ++differences;
}

// Within one unit of the last printed digit.
void compareProche(const std::string& obtenu, const std::string& attendu) {
    const std::vector<std::string> lo = testing::splitLines(obtenu);
    const std::vector<std::string> la = testing::splitLines(attendu);
    ASSERT_EQ(lo.size(), la.size());
    int differences = 0;
    for (std::size_t i = 0; i < la.size() && differences < 10; ++i) {
        const std::vector<std::string> mo = mots(lo[i]);
        const std::vector<std::string> ma = mots(la[i]);
        std::string message = mo.size() == ma.size() ? "" : "other number of fields";
        for (std::size_t j = 0; j < ma.size() && message.empty(); ++j) message = ecart(mo[j], ma[j]);
        if (!message.empty()) rapporte(i, message, lo[i], la[i], differences);
    }
}

// Every character of every line.
void compareExact(const std::string& obtenu, const std::string& attendu) {
    const std::vector<std::string> lo = testing::splitLines(obtenu);
    const std::vector<std::string> la = testing::splitLines(attendu);
    ASSERT_EQ(lo.size(), la.size());
    int differences = 0;
    for (std::size_t i = 0; i < la.size() && differences < 10; ++i) {
        if (lo[i] != la[i]) rapporte(i, "other text", lo[i], la[i], differences);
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
template <std::size_t N, typename Comparaison>
void verifie(const Exemple (&exemples)[N], Comparaison compare) {
    const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
    ASSERT_TRUE(std::filesystem::exists(kernelDir + "/data/rs.bin")) << "no data directory";
    const std::string chemin = std::string(HLV_TEST_DATA_DIR) + "/kernel/";
    for (const Exemple& e : exemples) {
        SCOPED_TRACE(e.entree);
        if (std::getenv("HLV_UPDATE_EXAMPLES")) {
            testing::writeFile(chemin + e.attendu, sortieDuNoyau(chemin + e.entree));
            std::cout << "rewrote " << chemin + e.attendu << "\n";
        }
        compare(sortieDuNoyau(chemin + e.entree), testing::readFile(chemin + e.attendu));
    }
}

TEST(ExemplesTest, OutputStaysAsReviewed) {
    verifie(kExemples, compareProche);
}

TEST(ExemplesTest, ReliabilityStudiesStayDigitForDigit) {
    verifie(kFiabilites, compareExact);
}

}  // namespace
}  // namespace kernel
