#include "XTrafficCounter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kFirstDisplay = 200;
constexpr int kLastDisplay = 400;

sockaddr_un addressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  return address;
}

int connectTo(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const sockaddr_un address = addressOf(path);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Writes the whole buffer; false when the other end is gone. A socket whose peer went (a
// client that quit while the server still had events for it) says so by an error, not by
// a signal that would end the whole test.
bool writeAll(int fd, const char* data, std::size_t length, bool socket = false) {
  while (length > 0) {
    const ssize_t written = socket ? send(fd, data, length, MSG_NOSIGNAL) : write(fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= std::size_t(written);
  }
  return true;
}

// A lock file whose process is gone (a test that crashed): the number is free again, as
// X servers take it.
bool lockIsStale(const std::string& path) {
  char text[16] = {};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  const long pid = got > 0 ? std::strtol(text, nullptr, 10) : 0;
  return pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Reads a client's stream of requests as it passes, in pieces as the socket gives them:
// the connection's set-up first (its first byte says the client's byte order), then each
// request by its length (in 4-byte units; 0 for a big request, whose length follows).
class RequestReader {
 public:
  static std::uint32_t word(const unsigned char* at, bool bigEndian) {
    return bigEndian ? std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3]
                     : std::uint32_t(at[3]) << 24 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[1]) << 8 | at[0];
  }

  using Found = std::function<void(XTrafficCounter::Request&&)>;
  using Kinds = std::array<bool, 256>;
  // The next bytes the client wrote, up to the first byte of a request of a kind that waits
  // before it goes on (its focus read, an action run), unless noteFocus() let it go: answers
  // how many it took. Each whole request whose opcode is kept goes to found.
  std::size_t take(const unsigned char* data, std::size_t length, const Kinds& kept, const Kinds& waits,
                   const Found& found) {
    const std::size_t all = length;
    while (length > 0) {
      if (rest_ == 0 && setUp_ && head_.empty() && waits[data[0]] && !focusNoted_) return all - length;
      if (rest_ == 0) {
        const std::size_t taken = takeHead(data, length, kept, found);
        data += taken;
        length -= taken;
        continue;
      }
      const std::size_t taken = std::min(rest_, length);
      if (keeping_) whole_.insert(whole_.end(), data, data + taken);
      rest_ -= taken;
      data += taken;
      length -= taken;
      if (rest_ == 0) finish(found);
    }
    return all;
  }
  // Where the keyboard was before the request whose first byte take() stopped at (none when
  // it was not read), which now goes on.
  void noteFocus(std::optional<std::uint32_t> focus) {
    focusNoted_ = true;
    focus_ = focus;
  }

 private:
  static std::size_t padded(std::size_t length) { return (length + 3) & ~std::size_t(3); }
  std::uint32_t word(const unsigned char* at) const { return word(at, bigEndian_); }
  std::uint16_t half(const unsigned char* at) const {
    return bigEndian_ ? std::uint16_t(at[0] << 8 | at[1]) : std::uint16_t(at[1] << 8 | at[0]);
  }

  // Gathers the head of the next piece (the set-up's 12 bytes, a request's 4 or 8); once
  // whole, it tells how much of the piece follows. Answers how many bytes it took.
  std::size_t takeHead(const unsigned char* data, std::size_t length, const Kinds& kept, const Found& found) {
    const std::size_t wanted = headLength();
    const std::size_t taken = std::min(wanted - head_.size(), length);
    head_.insert(head_.end(), data, data + taken);
    if (head_.size() < headLength()) return taken;  // a big request's length still to come
    std::size_t total = 0;
    if (!setUp_) {
      bigEndian_ = head_[0] == 'B';
      total = 12 + padded(half(&head_[6])) + padded(half(&head_[8]));
      setUp_ = true;
      keeping_ = false;
    } else {
      const std::uint16_t units = half(&head_[2]);
      total = std::size_t(units != 0 ? units : word(&head_[4])) * 4;
      keeping_ = kept[head_[0]];
      if (keeping_) whole_ = head_;
    }
    rest_ = total > head_.size() ? total - head_.size() : 0;
    if (rest_ == 0) finish(found);
    return taken;
  }
  std::size_t headLength() const {
    if (!setUp_) return 12;
    return head_.size() >= 4 && half(&head_[2]) == 0 ? 8 : 4;
  }
  void finish(const Found& found) {
    if (keeping_) {
      XTrafficCounter::Request request;
      request.opcode = whole_[0];
      request.detail = whole_[1];
      request.bigEndian = bigEndian_;
      const std::size_t body = half(&whole_[2]) != 0 ? 4 : 8;
      request.body.assign(whole_.begin() + std::ptrdiff_t(std::min(body, whole_.size())), whole_.end());
      if (focusNoted_) request.focusBefore = focus_;
      found(std::move(request));
    }
    focusNoted_ = false;
    keeping_ = false;
    whole_.clear();
    head_.clear();
  }

  bool setUp_ = false;
  bool bigEndian_ = false;
  std::vector<unsigned char> head_;
  std::size_t rest_ = 0;                // bytes of the current piece still to come
  bool keeping_ = false;                // the current request is one of the kinds kept ...
  std::vector<unsigned char> whole_;    // ... and its bytes so far
  bool focusNoted_ = false;             // the current request's focus was read ...
  std::optional<std::uint32_t> focus_;  // ... and found so
};

// Reads exactly the bytes asked for within the time given; false when the other end went,
// failed or was silent that long.
bool readAll(int fd, unsigned char* data, std::size_t length, int timeoutMs) {
  while (length > 0) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, timeoutMs);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    const ssize_t got = read(fd, data, length);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    length -= std::size_t(got);
  }
  return true;
}

