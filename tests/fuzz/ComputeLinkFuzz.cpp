// The link-to-kernel path of the headless calculation: a link file loaded from disk,
// checked against the sample catalogues of the build, written as the kernel's input text
// and read back by the kernel's input reader. A link that loads and names only what the
// catalogues hold must give a text the kernel reads through: else every calculation of a
// saved link would end in a kernel error. A file may still hold a value beyond the
// kernel's bounds (it was not written by the link editor, or was damaged): the kernel's
// check of that value, which names it, is the answer then; for the frequencies, the one
// list the program keeps itself, the refusal must be the list's own. A value too wide for
// its field of the input is refused when the file is read, or by the writer, which then
// writes nothing at all.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/erreur.h"
#include "kernel/text/InputText.h"
#include "kernel/text/lectureFichierEntree.h"
#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/FrequencyPlan.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"
#include "platform/SystemPath.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The catalogues the build made, loaded once as the program loads them at start-up.
void loadSampleCatalogues() {
  static const bool loaded = [] {
    // The build's folder is named by the system's bytes, whatever characters it holds.
    const plat::SystemPath data = plat::SystemPath::fromBytes(HLV_DATA_DIR);
    openAntennaCatalogues(data);
    return loadCatalogues(data).missingFiles.empty();
  }();
  if (!loaded) {
    std::fprintf(stderr, "the sample catalogues of %s are missing: build the target hlv_catalogues\n", HLV_DATA_DIR);
    std::abort();
  }
}

// The codes of the kernel's value checks, and those of its frequency list.
constexpr int kFirstValueCheck = 1025;
constexpr int kLastValueCheck = 1060;
constexpr int kFrequencyOutOfBounds = 1056;
constexpr int kFrequenciesNotIncreasing = 1060;

// The link's frequencies as the kernel reads them (one decimal): each from 2 to 40 MHz and
// greater than the one before.
bool frequenciesTaken(const Link& link) {
  float before = 0.0f;
  for (int i = 0; i < link.frequencyCount(); ++i) {
    const float frequency = FrequencyPlan::rounded(link.getFrequency(i));
    if (!(frequency >= FrequencyPlan::kLowest_mhz && frequency <= FrequencyPlan::kHighest_mhz && frequency > before))
      return false;
    before = frequency;
  }
  return true;
}

// A refusal the link's own values explain.
bool refusalOfTheLinksValue(int code, const Link& link) {
  if (code == kFrequencyOutOfBounds || code == kFrequenciesNotIncreasing) return !frequenciesTaken(link);
  return code >= kFirstValueCheck && code <= kLastValueCheck;
}

// The kernel's reading of the header and of every link of the text; the refusal's code
// (0 when it took all) and message.
int kernelRefusal(const std::string& input, std::string& message) {
  std::istringstream in(input);
  kernel::InputText text(in, "stdin");
  kernel::parametresLiaison link;
  try {
    kernel::lectureEnTete(text, link);
    do {
      kernel::lectureFichierEntree(text, link);
    } while (!link.derniereLiaison);
  } catch (const kernel::KernelError& refusal) {
    message = refusal.message();
    return refusal.code();
  }
  return 0;
}

}  // namespace

HLV_FUZZ_TARGET(ComputeLink) {
  loadSampleCatalogues();
  static fuzz::ScratchFile file(".lsn");
  Link link;
  if (link.load(plat::SystemPath::fromText(file.write(fuzz::text(data, size)))) != kLinkOk || link.validate() != 0)
    return 0;
  std::ostringstream input;
  std::string why;
  if (writeKernelInput(input, link, currentIR5Database(), &why) != 0) {
    if (!input.str().empty()) {
      std::fprintf(stderr, "the input writer refused the link (%s) after writing:\n%s", why.c_str(),
                   input.str().c_str());
      std::abort();
    }
    return 0;
  }
  std::string message;
  const int refusal = kernelRefusal(input.str(), message);
  if (refusal != 0 && !refusalOfTheLinksValue(refusal, link)) {
    std::fprintf(stderr, "the kernel refuses the input of a valid link: %d %s\n%s", refusal, message.c_str(),
                 input.str().c_str());
    std::abort();
  }
  return 0;
}
