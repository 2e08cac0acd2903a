// X events another client of the display sends to the program's windows: any client may
// send any event to any window (XSendEvent), change the windows' properties and ask for or
// claim the selections. The program runs the X back end on a bare X server of its own
// (Xvfb, started once per process), with a framed window and its child, an owned dialog
// and a popup, each with its input context in a UTF-8 locale; a second client sends what
// the input describes: keys, buttons and motion, client messages, property changes,
// selection requests and claims, and forged events of every other kind. The program reads
// all of it and answers as it does on a desktop, the requests for the clipboard it owns
// included; then no key message without a key may have come out of it, every window
// still shown has its X window, and every window keeps the size the program gave it (a
// size is the server's to tell, never another client's).
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "XDesktop.h"
#include "platform/WindowSystem.h"
#include "platform/x11/X11Backend.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using namespace plat;

// The input, taken a field at a time; zeros once it is used up.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t word() { return std::uint16_t(byte() | (byte() << 8)); }
  std::int16_t coordinate() { return std::int16_t(word()); }
  std::uint32_t number() { return std::uint32_t(word()) | (std::uint32_t(word()) << 16); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// What the windows received that no key of a keyboard makes.
int keylessKeys = 0;

std::intptr_t procedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// The program and the client that sends to it, made once per process.
struct Program {
  Program() {
    XDesktop::Options options;
    options.width = 640;
    options.height = 480;
    options.windowManager = false;
    server = std::make_unique<XDesktop>(options);
    if (!server->ready()) {
      failure = server->failure();
      return;
    }
    // The locale's input method is Xlib's own, whatever the environment names.
    setenv("XMODIFIERS", "@im=none", 1);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::unique_ptr<X11Backend> backend = X11Backend::open(server->displayName());
    sender = XOpenDisplay(server->displayName().c_str());
    if (backend == nullptr || sender == nullptr) {
      failure = "cannot connect to the X server on " + server->displayName();
      return;
    }
    x11 = backend.get();
    ws = std::make_unique<WindowSystem>(std::move(backend));
    ws->registerClass({"Forged", 0, procedure});
  }

  std::unique_ptr<XDesktop> server;
  std::string failure;
  std::unique_ptr<WindowSystem> ws;
  X11Backend* x11 = nullptr;
  Display* sender = nullptr;
};

Program& program() {
  static Program* made = new Program;  // lives as long as the process
  return *made;
}

std::intptr_t procedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if ((message == kMsgKeyDown || message == kMsgKeyUp) && wParam == 0) ++keylessKeys;
  return program().ws->defaultProcedure(window, message, wParam, lParam);
}

WindowHandle create(std::uint32_t style, WindowHandle parent, int x, int y, int width, int height) {
  CreateWindowParams params;
  params.className = "Forged";
  params.title = "Forged";
  params.style = style | kStyleVisible;
  params.parent = parent;
  params.x = x;
  params.y = y;
  params.width = width;
  params.height = height;
  return program().ws->createWindow(params);
}

Atom atom(const char* name) { return XInternAtom(program().sender, name, False); }

// An atom the program knows of, or any other.
Atom someAtom(Bytes& in) {
  static const char* const names[] = {"WM_PROTOCOLS",     "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING",
                                      "_NET_WM_STATE",    "WM_NAME",          "_NET_WM_NAME",  "WM_STATE",
                                      "WM_TRANSIENT_FOR", "_MOTIF_WM_HINTS",  "CLIPBOARD",     "PRIMARY",
                                      "TARGETS",          "UTF8_STRING",      "_XIM_PROTOCOL", "_XIM_XCONNECT"};
  const std::uint8_t pick = in.byte();
  if (pick < 2 * std::size(names)) return atom(names[pick % std::size(names)]);
  return Atom(pick) + Atom(in.byte() & 0x3F);  // predefined atoms and whatever follows them
}

// The windows the events go to: the program's, the root, or a window of no one.
struct Targets {
  std::vector<unsigned long> windows;
  unsigned long pick(Bytes& in) const {
    const std::uint8_t which = in.byte();
    if (which < 4 * windows.size()) return windows[which % windows.size()];
    if (which < 250) return DefaultRootWindow(program().sender);
    return 0x1234;
  }
};

