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

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

extern char** environ;

namespace {

constexpr const char* kServer = "/usr/bin/Xvfb";
constexpr const char* kWindowManager = "/usr/bin/openbox";
// A server and a window manager start in well under a second on a quiet machine; under
// a full build on every core (several desktops started side by side) ten seconds were
// seen not to be enough.
constexpr int kStartMs = 60000;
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
  for (int fd : closeInChild) close(fd);
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
  int sink = output.empty() ? open("/dev/null", O_RDWR) : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(sink, 1);
  dup2(sink, 2);
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.emplace_back(*e);
  return all;
}

// Reads the display number that Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd, int timeoutMs) {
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
  if (options.windowManager) startWindowManager();
}

XDesktop::~XDesktop() {
  // The window manager goes first: while it lives it may hold the server grabbed, and closing
  // the connection waits for the server.
  stop(windowManager_, kWindowManager);
  if (display_ != nullptr) XCloseDisplay(display_);
  stop(server_, kServer);
}

XDesktop& XDesktop::shared() {
  static XDesktop desktop{Options{}};
  return desktop;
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
  std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  server_ =
      spawn({kServer, "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            currentEnvironment(), {ready[0]});
  close(ready[1]);
  if (server_ < 0) {
    close(ready[0]);
    failure_ = std::string("cannot start ") + kServer;
    return false;
  }
  std::string number = readDisplayNumber(ready[0], kStartMs);
  close(ready[0]);
  if (number.empty()) {
    failure_ = std::string(kServer) + " did not report a display within " + std::to_string(kStartMs / 1000) + " s";
    return false;
  }
  name_ = ":" + number;
  return true;
}

bool XDesktop::startWindowManager() {
  if (access(kWindowManager, X_OK) != 0) {
    failure_ = std::string("no window manager: ") + kWindowManager + " is not installed (Debian package openbox)";
    return false;
  }
  windowManager_ = spawn({kWindowManager, "--sm-disable"}, environment(), {});
  if (windowManager_ < 0) {
    failure_ = std::string("cannot start ") + kWindowManager;
    return false;
  }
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
        return status == Success && count == 1;
      },
      kStartMs);
  // Announced is not yet managing: openbox leaves alone a window mapped while it still
  // starts. A probe shown now must come back framed; a new one is tried until one does.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  bool framed = false;
  while (managing && !framed && std::chrono::steady_clock::now() < until) {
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
  managing = managing && framed;
  int status = 0;
  if (!managing) {
    failure_ =
        waitpid(windowManager_, &status, WNOHANG) == windowManager_
            ? std::string(kWindowManager) + " ended at start"
            : std::string(kWindowManager) + " did not take the screen within " + std::to_string(kStartMs / 1000) + " s";
    return false;
  }
  return true;
}

std::vector<std::string> XDesktop::environment() const {
  std::vector<std::string> all;
  for (const std::string& e : currentEnvironment())
    if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("HLV_DISPLAY=", 0) != 0) all.push_back(e);
  all.push_back("DISPLAY=" + name_);
  all.push_back("HLV_DISPLAY=" + name_);
  return all;
}

void XDesktop::sync() const { XSync(display_, False); }

pid_t XDesktop::start(const std::vector<std::string>& args, const std::string& directory, const std::string& output,
                      const std::vector<std::string>& variables) const {
  std::vector<std::string> all;
  for (const std::string& e : environment()) {
    const std::string name = e.substr(0, e.find('=') + 1);
    bool replaced = false;
    for (const std::string& v : variables) replaced = replaced || v.rfind(name, 0) == 0;
    if (!replaced) all.push_back(e);
  }
  all.insert(all.end(), variables.begin(), variables.end());
  return spawn(args, all, {}, directory, output);
}

std::optional<int> XDesktop::waitForExit(pid_t pid, int timeoutMs) {
  int status = 0;
  bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
  if (!ended) return std::nullopt;
  return status;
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

void XDesktop::movePointer(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  sync();
}

void XDesktop::press(int button) {
  popupsAtPress_ = popups().size();
  XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
  sync();
}

void XDesktop::release(int button) {
  XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
  sync();
  settlePointer();
}

// A window manager that focuses and raises the window clicked holds the pointer
// from the press until it has let the press go on to the window: the pointer's
// events wait meanwhile, the keyboard's do not, and keys typed after a click
// would reach the program before the click. The pointer is free again (a grab of
// our own succeeds) once every event sent has gone on. A popup of the program
// that opened or closed since the press holds the pointer itself, or has had
// its press.
void XDesktop::settlePointer() const {
  Window root = DefaultRootWindow(display_);
  waitFor(
      [&] {
        if (XGrabPointer(display_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) ==
            GrabSuccess) {
          XUngrabPointer(display_, CurrentTime);
          sync();
          return true;
        }
        return popups().size() != popupsAtPress_;
      },
      kStartMs);
}

void XDesktop::click(int x, int y, int button) {
  movePointer(x, y);
  press(button);
  release(button);
}

void XDesktop::drag(plat::Point from, plat::Point to, int button) {
  movePointer(from.x, from.y);
  press(button);
  // In steps, as a hand moves: a window manager follows motion, not jumps.
  for (int step = 1; step <= 8; ++step) {
    movePointer(from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  release(button);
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
// windows with a title.
void collect(Display* display, Window window, bool framed, std::vector<XDesktop::Shown>& found) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
  std::string title = titleOf(display, window);
  if (!title.empty()) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    found.push_back(
        XDesktop::Shown{window, title, plat::Box{x, y, x + attributes.width, y + attributes.height}, framed});
    return;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = count; i-- > 0;) collect(display, children[i], true, found);
  if (children) XFree(children);
}

}  // namespace

std::vector<XDesktop::Shown> XDesktop::windows() const {
  std::vector<Shown> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
  for (unsigned i = count; i-- > 0;) collect(display_, children[i], false, found);
  if (children) XFree(children);
  return found;
}

unsigned long XDesktop::focusedWindow() const {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus == PointerRoot ? 0 : focus;
}

std::optional<XDesktop::Shown> XDesktop::findWindow(const std::string& titlePart) const {
  for (const Shown& shown : windows())
    if (shown.title.find(titlePart) != std::string::npos) return shown;
  return std::nullopt;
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
              false});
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

bool XDesktop::waitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}