// A step of the counter's own connection (its set-up, a question) answered within this, as
// the server answers a client on a loaded machine; a server held longer (grabbed by a client
// that stopped) leaves the counter's question unanswered rather than the clients' traffic held.
constexpr int kAnswerMs = 30000;

// A client's connection and the one it is passed on through.
struct Passage {
  int client;
  int server;
  RequestReader requests;
};

}  // namespace

XTrafficCounter::XTrafficCounter(const std::string& serverName) {
  const std::string number = serverName.substr(serverName.find(':') + 1);
  serverSocket_ = "/tmp/.X11-unix/X" + number.substr(0, number.find('.'));
  if (pipe2(stopPipe_, O_CLOEXEC) != 0) {
    failure_ = "cannot make a pipe for the traffic counter";
    return;
  }
  if (!claimDisplay()) return;
  thread_ = std::thread([this] { serve(); });
}

XTrafficCounter::~XTrafficCounter() {
  if (thread_.joinable()) {
    const char stop = 0;
    (void)!write(stopPipe_[1], &stop, 1);
    thread_.join();
  }
  if (listener_ >= 0) {
    close(listener_);
    unlink(socketPath_.c_str());
    unlink(lockPath_.c_str());
  }
  for (int fd : {stopPipe_[0], stopPipe_[1], focusConnection_})
    if (fd >= 0) close(fd);
}

// The lock file first, made only where none is, so that no server takes the number
// meanwhile; then the socket, unless another holds it.
bool XTrafficCounter::claimDisplay() {
  mkdir("/tmp/.X11-unix", 01777);
  for (int display = kFirstDisplay; display <= kLastDisplay; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    if (lockIsStale(lock)) unlink(lock.c_str());
    const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (fd < 0) continue;
    char pid[16];
    const int length = std::snprintf(pid, sizeof pid, "%10d\n", int(getpid()));
    const bool written = writeAll(fd, pid, std::size_t(length));
    close(fd);
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    const int listener = written ? socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    unlink(path.c_str());  // ours: the lock says so
    const sockaddr_un address = addressOf(path);
    if (listener >= 0 && bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener, 8) == 0) {
      listener_ = listener;
      lockPath_ = lock;
      socketPath_ = path;
      name_ = ":" + std::to_string(display);
      return true;
    }
    if (listener >= 0) close(listener);
    unlink(lock.c_str());
  }
  failure_ = "no display number free for the traffic counter between :" + std::to_string(kFirstDisplay) +
             " and :" + std::to_string(kLastDisplay);
  return false;
}

std::uint32_t XTrafficCounter::Request::word(std::size_t index) const {
  return (index + 1) * 4 <= body.size() ? RequestReader::word(&body[index * 4], bigEndian) : 0;
}

void XTrafficCounter::keep(const std::vector<std::uint8_t>& opcodes) {
  const std::lock_guard<std::mutex> hold(keptLock_);
  for (std::uint8_t opcode : opcodes) kinds_.kept[opcode] = true;
}

void XTrafficCounter::readFocusBefore(const std::vector<std::uint8_t>& opcodes) {
  const std::lock_guard<std::mutex> hold(keptLock_);
  for (std::uint8_t opcode : opcodes) kinds_.kept[opcode] = kinds_.focusRead[opcode] = true;
}