void sendEvent(unsigned long window, XEvent& event) {
  event.xany.window = window;
  XSendEvent(program().sender, window, False, NoEventMask, &event);
  // Also as a window manager sends them, through the structure of the root.
  if (event.type == ConfigureNotify || event.type == ClientMessage)
    XSendEvent(program().sender, window, False, StructureNotifyMask, &event);
}

void sendPointerOrKey(Bytes& in, const Targets& targets, int type) {
  XEvent event{};
  event.type = type;
  event.xkey.root = DefaultRootWindow(program().sender);
  event.xkey.x = in.coordinate();
  event.xkey.y = in.coordinate();
  event.xkey.x_root = in.coordinate();
  event.xkey.y_root = in.coordinate();
  event.xkey.state = in.word();
  event.xkey.keycode = in.byte();  // the button of a pointer event, the same place
  event.xkey.same_screen = in.byte() & 1;
  event.xkey.time = in.number();
  sendEvent(targets.pick(in), event);
}

void sendClientMessage(Bytes& in, const Targets& targets) {
  XEvent event{};
  event.type = ClientMessage;
  event.xclient.message_type = someAtom(in);
  static const int formats[] = {32, 16, 8};
  event.xclient.format = formats[in.byte() % 3];
  event.xclient.data.l[0] = long(someAtom(in));
  for (int i = 1; i < 5; ++i) event.xclient.data.l[i] = long(in.number());
  sendEvent(targets.pick(in), event);
}

void changeProperty(Bytes& in, const Targets& targets) {
  const unsigned long window = targets.pick(in);
  const Atom property = someAtom(in);
  if (in.byte() % 8 == 0) {
    XDeleteProperty(program().sender, window, property);
    return;
  }
  static const Atom types[] = {XA_STRING, XA_ATOM, XA_CARDINAL, XA_WINDOW, XA_INTEGER};
  const Atom type = types[in.byte() % std::size(types)];
  static const int formats[] = {8, 16, 32};
  const int format = formats[in.byte() % 3];
  static const int modes[] = {PropModeReplace, PropModePrepend, PropModeAppend};
  const int mode = modes[in.byte() % 3];
  const int count = in.byte() % 24;
  // Xlib takes 16- and 32-bit items as shorts and longs.
  std::vector<long> items(std::size_t(count) + 1);
  for (long& item : items) item = long(in.number());
  XChangeProperty(program().sender, window, property, type, format, mode,
                  reinterpret_cast<unsigned char*>(items.data()), count);
}

void selection(Bytes& in, const Targets& targets) {
  Display* sender = program().sender;
  const Atom which = in.byte() & 1 ? atom("CLIPBOARD") : XA_PRIMARY;
  switch (in.byte() % 5) {
    case 0:
      XSetSelectionOwner(sender, which, DefaultRootWindow(sender), CurrentTime);
      break;
    case 1:
      XSetSelectionOwner(sender, which, None, CurrentTime);
      break;
    case 2:
      XConvertSelection(sender, which, someAtom(in), someAtom(in), targets.pick(in), CurrentTime);
      break;
    default: {
      static const int types[] = {SelectionRequest, SelectionNotify, SelectionClear};
      XEvent event{};
      event.type = types[in.byte() % 3];
      event.xselectionrequest.owner = targets.pick(in);
      event.xselectionrequest.requestor = targets.pick(in);
      event.xselectionrequest.selection = which;
      event.xselectionrequest.target = someAtom(in);
      event.xselectionrequest.property = someAtom(in);
      event.xselectionrequest.time = in.number();
      sendEvent(targets.pick(in), event);
    }
  }
}

