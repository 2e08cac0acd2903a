#include "XDesktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <utility>

extern char** environ;

namespace {

constexpr const char* kServer = "/usr/bin/Xvfb";
constexpr const char* kSessionBus = "/usr/bin/dbus-daemon";

// Each window manager's program, its Debian package (which the failure to find it names), and
// its command line: no session manager, no compositor but xfwm4's (the screen read back is
// the server's, or that compositor's image of it).
struct ManagerProgram {
  const char* path;
  const char* package;
  std::vector<std::string> args;
  // Variables of its own: metacity keeps its settings in memory, neither reading nor
  // writing the user's.
  std::vector<std::string> variables;
  // Whether it runs in a session of the desktop's own: a message bus, and a folder for the
  // settings and caches it writes.
  bool ownSession = false;
  // Whether it composites the screen: it has started once it owns the compositing manager's
  // selection of the screen.
  bool composites = false;
};

ManagerProgram managerProgram(XDesktop::Manager manager) {
  switch (manager) {
    case XDesktop::Manager::kMetacity:
      return {"/usr/bin/metacity",
              "metacity",
              {"/usr/bin/metacity", "--sm-disable", "--compositor=none"},
              {"GSETTINGS_BACKEND=memory"}};
    case XDesktop::Manager::kXfwm4:
      // Its settings come through xfconf, whose daemon the session's message bus starts for
      // it: without a bus it ends at start. Its compositor is on by default, and asked for all
      // the same, whatever the machine's settings say. Without the accessibility bridge, its
      // toolkit asks the bus for no accessibility bus of its own.
      return {"/usr/bin/xfwm4",
              "xfwm4",
              {"/usr/bin/xfwm4", "--compositor=on", "--sm-client-disable"},
              {"GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"},
              true,
              true};
    case XDesktop::Manager::kOpenbox:
      break;
  }
  return {"/usr/bin/openbox", "openbox", {"/usr/bin/openbox", "--sm-disable"}, {}};
}

// A server and a window manager start in well under a second on a quiet machine; under
// a full build on every core (several desktops started side by side) ten seconds were
// seen not to be enough.
constexpr int kStartMs = 60000;
constexpr const char* kValgrind = "/usr/bin/valgrind";
// The servers this test program started, to name their logs.
int serversStarted = 0;
constexpr int kStopMs = 5000;

// Starts a program whose output goes nowhere; it is ended with the test program,
// even when that one crashes, so that no server outlives its tests.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            const std::vector<int>& closeInChild, const std::string& directory = std::string(),
            const std::string& output = std::string()) {
  std::vector<std::string> argStore = args;
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = environment;
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  // A debugger started by the test (not an ancestor of this process) may read the stacks of
  // a program that does not end, where the kernel lets only ancestors attach by default.
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
  for (int fd : closeInChild) close(fd);
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
  int sink = output.empty() ? open("/dev/null", O_RDWR) : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(sink, 1);
  dup2(sink, 2);
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

// The path of the program of that name on PATH; empty when there is none.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t from = 0; from <= directories.size();) {
    std::size_t to = directories.find(':', from);
    if (to == std::string::npos) to = directories.size();
    const std::string candidate = directories.substr(from, to - from) + "/" + name;
    if (to > from && access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return std::string();
}

// The variable of the assignment ("NAME=value") set among the variables, in place of its
// value there.
void setVariable(std::vector<std::string>& variables, const std::string& assignment) {
  const std::string name = assignment.substr(0, assignment.find('=') + 1);
  variables.erase(
      std::remove_if(variables.begin(), variables.end(), [&](const std::string& v) { return v.rfind(name, 0) == 0; }),
      variables.end());
  variables.push_back(assignment);
}

// The last lines of a file a program wrote, for a failure's message.
std::string tailOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::size_t kShown = 2000;
  return text.size() > kShown ? text.substr(text.size() - kShown) : text;
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.emplace_back(*e);
  return all;
}

