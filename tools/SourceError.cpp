/*
 * Builds the message as file:line: reason, or as file: reason when no line applies and line_ keeps
 * its 0.
 */
#include "tools/SourceError.h"

namespace kerneldata {

SourceError::SourceError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(file), line_(line) {}

SourceError::SourceError(const std::string& file, const std::string& what)
    : std::runtime_error(file + ": " + what), file_(file) {}

}  // namespace kerneldata
