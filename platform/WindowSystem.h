// Windows and their message queue: one thread, one queue. Posted and input
// messages come in arrival order; then the quit message when asked and
// nothing else is posted; then paint for any shown window with a non-empty
// update region; then due timers. Sending a message is a direct, nestable
// call of the window's procedure.
#pragma once

#include "platform/BoxRegion.h"
#include "platform/Clock.h"
#include "platform/DrawingTypes.h"
#include "platform/WindowBackend.h"
#include "platform/WindowConstants.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Image;

using WindowHandle = std::uintptr_t;  // 0: no window
using WindowProcedure = std::intptr_t (*)(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam);

struct Message {
  WindowHandle window = 0;
  unsigned number = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  std::uint32_t time = 0;  // milliseconds of the clock; an input's own time where it has one
  Point point;             // pointer position on the screen
};

struct WindowClass {
  std::string name;
  std::uint32_t style = 0;
  WindowProcedure procedure = nullptr;
};

struct CreateWindowParams {
  std::string className;
  std::string title;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  // The window rectangle: in the parent's client coordinates for a child, on
  // the screen for a top-level window.
  int x = 0, y = 0, width = 0, height = 0;
  WindowHandle parent = 0;  // the parent of a child, the owner of a top-level window
  int id = 0;
  void* createParam = nullptr;
};

// lParam of the create message points to this.
struct CreateInfo {
  const CreateWindowParams* params;
};

// lParam of the placement messages points to this; the procedure may change
// the flags of a placement about to happen.
struct WindowPos {
  WindowHandle window;
  std::uintptr_t insertAfter;
  int x, y, width, height;
  unsigned flags;
};

// lParam of the size-limits message points to this: window sizes, frame
// included, that placements of a top-level window keep to.
struct MinMaxInfo {
  Point maximizedSize;
  Point maximizedPosition;
  Point minTrackSize;
  Point maxTrackSize;
};

// What begin-paint hands over: the bounds of the area to paint and the area
// itself, in client coordinates, already clipped to the visible part.
struct PaintInfo {
  Box paint;
  std::vector<Box> region;
  bool erase = false;  // the background still needs erasing
};

// The modifiers and buttons a real screen says are held as an input comes (before the
// input itself: a press of Shift does not yet hold Shift).
enum HeldInput : unsigned {
  kHeldShift = 0x01,
  kHeldControl = 0x02,
  kHeldAlt = 0x04,
  kHeldLeftButton = 0x08,
  kHeldRightButton = 0x10,
  kHeldMiddleButton = 0x20,
};

// Input as a backend (or a test) reports it; the window system finds its
// window when the queue hands it out.
struct InputEvent {
  enum Kind { kMouseMove, kButtonDown, kButtonUp, kWheel, kKeyDown, kKeyUp };
  Kind kind = kMouseMove;
  Point screen;    // pointer events
  int button = 0;  // 0 left, 1 right, 2 middle
  int key = 0;     // virtual key of key events
  int wheelDelta = 0;
  // The character the keyboard layout makes of a key press, a byte of the
  // program's text (0: none, the key's own character is used): how layouts
  // other than the US one, and their accented letters, reach the programs.
  int character = 0;
  // Pointer events: the top-level window a real screen delivered the event
  // to, which its own stacking put under the pointer (0: the window under
  // the position in the program's own stacking).
  WindowHandle window = 0;
  // Pointer events of a real screen: where in `window` the screen saw them. Their place
  // on the screen is taken from it when the event is read, from the window's place known
  // then: a move the window manager made before the event may be learnt after it came.
  std::optional<Point> client = std::nullopt;
  // When the input happened, in milliseconds that wrap at 32 bits, where
  // the screen says so (an X server's time of the key or button): the time
  // its message carries, by which double clicks are judged, however late
  // the program reads it. None: the time it is posted.
  std::optional<std::uint32_t> time = std::nullopt;
  // What the screen says is held as the input comes (kHeld bits): the program's idea of
  // its modifiers and buttons follows it before the input is read, since a key let go
  // while another program held the keyboard (a window manager's switcher) never came.
  // None: those the program saw pressed and not let go.
  std::optional<unsigned> held = std::nullopt;
  // Input another client of the screen sent the program's window as an event of its own (an
  // X client's XSendEvent), not the screen's own from the user's keyboard or pointer: it is
  // handled as the key or click it names, and never tells which window the user is at.
  bool sent = false;
  // Key events: the screen gave the key to the program only because an open popup held
  // the keyboard (the pointer on another program's window). Read once no popup holds the
  // capture any more, it is none of the program's: the popup it was typed at is gone, and
  // the window the program has active is not where the user typed it.
  bool byHold = false;
};