// Reads the line a program writes once it accepts connections: Xvfb's display number, the
// message bus's address.
std::string readLine(int fd, int timeoutMs) {
  std::string number;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < until) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  return std::string();
}

std::string titleOf(Display* display, Window window) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || name == nullptr) return std::string();
  std::string title = name;
  XFree(name);
  return title;
}

}  // namespace

// A window that went away between a listing and a question about it is no
// reason to end the test program, as Xlib's own handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

XDesktop::XDesktop(const Options& options) {
  XSetErrorHandler(ignoreError);
  if (!startServer(options)) return;
  display_ = XOpenDisplay(name_.c_str());
  if (display_ == nullptr) {
    failure_ = "cannot connect to the X server started on " + name_;
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    failure_ = "the X server on " + name_ + " has no XTest extension";
    return;
  }
  Window root = 0, child = 0;
  int inX = 0, inY = 0;
  unsigned mask = 0;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &pointer_.x, &pointer_.y, &inX, &inY, &mask);
  if (options.windowManager) startWindowManager(options.manager);
}

XDesktop::~XDesktop() {
  // The window manager goes first: while it lives it may hold the server grabbed, and closing
  // the connection waits for the server. Held, it could not end.
  releaseWindowManager();
  stop(windowManager_, windowManagerProgram_);
  if (display_ != nullptr) XCloseDisplay(display_);
  // The bus ends the services it started (xfconf's daemon) as they lose it.
  stop(sessionBus_, kSessionBus);
  stop(server_, kServer);
  if (!home_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
}

bool XDesktop::installed(Manager manager) { return access(managerProgram(manager).path, X_OK) == 0; }

const char* XDesktop::packageOf(Manager manager) { return managerProgram(manager).package; }

XDesktop& XDesktop::shared() {
  static XDesktop desktop{Options{}};
  return desktop;
}

XDesktop& XDesktop::sharedUnder(Manager manager) {
  static std::map<Manager, std::unique_ptr<XDesktop>> desktops;
  std::unique_ptr<XDesktop>& desktop = desktops[manager];
  if (!desktop) {
    Options options;
    options.manager = manager;
    desktop = std::make_unique<XDesktop>(options);
  }
  return *desktop;
}

bool XDesktop::startServer(const Options& options) {
  if (access(kServer, X_OK) != 0) {
    failure_ = std::string("no X server: ") + kServer + " is not installed (Debian package xvfb)";
    return false;
  }
  int ready[2];
  if (pipe(ready) != 0) {
    failure_ = "cannot make a pipe for the X server";
    return false;
  }
  std::string screen =
      std::to_string(options.width) + "x" + std::to_string(options.height) + "x" + std::to_string(options.depth);
  std::vector<std::string> args = {kServer, "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten",
                                   "tcp",   "-noreset"};
  // The server itself checked by valgrind, where asked: what it reads of memory already freed
  // (a window a client destroyed) is told in its log, whether it crashes or not.
  const char* checked = std::getenv(kServerUnderValgrind);
  if (checked != nullptr && *checked != '\0') {
    if (access(kValgrind, X_OK) != 0) {
      close(ready[0]);
      close(ready[1]);
      failure_ = std::string(kServerUnderValgrind) + " is set, but " + kValgrind +
                 " is not installed (Debian package valgrind)";
      return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(checked, ignored);
    serverLog_ =
        std::string(checked) + "/Xvfb." + std::to_string(getpid()) + "." + std::to_string(++serversStarted) + ".log";
    args.insert(args.begin(), {kValgrind, "--error-limit=no", "--log-file=" + serverLog_});
  }
  server_ = spawn(args, currentEnvironment(), {ready[0]});
  close(ready[1]);
  if (server_ < 0) {
    close(ready[0]);
    failure_ = std::string("cannot start ") + kServer;
    return false;
  }
  std::string number = readLine(ready[0], kStartMs);
  close(ready[0]);
  if (number.empty()) {
    failure_ = std::string(kServer) + " did not report a display within " + std::to_string(kStartMs / 1000) + " s";
    return false;
  }
  name_ = ":" + number;
  return true;
}

bool XDesktop::startWindowManager(Manager manager) {
  const ManagerProgram program = managerProgram(manager);
  windowManagerProgram_ = program.path;
  if (access(program.path, X_OK) != 0) {
    failure_ = std::string("no window manager: ") + program.path + " is not installed (Debian package " +
               program.package + ")";
    return false;
  }
  std::vector<std::string> variables = environment();
  for (const std::string& v : program.variables) setVariable(variables, v);
  // Its output is kept, to say why it ended at start, where it has a folder to keep it in.
  std::string output;
  if (program.ownSession) {
    home_ = privateHome();
    if (home_.empty()) {
      failure_ = std::string("cannot make a folder for the settings of ") + program.path;
      return false;
    }
    setVariable(variables, "XDG_CONFIG_HOME=" + home_ + "/config");
    setVariable(variables, "XDG_CACHE_HOME=" + home_ + "/cache");
    setVariable(variables, "XDG_DATA_HOME=" + home_ + "/data");
    if (!startSessionBus(variables)) return false;
    output = home_ + "/output";
  }
  windowManager_ = spawn(program.args, variables, {}, std::string(), output);
  if (windowManager_ < 0) {
    failure_ = std::string("cannot start ") + program.path;
    return false;
  }
  // A window manager that ends at start (xfwm4 without its settings) fails the start at
  // once, not at the end of the wait; it is gone, and not to be stopped.
  const auto ended = [&] {
    int status = 0;
    if (windowManager_ > 0 && waitpid(windowManager_, &status, WNOHANG) == windowManager_) windowManager_ = -1;
    return windowManager_ <= 0;
  };
  // A window manager announces itself on the root window once it manages the screen.
  Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  bool managing = waitFor(
      [&] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        int status = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
        if (data) XFree(data);
        return ended() || (status == Success && count == 1);
      },
      kStartMs);
  // Announced is not yet managing: openbox leaves alone a window mapped while it still
  // starts. A probe shown now must come back framed; a new one is tried until one does.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  bool framed = false;
  while (managing && !framed && !ended() && std::chrono::steady_clock::now() < until) {
    Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display_, probe);
    XSync(display_, False);
    framed = waitFor(
        [&] {
          Window root = 0, parent = 0;
          Window* children = nullptr;
          unsigned count = 0;
          if (!XQueryTree(display_, probe, &root, &parent, &children, &count)) return false;
          if (children) XFree(children);
          return parent != root;
        },
        500);
    XDestroyWindow(display_, probe);
    XSync(display_, False);
  }
  // A compositor that does not start (a server without the extensions it needs) leaves the
  // window manager running without it: the desktop is not the one asked for.
  const Atom compositing =
      XInternAtom(display_, ("_NET_WM_CM_S" + std::to_string(DefaultScreen(display_))).c_str(), False);
  const bool composited =
      !program.composites ||
      (managing && framed &&
       waitFor([&] { return ended() || XGetSelectionOwner(display_, compositing) != None; }, kStartMs) && !ended());
  if (ended()) {
    failure_ = std::string(program.path) + " ended at start";
  } else if (!managing || !framed) {
    failure_ = std::string(program.path) + " did not take the screen within " + std::to_string(kStartMs / 1000) + " s";
  } else if (!composited) {
    failure_ =
        std::string(program.path) + " did not start its compositor within " + std::to_string(kStartMs / 1000) + " s";
  } else {
    return true;
  }
  if (!output.empty()) failure_ += "; it wrote:\n" + tailOf(output);
  return false;
}

