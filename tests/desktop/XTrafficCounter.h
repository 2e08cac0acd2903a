// A display of its own in front of a desktop's X server, for tests and benchmarks that
// measure what a program sends to the screen: every connection made to it is passed on
// to the server, and the bytes the clients write are counted, what a link to a distant
// display would carry.
//
// Its display number is claimed as X servers claim theirs (a lock file naming the
// process, or one whose process is gone taken over, then the socket), from 200 up, clear
// of the numbers the desktops take.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class XTrafficCounter {
 public:
  // In front of the server of the display name given (":N").
  explicit XTrafficCounter(const std::string& serverName);
  ~XTrafficCounter();
  XTrafficCounter(const XTrafficCounter&) = delete;
  XTrafficCounter& operator=(const XTrafficCounter&) = delete;

  bool ready() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // ":M", for a client (DISPLAY, HLV_DISPLAY, XOpenDisplay).
  const std::string& displayName() const { return name_; }
  // The bytes clients wrote so far and the counter passed on. A client that waited for
  // an answer of the server (XSync) finds every byte it wrote before counted.
  std::uint64_t clientBytes() const { return clientBytes_.load(); }

 private:
  bool claimDisplay();
  void serve();

  std::string serverSocket_;
  std::string name_;
  std::string lockPath_;
  std::string socketPath_;
  std::string failure_;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::atomic<std::uint64_t> clientBytes_{0};
  std::thread thread_;
};
