#include "platform/ReaderWait.h"

#include <poll.h>

#include <cerrno>

namespace plat {

std::chrono::steady_clock::time_point SystemReaderWait::now() { return std::chrono::steady_clock::now(); }

bool SystemReaderWait::forRoom(int descriptor, std::chrono::milliseconds bound) {
  // A reader that has gone answers too (POLLERR), so that the next write tells it.
  pollfd room{descriptor, POLLOUT, 0};
  return ::poll(&room, 1, int(bound.count())) >= 0 || errno == EINTR;
}

}  // namespace plat