bool XDesktop::startSessionBus(std::vector<std::string>& variables) {
  if (access(kSessionBus, X_OK) != 0) {
    failure_ = std::string("no message bus: ") + kSessionBus + " is not installed (Debian package dbus-daemon)";
    return false;
  }
  int ready[2];
  if (pipe(ready) != 0) {
    failure_ = "cannot make a pipe for the message bus";
    return false;
  }
  // The services it starts (xfconf's daemon) get its variables: the folder of the settings.
  sessionBus_ = spawn({kSessionBus, "--session", "--nofork", "--print-address=" + std::to_string(ready[1])}, variables,
                      {ready[0]});
  close(ready[1]);
  if (sessionBus_ < 0) {
    close(ready[0]);
    failure_ = std::string("cannot start ") + kSessionBus;
    return false;
  }
  const std::string address = readLine(ready[0], kStartMs);
  close(ready[0]);
  if (address.empty()) {
    failure_ =
        std::string(kSessionBus) + " did not report its address within " + std::to_string(kStartMs / 1000) + " s";
    return false;
  }
  setVariable(variables, "DBUS_SESSION_BUS_ADDRESS=" + address);
  return true;
}

std::string XDesktop::privateHome() {
  std::string path = (std::filesystem::temp_directory_path() / "xdesktop-XXXXXX").string();
  return mkdtemp(path.data()) != nullptr ? path : std::string();
}

