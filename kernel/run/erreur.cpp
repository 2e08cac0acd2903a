/*
 * Raises the kernel's failures as one exception type, whose routine, code and message runOmbrel
 * copies into the end record.
 */
#include "kernel/run/erreur.h"

#include "platform/SystemPath.h"

#include <utility>

namespace kernel {

// The base class is initialised first, so it reads the strings before they are moved from.
KernelError::KernelError(std::string routine, int code, std::string message)
    : std::runtime_error(routine + " : " + std::to_string(code) + " (" + message + ")"),
      routine_(std::move(routine)),
      code_(code),
      message_(std::move(message)) {}

void erreur(const std::string& routine, int code, const std::string& message) {
  throw KernelError(routine, code, message);
}

std::string cheminMessage(const std::string& chemin) { return plat::SystemPath::fromBytes(chemin).shown(); }

}  // namespace kernel
