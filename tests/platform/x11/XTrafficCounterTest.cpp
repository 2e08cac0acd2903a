#include "desktop/XTrafficCounter.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "desktop/XDesktop.h"

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>

namespace {

// A connection to the counter's display that reads nothing more: the server's answers
// to it can no longer be passed on. -1 when it could not be made.
int clientThatStopsReading(const std::string& displayName) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", displayName.c_str() + 1);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || shutdown(fd, SHUT_RD) != 0) {
    close(fd);
    return -1;
  }
  // The connection's set-up, which the server answers: the byte order (little), the
  // protocol's version 11.0, no authorization, and the padding.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (send(fd, setup, sizeof setup, MSG_NOSIGNAL) != ssize_t(sizeof setup)) {
    close(fd);
    return -1;
  }
  return fd;
}

// A small screen of its own with no window manager: the counter's tests need no more.
XDesktop::Options smallBareScreen() {
  XDesktop::Options options;
  options.width = 64;
  options.height = 48;
  options.windowManager = false;
  return options;
}

// A client that quits as the server still has events for it (a program closing while
// its last windows go) makes the counter's write to it fail: that ends the client's
// passage, not the test program by a signal, and the others' traffic goes on.
TEST(XTrafficCounterTest, AClientGoneAsTheServerAnswersItEndsOnlyItsOwnPassage) {
  XDesktop server(smallBareScreen());
  ASSERT_TRUE(server.ready()) << server.failure();
  XTrafficCounter counter(server.displayName());
  ASSERT_TRUE(counter.ready()) << counter.failure();
  const int gone = clientThatStopsReading(counter.displayName());
  ASSERT_GE(gone, 0) << "no connection to " << counter.displayName();
  for (int round = 0; round < 2; ++round) {
    Display* display = XOpenDisplay(counter.displayName().c_str());
    ASSERT_NE(display, nullptr) << "the counter took no other client after the one gone";
    XSync(display, False);
    XCloseDisplay(display);
  }
  close(gone);
}

// The keyboard read as a request of a kind the test names passes is the server's before the
// request: of two changes of the focus a client makes through the counter, each is kept with
// the window that had the keyboard before it, not the one it gave.
TEST(XTrafficCounterTest, TheFocusReadAsARequestPassesIsTheOneBeforeIt) {
  XDesktop server(smallBareScreen());
  ASSERT_TRUE(server.ready()) << server.failure();
  XTrafficCounter counter(server.displayName());
  ASSERT_TRUE(counter.ready()) << counter.failure();
  constexpr std::uint8_t kSetInputFocus = 42;
  counter.readFocusBefore({kSetInputFocus});
  Display* display = XOpenDisplay(counter.displayName().c_str());
  ASSERT_NE(display, nullptr) << "no connection to " << counter.displayName();
  Window first = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  Window second = XCreateSimpleWindow(display, DefaultRootWindow(display), 20, 0, 10, 10, 0, 0, 0);
  XMapWindow(display, first);
  XMapWindow(display, second);
  Window before = 0;
  int revert = 0;
  XGetInputFocus(display, &before, &revert);
  for (Window window : {first, second}) {
    XSetInputFocus(display, window, RevertToNone, CurrentTime);
    XSync(display, False);
  }
  XCloseDisplay(display);
  const std::vector<XTrafficCounter::Request> requests = counter.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].focusBefore, std::optional<std::uint32_t>(std::uint32_t(before)));
  EXPECT_EQ(requests[1].focusBefore, std::optional<std::uint32_t>(std::uint32_t(first)));
}

}  // namespace