class WindowSystem {
 public:
  explicit WindowSystem(std::unique_ptr<WindowBackend> backend);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  WindowBackend& backend() { return *backend_; }
  // The clock of times and timers (owned by the caller; none: the steady clock).
  void setClock(Clock* clock);
  std::uint64_t nowMs() { return clock_->nowMs(); }

  // Classes.
  bool registerClass(const WindowClass& windowClass);
  bool unregisterClass(const std::string& name);
  bool isClassRegistered(const std::string& name) const;

  // Creation and destruction (create, size and move messages in that order;
  // destroy to the window, then to its children). A create message answered
  // with -1 fails the creation.
  WindowHandle createWindow(const CreateWindowParams& params);
  bool destroyWindow(WindowHandle window);
  bool isWindow(WindowHandle window) const;
  // Destroys every window, top-level windows from the bottom up.
  void destroyAllWindows();

  // Procedures.
  WindowProcedure getProcedure(WindowHandle window) const;
  // Answers the previous procedure.
  WindowProcedure setProcedure(WindowHandle window, WindowProcedure procedure);
  std::intptr_t sendMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  std::intptr_t defaultProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

  // The queue.
  bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void postQuitMessage(int code);
  void postInput(const InputEvent& event);
  // A change a real screen reported (the window its window manager gave the keyboard),
  // made in order with the input around it: when the queue reaches it, after the input
  // that came before it and before the input after it, however late the program reads
  // them. A key typed before the change goes where the keyboard was then. The change is
  // told whether the program has since made a window active of its own accord, not in
  // answer to what came before it in the queue (a window it opened meanwhile): that
  // activation is newer than the report, which must not undo it.
  void postScreenChange(std::function<void(bool activatedSince)> change);
  // A real screen's window manager gave a top-level window the keyboard (a click on its
  // frame, say): the window becomes the active one, when it is shown and takes input, and
  // takes the keyboard as every window that becomes active does. 0: the keyboard went to
  // none of the program's windows (another program's), which changes nothing else.
  void followScreenFocus(WindowHandle top);
  // A real screen's window manager minimized a shown top-level window (its frame's button, a
  // task bar) or showed it again: minimized, the window leaves the keyboard and the
  // activation as it does when the program minimizes it; shown again, it is restored without
  // taking the activation, which the window manager's focus gives. A box minimized while the
  // user is at a window it disables comes back at once (bringForwardWhatDisables).
  void followScreenIconic(WindowHandle top, bool iconic);
  // How many times a box came forward for the user going back to a window it disables (a
  // click on that window, the window manager's focus of it, or its restacking over the box
  // that follows them): each is a request to bring the box forward anew, even when the box
  // was the active window already, which a real screen's window manager is asked again.
  std::uint64_t boxesBroughtForward() const { return broughtForward_; }
  // Waits for a message of the window (0: any) in the range (0, 0: any);
  // false for the quit message. When nothing will ever come, the quit
  // message is answered.
  bool getMessage(Message& message, WindowHandle window = 0, unsigned first = 0, unsigned last = 0);
  // Puts what was drawn on the screen, then waits for input until the limit
  // (none: for ever); false when nothing will ever come. Every wait of a
  // loop goes through here, or a loop that only peeks never shows anything.
  bool waitForInput(std::optional<std::uint64_t> untilMs);
  bool peekMessage(Message& message, WindowHandle window, unsigned first, unsigned last, bool remove);
  // Key messages give character messages, handed out next.
  bool translateMessage(const Message& message);
  std::intptr_t dispatchMessage(const Message& message);
  // Removes and dispatches every message waiting now (due timers included);
  // answers how many.
  int dispatchPending();
  // The time and pointer position of the last message handed out.
  std::uint32_t messageTime() const { return lastTime_; }
  Point messagePoint() const { return lastPoint_; }

