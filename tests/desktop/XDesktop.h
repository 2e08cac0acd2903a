// A real X desktop for tests: an Xvfb server on a display number of its own
// choosing, and a reparenting window manager (openbox, or metacity or xfwm4 where a
// test asks for one with other rules) on it, with what a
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
  // The window managers a desktop can run: openbox, which every desktop test runs under,
  // metacity, which weighs the time of each window's last user input against the user's last
  // click or key elsewhere before it gives a window the keyboard (focus stealing prevention),
  // and xfwm4 with its compositor on, as Xfce runs it, which raises the window a box belongs
  // to with the box it maps.
  enum class Manager { kOpenbox, kMetacity, kXfwm4 };
  // Whether the window manager's program is installed, and its Debian package: a session under
  // one that a machine may lack (xfwm4) skips where it is not installed, naming the package,
  // and fails like any other where it is but does not start.
  static bool installed(Manager manager);
  static const char* packageOf(Manager manager);
  struct Options {
    int width = 1280;
    int height = 1024;
    bool windowManager = true;  // the manager below
    int depth = 24;             // of the screen's pixels: 15, 16, 24, 30 (8: a palette screen)
    Manager manager = Manager::kOpenbox;
  };
  // A window shown on the screen: its client area on the root, its title.
  struct Shown {
    unsigned long window = 0;
    std::string title;
    plat::Box client;
    bool framed = false;  // inside a window manager's frame
    // What it takes of the screen: the window manager's frame, its border and caption
    // included, or the window itself with its border when it has no frame.
    plat::Box outer;
  };

  explicit XDesktop(const Options& options);
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  // The desktop of the test program, started at the first call.
  static XDesktop& shared();
  // The test program's desktop under that window manager, started at the first call.
  static XDesktop& sharedUnder(Manager manager);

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
  // The stack of each thread of a program still running, from gdb or eu-stack, whichever is
  // installed (or a line saying neither is): what a program that does not end is doing.
  static std::string stacksOf(pid_t pid);
  // Asks a program started here to end; one still running after a few seconds is killed.
  // Named by what in the message that says so.
  static void stop(pid_t pid, const char* what);

  // The window that has the keyboard (0 for none, or the window under the pointer).
  unsigned long focus() const;

  // The variable naming a folder: when set, each server a test program starts runs under
  // valgrind, which writes there what the server reads or writes of memory it does not own
  // (too slow for the usual suite; for a session run by hand).
  static constexpr const char* kServerUnderValgrind = "HLV_TEST_SERVER_UNDER_VALGRIND";
  // Whether the server still takes a new connection: one that crashed takes none.
  bool serverAnswers() const;
  // valgrind's reports of the server's reads and writes of memory it had freed so far;
  // empty when it runs without valgrind or none was reported.
  std::string serverMemoryFaults() const;

  // How long one step of a test (a window to show, a click to be taken) may take on a
  // loaded machine before the test fails, saying which step it was; a step that works
  // takes a fraction of it.
  static constexpr int kStepMs = 30000;
  // How long a program started for a test (the sanitized hlv above all) may take to show
  // its first window: its start loads and relocates it, its libraries and fonts, and on
  // cores loaded far past their count it was seen to take longer than a step. A start
  // this slow is the machine's, not a fault; the steps after it keep their own bound.
  static constexpr int kProgramStartMs = 120000;

  // Input, as the user gives it: the server routes it as it would a real pointer's and
  // keyboard's. A gesture of the pointer returns once the server has handled it (false
  // when it still held it back after kStepMs), so that what follows, keys above all,
  // comes after it; what the gesture causes in a program is for the caller to wait on.
  [[nodiscard]] bool movePointer(int x, int y);
  [[nodiscard]] bool press(int button);
  [[nodiscard]] bool release(int button);
  // Press and release where the pointer is sent, with nothing between them.
  [[nodiscard]] bool click(int x, int y, int button = 1);
  // Two clicks in one gesture: the second press follows the first release at once, as a
  // hand's does, whatever the load of the machine.
  [[nodiscard]] bool doubleClick(int x, int y, int button = 1);
  // Press at one point, move to the other in steps (each taken by the window manager, on
  // a desktop that has one, before the next), release.
  [[nodiscard]] bool drag(plat::Point from, plat::Point to, int button = 1);
  // A key (an X keysym, XK_Return...) with modifier keysyms held around it.
  void key(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
  // Types printable ASCII text, shifting where the keyboard needs it.
  void type(const std::string& text);
  // The window manager's window switcher, as the user works it: Alt held, Tab typed, and
  // both let go once the window manager holds the keyboard (its switcher shows), which then
  // takes the release of Alt. False when it never showed within kStepMs.
  [[nodiscard]] bool switchWindows();
  // The keys and pointer gestures the function makes reach the server together, in their
  // order, with nothing waited on between them (neither the server nor the window manager):
  // a hand faster than any program. Returns once the server has them all and the pointer
  // is where they left it (false when it still held it back after kStepMs).
  [[nodiscard]] bool atOnce(const std::function<void()>& input);
  // The same, but returning as soon as the server has the input: a click on a window the
  // window manager grabs to focus it stays held in the server while the window manager is
  // held (holdWindowManager()). pointerSettled() waits for it once it is let go.
  void sendAtOnce(const std::function<void()>& input);
  // Waits until the server reports the pointer where the input sent last left it, with the
  // buttons held that it pressed (false when it did not within kStepMs).
  [[nodiscard]] bool pointerSettled() const { return settlePointer(); }

  // The window manager stopped (SIGSTOP) where it is, as a machine too busy to run it for a
  // while: what reaches it (a click it grabbed, a window to frame, a request to activate a
  // window) waits until it is let go (SIGCONT). A desktop held at its end is let go first.
  // False when it was not seen stopped within kStepMs (or there is none).
  [[nodiscard]] bool holdWindowManager();
  void releaseWindowManager();
  // The window the window manager names active on the root (_NET_ACTIVE_WINDOW), 0 for none.
  unsigned long activeWindow() const;

  // What the screen shows.
  plat::ColorRef pixel(int x, int y) const;
  plat::Image capture(const plat::Box& area) const;
  bool screenshot(const std::string& pngPath) const;
  // A screenshot named after what it shows, in the directory given (made when missing).
  bool screenshotInto(const std::string& directory, const std::string& name) const;

  // The viewable windows with a title (client windows, framed or not), top first.
  std::vector<Shown> windows() const;
  // The topmost shown window whose title contains the text.
  std::optional<Shown> findWindow(const std::string& titlePart) const;
  // Waits until the topmost shown window whose title contains the text is in a window
  // manager's frame and has the keyboard: keys typed from then on reach it. None when it
  // did not within the time given.
  std::optional<Shown> waitForKeyboard(const std::string& titlePart, int timeoutMs = kStepMs) const;
  // Asks the topmost shown window whose title contains the text to close, as its close
  // button does (the window manager's protocol); false when none is shown.
  bool askToClose(const std::string& titlePart);
  // Asks the window to close, as its close button does.
  void askToClose(unsigned long window) const;
  // The viewable windows that ask the window manager to leave them alone
  // (popups: menus, lists, whatever name the program gave them), top first.
  std::vector<Shown> popups() const;

  // A window's property of 32-bit items (cardinals, atoms, windows) as numbers, and one
  // of atoms as their names; empty when the window has none.
  std::vector<long> numbers(unsigned long window, const char* property) const;
  std::vector<std::string> atomNames(unsigned long window, const char* property) const;

  // Waits until the window manager has handled what reached it before now (a request to
  // move or resize a window, a window to frame): it answers a question of its own protocol
  // (the frame of a window of ours) in turn. False when it did not within kStepMs.
  [[nodiscard]] bool windowManagerCaughtUp();

  // Says on standard error that a gesture which caused nothing, one the window manager may
  // have taken for itself, is made once more: the step and what came of it, then kMadeAgain,
  // the phrase that counts such gestures after a run (tools/count-retries.sh), for a test
  // that passes all the same. (One the program let go by fails its test instead.)
  static void sayMadeAgain(const std::string& step, const std::string& outcome);
  static constexpr const char* kMadeAgain = "the gesture is made once more";

  // Polls the condition every 20 ms until it holds or the time is up.
  static bool waitFor(const std::function<bool()>& condition, int timeoutMs);
  // Polls the condition every 20 ms for the time given: false at the first look it fails.
  // What must not come (a second question, say) is looked for so once what shows the
  // step was taken has come: a single look may come before the program acted.
  static bool holds(const std::function<bool()>& condition, int forMs);

  _XDisplay* display() const { return display_; }

 private:
  bool startServer(const Options& options);
  bool startWindowManager(Manager manager);
  // A message bus of the desktop's own for the window manager's session (xfwm4 reads its
  // settings through it), started with the variables given; they gain its address.
  bool startSessionBus(std::vector<std::string>& variables);
  // A folder of the desktop's own for the window manager's settings and caches, which it
  // writes at start: the user's own are neither read nor changed. Empty when none was made.
  std::string privateHome();
  void sync() const;
  // Waits until the server reports the pointer where it was sent, with the buttons held
  // that were pressed.
  bool settlePointer() const;

  pid_t server_ = -1;
  std::string serverLog_;  // valgrind's log of the server, when it runs under it
  pid_t windowManager_ = -1;
  const char* windowManagerProgram_ = nullptr;
  pid_t sessionBus_ = -1;
  std::string home_;  // the window manager's own folder, removed with the desktop
  bool windowManagerHeld_ = false;
  std::string name_;
  std::string failure_;
  _XDisplay* display_ = nullptr;
  plat::Point pointer_{0, 0};
  unsigned buttonsHeld_ = 0;  // as the server's button masks
  bool atOnce_ = false;       // within atOnce(): the input waits for its end to go
};
