// The bundled example links through the whole kernel with the real data directory: their
// standard output must stay as reviewed, within one unit of the last printed digit. After a
// deliberate change of the physics, run this test once with HLV_UPDATE_EXAMPLES=1 in the
// environment: it rewrites the expected files, whose diff is then reviewed with the change.

#include "KernelDataFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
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

void compare(const std::string& obtenu, const std::string& attendu) {
    const std::vector<std::string> lo = testing::splitLines(obtenu);
    const std::vector<std::string> la = testing::splitLines(attendu);
    ASSERT_EQ(lo.size(), la.size());
    int differences = 0;
    for (std::size_t i = 0; i < la.size() && differences < 10; ++i) {
        const std::vector<std::string> mo = mots(lo[i]);
        const std::vector<std::string> ma = mots(la[i]);
        std::string message = mo.size() == ma.size() ? "" : "other number of fields";
        for (std::size_t j = 0; j < ma.size() && message.empty(); ++j) message = ecart(mo[j], ma[j]);
        if (!message.empty()) {
            ADD_FAILURE() << "line " << i + 1 << ": " << message << "\n  got:      " << lo[i]
                          << "\n  expected: " << la[i];
            ++differences;
        }
    }
}

TEST(ExemplesTest, OutputStaysAsReviewed) {
    const std::string kernelDir = std::string(HLV_BUILD_DIR) + "/kernel";
    ASSERT_TRUE(std::filesystem::exists(kernelDir + "/data/rs.bin")) << "no data directory";
    for (const Exemple& e : kExemples) {
        SCOPED_TRACE(e.entree);
        const std::string dir = testing::makeTemporaryDirectory();
        testing::writeSettings(dir, kernelDir);
        std::istringstream entree;
        std::ostringstream sortie;
        const std::string chemin = std::string(HLV_TEST_DATA_DIR) + "/kernel/";
        EXPECT_EQ(runOmbrel({chemin + e.entree}, entree, sortie, testing::fixedEnvironment(dir)), 0);
        std::filesystem::remove_all(dir);
        if (std::getenv("HLV_UPDATE_EXAMPLES")) {
            testing::writeFile(chemin + e.attendu, sortie.str());
            continue;
        }
        compare(sortie.str(), testing::readFile(chemin + e.attendu));
    }
}

}  // namespace
}  // namespace kernel