  // Timers: timer messages to the window every period.
  std::uintptr_t setTimer(WindowHandle window, std::uintptr_t id, unsigned periodMs);
  bool killTimer(WindowHandle window, std::uintptr_t id);
  int timerCount() const { return int(timers_.size()); }
  // When the next timer falls due (clock milliseconds), or nothing.
  std::optional<std::uint64_t> nextTimerDue() const;

  // Geometry. Window rectangles of children are in the parent's client
  // coordinates, those of top-level windows on the screen.
  Box windowRect(WindowHandle window) const;
  Box screenRect(WindowHandle window) const;
  Box clientRect(WindowHandle window) const;  // origin 0, 0
  Point clientToScreen(WindowHandle window, Point point) const;
  Point screenToClient(WindowHandle window, Point point) const;
  Point mapPoint(WindowHandle from, WindowHandle to, Point point) const;
  // The frame around the client area of a style: left, top, right, bottom widths.
  static Box frameOf(std::uint32_t style, std::uint32_t exStyle);
  // The window rectangle of a client rectangle, and back.
  static Box adjustRect(const Box& client, std::uint32_t style, std::uint32_t exStyle);
  bool setWindowPos(WindowHandle window, std::uintptr_t insertAfter, int x, int y, int width, int height,
                    unsigned flags);
  // The sizes, frame included, that a top-level window keeps to, as its size-limits
  // message answers them (the screen's size at most, unless the window says otherwise).
  MinMaxInfo sizeLimits(WindowHandle window);
  bool moveWindow(WindowHandle window, int x, int y, int width, int height);
  // A real screen moved or resized a top-level window (its window manager,
  // the user): its client area is now at this box on the screen. The window
  // is placed there as a program's own placement would place it (move and
  // size messages, the grown part painted), but at that size whatever its
  // size limits, up to the screen's: a client area larger than the screen
  // (another program's doing, with no window manager to refuse) is taken at
  // the screen's size, the part a screen can show.
  void followScreenGeometry(WindowHandle window, const Box& clientOnScreen);
  // A real screen's stacking of some top-level windows, top first: they take
  // that order among themselves, the others keep their places; owned windows
  // stay above their owners.
  void followScreenStacking(const std::vector<WindowHandle>& topFirst);
  // A real screen lost a shown top-level window, minimized or not: another program destroyed
  // it, or took it off the screen without iconifying it. The window is told (the screen-lost
  // message, posted as the close button's command is), and closed as its close button would
  // close it unless its procedure does otherwise; a window that stays shown comes back on the
  // screen, a minimized one restored (the screen has no icon of it left to restore it from).
  void followScreenLoss(WindowHandle window, ScreenLoss how);

