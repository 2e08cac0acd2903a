// A window manager of a test's own on an X server, to see what a program tells window
// managers before it maps a window and what it asks of them. It holds the root's
// redirection as every window manager does (a program's maps and restackings of its
// top-level windows come to it as requests), names its check window as EWMH says, frames
// each window it is asked to map (a frame of its own, WM_STATE) and maps it, iconifies a
// window another client asks it to (ICCCM's WM_CHANGE_STATE, as a task bar does) and maps it
// again when its program maps it, lets a window its program unmaps go, or withdraws while
// iconified, and gives the keyboard only where the test says: it decides nothing by itself. The server's record of the requests (the RECORD extension) tells what
// each client asked, in the order the server carried it out: what a window carried when its
// map was asked, and what a program asked of the window manager since a moment of the test.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class WindowManagerFixture {
 public:
  // On the bare server of the display name given (":N"): no other window manager. One that
  // frames nothing holds the maps all the same, and maps each window where it stands, as
  // tiling window managers do (no reparenting).
  explicit WindowManagerFixture(const std::string& displayName, bool frames = true);
  ~WindowManagerFixture();
  WindowManagerFixture(const WindowManagerFixture&) = delete;
  WindowManagerFixture& operator=(const WindowManagerFixture&) = delete;

  // Empty when the window manager holds the screen and the record is kept; else why not.
  const std::string& failure() const { return failure_; }
  // The window manager's connection, and its check window (_NET_SUPPORTING_WM_CHECK).
  Display* display() const { return display_; }
  Window checkWindow() const { return check_; }

  // Handles what reached the window manager so far: frames and maps each window it is
  // asked to map (maps again one it iconified), places and raises one as asked, iconifies
  // one as asked (the window and its frame unmapped, then WM_STATE Iconic), lets go of one
  // unmapped, destroyed, or withdrawn while iconified (its WM_STATE deleted).
  void serve();
  // Gives the window the keyboard, as a window manager does for a click on it.
  void focus(Window window);
  // Raises the window's frame above every other, as a window manager does for a click on it.
  void raise(Window window);
  // Keeps the window's frame above every other window of the screen from now on, as a
  // window manager keeps a window the user set above the others: each serve raises it again
  // over any window put above it since.
  void keepAbove(Window window) { keptAbove_ = window; }
  // Asks itself to iconify the window as a task bar asks it (WM_CHANGE_STATE to the root),
  // which the program hears of too; carried out by the next serve().
  void askIconify(Window window);
  // Waits until the record holds every request the server carried out before now (false
  // when it did not within the bound).
  [[nodiscard]] bool caughtUp();

  // A window's properties of 32-bit items (windows, atoms, cardinals, WM_HINTS' fields) as
  // its client had set them when it asked for the window's map (the first: 0); none when it
  // asked for no such map.
  using Properties = std::map<Atom, std::vector<long>>;
  std::optional<Properties> propertiesAtMap(Window window, int nth = 0) const;
  // A moment of the record: what came after it is asked for since then.
  std::size_t now() const { return requests_.size(); }
  // What the window's client asked since the moment: the window restacked (a raise is
  // one), the server's focus given it, and its activation asked of the window manager
  // (_NET_ACTIVE_WINDOW sent to the root).
  int restackingsAsked(Window window, std::size_t since) const;
  int focusesAsked(Window window, std::size_t since) const;
  int activationsAsked(Window window, std::size_t since) const;
  // The user's times those activations carried, in the order asked.
  std::vector<long> activationTimesAsked(Window window, std::size_t since) const;
  // Where in the record since the moment the window's client first made a request of the
  // kind (an X opcode) that names the window given (any window: None), counted from the
  // moment; none when it made none.
  std::optional<std::size_t> firstAsked(Window client, int opcode, Window named, std::size_t since) const;

 private:
  // One request of a client, as far as a window manager cares.
  struct Request {
    unsigned long client = 0;  // the id base of the client that made it
    int opcode = 0;
    int mode = 0;  // of a property change; of a configure, whether it restacks
    Window window = 0;
    Atom atom = 0;             // a property; a client message's type
    std::vector<long> items;   // a property's 32-bit items; a client message's
    Window messageWindow = 0;  // the window a client message names
  };
  static void keep(XPointer self, XRecordInterceptData* data);
  void manage(Window window);
  void iconify(Window window);
  void letGo(Window window, bool destroyed);
  bool heldHere(Window reportedTo, Window window) const;
  void raiseKeptAbove();
  unsigned long clientOf(Window window) const;

  std::string failure_;
  Display* display_ = nullptr;
  Display* recorder_ = nullptr;  // the record's data comes on a connection of its own
  XRecordContext context_ = 0;
  Window root_ = 0;
  Window check_ = 0;
  Atom mark_ = 0;
  long marks_ = 0;
  bool marked_ = false;
  unsigned long clientBits_ = 0;
  bool framing_ = true;
  std::map<Window, Window> frames_;  // by the window framed (itself when it frames none)
  Window keptAbove_ = 0;
  std::set<Window> iconic_;  // the windows framed it iconified
  std::vector<Request> requests_;
};
