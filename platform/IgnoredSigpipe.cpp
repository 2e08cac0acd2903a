/*
 * Swaps the process-wide SIGPIPE action and later restores the saved one, so overlapping objects
 * must end in reverse order.
 */
#include "platform/IgnoredSigpipe.h"

namespace plat {

IgnoredSigpipe::IgnoredSigpipe() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &previous_);
}

IgnoredSigpipe::~IgnoredSigpipe() { ::sigaction(SIGPIPE, &previous_, nullptr); }

}  // namespace plat