  // State.
  bool showWindow(WindowHandle window, int command);  // answers the previous visibility
  bool isVisible(WindowHandle window) const;          // itself and every ancestor
  bool isIconic(WindowHandle window) const;
  bool enableWindow(WindowHandle window, bool enable);  // answers whether it was disabled
  bool isEnabled(WindowHandle window) const;
  void setTitle(WindowHandle window, const std::string& title);
  std::string title(WindowHandle window) const;
  // The icon of a top-level window: a colour image and a monochrome mask of
  // its size (white where the icon is transparent). None until one is set.
  void setIcon(WindowHandle window, const Image& image, const Image& mask);
  const Image* icon(WindowHandle window) const;
  const Image* iconMask(WindowHandle window) const;
  // The icon of the window's class, in the same form: the program's icon, shown by
  // every window of the class that has none of its own (desktopIcon). None until one
  // is set; it goes with the class.
  void setClassIcon(WindowHandle window, const Image& image, const Image& mask);
  const Image* classIcon(WindowHandle window) const;
  const Image* classIconMask(WindowHandle window) const;
  std::uint32_t style(WindowHandle window) const;
  void setStyle(WindowHandle window, std::uint32_t style);
  std::uint32_t exStyle(WindowHandle window) const;
  void setExStyle(WindowHandle window, std::uint32_t exStyle);
  std::string className(WindowHandle window) const;
  std::uint32_t classStyle(WindowHandle window) const;
  std::uintptr_t userData(WindowHandle window) const;
  void setUserData(WindowHandle window, std::uintptr_t data);
  void enableCloseItem(WindowHandle window, bool enable);
  bool isCloseItemEnabled(WindowHandle window) const;

  // Relations: the parent of a child, the owner of a popup; the top-level
  // ancestor; the children top first; the top-level windows top first.
  WindowHandle parent(WindowHandle window) const;
  WindowHandle owner(WindowHandle window) const;
  WindowHandle root(WindowHandle window) const;
  std::vector<WindowHandle> children(WindowHandle window) const;
  std::vector<WindowHandle> topLevelWindows() const;
  bool isDescendant(WindowHandle ancestor, WindowHandle window) const;
  // The deepest shown window under a screen point, or 0.
  WindowHandle windowAt(Point screen) const;
  // The deepest shown window of a top-level window under a screen point (the
  // top-level window itself when none of its children is there).
  WindowHandle windowAtWithin(WindowHandle top, Point screen) const;

  // Activation, focus and capture; each setter answers the previous window.
  WindowHandle setActiveWindow(WindowHandle window);
  WindowHandle activeWindow() const { return active_; }
  WindowHandle setFocus(WindowHandle window);
  WindowHandle focus() const { return focus_; }
  // Where the focus goes back to in a window's top-level window once a window outside it
  // (a popup, a dialog) that took the focus lets it go: the window inside that had it last
  // (as it left, or before the top-level window itself took it), while still shown and
  // taking input; else the window itself.
  WindowHandle focusToReturn(WindowHandle window) const;
  WindowHandle setCapture(WindowHandle window);
  bool releaseCapture();
  WindowHandle capture() const { return capture_; }
  // The screen refused the popup holding the capture the server's pointer or keyboard
  // (another program holds it): the popup is told (kMsgCancelMode) in order with the input.
  void holdRefused(WindowHandle popup);

  // Painting.
  bool invalidateRect(WindowHandle window, const Box* box, bool erase);
  // The whole of the window and of every window inside it, to be erased and painted again.
  void invalidateTree(WindowHandle window);
  bool validateRect(WindowHandle window, const Box* box);
  BoxRegion updateRegion(WindowHandle window) const;
  // The client area not covered by shown children (clip-children style),
  // also for a hidden window, which draws like a shown one,
  // by siblings above it (clip-siblings style) or by the parents' edges.
  BoxRegion visibleRegion(WindowHandle window) const;
  PaintInfo beginPaint(WindowHandle window);
  void endPaint(WindowHandle window);
  bool updateWindow(WindowHandle window);

  // Backing store: every top-level window keeps an image of its client
  // area, which its children share. A window draws at its surface origin,
  // within its visible region.
  Image* backingStore(WindowHandle window);
  Point surfaceOrigin(WindowHandle window) const;
  // Moves on whenever a window is placed, shown, hidden, created or
  // destroyed, or a store changes size: a drawing context prepared with a
  // window's surface origin and visible region before then is out of date.
  std::uint64_t layoutGeneration() const { return layoutGeneration_; }
  // A pixel of the window's client area as last drawn (black outside).
  ColorRef windowPixel(WindowHandle window, int x, int y);

