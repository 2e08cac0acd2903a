/*
 * Sends progress lines to a borrowed stream and raises a KernelError when one fails.
 */
#include "kernel/run/TraceOutput.h"

#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"

namespace kernel {

void TraceOutput::Trace(const std::string& text) {
  std::string line = withoutTrailingBlanks(text);
  out_ << line << "\r\n" << std::flush;
  // Tested after the flush, as a buffered write may fail only then.
  if (!out_) erreur("Trace", 4002, "erreur ecriture de la trace : " + line);
}

void TraceOutput::traceHeader() {
  out_ << "#60\r\n" << std::flush;
  if (!out_) erreur("traceHeader", 4002, "erreur ecriture de la trace : #60");
}

}  // namespace kernel