std::vector<std::string> XDesktop::environment() const {
  std::vector<std::string> all;
  for (const std::string& e : currentEnvironment())
    if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("HLV_DISPLAY=", 0) != 0) all.push_back(e);
  all.push_back("DISPLAY=" + name_);
  all.push_back("HLV_DISPLAY=" + name_);
  return all;
}

void XDesktop::sync() const {
  if (!atOnce_) XSync(display_, False);
}

bool XDesktop::atOnce(const std::function<void()>& input) {
  sendAtOnce(input);
  return settlePointer();
}

void XDesktop::sendAtOnce(const std::function<void()>& input) {
  atOnce_ = true;
  input();
  atOnce_ = false;
  sync();
}

bool XDesktop::holdWindowManager() {
  if (windowManager_ <= 0 || windowManagerHeld_) return false;
  kill(windowManager_, SIGSTOP);
  windowManagerHeld_ = true;
  // Stopped once the system says so: until then it may still take an event.
  return waitFor(
      [&] {
        int status = 0;
        return waitpid(windowManager_, &status, WNOHANG | WUNTRACED) == windowManager_ && WIFSTOPPED(status);
      },
      kStepMs);
}

void XDesktop::releaseWindowManager() {
  if (!windowManagerHeld_) return;
  kill(windowManager_, SIGCONT);
  windowManagerHeld_ = false;
}

