#include "platform/x11/X11Backend.h"

#include "platform/Environment.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/SentImage.h"
#include "platform/Text.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11InputMethod.h"
#include "platform/x11/X11KeyInput.h"
#include "platform/x11/X11SelectionText.h"
#include "platform/x11/X11Visual.h"
#include "platform/x11/X11WindowIcon.h"
#include "platform/x11/X11WindowRules.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {

struct X11Backend::State {
  Display* display = nullptr;
  int screen = 0;
  Window root = 0;
  // The visual the windows are made with and drawn on, its colour map, a GC of its depth,
  // and whether the store's rows go to it as they are (else converted into `converted`).
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;
  GC gc = nullptr;
  std::unique_ptr<X11Visual> pixels;
  bool sendsStore = false;
  std::vector<char> converted;
  Atom deleteWindow = 0;
  Atom activeWindow = 0;  // _NET_ACTIVE_WINDOW
  Atom wmState = 0;
  Atom changeState = 0;  // WM_CHANGE_STATE
  // The modifier bits of the event states that say Alt is held.
  unsigned altMask = Mod1Mask;
  struct Shown {
    Window xWindow = 0;
    // The child of the root that holds the window: a window manager's frame,
    // or the window itself.
    Window frame = 0;
    // Where the server has the client area, as last asked or last reported.
    Box rect;
    std::string title;
    // The desktop icon published on the window.
    WindowIcon icon;
    // The window manager was told the window keeps the size it has (no thick frame).
    bool fixedSize = false;
    // The least size of the client area the window manager was told (0 for none).
    Point least;
    // The style bits of the frame and its buttons the window manager was told (all
    // set: none told yet).
    std::uint32_t frameStyle = ~0u;
    bool mapped = false;
    bool named = false;
    bool ownerTold = false;
    // The request that last moved or resized the window: what the server
    // reported before it is out of date.
    unsigned long placedAt = 0;
    // The request that last mapped it: an unmap reported for an older one was the
    // program's own.
    unsigned long mappedAt = 0;
    // Another program unmapped the window, and its window manager has yet to say
    // (WM_STATE) whether that was an iconify.
    bool unmapped = false;
    // Another program (a task bar) asked the window manager to iconify the window since
    // it was last mapped.
    bool iconifyAsked = false;
    // The server reported a new place or size, to be followed.
    bool moved = false;
    int width = 0, height = 0;  // the size it reported
    // Where the window took the server's last report to put its client area: the same,
    // or less than the server's where that is larger than the screen. While the window
    // stays there, the server's place and size stand.
    Box followed;
    // What the server shows of the window's image, and the parts of it the server lost
    // (exposed) since it was last sent.
    SentImage sent;
    std::vector<Box> lost;
    // The request that last sent the whole image: an area exposed before it is painted.
    unsigned long sentWholeAt = 0;
    // Whether what is sent can reach the screen: a popup, or any window on a screen
    // without a window manager, as soon as it is mapped; a window the window manager
    // frames once the server exposed it (what is sent before it maps it is lost).
    bool managed = true;
    bool viewable = false;
  };
  std::map<WindowHandle, Shown> windows;
  // The X window holding the pointer grab for a popup, or 0.
  Window grabbing = 0;
  // The server's stacking of the mapped windows, top first, as last asked or
  // read, and the request that last restacked them.
  std::vector<WindowHandle> stacked;
  unsigned long restackedAt = 0;
  bool stackingChanged = false;
  // The window the window manager was last asked to focus or last focused, and
  // the server time of the user's last key or button.
  WindowHandle activeOnScreen = 0;
  Time userTime = CurrentTime;
  // The window that had the server's focus when another program took it off the screen.
  WindowHandle focusTakenAway = 0;
  // Dead keys and compose sequences (or an input-method server's text).
  std::unique_ptr<X11InputMethod> inputMethod;
  std::unique_ptr<X11Clipboard> clipboard;
  // Where the program wants a window's pre-edit, and in which font.
  struct Composition {
    std::optional<Point> spot;  // none: the default place
    int pixelSize = 0;          // 0: the method's default font
    int ascent = -1;            // of the font given (-1: none given)
  };
  std::map<WindowHandle, Composition> compositions;

  WindowHandle handleOf(Window xWindow) const {
    for (const auto& entry : windows)
      if (entry.second.xWindow == xWindow) return entry.first;
    return 0;
  }
  WindowHandle handleOfFrame(Window frame) const {
    for (const auto& entry : windows)
      if (entry.second.mapped && (entry.second.frame == frame || entry.second.xWindow == frame)) return entry.first;
    return 0;
  }
};

