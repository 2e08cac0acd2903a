#include "XTrafficCounter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Writes the whole buffer; false when the other end is gone.
bool writeAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, data, length);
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

// A client's connection and the one it is passed on through.
struct Passage {
  int client;
  int server;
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
  for (int fd : stopPipe_)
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

void XTrafficCounter::serve() {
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
      const Passage p = passages[i];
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
        if (side == 0) clientBytes_ += std::uint64_t(got);
        alive = writeAll(side == 0 ? p.server : p.client, buffer.data(), std::size_t(got));
      }
      if (alive) {
        open.push_back(p);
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
        passages.push_back({client, server});
      else if (client >= 0)
        close(client);
    }
  }
  for (const Passage& p : passages) {
    close(p.client);
    close(p.server);
  }
}
