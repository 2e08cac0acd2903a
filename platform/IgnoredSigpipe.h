// SIGPIPE ignored while the object lives, the previous action restored afterwards: a
// write to a pipe whose reader has gone (a child that stops reading its input, a named
// pipe whose reader closed it) then fails with EPIPE instead of ending the program.
#pragma once

#include <csignal>

namespace plat {

class IgnoredSigpipe {
 public:
  IgnoredSigpipe();
  ~IgnoredSigpipe();
  IgnoredSigpipe(const IgnoredSigpipe&) = delete;
  IgnoredSigpipe& operator=(const IgnoredSigpipe&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace plat
