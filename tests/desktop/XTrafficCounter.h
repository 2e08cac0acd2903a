// A display of its own in front of a desktop's X server, for tests and benchmarks that
// measure what a program sends to the screen: every connection made to it is passed on
// to the server, and the bytes the clients write are counted, what a link to a distant
// display would carry. The requests of the kinds a test asks for are kept as they pass:
// what a program asked of the server and, through it, of the window manager.
//
// For the kinds of request a test names, it also reads, on a connection of its own, which
// window had the keyboard as each such request passed (before the server had it): whether a
// click had reached the window manager when a program mapped a window, say.
//
// Its display number is claimed as X servers claim theirs (a lock file naming the
// process, or one whose process is gone taken over, then the socket), from 200 up, clear
// of the numbers the desktops take.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

  // A request a client sent: its major opcode, the byte after it (a request's detail, such
  // as SetInputFocus's revert-to), and what follows its length, in the client's byte order.
  struct Request {
    std::uint8_t opcode = 0;
    std::uint8_t detail = 0;
    bool bigEndian = false;
    std::vector<unsigned char> body;
    // For a kind whose focus is read: the window that had the keyboard (0 for none, 1 for
    // the window under the pointer) when the request came, before it went on to the server;
    // none when the server did not answer the counter.
    std::optional<std::uint32_t> focusBefore;
    // The body's 32-bit item at the index (in 4-byte units from its start); 0 past its end.
    std::uint32_t word(std::size_t index) const;
  };
  // From now on every request of these major opcodes that a client sends is kept (a test
  // connects the one program it watches through the counter).
  void keep(const std::vector<std::uint8_t>& opcodes);
  // The same, and the server asked which window has the keyboard before each goes on.
  void readFocusBefore(const std::vector<std::uint8_t>& opcodes);
  // The requests kept so far, in the order they were sent. A request is kept before the
  // server has it: once the server answered a question that followed it, it is here.
  std::vector<Request> requests() const;
  // Once, when the next request of the major opcode that a client sends comes, runs the action
  // on the counter's own thread before the request goes on (what the client sent before it
  // has gone on already): what another client asks of the server in it reaches the server
  // between the two, as a window manager's request may on a busy desktop.
  void beforeNext(std::uint8_t opcode, std::function<void()> action);

 private:
  struct Kinds {
    std::array<bool, 256> kept{};
    std::array<bool, 256> focusRead{};
    int actionBefore = -1;  // the opcode of the request the action waits for, -1 for none
  };
  bool claimDisplay();
  void serve();
  // The window that has the keyboard now, asked on the counter's own connection (made at
  // the first question); none when the server did not answer.
  std::optional<std::uint32_t> focusNow();

  std::string serverSocket_;
  std::string name_;
  std::string lockPath_;
  std::string socketPath_;
  std::string failure_;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::atomic<std::uint64_t> clientBytes_{0};
  mutable std::mutex keptLock_;
  Kinds kinds_;
  std::function<void()> action_;
  int focusConnection_ = -1;  // the serving thread's alone
  std::vector<Request> requests_;
  std::thread thread_;
};
