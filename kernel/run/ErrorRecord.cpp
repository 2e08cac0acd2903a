/*
 * Formats the end record as text and writes it line by line, carrying on past a line that fails.
 */
#include "kernel/run/ErrorRecord.h"

#include "kernel/run/KernelConstants.h"
#include "kernel/text/FortranFormat.h"

namespace kernel {

std::string errorRecordLine(const std::string& routine, int code, const std::string& message) {
  // Code 0 from "main" gives "main : Erreur=   0 (...)", the number right-aligned in four columns.
  return withoutTrailingBlanks(routine) + " : Erreur=" + formatI(code, 4) + " (" + withoutTrailingBlanks(message) + ")";
}

std::string versionLine() { return std::string(kProgramName) + " version " + formatF(kVersion, 3, 1); }

void writeErrorRecord(std::ostream& out, const std::string& numeroSession, const std::string& date,
                      const std::string& routine, int code, const std::string& message) {
  const std::string lines[] = {
      "#50", padRight(numeroSession, 4), versionLine(), date, errorRecordLine(routine, code, message), "#95"};
  for (const std::string& line : lines) {
    // Flushing here brings a write failure out on its own line, before the state is cleared for
    // the next.
    out << line << "\r\n" << std::flush;
    out.clear();  // a failed line does not stop the record
  }
}

}  // namespace kernel
