#pragma once
// Every failure of the kernel goes through erreur: it throws a KernelError carrying the
// failing routine's name, the code and the French message. The program's main turns it into
// the error record, so every unit stays testable in process.

#include <stdexcept>
#include <string>

namespace kernel {

class KernelError : public std::runtime_error {
 public:
  KernelError(std::string routine, int code, std::string message);
  const std::string& routine() const { return routine_; }
  int code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  std::string routine_;
  int code_;
  std::string message_;
};

// Raises the failure (routine name, code, Latin-1 message). Never returns.
[[noreturn]] void erreur(const std::string& routine, int code, const std::string& message);

// A path of the system (the kernel's directory and its data files, the input file named
// on the command line) as a message names it: the path is the system's bytes, UTF-8,
// and the message a Latin-1 text, so the path is written in the texts' characters, "?"
// for each they cannot hold, never as bytes a reader would take for other characters.
std::string cheminMessage(const std::string& chemin);

}  // namespace kernel