unsigned long XDesktop::activeWindow() const {
  const std::vector<long> active = numbers(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : static_cast<unsigned long>(active[0]);
}

pid_t XDesktop::start(const std::vector<std::string>& args, const std::string& directory, const std::string& output,
                      const std::vector<std::string>& variables) const {
  std::vector<std::string> all = environment();
  for (const std::string& v : variables) setVariable(all, v);
  return spawn(args, all, {}, directory, output);
}

std::optional<int> XDesktop::waitForExit(pid_t pid, int timeoutMs) {
  int status = 0;
  bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
  if (!ended) return std::nullopt;
  return status;
}

std::string XDesktop::stacksOf(pid_t pid) {
  const std::string id = std::to_string(pid);
  const std::vector<std::vector<std::string>> debuggers = {
      {"gdb", "-batch", "-nx", "-p", id, "-ex", "thread apply all bt"}, {"eu-stack", "-p", id}};
  for (std::vector<std::string> args : debuggers) {
    const std::string name = args[0];
    args[0] = onPath(name);
    if (args[0].empty()) continue;
    char output[] = "/tmp/hlv-stacks-XXXXXX";
    const int fd = mkstemp(output);
    if (fd < 0) return "no stacks of process " + id + ": no file to write them in";
    close(fd);
    const pid_t debugger = spawn(args, currentEnvironment(), {}, std::string(), output);
    // Bounded: a debugger may itself stall on a loaded machine.
    if (debugger > 0 && !waitForExit(debugger, 120000)) {
      kill(debugger, SIGKILL);
      waitForExit(debugger, kStopMs);
    }
    std::ifstream in(output, std::ios::binary);
    const std::string stacks((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(output);
    return std::string("the stacks of process ") + id + " (" + name + "):\n" + stacks;
  }
  return "no stacks of process " + id + ": neither gdb nor eu-stack is installed";
}

// Asks the program to end and waits a while; one that does not end by then is killed, so a
// server or window manager stuck on its way out never holds the test program.
void XDesktop::stop(pid_t pid, const char* what) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (XDesktop::waitForExit(pid, kStopMs)) return;
  std::cerr << what << " did not end within " << kStopMs / 1000 << " s of being asked: killed\n";
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

unsigned long XDesktop::focus() const {
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(display_, &focused, &revert);
  return focused == PointerRoot ? 0 : focused;
}

bool XDesktop::movePointer(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  // The server keeps the pointer on the screen.
  Screen* screen = DefaultScreenOfDisplay(display_);
  pointer_ = plat::Point{std::clamp(x, 0, WidthOfScreen(screen) - 1), std::clamp(y, 0, HeightOfScreen(screen) - 1)};
  sync();
  return settlePointer();
}

namespace {

unsigned buttonMask(int button) { return button >= 1 && button <= 5 ? Button1Mask << (button - 1) : 0; }

}  // namespace

bool XDesktop::press(int button) {
  XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
  buttonsHeld_ |= buttonMask(button);
  sync();
  return settlePointer();
}

bool XDesktop::release(int button) {
  XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
  buttonsHeld_ &= ~buttonMask(button);
  sync();
  return settlePointer();
}

// The server reports the pointer's place and buttons as it has handled them, not as they
// were sent: while a client's grab holds the pointer frozen (a window manager that focuses
// and raises the window clicked, from the press until it lets the press go on to the
// window), what follows waits in the server, and the keys, which that grab does not hold,
// would reach the program before the click. Once the report matches, every pointer event
// sent has gone on. Asking does not disturb the grabs of the window manager and the
// program, as a grab of our own would: a program that grabs the pointer to post a menu
// while another client holds it posts nothing.
bool XDesktop::settlePointer() const {
  if (atOnce_) return true;
  constexpr unsigned kButtons = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
  return waitFor(
      [&] {
        Window root = 0, child = 0;
        int x = 0, y = 0, inX = 0, inY = 0;
        unsigned mask = 0;
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &inX, &inY, &mask);
        return x == pointer_.x && y == pointer_.y && (mask & kButtons) == buttonsHeld_;
      },
      kStepMs);
}

bool XDesktop::click(int x, int y, int button) {
  if (!movePointer(x, y)) return false;
  XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
  XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
  sync();
  return settlePointer();
}

bool XDesktop::doubleClick(int x, int y, int button) {
  if (!movePointer(x, y)) return false;
  for (int i = 0; i < 2; ++i) {
    XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
  }
  sync();
  return settlePointer();
}

bool XDesktop::drag(plat::Point from, plat::Point to, int button) {
  // In steps, as a hand moves, each handled by the window manager before the next: it
  // follows motion, not jumps, and takes the motion that piled up while it was busy (with
  // the program's answer to the press, say) for one jump.
  const auto handled = [&] { return windowManager_ <= 0 || windowManagerCaughtUp(); };
  if (!movePointer(from.x, from.y) || !press(button) || !handled()) return false;
  for (int step = 1; step <= 8; ++step)
    if (!movePointer(from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8) || !handled())
      return false;
  return release(button);
}

void XDesktop::key(unsigned long keysym, const std::vector<unsigned long>& modifiers) {
  std::vector<KeyCode> held;
  for (unsigned long modifier : modifiers) {
    KeyCode code = XKeysymToKeycode(display_, KeySym(modifier));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    held.push_back(code);
  }
  KeyCode code = XKeysymToKeycode(display_, KeySym(keysym));
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(display_, *it, False, CurrentTime);
  sync();
}

bool XDesktop::switchWindows() {
  const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
  const KeyCode tab = XKeysymToKeycode(display_, XK_Tab);
  const std::size_t before = popups().size();
  XTestFakeKeyEvent(display_, alt, True, CurrentTime);
  XTestFakeKeyEvent(display_, tab, True, CurrentTime);
  sync();
  // While Tab is held the window manager's own grab of Alt+Tab holds the keyboard; let go
  // before it took the keyboard for its switcher, the keys would reach the focused window.
  const bool shown = waitFor([&] { return popups().size() > before; }, kStepMs);
  XTestFakeKeyEvent(display_, tab, False, CurrentTime);
  XTestFakeKeyEvent(display_, alt, False, CurrentTime);
  sync();
  return shown;
}

void XDesktop::type(const std::string& text) {
  for (char c : text) {
    KeySym sym = c == ' ' ? XK_space : XStringToKeysym(std::string(1, c).c_str());
    if (sym == NoSymbol) {
      // Punctuation has names of its own; Latin-1 keysyms equal their characters.
      sym = KeySym(static_cast<unsigned char>(c));
    }
    KeyCode code = XKeysymToKeycode(display_, sym);
    if (code == 0) continue;
    bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
    key(sym, shifted ? std::vector<unsigned long>{XK_Shift_L} : std::vector<unsigned long>{});
  }
}

plat::ColorRef XDesktop::pixel(int x, int y) const {
  XImage* shot = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  if (shot == nullptr) return 0;
  unsigned long value = XGetPixel(shot, 0, 0);
  XDestroyImage(shot);
  return plat::rgb(int((value >> 16) & 255), int((value >> 8) & 255), int(value & 255));
}

plat::Image XDesktop::capture(const plat::Box& area) const {
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  plat::Image image(std::max(width, 0), std::max(height, 0));
  if (width <= 0 || height <= 0) return image;
  XImage* shot = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top, unsigned(width),
                           unsigned(height), AllPlanes, ZPixmap);
  if (shot == nullptr) return image;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.word(x, y) = std::uint32_t(XGetPixel(shot, x, y)) & 0x00FFFFFFu;
  XDestroyImage(shot);
  return image;
}

bool XDesktop::screenshot(const std::string& pngPath) const {
  Screen* screen = DefaultScreenOfDisplay(display_);
  return capture(plat::Box{0, 0, WidthOfScreen(screen), HeightOfScreen(screen)}).savePng(pngPath);
}

bool XDesktop::screenshotInto(const std::string& directory, const std::string& name) const {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return screenshot(directory + "/" + name + ".png");
}

namespace {

// Walks the tree below a child of the root, top first, collecting the viewable
// windows with a title; outer is what that child of the root takes of the screen.
void collect(Display* display, Window window, bool framed, const plat::Box& outer,
             std::vector<XDesktop::Shown>& found) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
  std::string title = titleOf(display, window);
  if (!title.empty()) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    found.push_back(
        XDesktop::Shown{window, title, plat::Box{x, y, x + attributes.width, y + attributes.height}, framed, outer});
    return;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = count; i-- > 0;) collect(display, children[i], true, outer, found);
  if (children) XFree(children);
}