// An event of any other kind: its fields after the window are the input's.
void sendOther(Bytes& in, const Targets& targets) {
  XEvent event{};
  event.type = 2 + in.byte() % (LASTEvent - 2);
  unsigned char* fields = reinterpret_cast<unsigned char*>(&event.xany.window + 1);
  const std::size_t room = sizeof event - std::size_t(fields - reinterpret_cast<unsigned char*>(&event));
  for (std::size_t i = 0; i < room && i < 48; ++i) fields[i] = in.byte();
  sendEvent(targets.pick(in), event);
}

void act(Bytes& in, const Targets& targets) {
  switch (in.byte() % 10) {
    case 0:
      sendPointerOrKey(in, targets, KeyPress);
      break;
    case 1:
      sendPointerOrKey(in, targets, KeyRelease);
      break;
    case 2:
      sendPointerOrKey(in, targets, ButtonPress);
      break;
    case 3:
      sendPointerOrKey(in, targets, ButtonRelease);
      break;
    case 4:
      sendPointerOrKey(in, targets, MotionNotify);
      break;
    case 5:
      sendClientMessage(in, targets);
      break;
    case 6:
      changeProperty(in, targets);
      break;
    case 7:
      selection(in, targets);
      break;
    default:
      sendOther(in, targets);
  }
}

// The program reads what was sent and answers it, as its loop does.
void settle() {
  Program& p = program();
  XSync(p.sender, False);
  for (int round = 0; round < 2; ++round) {
    p.x11->takeEventsAfterSync(*p.ws);
    p.ws->dispatchPending();
    p.ws->backend().present(*p.ws);
  }
}

const char* failureOfSetUp() {
  Program& p = program();
  return p.failure.empty() ? nullptr : p.failure.c_str();
}

}  // namespace

HLV_FUZZ_TARGET(XEvents) {
  Program& p = program();
  if (!p.failure.empty()) {
    std::fprintf(stderr, "XEvents: %s\n", p.failure.c_str());
    std::abort();
  }
  WindowSystem& ws = *p.ws;
  const WindowHandle main = create(kStyleCaption | kStyleSysMenu | kStyleThickFrame, 0, 20, 20, 300, 200);
  const WindowHandle child = create(kStyleChild, main, 10, 10, 100, 60);
  const WindowHandle dialog = create(kStyleCaption | kStyleSysMenu, main, 60, 60, 200, 120);
  const WindowHandle popup = create(kStylePopup, 0, 400, 300, 120, 80);
  ws.setFocus(child);
  ws.backend().present(ws);
  // The program owns the clipboard: the requests for it are answered, whatever they name.
  ws.backend().putClipboardText("N\xEEmes\r\n\x8Cting");
  Targets targets;
  for (WindowHandle window : {main, dialog, popup})
    if (unsigned long shown = p.x11->xWindowOf(window)) targets.windows.push_back(shown);
  if (targets.windows.empty()) fuzz::fail("no window of the program was shown");
  keylessKeys = 0;
  const WindowHandle windows[] = {main, dialog, popup};
  Box given[std::size(windows)];
  for (std::size_t i = 0; i < std::size(windows); ++i) given[i] = ws.windowRect(windows[i]);

  Bytes in(data, size);
  for (int step = 0; step < 64 && !in.empty(); ++step) act(in, targets);
  settle();

  if (keylessKeys != 0) fuzz::fail("a key message without a key came out of the events");
  for (WindowHandle window : {main, dialog, popup})
    if (ws.isWindow(window) && ws.isVisible(window) && p.x11->xWindowOf(window) == 0)
      fuzz::fail("a shown window lost its X window");
  for (std::size_t i = 0; i < std::size(windows); ++i) {
    const Box now = ws.windowRect(windows[i]);
    if (ws.isWindow(windows[i]) && (now.right - now.left != given[i].right - given[i].left ||
                                    now.bottom - now.top != given[i].bottom - given[i].top))
      fuzz::fail("a window took a size another client sent");
  }
  ws.destroyAllWindows();
  settle();
  XSetSelectionOwner(p.sender, XA_PRIMARY, None, CurrentTime);
  XSetSelectionOwner(p.sender, atom("CLIPBOARD"), None, CurrentTime);
  return 0;
}

HLV_FUZZ_PRECONDITION(XEvents, failureOfSetUp)