namespace {

int virtualKeyOf(KeySym sym) {
  if (sym >= XK_a && sym <= XK_z) return int('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return int('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return int('0' + (sym - XK_0));
  if (sym >= XK_F1 && sym <= XK_F24) return kKeyF1 + int(sym - XK_F1);
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return kKeyNumpad0 + int(sym - XK_KP_0);
  switch (sym) {
    case XK_BackSpace:
      return kKeyBack;
    case XK_Tab:
      return kKeyTab;
    case XK_Return:
    case XK_KP_Enter:
      return kKeyReturn;
    case XK_Escape:
      return kKeyEscape;
    case XK_space:
      return kKeySpace;
    case XK_Shift_L:
    case XK_Shift_R:
      return kKeyShift;
    case XK_Control_L:
    case XK_Control_R:
      return kKeyControl;
    case XK_Alt_L:
    case XK_Meta_L:
      return kKeyMenu;
    case XK_Alt_R:
      return kKeyRightMenu;
    case XK_Pause:
      return kKeyPause;
    case XK_Caps_Lock:
      return kKeyCapital;
    case XK_Prior:
      return kKeyPrior;
    case XK_Next:
      return kKeyNext;
    case XK_End:
      return kKeyEnd;
    case XK_Home:
      return kKeyHome;
    case XK_Left:
      return kKeyLeft;
    case XK_Up:
      return kKeyUp;
    case XK_Right:
      return kKeyRight;
    case XK_Down:
      return kKeyDown;
    case XK_Insert:
      return kKeyInsert;
    case XK_Delete:
      return kKeyDelete;
    case XK_Num_Lock:
      return kKeyNumLock;
    case XK_Scroll_Lock:
      return kKeyScroll;
    case XK_semicolon:
      return 0xBA;
    case XK_equal:
      return 0xBB;
    case XK_comma:
      return 0xBC;
    case XK_minus:
      return 0xBD;
    case XK_period:
      return 0xBE;
    case XK_slash:
      return 0xBF;
    case XK_grave:
      return 0xC0;
    case XK_bracketleft:
      return 0xDB;
    case XK_backslash:
      return 0xDC;
    case XK_bracketright:
      return 0xDD;
    case XK_apostrophe:
      return 0xDE;
    default:
      return 0;
  }
}

// The key code of a key event: from the key's plain symbol, else its shifted
// one (the digits of a French keyboard).
int keyCodeOf(XKeyEvent& event) {
  int key = virtualKeyOf(XLookupKeysym(&event, 0));
  return key != 0 ? key : virtualKeyOf(XLookupKeysym(&event, 1));
}

// The character of the symbol the server's keyboard layout gives a key, with its
// modifiers (0: none); a symbol of no character the program's texts hold (a key of the
// keypad, of an APL keyboard) types the ASCII character Xlib makes of it, if any. AltGr
// only selects characters: it is not Alt.
char32_t layoutCharacterOf(XKeyEvent& event) {
  char text[8];
  KeySym sym = 0;
  const int length = XLookupString(&event, text, int(sizeof text), &sym, nullptr);
  const char32_t character = X11KeyInput::characterOf(sym);
  const bool ascii = length == 1 && static_cast<unsigned char>(text[0]) < 0x80;
  if (ascii && (character == 0 || !byteOf(character))) return char32_t(text[0]);
  return character;
}

// The modifiers and buttons of an event's state that have bits of their own: the key of
// the program's table that holds each, and how an input tells of it. Alt has whichever
// bits the server's modifier map gives it.
struct HeldMask {
  unsigned mask;
  unsigned held;
  int key;
};
constexpr HeldMask kHeldMasks[] = {
    {ShiftMask, kHeldShift, kKeyShift},
    {ControlMask, kHeldControl, kKeyControl},
    {Button1Mask, kHeldLeftButton, kKeyLeftButton},
    {Button2Mask, kHeldMiddleButton, kKeyMiddleButton},
    {Button3Mask, kHeldRightButton, kKeyRightButton},
};
constexpr unsigned kHeldButtons = kHeldLeftButton | kHeldRightButton | kHeldMiddleButton;

// What the state of a key or pointer event the server made says is held as it comes, Alt
// held when a bit of altMask is set. An event another client sent says nothing: its state
// is whatever that client wrote.
std::optional<unsigned> heldOf(unsigned state, bool sent, unsigned altMask) {
  if (sent) return std::nullopt;
  unsigned held = 0;
  for (const HeldMask& m : kHeldMasks)
    if (state & m.mask) held |= m.held;
  if (state & altMask) held |= kHeldAlt;
  return held;
}

// The modifier bits the server's map gives the Alt (or Meta) keys. Keyboards mostly give
// them the first, but a map may give that one to another key (Num Lock, which would
// then be read as Alt held for good) and Alt another bit. A map without Alt keeps the
// first, where layouts put it.
unsigned altMaskOf(Display* display) {
  XModifierKeymap* map = XGetModifierMapping(display);
  if (map == nullptr) return Mod1Mask;
  unsigned mask = 0;
  XKeyEvent key{};
  key.display = display;
  for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier)
    for (int i = 0; i < map->max_keypermod; ++i) {
      key.keycode = map->modifiermap[modifier * map->max_keypermod + i];
      if (key.keycode == 0) continue;
      const KeySym sym = XLookupKeysym(&key, 0);
      if (sym == XK_Alt_L || sym == XK_Alt_R || sym == XK_Meta_L || sym == XK_Meta_R) mask |= 1u << modifier;
    }
  XFreeModifiermap(map);
  return mask != 0 ? mask : unsigned(Mod1Mask);
}

// The keys the server's keymap holds (sent as a window gets the focus, in order with the
// events around it), and the buttons its pointer holds now.
std::vector<int> heldKeysOf(Display* display, Window root, const XKeymapEvent& keymap) {
  std::vector<int> held;
  XKeyEvent key{};
  key.display = display;
  for (unsigned code = 8; code < 256; ++code) {
    if (!(static_cast<unsigned char>(keymap.key_vector[code / 8]) & (1u << (code % 8)))) continue;
    key.keycode = code;
    if (const int virtualKey = keyCodeOf(key)) held.push_back(virtualKey);
  }
  Window at = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned state = 0;
  if (XQueryPointer(display, root, &at, &child, &rootX, &rootY, &x, &y, &state))
    for (const HeldMask& m : kHeldMasks)
      if ((state & m.mask) && (m.held & kHeldButtons)) held.push_back(m.key);
  return held;
}

// The requests that bring a window's image to the screen: an error on one of them leaves
// a window showing less than the program drew.
bool onImagePath(unsigned char request) {
  switch (request) {
    case X_CreateWindow:
    case X_CreatePixmap:
    case X_CreateGC:
    case X_PutImage:
    case X_CreateColormap:
      return true;
    default:
      return false;
  }
}

// A window that went away between a request and its answer is no reason to end the
// program, as Xlib's own handler would. An error on the image path is said, since the
// screen then shows less than the program drew.
int traceError(Display* display, XErrorEvent* error) {
  if (!onImagePath(error->request_code)) return 0;
  char reason[256] = "";
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  char number[16];
  std::snprintf(number, sizeof number, "%d", int(error->request_code));
  char request[64] = "";
  XGetErrorDatabaseText(display, "XRequest", number, number, request, sizeof request);
  std::fprintf(stderr, "x11: the server refused the request %s of the image path (resource 0x%lx): %s\n", request,
               error->resourceid, reason);
  return 0;
}

// The screen's visual to draw on (X11Visual::choose), none when it has no TrueColor one.
std::optional<XVisualInfo> chosenVisual(Display* display, int screen) {
  XVisualInfo wanted{};
  wanted.screen = screen;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask, &wanted, &count);
  std::vector<X11Visual::Offered> offered;
  for (int i = 0; i < count; ++i)
    offered.push_back(X11Visual::Offered{found[i].visualid, found[i].c_class, found[i].depth, found[i].red_mask,
                                         found[i].green_mask, found[i].blue_mask});
  const std::optional<std::size_t> chosen =
      X11Visual::choose(offered, XVisualIDFromVisual(DefaultVisual(display, screen)));
  std::optional<XVisualInfo> visual;
  if (chosen) visual = found[*chosen];
  if (found) XFree(found);
  return visual;
}

