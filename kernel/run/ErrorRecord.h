#pragma once
// The six-line record that ends every run: "#50", the session number, the version line, the
// local date and time, the routine with its code and message, "#95". Lines end with CR LF.

#include <ostream>
#include <string>

namespace kernel {

// Line 5: routine + " : Erreur=" + code as I4 + " (" + message + ")", blanks trimmed.
std::string errorRecordLine(const std::string& routine, int code, const std::string& message);

// Writes the record; a line that cannot be written is skipped and the next one tried.
void writeErrorRecord(std::ostream& out, const std::string& numeroSession, const std::string& date,
                      const std::string& routine, int code, const std::string& message);

// The version line: the program's name and version.
std::string versionLine();

}  // namespace kernel
