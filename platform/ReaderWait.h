// How a print waits for the reader of a named pipe, or a device, to take its bytes: the
// clock its limits are counted on, and the wait for room. A print waits on the system's
// steady clock, asleep until there is room; a test gives it a wait of its own that steps the
// reader's takes and the time together, so that what it checks holds however late a busy
// machine runs a thread.
#pragma once

#include <chrono>

namespace plat {

class ReaderWait {
 public:
  virtual ~ReaderWait() = default;
  // The time on the clock the limits are counted on; never goes back.
  virtual std::chrono::steady_clock::time_point now() = 0;
  // Waits until the descriptor takes bytes again (there is room, or its reader has gone,
  // which the next write tells) or until the bound has passed, whichever comes first; false,
  // with errno set, when the wait itself failed.
  virtual bool forRoom(int descriptor, std::chrono::milliseconds bound) = 0;
};

// The system's: the steady clock, and a wait that takes no processor time.
class SystemReaderWait : public ReaderWait {
 public:
  std::chrono::steady_clock::time_point now() override;
  bool forRoom(int descriptor, std::chrono::milliseconds bound) override;
};

}  // namespace plat
