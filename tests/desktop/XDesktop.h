// A real X desktop for tests: an Xvfb server on a display number of its own
// choosing, and a reparenting window manager (openbox) on it, with what a
// test needs to act as the user (pointer and keys through the XTest
// extension) and to see what the user sees (pixels read back from the screen,
// screenshots, the windows shown and their titles).
//
// One desktop serves a whole test program; XDesktop::shared() starts it at
// first use. A desktop that cannot be started says why (failure()): a test
// asserts ready() with that reason rather than skipping.
#pragma once

#include "platform/DrawingTypes.h"
#include "platform/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

class XDesktop {
 public:
  struct Options {
    int width = 1280;
    int height = 1024;
    bool windowManager = true;  // openbox
  };
  // A window shown on the screen: its client area on the root, its title.
  struct Shown {
    unsigned long window = 0;
    std::string title;
    plat::Box client;
    bool framed = false;  // inside a window manager's frame
  };

  explicit XDesktop(const Options& options);
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  // The desktop of the test program, started at the first call.
  static XDesktop& shared();

  bool ready() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // ":N", for HLV_DISPLAY or DISPLAY.
  const std::string& displayName() const { return name_; }
  // The environment of a program to start on this desktop: the test's own,
  // with DISPLAY and HLV_DISPLAY naming this server.
  std::vector<std::string> environment() const;

  // A program started on this desktop (its environment(), with the variables given
  // set) in the working directory given, its standard output and error written to
  // the file given; it ends with the test program at the latest.
  pid_t start(const std::vector<std::string>& args, const std::string& directory, const std::string& output,
              const std::vector<std::string>& variables = {}) const;
  // The wait status of a program started here once it ended; none when it runs on
  // after the time given.
  static std::optional<int> waitForExit(pid_t pid, int timeoutMs);
  // Asks a program started here to end; one still running after a few seconds is killed.
  // Named by what in the message that says so.
  static void stop(pid_t pid, const char* what);

  // The window that has the keyboard (0 for none, or the window under the pointer).
  unsigned long focus() const;

  // Input, as the user gives it (the server routes it as it would a real
  // pointer's and keyboard's). Each call waits until the server has it.
  void movePointer(int x, int y);
  void press(int button);
  void release(int button);
  void click(int x, int y, int button = 1);
  void drag(plat::Point from, plat::Point to, int button = 1);
  // A key (an X keysym, XK_Return...) with modifier keysyms held around it.
  void key(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
  // Types printable ASCII text, shifting where the keyboard needs it.
  void type(const std::string& text);

  // What the screen shows.
  plat::ColorRef pixel(int x, int y) const;
  plat::Image capture(const plat::Box& area) const;
  bool screenshot(const std::string& pngPath) const;
  // A screenshot named after what it shows, in the directory given (made when missing).
  bool screenshotInto(const std::string& directory, const std::string& name) const;

  // The window holding the keyboard focus (0 when none).
  unsigned long focusedWindow() const;
  // The viewable windows with a title (client windows, framed or not), top first.
  std::vector<Shown> windows() const;
  // The topmost shown window whose title contains the text.
  std::optional<Shown> findWindow(const std::string& titlePart) const;
  // The viewable windows that ask the window manager to leave them alone
  // (popups: menus, lists, whatever name the program gave them), top first.
  std::vector<Shown> popups() const;

  // A window's property of 32-bit items (cardinals, atoms, windows) as numbers, and one
  // of atoms as their names; empty when the window has none.
  std::vector<long> numbers(unsigned long window, const char* property) const;
  std::vector<std::string> atomNames(unsigned long window, const char* property) const;

  // Polls the condition every 20 ms until it holds or the time is up.
  static bool waitFor(const std::function<bool()>& condition, int timeoutMs);

  _XDisplay* display() const { return display_; }

 private:
  bool startServer(const Options& options);
  bool startWindowManager();
  void sync() const;
  void settlePointer() const;

  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string name_;
  std::string failure_;
  _XDisplay* display_ = nullptr;
  std::size_t popupsAtPress_ = 0;
};
