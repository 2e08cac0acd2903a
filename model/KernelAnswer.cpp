#include "model/KernelAnswer.h"

#include "model/KernelResultParser.h"
#include "model/Link.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// The output line by line, without line ends; offset() is where the next line starts.
class OutputLines {
 public:
  explicit OutputLines(const std::string& text) : text_(text) {}
  bool next(std::string& line) {
    if (offset_ >= text_.size()) return false;
    size_t end = text_.find('\n', offset_);
    const size_t next = end == std::string::npos ? text_.size() : end + 1;
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(offset_, end - offset_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    offset_ = next;
    return true;
  }
  size_t offset() const { return offset_; }

 private:
  const std::string& text_;
  size_t offset_ = 0;
};

std::string kernelCodeText(int exitStatus) {
  char text[80];
  std::snprintf(text, sizeof text,
                "Erreur retourn\xE9"
                "e par le noyau: code = %d",
                exitStatus);
  return text;
}

// The error record's message line: the fourth line after "#50", when there is one.
std::string recordMessage(OutputLines& lines) {
  std::string line;
  for (int i = 0; i < 4; ++i) {
    if (!lines.next(line)) return std::string();
  }
  return line;
}

KernelAnswer failure(Computation result, const std::string& message) { return KernelAnswer{result, message}; }

}  // namespace

bool hasEndRecord(const std::string& text) {
  OutputLines lines(text);
  std::string line;
  while (lines.next(line)) {
    if (line != "#50") continue;
    int i = 0;
    while (i < 4 && lines.next(line)) ++i;
    return i == 4 && lines.next(line) && line == "#95";
  }
  return false;
}

std::string missingEndRecordText() {
  return "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, "
         "le noyau s'est arr\xEAt\xE9 avant la fin";
}

std::string kernelSignalText(int signalNumber) {
  const char* name = sigabbrev_np(signalNumber);
  char text[120];
  std::snprintf(text, sizeof text, "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal %d%s%s", signalNumber,
                name ? " SIG" : "", name ? name : "");
  return text;
}

std::string kernelTimeLimitText(int seconds) {
  char text[200];
  std::snprintf(text, sizeof text,
                "Le noyau n'a pas termin\xE9 en %d s (cl\xE9 \"delaiNoyau\" de la section HLV de brak.ini) : "
                "il a \xE9t\xE9 arr\xEAt\xE9",
                seconds);
  return text;
}

KernelAnswer readKernelOutput(const std::string& output, int exitStatus, Link& link) {
  OutputLines lines(output);
  std::string line;
  while (lines.next(line)) {
    if (line == "#50") {
      const std::string message = recordMessage(lines);
      return failure(Computation::kernelFailed, message.empty() ? kernelCodeText(exitStatus)
                                                                : "Erreur retourn\xE9"
                                                                  "e par le noyau:\n'" +
                                                                      message + "'");
    }
    if (line != "#40") continue;
    std::istringstream results(output.substr(lines.offset()));
    const bool read = readResults(results, link);
    link.setResultsValid(read ? 1 : 0);
    if (!read) {
      return failure(Computation::resultsUnreadable, "erreur de lecture des resultats");
    }
    if (exitStatus != 0) {
      OutputLines rest(output);
      while (rest.next(line) && line != "#50") {}
      const std::string message = recordMessage(rest);
      return failure(Computation::kernelFailed, message.empty() ? kernelCodeText(exitStatus) : message);
    }
    if (!hasEndRecord(output.substr(lines.offset()))) {
      link.setResultsValid(0);
      return failure(Computation::kernelFailed, missingEndRecordText());
    }
    return KernelAnswer{Computation::done, std::string()};
  }
  return failure(Computation::kernelFailed, kernelCodeText(exitStatus));
}
