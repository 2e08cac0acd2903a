// Links computed whole with each of the memos their two studies share turned off in turn: the
// results must be the same text, every digit, as with all of them.

#include "kernel/data/KernelDataFixture.h"

#include "kernel/data/DataLoaders.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/calculLiaison.h"
#include "kernel/run/setup.h"
#include "kernel/text/InputText.h"
#include "kernel/text/lectureFichierEntree.h"
#include "platform/InputFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace kernel {
namespace {

// The result text of every link of an input of the stored examples, as a run writes it.
std::string resultats(const std::string& entree, const MemosLiaison& memos) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  testfiles::writeSettings(dir, std::string(HLV_BUILD_DIR) + "/kernel");
  const RunEnvironment env = testfiles::fixedEnvironment(dir);
  auto etat = std::make_unique<KernelState>();
  etat->repertoireDonnees = setup(env.settingsFile, env.getenv);
  loadcGeomCor(etat->repertoireDonnees, etat->geomCor);
  loadTerre(etat->repertoireDonnees, etat->terre);
  plat::InputFile fichier;
  EXPECT_TRUE(openInputFile(fichier, entree));
  InputText text(fichier, entree);
  lectureEnTete(text, etat->liaison);
  std::ostringstream progression;
  TraceOutput trace(progression);
  etat->trace = &trace;
  RunMemory memory;
  memory.memos = memos;
  std::ostringstream sortie;
  do {
    calculLiaison(*etat, text, memory, sortie, "stdout", env);
  } while (!etat->liaison.derniereLiaison);
  std::filesystem::remove_all(dir);
  return sortie.str();
}

TEST(calculLiaisonTest, EachSharedMemoLeavesTheResultsAsTheyAre) {
  // A short link, a ground-wave link, a reliability link with measured antennas, a short
  // reliability link with the ground wave, and one beyond 16000 km with its long-path modes.
  const char* const entrees[] = {
      "example-loss-3000km.in", "example-ground-wave.in",   "example-reliability.in",
      "reliability-short.in",   "reliability-long-path.in",
  };
  struct Sans {
    const char* nom;
    MemosLiaison memos;
  };
  const Sans cas[] = {
      {"without the maps' values at the reflection points", {false, true, true, true}},
      {"without the paths' medians", {true, false, true, true}},
      {"without the shared receiver noise", {true, true, false, true}},
      {"without the shared ground wave", {true, true, true, false}},
      {"without any", {false, false, false, false}},
  };
  for (const char* entree : entrees) {
    SCOPED_TRACE(entree);
    const std::string chemin = std::string(HLV_TEST_DATA_DIR) + "/kernel/" + entree;
    const std::string avecTous = resultats(chemin, MemosLiaison{});
    ASSERT_NE(avecTous.find("#41"), std::string::npos);  // a computed link, not an error record
    for (const Sans& c : cas) {
      SCOPED_TRACE(c.nom);
      EXPECT_EQ(resultats(chemin, c.memos), avecTous);
    }
  }
}

}  // namespace
}  // namespace kernel