// The bits the server gives a pixel of a depth in images (0 for a depth it lacks).
int bitsPerPixelOf(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

// Where the program has a window's client area on the screen, at least a pixel wide and
// high as an X window is.
Box clientOnScreen(WindowSystem& system, WindowHandle window) {
  const Point origin = system.clientToScreen(window, {0, 0});
  const Box client = system.clientRect(window);
  return Box{origin.x, origin.y, origin.x + std::max(1, client.right), origin.y + std::max(1, client.bottom)};
}

bool sameBox(const Box& a, const Box& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

std::unique_ptr<X11Backend> X11Backend::open(const std::string& displayName, DisplayFault* fault) {
  if (fault) *fault = DisplayFault::none;
  Display* display = XOpenDisplay(displayName.c_str());
  if (display == nullptr) {
    if (fault) *fault = DisplayFault::unreachable;
    return nullptr;
  }
  const std::optional<XVisualInfo> visual = chosenVisual(display, DefaultScreen(display));
  if (!visual) {
    XCloseDisplay(display);
    if (fault) *fault = DisplayFault::noTrueColor;
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->display = display;
  state->screen = DefaultScreen(display);
  state->root = RootWindow(display, state->screen);
  state->visual = visual->visual;
  state->depth = visual->depth;
  // A visual other than the root's needs a colour map of its own for its windows.
  state->colormap = visual->visual == DefaultVisual(display, state->screen)
                        ? DefaultColormap(display, state->screen)
                        : XCreateColormap(display, state->root, visual->visual, AllocNone);
  const Pixmap ofDepth = XCreatePixmap(display, state->root, 1, 1, unsigned(visual->depth));
  state->gc = XCreateGC(display, ofDepth, 0, nullptr);
  XFreePixmap(display, ofDepth);
  state->pixels = std::make_unique<X11Visual>(visual->red_mask, visual->green_mask, visual->blue_mask);
  state->sendsStore = state->pixels->holdsStoreWords() && bitsPerPixelOf(display, visual->depth) == 32;
  state->deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  state->activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  state->wmState = XInternAtom(display, "WM_STATE", False);
  state->changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
  state->altMask = altMaskOf(display);
  // A window that went away between a request and its answer is no reason to
  // end the program, as Xlib's own handler would.
  XSetErrorHandler(traceError);
  // The root tells when a window manager restacks the windows it framed, and of the
  // requests other programs make of it (an iconify).
  XSelectInput(display, state->root, SubstructureNotifyMask);
  state->inputMethod = std::make_unique<X11InputMethod>(display);
  state->clipboard = std::make_unique<X11Clipboard>(display);
  return std::unique_ptr<X11Backend>(new X11Backend(std::move(state)));
}

X11Backend::X11Backend(std::unique_ptr<State> state) : state_(std::move(state)) {}

X11Backend::~X11Backend() {
  for (const auto& entry : state_->windows) {
    state_->inputMethod->removeWindow(entry.second.xWindow);
    XDestroyWindow(state_->display, entry.second.xWindow);
  }
  state_->inputMethod.reset();
  state_->clipboard.reset();
  XFreeGC(state_->display, state_->gc);
  XCloseDisplay(state_->display);
}

int X11Backend::screenWidth() const { return DisplayWidth(state_->display, state_->screen); }
int X11Backend::screenHeight() const { return DisplayHeight(state_->display, state_->screen); }

void X11Backend::beep() { XBell(state_->display, 0); }

void X11Backend::putClipboardText(const std::string& text) { state_->clipboard->put(text); }

ClipboardText X11Backend::clipboardText() const { return state_->clipboard->text(); }

unsigned long X11Backend::xWindowOf(WindowHandle window) const {
  auto found = state_->windows.find(window);
  return found == state_->windows.end() || !found->second.mapped ? 0 : found->second.xWindow;
}

void X11Backend::present(WindowSystem& system) {
  Display* display = state_->display;
  handFocusOver(system);
  // An activation is asked as the program makes it (followActivation); one that could not
  // be then (its window not framed yet) goes with the box's removal, ahead of the images:
  // sent after them (a main window's image is large), it reached the window manager after
  // a minimize the user made meanwhile, which it then undid. A window mapped again below
  // is asked once it is.
  askActivation(system);
  // Windows that are gone lose their X window.
  for (auto it = state_->windows.begin(); it != state_->windows.end();) {
    if (system.isWindow(it->first)) {
      ++it;
      continue;
    }
    state_->inputMethod->removeWindow(it->second.xWindow);
    XDestroyWindow(display, it->second.xWindow);
    forgetStacking(it->first);
    it = state_->windows.erase(it);
  }
  auto& compositions = state_->compositions;
  for (auto it = compositions.begin(); it != compositions.end();)
    it = system.isWindow(it->first) ? std::next(it) : compositions.erase(it);
  takeOffLeaving(system);
  const std::vector<WindowHandle> tops = system.topLevelWindows();
  // From the bottom up: a window mapped raised goes above those mapped before it, so a
  // dialog shown with its owner ends above it.
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) showWindow(system, *top);
  restack(system);
  tellOwners(system);
  askActivation(system);
  for (const WindowHandle window : tops) putImage(system, window);
  holdPointer(system);
  XFlush(display);
}

// The window manager hears of an activation the program made (a box closed, its owner
// active again) as it is made, ahead of the drawing it brings: asked once a whole pass of
// painting was done, it heard after a minimize another program asked meanwhile, which it
// then undid. The windows that left (the box) leave with it.
void X11Backend::followActivation(WindowSystem& system) {
  handFocusOver(system);
  askActivation(system);
  takeOffLeaving(system);
  XFlush(state_->display);
}

// Windows leaving the screen leave first: another program looking meanwhile never sees
// a box that was answered still up beside what its answer changed (its owner's title, its
// owner given the keyboard).
void X11Backend::takeOffLeaving(WindowSystem& system) {
  for (const WindowHandle window : system.topLevelWindows())
    if (!system.isVisible(window) || system.isIconic(window)) showWindow(system, window);
}

void X11Backend::showWindow(WindowSystem& system, WindowHandle window) {
  Display* display = state_->display;
  bool shown = system.isVisible(window) && !system.isIconic(window);
  auto found = state_->windows.find(window);
  if (!shown) {
    if (found != state_->windows.end() && found->second.mapped) {
      XUnmapWindow(display, found->second.xWindow);
      found->second.mapped = false;
      forgetStacking(window);
    }
    return;
  }
  const Box rect = clientOnScreen(system, window);
  // Only a window with a thick frame is one the user may resize, and not below the size
  // the window itself keeps to.
  const std::uint32_t style = system.style(window);
  const bool fixedSize = !(style & (kStylePopup | kStyleThickFrame));
  const Point least = fixedSize || (style & kStylePopup) ? Point{} : leastClientSize(system, window);
  if (found == state_->windows.end()) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = (style & kStylePopup) ? True : False;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask |
                            KeymapStateMask;
    attributes.background_pixel = state_->pixels->white();
    // A window resized keeps what it shows: only its new part is exposed.
    attributes.bit_gravity = NorthWestGravity;
    // Of the visual drawn on, which may not be the root's: then a border pixel and a
    // colour map of that visual are needed too.
    attributes.border_pixel = 0;
    attributes.colormap = state_->colormap;
    Window xWindow = XCreateWindow(
        display, state_->root, rect.left, rect.top, unsigned(rect.right - rect.left), unsigned(rect.bottom - rect.top),
        0, state_->depth, InputOutput, state_->visual,
        CWOverrideRedirect | CWEventMask | CWBackPixel | CWBorderPixel | CWColormap | CWBitGravity, &attributes);
    XSetWMProtocols(display, xWindow, &state_->deleteWindow, 1);
    tellClass(xWindow);
    if (long wanted = state_->inputMethod->addWindow(xWindow))
      XSelectInput(display, xWindow, attributes.event_mask | wanted);
    State::Shown fresh;
    fresh.xWindow = xWindow;
    fresh.frame = xWindow;
    fresh.rect = rect;
    fresh.fixedSize = fixedSize;
    fresh.least = least;
    fresh.managed = !(style & kStylePopup);
    found = state_->windows.emplace(window, fresh).first;
    if (state_->focusTakenAway == window) state_->focusTakenAway = 0;
    askPosition(found->second.xWindow, rect, fixedSize, least);
    showComposition(window);
  }
  const std::uint32_t frameStyle =
      style & (kStyleCaption | kStyleSysMenu | kStyleThickFrame | kStyleMinimizeBox | kStyleMaximizeBox);
  if (!(style & kStylePopup) && found->second.frameStyle != frameStyle) {
    // Told before the window is first shown: a window manager reads the kind of a
    // window when it takes it in.
    tellFrame(found->second.xWindow, frameStyle, system.owner(window) != 0);
    found->second.frameStyle = frameStyle;
  }
  State::Shown& x = found->second;
  if ((!sameBox(x.rect, rect) && !sameBox(x.followed, rect)) || x.fixedSize != fixedSize) {
    // The hints go first: a window manager holds a window of a fixed size to
    // the size they give, the one asked for next included.
    askPosition(x.xWindow, rect, fixedSize, least);
    x.fixedSize = fixedSize;
    x.least = least;
    x.placedAt = NextRequest(display);
    XMoveResizeWindow(display, x.xWindow, rect.left, rect.top, unsigned(rect.right - rect.left),
                      unsigned(rect.bottom - rect.top));
    x.rect = rect;
    x.followed = Box{};
    x.moved = false;
  } else if (x.least.x != least.x || x.least.y != least.y) {
    askPosition(x.xWindow, rect, fixedSize, least);
    x.least = least;
  }
  std::string title = system.title(window);
  if (title != x.title || !x.named) {
    tellName(x.xWindow, title);
    x.title = title;
    x.named = true;
  }
  if (!(style & kStylePopup)) tellIcon(display, x.xWindow, desktopIcon(system, window), x.icon);
  if (!x.mapped) {
    // A focus report the window manager made before this window came up is
    // stale: the program has already made the new window the active one.
    state_->restackedAt = NextRequest(display);
    x.mappedAt = NextRequest(display);
    x.unmapped = false;
    XMapRaised(display, x.xWindow);
    x.mapped = true;
    // The server holds nothing of a window it maps.
    x.sent.forget();
    x.lost.clear();
    x.viewable = !x.managed || !mapsAreRedirected();
    state_->stacked.insert(state_->stacked.begin(), window);
  }
}

bool X11Backend::placesComposition() const { return state_->inputMethod->showsPreedit(); }

void X11Backend::placeComposition(WindowHandle window, std::optional<Point> spot) {
  state_->compositions[window].spot = spot;
  showComposition(window);
}

// The pre-edit takes the character height of the text's font.
void X11Backend::setCompositionFont(WindowHandle window, const FontMetrics& font) {
  State::Composition& composition = state_->compositions[window];
  composition.pixelSize = std::max(1, font.height - font.internalLeading);
  composition.ascent = font.ascent;
  showComposition(window);
}

int X11Backend::compositionFontAscent(WindowHandle window) const {
  auto found = state_->compositions.find(window);
  if (found != state_->compositions.end() && found->second.ascent >= 0) return found->second.ascent;
  return state_->inputMethod->preeditAscent(0);
}

// The default place is the top left corner of the client area: the pre-edit's
// baseline one ascent of its font below it.
void X11Backend::showComposition(WindowHandle window) {
  auto shown = state_->windows.find(window);
  auto found = state_->compositions.find(window);
  if (shown == state_->windows.end() || found == state_->compositions.end()) return;
  const State::Composition& composition = found->second;
  const Point spot = composition.spot.value_or(Point{0, state_->inputMethod->preeditAscent(composition.pixelSize)});
  state_->inputMethod->placePreedit(shown->second.xWindow, spot, composition.pixelSize);
}

// Only what changed goes: the parts of the image drawn since it was last sent that
// differ from what the server has, and what the server lost.
void X11Backend::putImage(WindowSystem& system, WindowHandle window) {
  auto found = state_->windows.find(window);
  if (found == state_->windows.end() || !found->second.mapped || !found->second.viewable) return;
  Image* store = system.backingStore(window);
  if (store == nullptr) return;
  Display* display = state_->display;
  State::Shown& x = found->second;
  if (x.sent.sendsWhole(*store)) x.sentWholeAt = NextRequest(display);
  const std::vector<Box> boxes = x.sent.take(*store, store->takeChanges(), x.lost);
  x.lost.clear();
  if (boxes.empty()) return;
  if (!state_->sendsStore) {
    for (const Box& box : boxes) putConverted(x.xWindow, *store, box);
    return;
  }
  // The store's rows are 0x00RRGGBB words, the layout of a 24-bit TrueColor visual.
  XImage* image =
      XCreateImage(display, state_->visual, unsigned(state_->depth), ZPixmap, 0, reinterpret_cast<char*>(store->data()),
                   unsigned(store->width()), unsigned(store->height()), 32, store->stride());
  if (image == nullptr) return;
  image->byte_order = X11Visual::hostByteOrder();
  for (const Box& box : boxes)
    XPutImage(display, x.xWindow, state_->gc, image, box.left, box.top, box.left, box.top,
              unsigned(box.right - box.left), unsigned(box.bottom - box.top));
  image->data = nullptr;  // the store keeps its pixels
  XDestroyImage(image);
}

// A box of the store in the visual's pixels, through a buffer kept from one box to the next.
void X11Backend::putConverted(unsigned long xWindow, const Image& store, const Box& box) {
  Display* display = state_->display;
  const unsigned width = unsigned(box.right - box.left), height = unsigned(box.bottom - box.top);
  XImage* image =
      XCreateImage(display, state_->visual, unsigned(state_->depth), ZPixmap, 0, nullptr, width, height, 32, 0);
  if (image == nullptr) return;
  state_->converted.resize(std::size_t(image->bytes_per_line) * height);
  image->data = state_->converted.data();
  state_->pixels->fill(image, store, box);
  XPutImage(display, xWindow, state_->gc, image, 0, 0, box.left, box.top, width, height);
  image->data = nullptr;  // the buffer is kept
  XDestroyImage(image);
}

void X11Backend::forgetStacking(WindowHandle window) {
  auto& stacked = state_->stacked;
  stacked.erase(std::remove(stacked.begin(), stacked.end(), window), stacked.end());
}

// The program's stacking of its shown windows is the one the server shows:
// a window the program raised (activation, a dialog over its owner) is raised
// on the screen too, from the lowest one out of place up.
void X11Backend::restack(WindowSystem& system) {
  std::vector<WindowHandle> wanted;
  for (const WindowHandle window : system.topLevelWindows()) {
    auto found = state_->windows.find(window);
    if (found != state_->windows.end() && found->second.mapped) wanted.push_back(window);
  }
  std::vector<WindowHandle>& stacked = state_->stacked;
  if (wanted == stacked) return;
  state_->restackedAt = NextRequest(state_->display);
  for (const WindowHandle window : X11WindowRules::windowsToRaise(wanted, stacked))
    XRaiseWindow(state_->display, state_->windows[window].xWindow);
  stacked = wanted;
}

namespace {

bool isIconifyRequest(const XEvent& event, Atom changeState) {
  return event.type == ClientMessage && event.xclient.message_type == changeState &&
         event.xclient.data.l[0] == IconicState;
}

struct IconifyScan {
  Window window;
  Atom changeState;
  bool found;
};

// Looks at each event queued, taking none.
Bool findIconifyRequest(Display*, XEvent* event, XPointer argument) {
  auto* scan = reinterpret_cast<IconifyScan*>(argument);
  if (isIconifyRequest(*event, scan->changeState) && event->xclient.window == scan->window) scan->found = true;
  return False;
}

}  // namespace

// Whether the window was iconified, or asked to be by another program, since it was last
// mapped: told by its window manager's state, a request read already, or one the server
// has sent and the program has yet to read.
bool X11Backend::iconifyAsked(WindowHandle window) {
  const State::Shown& x = state_->windows[window];
  if (x.iconifyAsked || wmStateOf(x.xWindow) == IconicState) return true;
  XSync(state_->display, False);
  IconifyScan scan{Window(x.xWindow), state_->changeState, false};
  XEvent event;
  XCheckIfEvent(state_->display, &event, findIconifyRequest, reinterpret_cast<XPointer>(&scan));
  return scan.found;
}

// A window the program made active by itself (one it raised, say) is asked of
// the window manager, as an application's request in the time of the user's last
// input: the manager then gives it the keyboard and shows it active, as the
// program does. Each change is asked once, so a manager that refuses is not
// asked again and again. Once the user went to another program (a click on its window
// as a box of this one was closing), the keyboard stays there: nothing is asked.
void X11Backend::askActivation(WindowSystem& system) {
  const WindowHandle active = system.activeWindow();
  auto found = state_->windows.find(active);
  const bool framed = found != state_->windows.end() && found->second.mapped && found->second.frame != 0 &&
                      found->second.frame != found->second.xWindow;
  if (!X11WindowRules::asksActivation(active, state_->activeOnScreen, framed)) return;
  if (!keyboardInProgram()) {
    state_->activeOnScreen = active;
    return;
  }
  // A window the user iconified meanwhile stays so: the request would undo it.
  if (iconifyAsked(active)) return;
  auto current = state_->windows.find(state_->activeOnScreen);
  state_->activeOnScreen = active;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = found->second.xWindow;
  message.xclient.message_type = state_->activeWindow;
  message.xclient.format = 32;
  message.xclient.data.l[0] = 1;  // from an application
  message.xclient.data.l[1] = long(state_->userTime);
  message.xclient.data.l[2] = current != state_->windows.end() ? long(current->second.xWindow) : 0;
  XSendEvent(state_->display, state_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// The server's focus, asked now: the user may have gone to another program since the
// program last read of it. No window's focus (the root's) is no other program's.
bool X11Backend::keyboardInProgram() const {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(state_->display, &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == state_->root) return true;
  for (const auto& entry : state_->windows)
    if (entry.second.xWindow == focus || entry.second.frame == focus) return true;
  return false;
}

void X11Backend::handFocusOver(WindowSystem& system) {
  const WindowHandle focused = state_->activeOnScreen, active = system.activeWindow();
  const auto going = state_->windows.find(focused), coming = state_->windows.find(active);
  const bool takenAway = focused != 0 && state_->focusTakenAway == focused;
  const bool focusedMapped = takenAway || (going != state_->windows.end() && going->second.mapped);
  const bool focusedStays =
      !takenAway && system.isWindow(focused) && system.isVisible(focused) && !system.isIconic(focused);
  if (!X11WindowRules::handsFocusOver(focusedMapped, focusedStays, focused, active,
                                      coming != state_->windows.end() && coming->second.mapped))
    return;
  state_->focusTakenAway = 0;
  // In the time of the user's input that closed the window: a focus the window manager, or
  // another program, gave since then stays.
  XSetInputFocus(state_->display, coming->second.xWindow, RevertToParent, state_->userTime);
}

// A window with an owner is its dialog: the window manager keeps it above the owner.
// The owner may come later in the stacking order, so this follows the creations.
void X11Backend::tellOwners(WindowSystem& system) {
  for (auto& entry : state_->windows) {
    if (entry.second.ownerTold) continue;
    auto owner = state_->windows.find(system.owner(entry.first));
    if (owner == state_->windows.end()) continue;
    XSetTransientForHint(state_->display, entry.second.xWindow, owner->second.xWindow);
    entry.second.ownerTold = true;
  }
}

namespace {

// The Motif window manager hints' fields: which of them are given.
constexpr long kMotifFunctions = 1, kMotifDecorations = 2;

}  // namespace

// The window manager frames the window as its style says (X11WindowRules).
void X11Backend::tellFrame(unsigned long xWindow, std::uint32_t style, bool owned) {
  Display* display = state_->display;
  const X11WindowRules::FrameHints hints = X11WindowRules::frameHintsOf(style, owned);
  long motif[5] = {kMotifFunctions | kMotifDecorations, hints.functions, hints.decorations, 0, 0};
  Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, Window(xWindow), motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  const char* kindName = hints.kind == X11WindowRules::kSplash   ? "_NET_WM_WINDOW_TYPE_SPLASH"
                         : hints.kind == X11WindowRules::kDialog ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                                 : "_NET_WM_WINDOW_TYPE_NORMAL";
  Atom kind = XInternAtom(display, kindName, False);
  XChangeProperty(display, Window(xWindow), XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&kind), 1);
}

namespace {

// The program's name: that of its executable file, as the user would read it.
std::string programName() {
  const std::string name = moduleFileName().fileName().shown();
  return name.empty() ? "hlv" : name;
}

}  // namespace

// A window manager, a pager or a task bar names a window by its title: in Latin-1
// (WM_NAME, what older ones read, where a character Latin-1 lacks is "?") and in UTF-8
// (_NET_WM_NAME, what newer ones prefer when it is there). A window without a title (the
// splash) is named after the program.
void X11Backend::tellName(unsigned long xWindow, const std::string& title) {
  Display* display = state_->display;
  const std::string name = title.empty() ? programName() : title;
  XStoreName(display, Window(xWindow), X11SelectionText::toLatin1(name).c_str());
  const std::string utf8 = toUtf8(name);
  XChangeProperty(display, Window(xWindow), XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
}

namespace {

// The process the window belongs to and the machine it runs on (_NET_WM_PID, and with
// it WM_CLIENT_MACHINE, which it needs to mean anything): a window manager can offer to
// end a program that stops answering, and a tool can find the program's windows.
void tellProcess(Display* display, Window xWindow) {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return;
  XChangeProperty(display, xWindow, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<unsigned char*>(host), int(std::strlen(host)));
  long process = long(getpid());
  XChangeProperty(display, xWindow, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&process), 1);
}

}  // namespace

// Every window says which program it belongs to (WM_CLASS): the executable's name, and
// the same with a capital as the class, as window managers and task bars group windows;
// and which process of it, on which machine.
void X11Backend::tellClass(unsigned long xWindow) {
  std::string name = programName();
  std::string kind = name;
  kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
  XClassHint hint;
  hint.res_name = name.data();
  hint.res_class = kind.data();
  XSetClassHint(state_->display, Window(xWindow), &hint);
  tellProcess(state_->display, Window(xWindow));
}

// The program places its windows itself (a dialog centred over its owner): a window
// manager told so leaves them there instead of choosing a place of its own. The place
// is that of the client area (static gravity): the frame goes around it. A window
// of a fixed size has that size as both its least and its largest, so that the
// window manager neither lets the user resize it nor offers to maximize it; a
// resizable one has the least size its contents need, when it names one.
void X11Backend::askPosition(unsigned long xWindow, const Box& rect, bool fixedSize, Point least) {
  XSizeHints hints{};
  hints.flags = USPosition | PPosition | PWinGravity;
  hints.win_gravity = StaticGravity;
  hints.x = rect.left;
  hints.y = rect.top;
  if (fixedSize) {
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = hints.max_width = rect.right - rect.left;
    hints.min_height = hints.max_height = rect.bottom - rect.top;
  } else if (least.x > 0 || least.y > 0) {
    hints.flags |= PMinSize;
    hints.min_width = std::max(1, least.x);
    hints.min_height = std::max(1, least.y);
  }
  XSetWMNormalHints(state_->display, Window(xWindow), &hints);
}

// The least size of the window's client area: the least window size it keeps to,
// less its frame, which the window manager draws instead.
Point X11Backend::leastClientSize(WindowSystem& system, WindowHandle window) {
  const MinMaxInfo limits = system.sizeLimits(window);
  const Box frame = WindowSystem::frameOf(system.style(window), system.exStyle(window));
  return Point{std::max(0, limits.minTrackSize.x - frame.left - frame.right),
               std::max(0, limits.minTrackSize.y - frame.top - frame.bottom)};
}

void X11Backend::holdPointer(WindowSystem& system) {
  // A shown popup holding the capture holds the server's pointer too, so
  // that a press anywhere on the screen reaches it (and closes a menu).
  WindowHandle capture = system.capture();
  WindowHandle top = capture ? system.root(capture) : 0;
  Window wanted = top && (system.style(top) & kStylePopup) ? Window(xWindowOf(top)) : 0;
  if (wanted == state_->grabbing) return;
  Display* display = state_->display;
  if (state_->grabbing != 0) XUngrabPointer(display, CurrentTime);
  state_->grabbing = 0;
  if (wanted != 0 && XGrabPointer(display, wanted, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                  GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess)
    state_->grabbing = wanted;
}

void X11Backend::takeEvents(WindowSystem& system) {
  Display* display = state_->display;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    // Keys of a sequence not yet finished belong to the input method.
    if (state_->inputMethod->filter(event)) continue;
    takeEvent(system, event);
  }
  followServer(system);
  showExposed(system);
}

// What the server exposed is shown again at once, from the images as the program last
// finished them (events are read only once every message was handled): the server shows
// the window's background there meanwhile. A window whose size changed goes whole with
// its new image, once it is drawn.
void X11Backend::showExposed(WindowSystem& system) {
  bool shown = false;
  for (const auto& entry : state_->windows) {
    const State::Shown& x = entry.second;
    if (x.lost.empty() || !system.isWindow(entry.first)) continue;
    const Image* store = system.backingStore(entry.first);
    if (store == nullptr || x.sent.sendsWhole(*store)) continue;
    putImage(system, entry.first);
    shown = true;
  }
  if (shown) XFlush(state_->display);
}

void X11Backend::takeEventsAfterSync(WindowSystem& system) {
  XSync(state_->display, False);
  takeEvents(system);
}

// Pointer events are taken where the server saw them: in the window they
// arrived on, at their place in it, whatever the program thinks of where its
// windows are.
void X11Backend::takePointer(WindowSystem& system, const XEvent& event) {
  WindowHandle window = state_->handleOf(event.xany.window);
  int x = event.type == MotionNotify ? event.xmotion.x : event.xbutton.x;
  int y = event.type == MotionNotify ? event.xmotion.y : event.xbutton.y;
  InputEvent input;
  input.window = window;
  input.time = std::uint32_t(event.type == MotionNotify ? event.xmotion.time : event.xbutton.time);
  input.held = event.type == MotionNotify ? heldOf(event.xmotion.state, event.xmotion.send_event, state_->altMask)
                                          : heldOf(event.xbutton.state, event.xbutton.send_event, state_->altMask);
  if (window != 0) {
    input.client = Point{x, y};
    input.screen = system.clientToScreen(window, Point{x, y});
  } else if (event.type == MotionNotify)
    input.screen = Point{event.xmotion.x_root, event.xmotion.y_root};
  else
    input.screen = Point{event.xbutton.x_root, event.xbutton.y_root};
  if (event.type == MotionNotify) {
    input.kind = InputEvent::kMouseMove;
    system.postInput(input);
    return;
  }
  int button = int(event.xbutton.button);
  // A press another client sent is no action of the user's: its time is whatever that
  // client wrote.
  if (event.type == ButtonPress && !event.xbutton.send_event) state_->userTime = event.xbutton.time;
  if (button == 4 || button == 5) {
    if (event.type == ButtonRelease) return;
    input.kind = InputEvent::kWheel;
    input.wheelDelta = button == 4 ? 120 : -120;
  } else if (button >= 1 && button <= 3) {
    input.kind = event.type == ButtonPress ? InputEvent::kButtonDown : InputEvent::kButtonUp;
    input.button = button == 1 ? 0 : button == 3 ? 1 : 2;
  } else {
    return;
  }
  system.postInput(input);
}

void X11Backend::takeEvent(WindowSystem& system, XEvent& event) {
  if (state_->clipboard->take(event)) return;
  WindowHandle window = state_->handleOf(event.xany.window);
  switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
      takePointer(system, event);
      break;
    case KeyPress:
    case KeyRelease:
      takeKey(system, event);
      break;
    case ConfigureNotify:
      if (event.xconfigure.event == state_->root) {
        // A window of the screen moved or changed place in the stacking.
        if (X11WindowRules::stackingIsNews(event.xconfigure.serial, state_->restackedAt))
          state_->stackingChanged = true;
      } else if (window != 0) {
        State::Shown& x = state_->windows[window];
        if (X11WindowRules::placeIsStale(event.xconfigure.serial, x.placedAt)) break;
        // A report another client sent (a window manager's, once it moved the frame)
        // tells only that the window may stand elsewhere: its size is the server's alone
        // to tell, and the place is asked of the server.
        if (!event.xconfigure.send_event) {
          x.width = event.xconfigure.width;
          x.height = event.xconfigure.height;
        } else if (!x.moved) {
          x.width = x.rect.right - x.rect.left;
          x.height = x.rect.bottom - x.rect.top;
        }
        x.moved = true;
      }
      break;
    case ReparentNotify:
      if (window != 0 && event.xreparent.window == event.xreparent.event) {
        // Framed by a window manager (or let go): the frame is what the stacking shows.
        State::Shown& x = state_->windows[window];
        x.frame = frameOf(x.xWindow);
        x.moved = true;
        x.width = x.rect.right - x.rect.left;
        x.height = x.rect.bottom - x.rect.top;
      }
      state_->stackingChanged = true;
      break;
    case MapNotify:
    case UnmapNotify:
      if (event.xany.window == state_->root) state_->stackingChanged = true;
      takeMapping(system, event);
      break;
    case Expose:
      if (window != 0) takeExpose(window, event);
      break;
    case DestroyNotify:
      if (WindowHandle gone = state_->handleOf(event.xdestroywindow.window))
        loseWindow(system, gone, ScreenLoss::kDestroyed);
      break;
    case PropertyNotify:
      // The window manager says what it made of an unmap, or lets the window go.
      if (window != 0 && event.xproperty.atom == state_->wmState && state_->windows[window].unmapped &&
          withdrawn(window))
        loseWindow(system, window, ScreenLoss::kWithdrawn);
      break;
    case FocusIn:
      // The window manager gave a window the focus (a click on its frame, say). The program
      // follows it in order with the input around it: keys typed before it go where the
      // keyboard was when they were typed, however late they are read.
      if (window != 0 && X11WindowRules::focusActivates(event.xfocus.serial, state_->restackedAt, event.xfocus.mode,
                                                        event.xfocus.detail, system.activeWindow() != 0)) {
        state_->activeOnScreen = window;
        system.postScreenChange(
            [this, &system, window](bool activatedSince) { followFocus(system, window, activatedSince); });
      }
      if (X11WindowRules::focusReachesMethod(event.xfocus.detail))
        state_->inputMethod->setFocus(event.xany.window, true);
      break;
    case FocusOut:
      if (X11WindowRules::focusReachesMethod(event.xfocus.detail))
        state_->inputMethod->setFocus(event.xany.window, false);
      break;
    case KeymapNotify:
      // Keys let go while another client held the keyboard (Alt of a window manager's
      // Alt+Tab) are let go for the program too. A keymap another client sends is
      // whatever that client wrote.
      if (!event.xkeymap.send_event) system.followScreenKeys(heldKeysOf(state_->display, state_->root, event.xkeymap));
      break;
    case MappingNotify:
      // The user switched layouts, or gave the modifiers to other keys: keys are read with
      // the new ones.
      XRefreshKeyboardMapping(&event.xmapping);
      if (event.xmapping.request == MappingModifier || event.xmapping.request == MappingKeyboard)
        state_->altMask = altMaskOf(state_->display);
      break;
    case ClientMessage:
      if (window && Atom(event.xclient.data.l[0]) == state_->deleteWindow)
        system.postMessage(window, kMsgSysCommand, kSysCommandClose, 0);
      if (window && isIconifyRequest(event, state_->changeState)) state_->windows[window].iconifyAsked = true;
      break;
    default:
      break;
  }
}

// A key press goes through the window's input context: its committed text
// is what the key types. A key another client sent does not: it is read as
// the key alone (X11KeyInput says what each reading types), and it is no
// action of the user's, whose time the window manager is told.
void X11Backend::takeKey(WindowSystem& system, XEvent& event) {
  const bool sent = event.xkey.send_event;
  if (!X11KeyInput::namesAKey(sent, state_->inputMethod->hasKey(event.xkey.keycode))) return;
  if (event.type == KeyPress && !sent) state_->userTime = event.xkey.time;
  X11KeyRead read;
  read.press = event.type == KeyPress;
  read.keycode = event.xkey.keycode;
  read.key = keyCodeOf(event.xkey);
  unsigned long keysym = 0;
  read.throughMethod = read.press && state_->inputMethod->lookup(event, read.committed, keysym);
  if (!read.throughMethod) read.layoutCharacter = layoutCharacterOf(event.xkey);
  if (X11KeyInput::refuses(read)) beep();
  for (InputEvent input : X11KeyInput::inputsOf(read)) {
    input.time = std::uint32_t(event.xkey.time);
    input.held = heldOf(event.xkey.state, sent, state_->altMask);
    system.postInput(input);
  }
}

// A window another program unmaps is lost when the window manager says it neither
// iconified nor holds it, which may be at once; a map undoes the unmap. Each loss is told
// as its event comes, so that input read after it (a key typed once the window was gone)
// comes after it too.
void X11Backend::takeMapping(WindowSystem& system, const XEvent& event) {
  const bool mapped = event.type == MapNotify;
  const WindowHandle window = state_->handleOf(mapped ? event.xmap.window : event.xunmap.window);
  if (window == 0) return;
  State::Shown& x = state_->windows[window];
  if (!mapped && event.xunmap.serial >= x.mappedAt) {
    // Off the screen (iconified, say): nothing sent reaches it, and it comes back blank.
    x.viewable = false;
    x.sent.forget();
  }
  if (mapped) {
    x.unmapped = false;
    x.iconifyAsked = false;
  } else if (!x.unmapped && X11WindowRules::unmapIsAnothers(x.mapped, event.xunmap.serial, x.mappedAt)) {
    x.unmapped = true;
    if (withdrawn(window)) loseWindow(system, window, ScreenLoss::kWithdrawn);
  }
}

// What the server exposes of a window is sent again, unless the window's whole image
// reached it since; a window the window manager frames can be drawn on from its first
// expose.
void X11Backend::takeExpose(WindowHandle window, const XEvent& event) {
  State::Shown& x = state_->windows[window];
  if (event.xexpose.serial >= x.mappedAt) x.viewable = true;
  if (X11WindowRules::exposeIsRepainted(event.xexpose.serial, x.sentWholeAt)) return;
  x.lost.push_back(Box{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                       event.xexpose.y + event.xexpose.height});
}

// A window manager takes the requests to map the windows it frames, and maps them
// itself, later.
bool X11Backend::mapsAreRedirected() const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(state_->display, state_->root, &attributes) &&
         (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

long X11Backend::wmStateOf(unsigned long xWindow) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long state = -1;
  if (XGetWindowProperty(state_->display, Window(xWindow), state_->wmState, 0, 2, False, state_->wmState, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count >= 1)
    state = reinterpret_cast<long*>(data)[0];
  if (data != nullptr) XFree(data);
  return state;
}

// Whether a window another program unmapped is off the screen for good, as the server
// has it now: still unmapped (a window manager that frames a window already shown unmaps
// it and maps it again at once), and neither iconified nor held by a window manager.
bool X11Backend::withdrawn(WindowHandle window) {
  State::Shown& x = state_->windows[window];
  XWindowAttributes attributes{};
  // A window destroyed meanwhile is lost by its own event.
  if (!XGetWindowAttributes(state_->display, x.xWindow, &attributes)) return false;
  if (attributes.map_state != IsUnmapped) {
    x.unmapped = false;
    return false;
  }
  // An iconify is settled; a window manager that still holds the window has yet to say.
  const X11WindowRules::Unmapped as = X11WindowRules::unmappedAs(wmStateOf(x.xWindow));
  if (as == X11WindowRules::Unmapped::kIconified) x.unmapped = false;
  return as == X11WindowRules::Unmapped::kWithdrawn;
}

// A window lost to another program is forgotten as the screen had it, and the window
// system told when the window was shown: the program closes it, or shows it anew. The
// server's focus, when the window had it, is given again to the window the program makes
// active in its place.
void X11Backend::loseWindow(WindowSystem& system, WindowHandle window, ScreenLoss how) {
  State::Shown& x = state_->windows[window];
  const bool shown = x.mapped;
  if (state_->activeOnScreen == window) state_->focusTakenAway = window;
  if (state_->grabbing == x.xWindow) state_->grabbing = 0;
  forgetStacking(window);
  if (how == ScreenLoss::kDestroyed) {
    state_->inputMethod->removeWindow(x.xWindow);
    state_->windows.erase(window);
  } else {
    x.mapped = false;
    x.unmapped = false;
  }
  if (shown) system.followScreenLoss(window, how);
}

unsigned long X11Backend::frameOf(unsigned long xWindow) const {
  Display* display = state_->display;
  Window current = Window(xWindow);
  for (int depth = 0; depth < 16; ++depth) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, current, &root, &parent, &children, &count)) return xWindow;
    if (children) XFree(children);
    if (parent == 0 || parent == root) return current;
    current = parent;
  }
  return current;
}