// What a child of the root takes of the screen, its border included.
plat::Box outerBox(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return plat::Box{};
  const int border = attributes.border_width;
  return plat::Box{attributes.x, attributes.y, attributes.x + attributes.width + 2 * border,
                   attributes.y + attributes.height + 2 * border};
}

}  // namespace

std::vector<XDesktop::Shown> XDesktop::windows() const {
  std::vector<Shown> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
  for (unsigned i = count; i-- > 0;) collect(display_, children[i], false, outerBox(display_, children[i]), found);
  if (children) XFree(children);
  return found;
}

std::optional<XDesktop::Shown> XDesktop::findWindow(const std::string& titlePart) const {
  for (const Shown& shown : windows())
    if (shown.title.find(titlePart) != std::string::npos) return shown;
  return std::nullopt;
}

std::optional<XDesktop::Shown> XDesktop::waitForKeyboard(const std::string& titlePart, int timeoutMs) const {
  std::optional<Shown> shown;
  const bool focused = waitFor(
      [&] {
        shown = findWindow(titlePart);
        return shown && shown->framed && focus() == shown->window;
      },
      timeoutMs);
  return focused ? shown : std::nullopt;
}

bool XDesktop::askToClose(const std::string& titlePart) {
  std::optional<Shown> shown = findWindow(titlePart);
  if (!shown) return false;
  askToClose(shown->window);
  return true;
}