  // Input state: key state bits (0x8000 down, 1 toggled) as of the last
  // message handed out, and now.
  short keyState(int virtualKey) const;
  short asyncKeyState(int virtualKey) const;
  // The keys and buttons (virtual keys) a real screen holds as a window of the program
  // gets its focus: from the input that follows on, every other one is up, whatever the
  // program saw of it, and the keys that toggle keep their state.
  void followScreenKeys(const std::vector<int>& held);
  Point cursorPos() const { return pointer_; }
  void setCursorPos(Point screen) { pointer_ = screen; }
  std::uintptr_t setCursor(std::uintptr_t cursor);
  std::uintptr_t cursor() const { return cursor_; }
  unsigned doubleClickTime() const { return doubleClickMs_; }
  void setDoubleClickTime(unsigned ms) { doubleClickMs_ = ms ? ms : 500; }

  // Screen.
  int systemMetric(int index) const;
  Box workArea() const;

 private:
  struct Window;
  struct QueueEntry;
  struct Timer {
    WindowHandle window;
    std::uintptr_t id;
    unsigned periodMs;
    std::uint64_t dueMs;
  };

  Window* find(WindowHandle window) const;
  bool retrieve(Message& message, WindowHandle window, unsigned first, unsigned last, bool remove);
  // A look into the queue: for one window's messages (0: any), in a range (0, 0: any),
  // removing what it finds or not.
  struct Look {
    WindowHandle window;
    unsigned first, last;
    bool remove;
  };
  // The input's road (WindowSystemKeyboard.cpp): what a look makes of the input not decided
  // yet, in the order the user made it. Input decided is cooked into its window message.
  struct InputOrder {
    bool held = false;          // input behind input held back is held back too: it stays in order
    bool keyUndecided = false;  // the look passed over a key it left for a later look
  };
  enum class InputStep { kWaits, kChangeMade, kSeen, kDecided, kDropped };
  InputStep readInput(std::size_t at, const Look& look, InputOrder& order, Message& seen);
  void makeChange(std::size_t at);
  // Counts a step of the queue: an entry cooked, made, dropped or handed out.
  void noteHandled() { ++handled_; }
  enum class InputFate { kCooked, kDropped, kHeld };
  InputFate cookInput(QueueEntry& entry);
  bool noShownWindowTakesInput() const;
  // Whether a shown popup (an open menu or list) holds the capture.
  bool popupHoldsCapture() const;
  bool cookMouse(QueueEntry& entry);
  // The window a pointer input goes to: the one holding the capture, else the one under it.
  WindowHandle pointerTarget(const InputEvent& event) const;
  // Whether the input is a press that makes another window active, or may (its window's
  // answer to the press decides).
  bool pressMayActivate(const QueueEntry& entry) const;
  bool cookKey(QueueEntry& entry);
  // What a look makes of a key not yet taken: passes over it, stops at it held back, sees
  // it where it would go now without taking it, takes it, or drops it when no window
  // takes it.
  enum class KeyLook { kPassed, kHeld, kSeen, kTaken, kDropped };
  static bool isKey(const QueueEntry& entry);
  void keyboardFollowsActivation(WindowHandle top);
  KeyLook lookAtKey(QueueEntry& entry, const Look& look, Message& seen);
  // The modifiers and buttons an input says are held (kHeld bits) become those of the table.
  void followHeld(unsigned held);
  bool findPaint(WindowHandle within, Message& message) const;
  bool findTimer(WindowHandle within, Message& message, bool remove);
  bool matches(const Message& message, WindowHandle window, unsigned first, unsigned last) const;
  void destroyTree(Window* window);
  void uncover(Window* window, const Box& rect);
  void activateNextAfter(WindowHandle window);
  void restoreFromIconic(WindowHandle window);
  // The box a disabled top-level window waits on comes forward.
  void bringForwardWhatDisables(WindowHandle top);
  // The user's press or the window manager's focus put the user at a top-level window.
  void noteUserAt(WindowHandle top);
  // The screen stacked the disabled window the user went back to over the box that
  // disables it: the box comes forward again.
  void keepBoxInFront();
  // The screen's changes waiting in the queue learn that the program made a window active
  // while no entry posted before them was handled since they were posted.
  void tellChangesOfActivation();
  void keepOwnedAbove();
  // The top-level window goes to the top of the program's stacking, its owned windows kept
  // above it.
  void stackOnTop(WindowHandle top);
  std::vector<WindowHandle>& siblingList(Window* window);
  Point clientOrigin(const Window* window) const;
  void sendSizeAndMove(Window* window);