// What the server reported is followed once the events queued are read: the
// windows take the places and sizes the window manager or the user gave
// them, and the stacking it shows.
void X11Backend::followServer(WindowSystem& system) {
  Display* display = state_->display;
  for (auto& entry : state_->windows) {
    State::Shown& x = entry.second;
    if (!x.moved) continue;
    x.moved = false;
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, x.xWindow, state_->root, 0, 0, &rootX, &rootY, &child)) continue;
    x.rect = Box{rootX, rootY, rootX + std::max(1, x.width), rootY + std::max(1, x.height)};
    if (!system.isWindow(entry.first)) continue;
    system.followScreenGeometry(entry.first, x.rect);
    x.followed = clientOnScreen(system, entry.first);
  }
  if (state_->stackingChanged) {
    state_->stackingChanged = false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, state_->root, &root, &parent, &children, &count)) {
      std::vector<WindowHandle> held;  // bottom first
      for (unsigned i = 0; i < count; ++i) held.push_back(state_->handleOfFrame(children[i]));
      if (children) XFree(children);
      const std::vector<WindowHandle> order = X11WindowRules::stackingOf(held);
      if (order != state_->stacked) {
        state_->stacked = order;
        system.followScreenStacking(order);
      }
    }
  }
}

// The window the window manager focused becomes the active one, and takes the keyboard
// where it last had it, when it still takes input: an owner its box disabled takes
// nothing, and the box keeps the keys. A window the program made active of its own since
// the report was read (one it opened) stays so, above the focused one: the window manager
// is asked to focus it in turn.
void X11Backend::followFocus(WindowSystem& system, WindowHandle focused, bool activatedSince) {
  if (X11WindowRules::focusIsOvertaken(activatedSince, system.activeWindow(), focused)) return;
  if (X11WindowRules::activatesFocused(system.isWindow(focused), system.activeWindow() == focused,
                                       system.isEnabled(focused), system.isVisible(focused)))
    system.setActiveWindow(focused);
  // Activation alone leaves the keys where they were: they follow the server's focus into
  // the window, where it last had them.
  const WindowHandle keyboard = system.root(system.focus());
  if (X11WindowRules::takesKeyboard(system.isWindow(focused), system.isEnabled(focused), system.isVisible(focused),
                                    focused, keyboard, system.owner(keyboard)))
    system.setFocus(system.focusToReturn(focused));
}

bool X11Backend::waitForEvents(WindowSystem& system, std::optional<std::uint64_t> untilMs) {
  Display* display = state_->display;
  XFlush(display);
  if (XPending(display) == 0) {
    int timeout = -1;
    std::optional<std::uint64_t> due = system.nextTimerDue();
    if (untilMs && (!due || *untilMs < *due)) due = untilMs;
    if (due) {
      std::uint64_t now = system.nowMs();
      timeout = *due > now ? int(std::min<std::uint64_t>(*due - now, 1000000)) : 0;
    }
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    if (poll(&descriptor, 1, timeout) < 0) return false;
  }
  takeEvents(system);
  return true;
}

}  // namespace plat