void XDesktop::askToClose(unsigned long window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  sync();
}

std::vector<XDesktop::Shown> XDesktop::popups() const {
  std::vector<Shown> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
  for (unsigned i = count; i-- > 0;) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable ||
        !attributes.override_redirect)
      continue;
    found.push_back(
        Shown{children[i], "",
              plat::Box{attributes.x, attributes.y, attributes.x + attributes.width, attributes.y + attributes.height},
              false, outerBox(display_, children[i])});
  }
  if (children) XFree(children);
  return found;
}

std::vector<long> XDesktop::numbers(unsigned long window, const char* property) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> read;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 64, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const long* items = reinterpret_cast<const long*>(data);  // Xlib hands 32-bit items as longs
    read.assign(items, items + count);
  }
  if (data != nullptr) XFree(data);
  return read;
}

std::vector<std::string> XDesktop::atomNames(unsigned long window, const char* property) const {
  std::vector<std::string> names;
  for (long atom : numbers(window, property)) {
    char* name = XGetAtomName(display_, Atom(atom));
    if (name == nullptr) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

bool XDesktop::windowManagerCaughtUp() {
  Window asking = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display_, asking, PropertyChangeMask);
  const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = asking;
  request.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  sync();
  const bool answered = waitFor(
      [&] {
        XEvent event;
        while (XCheckTypedWindowEvent(display_, asking, PropertyNotify, &event))
          if (event.xproperty.atom == extents) return true;
        return false;
      },
      kStepMs);
  XDestroyWindow(display_, asking);
  sync();
  return answered;
}

bool XDesktop::serverAnswers() const {
  Display* probe = XOpenDisplay(name_.c_str());
  if (probe == nullptr) return false;
  XCloseDisplay(probe);
  return true;
}

std::string XDesktop::serverMemoryFaults() const {
  if (serverLog_.empty()) return std::string();
  std::ifstream in(serverLog_);
  std::string faults, report, line;
  // A report runs from its first line to the blank one after it; only those of memory
  // already freed count (the loader's reads past a string's end, at start, are no fault).
  const auto keep = [&] {
    if (report.find("free'd") != std::string::npos) faults += report;
    report.clear();
  };
  bool inReport = false;
  while (std::getline(in, line)) {
    if (line.find("Invalid read") != std::string::npos || line.find("Invalid write") != std::string::npos) {
      keep();
      inReport = true;
    }
    if (!inReport) continue;
    if (line.find_first_not_of("=0123456789 ") == std::string::npos) {
      keep();
      inReport = false;
    } else {
      report += line + "\n";
    }
  }
  keep();
  return faults;
}

void XDesktop::sayMadeAgain(const std::string& step, const std::string& outcome) {
  // One write: the line stays whole beside the test's other output.
  std::cerr << (step + ": " + outcome + "; " + kMadeAgain + "\n") << std::flush;
}

bool XDesktop::waitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool XDesktop::holds(const std::function<bool()>& condition, int forMs) {
  return !waitFor([&] { return !condition(); }, forMs);
}
