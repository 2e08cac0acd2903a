#include "desktop/XTrafficCounter.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "desktop/XDesktop.h"

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xatom.h>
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

// An action asked for before a client's next request of a kind runs once, as that request
// comes: what the client sent before it has gone on to the server (a property changed, which
// the server shows), the request itself has not (the focus it gives), and what the action asks
// reaches the server first (a focus given the other window, which the client's request then
// takes). A second request of the kind passes with no action.
TEST(XTrafficCounterTest, AnActionAskedBeforeARequestReachesTheServerBetweenItAndTheOnesBefore) {
  XDesktop server(smallBareScreen());
  ASSERT_TRUE(server.ready()) << server.failure();
  XTrafficCounter counter(server.displayName());
  ASSERT_TRUE(counter.ready()) << counter.failure();
  constexpr std::uint8_t kSetInputFocus = 42;
  Display* display = XOpenDisplay(counter.displayName().c_str());
  ASSERT_NE(display, nullptr) << "no connection to " << counter.displayName();
  Display* beside = XOpenDisplay(server.displayName().c_str());
  ASSERT_NE(beside, nullptr) << "no connection to " << server.displayName();
  const Window first = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  const Window second = XCreateSimpleWindow(display, DefaultRootWindow(display), 20, 0, 10, 10, 0, 0, 0);
  XMapWindow(display, first);
  XMapWindow(display, second);
  const Atom mark = XInternAtom(display, "HLV_TEST_MARK", False);
  XSync(display, False);
  // Set on the counter's thread.
  std::atomic<int> runs{0};
  std::atomic<bool> markSeen{false};
  std::atomic<Window> focusSeen{None};
  counter.beforeNext(kSetInputFocus, [&] {
    ++runs;
    // What went on before is the server's to take in its own time, among its other clients'
    // requests: it comes, unless the counter held it back behind the action.
    markSeen = XDesktop::waitFor(
        [&] {
          Atom type = None;
          int format = 0;
          unsigned long count = 0, after = 0;
          unsigned char* data = nullptr;
          const bool marked = XGetWindowProperty(beside, first, mark, 0, 1, False, AnyPropertyType, &type, &format,
                                                 &count, &after, &data) == Success &&
                              type != None;
          if (data != nullptr) XFree(data);
          return marked;
        },
        10000);
    Window focused = None;
    int revert = 0;
    XGetInputFocus(beside, &focused, &revert);
    focusSeen = focused;
    XSetInputFocus(beside, second, RevertToNone, CurrentTime);
    XSync(beside, False);
  });
  const long one = 1;
  XChangeProperty(display, first, mark, XA_INTEGER, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&one),
                  1);
  XSetInputFocus(display, first, RevertToNone, CurrentTime);
  XSync(display, False);
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  EXPECT_EQ(runs.load(), 1);
  EXPECT_TRUE(markSeen) << "the request before had not reached the server";
  EXPECT_NE(focusSeen.load(), first) << "the request had reached the server before the action";
  EXPECT_EQ(focus, first) << "the action's request did not reach the server first";
  XSetInputFocus(display, second, RevertToNone, CurrentTime);
  XSync(display, False);
  EXPECT_EQ(runs.load(), 1) << "the action ran again";
  XCloseDisplay(beside);
  XCloseDisplay(display);
}

}  // namespace
