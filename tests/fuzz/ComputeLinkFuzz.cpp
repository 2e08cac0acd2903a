// The link-to-kernel path of the headless calculation: a link file loaded from disk,
// checked against the sample catalogues of the build, written as the kernel's input text
// and read back by the kernel's input reader. A link that loads and names only what the
// catalogues hold must give a text the kernel takes: else every calculation of a saved
// link would end in a kernel error.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/InputText.h"
#include "kernel/erreur.h"
#include "kernel/lectureFichierEntree.h"
#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The catalogues the build made, loaded once as the program loads them at start-up.
void loadSampleCatalogues() {
  static const bool loaded = [] {
    openAntennaCatalogues(HLV_DATA_DIR);
    return loadCatalogues(HLV_DATA_DIR).missingFiles.empty();
  }();
  if (!loaded) {
    std::fprintf(stderr, "the sample catalogues of %s are missing: build the target hlv_catalogues\n", HLV_DATA_DIR);
    std::abort();
  }
}

// The kernel's reading of the header and of every link of the text; the refusal's code
// and message, or empty when it took all.
std::string kernelRefusal(const std::string& input) {
  std::istringstream in(input);
  kernel::InputText text(in, "stdin");
  kernel::parametresLiaison link;
  try {
    kernel::lectureEnTete(text, link);
    do {
      kernel::lectureFichierEntree(text, link);
    } while (!link.derniereLiaison);
  } catch (const kernel::KernelError& refusal) {
    return std::to_string(refusal.code()) + " " + refusal.message();
  }
  return std::string();
}

}  // namespace

HLV_FUZZ_TARGET(ComputeLink) {
  loadSampleCatalogues();
  static fuzz::ScratchFile file(".lsn");
  Link link;
  if (link.load(file.write(fuzz::text(data, size))) != kLinkOk || link.validate() != 0) return 0;
  std::ostringstream input;
  if (writeKernelInput(input, link, currentIR5Database()) != 0) return 0;
  const std::string refusal = kernelRefusal(input.str());
  if (!refusal.empty()) {
    std::fprintf(stderr, "the kernel refuses the input of a valid link: %s\n%s", refusal.c_str(), input.str().c_str());
    std::abort();
  }
  return 0;
}
