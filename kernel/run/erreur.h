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

}  // namespace kernel