  std::unique_ptr<WindowBackend> backend_;
  SteadyClock steadyClock_;
  Clock* clock_;
  std::map<std::string, WindowClass> classes_;
  struct ClassIcon;
  std::map<std::string, std::unique_ptr<ClassIcon>> classIcons_;  // by class name
  const ClassIcon* findClassIcon(WindowHandle window) const;      // of the window's class
  std::map<WindowHandle, std::unique_ptr<Window>> windows_;
  std::vector<WindowHandle> topLevels_;
  WindowHandle nextHandle_ = 0x100;
  std::deque<std::unique_ptr<QueueEntry>> queue_;
  // Steps of the queue's entries so far (noteHandled), by which a screen's change learns
  // whether the program activated a window of its own since it was posted.
  std::uint64_t handled_ = 0;
  std::vector<Timer> timers_;
  std::uintptr_t nextTimerId_ = 0x7F00;
  bool quitPosted_ = false;
  int quitCode_ = 0;
  WindowHandle active_ = 0;
  WindowHandle focus_ = 0;
  // The window setFocus gives the keyboard while it activates that window's top-level
  // window: the keyboard's rule leaves it to setFocus.
  WindowHandle focusArriving_ = 0;
  // The top-level window the user was last at, as far as the program can tell: the one a
  // real screen last gave its keyboard, or the one the user last pressed a button in (0:
  // none of the program's).
  WindowHandle userAt_ = 0;
  // The boxes brought forward so far (boxesBroughtForward), and how many of them the
  // screen's restacking of a disabled window over its box caused since the user's last
  // press or the window manager's last focus: a window manager that answers each request by
  // raising the disabled window again is not asked for ever.
  std::uint64_t broughtForward_ = 0;
  int forwardsByStacking_ = 0;
  // The disabled window the user last went back to (userAt_ as it was a window a box
  // disables; 0 once the user is at another window).
  WindowHandle wentBackTo_ = 0;
  WindowHandle capture_ = 0;
  Point pointer_;
  std::uintptr_t cursor_ = 0;
  std::array<std::uint8_t, 256> keys_{};       // as of the last message handed out
  std::array<std::uint8_t, 256> asyncKeys_{};  // as injected
  unsigned doubleClickMs_ = 500;
  struct LastClick {
    WindowHandle window = 0;
    int button = -1;
    std::uint32_t time = 0;
    Point screen;
  } lastClick_;
  std::uint32_t lastTime_ = 0;
  Point lastPoint_;
  std::uint64_t layoutGeneration_ = 0;
};

// The program's window system, opened at the first call on the backend of
// the environment's display ("HLV_DISPLAY"; headless when none is named).
WindowSystem& windowSystem();
// Closes the program's window system (every window destroyed); the next
// windowSystem() opens a fresh one. Tests start from a clean state with it.
void closeWindowSystem();
// Opens the program's window system on the named display (see
// openNamedWindowBackend) in place of any open one; false, with nothing
// changed, when that display cannot be opened (the reason told through fault).
bool openWindowSystem(const std::string& displayName, DisplayFault* fault = nullptr);
// Opens the program's window system on the backend given, in place of any
// open one (a test's own backend).
void openWindowSystem(std::unique_ptr<WindowBackend> backend);

}  // namespace plat
