#include "kernel/run/Ombrel.h"

#include "kernel/data/DataLoaders.h"
#include "kernel/run/ErrorRecord.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/calculLiaison.h"
#include "kernel/run/erreur.h"
#include "kernel/run/setup.h"
#include "kernel/text/FortranFormat.h"
#include "kernel/text/InputText.h"
#include "kernel/text/lectureFichierEntree.h"
#include "platform/InputFile.h"

#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <new>

namespace kernel {

std::size_t kernelStateBytes() { return sizeof(KernelState); }

RunEnvironment RunEnvironment::system() {
  RunEnvironment env;
  env.seconds = [] { return static_cast<long>(std::time(nullptr)); };
  env.localDate = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &local);
    return std::string(buffer);
  };
  env.getenv = [](const char* name) -> const char* { return std::getenv(name); };
  return env;
}

namespace {

// An output unit: a named file when the name is not blank, else standard output.
class OutputUnit {
 public:
  OutputUnit(std::ostream& standardOutput, const std::string& name, int openCode)
      : name_(name.empty() ? "stdout" : name), out_(&standardOutput) {
    if (name.empty()) return;
    file_.open(name, std::ios::binary | std::ios::trunc);
    if (!file_) erreur("Zolmar", openCode, "erreur ouverture :" + name);
    out_ = &file_;
  }
  std::ostream& stream() { return *out_; }
  const std::string& name() const { return name_; }
  void close(int closeCode) {
    if (!file_.is_open()) return;
    file_.close();
    if (file_.fail()) erreur("Zolmar", closeCode, "erreur fermeture :" + name_);
  }

 private:
  std::string name_;
  std::ofstream file_;
  std::ostream* out_;
};

// The run from start-up to the last link; returns the end message.
std::string runLinks(const std::vector<std::string>& args, std::istream& standardInput, std::ostream& standardOutput,
                     const RunEnvironment& env, KernelState& etat, long startSeconds) {
  etat.repertoireDonnees = setup(env.settingsFile, env.getenv);
  loadcGeomCor(etat.repertoireDonnees, etat.geomCor);
  loadTerre(etat.repertoireDonnees, etat.terre);

  plat::InputFile inputFile;
  std::string inputName = "stdin";
  std::istream* input = &standardInput;
  if (!args.empty()) {
    inputName = args[0];
    if (!openInputFile(inputFile, inputName)) erreur("Zolmar", 1000, "erreur ouverture :" + cheminMessage(inputName));
    input = &inputFile;
  }
  InputText text(*input, cheminMessage(inputName));
  lectureEnTete(text, etat.liaison);

  OutputUnit traceUnit(standardOutput, etat.liaison.fichierTrace, 4000);
  TraceOutput trace(traceUnit.stream());
  etat.trace = &trace;
  trace.traceHeader();
  OutputUnit resultUnit(standardOutput, etat.liaison.fichierResultat, 4100);

  RunMemory memory;
  do {
    calculLiaison(etat, text, memory, resultUnit.stream(), resultUnit.name(), env);
  } while (!etat.liaison.derniereLiaison);

  if (inputFile.isOpen()) {
    inputFile.close();
    if (inputFile.fail()) erreur("Zolmar", 1003, "erreur fermeture :" + cheminMessage(inputName));
  }
  traceUnit.close(4003);
  resultUnit.close(4103);
  etat.trace = nullptr;
  return "Fin normal - Temps processeur (s):" + formatI(env.seconds() - startSeconds, 6);
}

// The state is large and mostly zero at the start. Value-initialising it would clear it all
// and then let its constructor write what has an initial value of its own; memory fresh from the
// system is zero already, and main hands the run such memory at the start of the heap's huge
// pages (one page fault for the state and the heap together). The constructor then does the
// rest, which gives the same state. Without it the run clears memory of its own.
struct LibereEtat {
  bool ownMemory = false;
  void operator()(KernelState* etat) const {
    etat->~KernelState();
    if (ownMemory) std::free(etat);
  }
};

std::unique_ptr<KernelState, LibereEtat> nouvelEtat(void* zeroedState) {
  void* memoire = zeroedState != nullptr ? zeroedState : std::calloc(1, sizeof(KernelState));
  if (memoire == nullptr) throw std::bad_alloc();
  return std::unique_ptr<KernelState, LibereEtat>(new (memoire) KernelState, LibereEtat{zeroedState == nullptr});
}

}  // namespace

int runOmbrel(const std::vector<std::string>& args, std::istream& standardInput, std::ostream& standardOutput,
              const RunEnvironment& environment) {
  const long startSeconds = environment.seconds();
  standardOutput << " \r\n" << std::flush;
  std::unique_ptr<KernelState, LibereEtat> etat;
  std::string routine = "main";
  int code = 0;
  std::string message;
  try {
    etat = nouvelEtat(environment.zeroedState);
    message = runLinks(args, standardInput, standardOutput, environment, *etat, startSeconds);
  } catch (const KernelError& e) {
    routine = e.routine();
    code = e.code();
    message = e.message();
  } catch (const std::bad_alloc&) {
    // What the run held is given back by now: the record can still be written.
    routine = "main";
    code = kCodeMemoireInsuffisante;
    message = "m\xE9moire insuffisante";
  }
  std::string reportName;
  std::string numeroSession;
  if (etat) {
    etat->trace = nullptr;
    reportName = etat->liaison.fichierRapportErreur;
    numeroSession = etat->liaison.numeroSession;
  }
  std::ofstream reportFile;
  if (!reportName.empty()) reportFile.open(reportName, std::ios::binary | std::ios::trunc);
  std::ostream& report = reportFile.is_open() ? static_cast<std::ostream&>(reportFile) : standardOutput;
  writeErrorRecord(report, numeroSession, environment.localDate(), routine, code, message);
  return code == 0 ? 0 : 1;
}

}  // namespace kernel