// The connection is made as any client's, in the little byte order with no authorization
// (the desktops' servers ask none), and its set-up's answer read past. The question is
// GetInputFocus; the answer is the first reply that comes (events and errors are none of
// its business: the counter's own connection selects none and asks nothing else).
std::optional<std::uint32_t> XTrafficCounter::focusNow() {
  if (focusConnection_ < 0) {
    focusConnection_ = connectTo(serverSocket_);
    const unsigned char setUp[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char head[8];
    bool ready = focusConnection_ >= 0 &&
                 writeAll(focusConnection_, reinterpret_cast<const char*>(setUp), sizeof setUp, true) &&
                 readAll(focusConnection_, head, sizeof head, kAnswerMs) && head[0] == 1;
    if (ready) {
      std::vector<unsigned char> rest(std::size_t(head[6] | head[7] << 8) * 4);
      ready = readAll(focusConnection_, rest.data(), rest.size(), kAnswerMs);
    }
    if (!ready) {
      if (focusConnection_ >= 0) close(focusConnection_);
      focusConnection_ = -1;
      return std::nullopt;
    }
  }
  const unsigned char question[4] = {43, 0, 1, 0};  // GetInputFocus, one unit long
  if (!writeAll(focusConnection_, reinterpret_cast<const char*>(question), sizeof question, true)) return std::nullopt;
  unsigned char answer[32];
  do {
    if (!readAll(focusConnection_, answer, sizeof answer, kAnswerMs)) {
      // A late answer would be taken for the next question's.
      close(focusConnection_);
      focusConnection_ = -1;
      return std::nullopt;
    }
  } while (answer[0] != 1);
  return RequestReader::word(&answer[8], false);
}

void XTrafficCounter::beforeNext(std::uint8_t opcode, std::function<void()> action) {
  const std::lock_guard<std::mutex> hold(keptLock_);
  kinds_.actionBefore = opcode;
  action_ = std::move(action);
}

std::vector<XTrafficCounter::Request> XTrafficCounter::requests() const {
  const std::lock_guard<std::mutex> hold(keptLock_);
  return requests_;
}

void XTrafficCounter::serve() {
  const RequestReader::Found found = [this](Request&& request) {
    const std::lock_guard<std::mutex> hold(keptLock_);
    requests_.push_back(std::move(request));
  };
  std::vector<Passage> passages;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    std::vector<pollfd> watched{{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Passage& p : passages) {
      watched.push_back({p.client, POLLIN, 0});
      watched.push_back({p.server, POLLIN, 0});
    }
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) break;
    // Each passage in turn: what either end wrote goes to the other; an end that closed
    // closes the passage.
    std::vector<Passage> open;
    for (std::size_t i = 0; i < passages.size(); ++i) {
      Passage& p = passages[i];
      bool alive = true;
      for (int side = 0; side < 2 && alive; ++side) {
        const pollfd& w = watched[2 + 2 * i + std::size_t(side)];
        if (!(w.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t got = read(w.fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
          alive = false;
          break;
        }
        if (side == 1) {
          alive = writeAll(p.client, buffer.data(), std::size_t(got), true);
          continue;
        }
        clientBytes_ += std::uint64_t(got);
        Kinds kinds;
        {
          const std::lock_guard<std::mutex> hold(keptLock_);
          kinds = kinds_;
        }
        std::array<bool, 256> waits = kinds.focusRead;
        if (kinds.actionBefore >= 0) waits[std::size_t(kinds.actionBefore)] = true;
        // What comes before a request that waits goes on first; the action waiting for it is
        // run, then its focus read, before the request itself goes on.
        const unsigned char* data = reinterpret_cast<const unsigned char*>(buffer.data());
        for (std::size_t passed = 0; alive && passed < std::size_t(got);) {
          const std::size_t taken = p.requests.take(data + passed, std::size_t(got) - passed, kinds.kept, waits, found);
          alive = writeAll(p.server, buffer.data() + passed, taken, true);
          passed += taken;
          if (!alive || passed == std::size_t(got)) continue;
          const std::uint8_t opcode = data[passed];
          std::function<void()> action;
          {
            const std::lock_guard<std::mutex> hold(keptLock_);
            if (kinds_.actionBefore == int(opcode)) {
              kinds_.actionBefore = -1;
              action = std::move(action_);
              action_ = nullptr;
            }
          }
          if (action) action();
          p.requests.noteFocus(kinds.focusRead[opcode] ? focusNow() : std::nullopt);
        }
      }
      if (alive) {
        open.push_back(std::move(p));
      } else {
        close(p.client);
        close(p.server);
      }
    }
    passages.swap(open);
    // A new client last: it was not among those watched.
    if (watched[1].revents & POLLIN) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      const int server = client >= 0 ? connectTo(serverSocket_) : -1;
      if (server >= 0)
        passages.push_back({client, server, RequestReader()});
      else if (client >= 0)
        close(client);
    }
  }
  for (const Passage& p : passages) {
    close(p.client);
    close(p.server);
  }
}
