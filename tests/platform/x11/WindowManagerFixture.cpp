/*
 * Plays the window manager on one X connection, display_, while a second, recorder_, brings in the
 * server's record of the core requests clients make. serve() takes the redirected requests and
 * notices off display_ and acts on them through manage, iconify and letGo, which share frames_ and
 * iconic_. The record reaches requests_ through keep, which runs while caughtUp or the destructor
 * processes the recorder's replies. The query methods at the end read requests_ alone, so a test
 * calls caughtUp before it asks them about recent requests.
 */
#include "WindowManagerFixture.h"

#include "desktop/XDesktop.h"

#include <X11/Xatom.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

#include <cstring>

namespace {

// The bound of the wait for the record.
constexpr int kRecordMs = 10000;

// A value of a request's bytes, as the client wrote it (in the server's byte order here:
// client and server run on one machine).
template <typename Value>
Value readAt(const unsigned char* bytes, std::size_t at) {
  // Copied rather than cast, since the offset need not suit the type's alignment. Nothing is
  // checked here: the caller makes sure that the bytes reach at + sizeof value.
  Value value{};
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

void setWindowManagerState(Display* display, Window window, long state) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  // Xlib takes items of format 32 as longs, even where a long has 64 bits. The second item is the
  // icon window, of which there is none.
  long value[2] = {state, None};
  XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 2);
}

}  // namespace

// Any step that fails sets failure_ and returns, leaving the later members at their defaults; the
// destructor copes with that half-built state.
WindowManagerFixture::WindowManagerFixture(const std::string& displayName, bool frames) : framing_(frames) {
  display_ = XOpenDisplay(displayName.c_str());
  recorder_ = XOpenDisplay(displayName.c_str());
  int major = 0, minor = 0;
  if (display_ == nullptr || recorder_ == nullptr) {
    failure_ = "no connection to " + displayName;
    return;
  }
  if (!XRecordQueryVersion(display_, &major, &minor)) {
    failure_ = "the server keeps no record of requests (no RECORD extension)";
    return;
  }
  root_ = DefaultRootWindow(display_);
  // The bits of a resource id that tell which client made it; clientOf compares them with the id
  // base that keep stores.
  clientBits_ = XRecordIdBaseMask(display_);
  // The server grants the root's redirection to one client at a time, and maps asked before this
  // line are carried out without coming here as requests.
  XSelectInput(display_, root_, SubstructureRedirectMask | SubstructureNotifyMask);
  check_ = XCreateSimpleWindow(display_, root_, -10, -10, 1, 1, 0, 0, 0);
  const Atom checkAtom = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  for (const Window window : {root_, check_})
    XChangeProperty(display_, window, checkAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check_), 1);
  mark_ = XInternAtom(display_, "HLV_TEST_RECORD_MARK", False);
  XRecordRange* range = XRecordAllocRange();
  // The first and last core opcodes, so every core request is in range; requests of extensions are
  // not recorded.
  range->core_requests.first = X_CreateWindow;
  range->core_requests.last = X_NoOperation;
  // Covers clients that connect later as well as this fixture's own display_, whose marks caughtUp
  // needs to see in the record.
  XRecordClientSpec clients = XRecordAllClients;
  context_ = XRecordCreateContext(display_, 0, &clients, 1, &range, 1);
  XFree(range);
  // The context is made on display_ but enabled on recorder_: without this sync the server could
  // get the enabling first and not know the context.
  XSync(display_, False);
  if (context_ == 0 || !XRecordEnableContextAsync(recorder_, context_, keep, reinterpret_cast<XPointer>(this))) {
    failure_ = "the server's record could not be started";
    return;
  }
  if (!caughtUp()) failure_ = "the server's record never came";
}

// The record is stopped from display_, then what is left of it is read from recorder_, so keep may
// still run here and needs the members alive. Closing display_ last destroys the frames, while the
// windows in its save set go back to the root.
WindowManagerFixture::~WindowManagerFixture() {
  if (context_ != 0) {
    XRecordDisableContext(display_, context_);
    XSync(display_, False);
    XRecordProcessReplies(recorder_);
    XRecordFreeContext(display_, context_);
  }
  if (recorder_ != nullptr) XCloseDisplay(recorder_);
  if (display_ != nullptr) XCloseDisplay(display_);
}

// What a window manager reads of a request: the window it names, the property it changes
// and its items, whether it restacks, the client message it sends.
void WindowManagerFixture::keep(XPointer self, XRecordInterceptData* data) {
  auto* manager = reinterpret_cast<WindowManagerFixture*>(self);
  // data_len counts units of 4 bytes. A request under 8 bytes has only its header and names no
  // window, so it is left out, and positions in requests_ do not count it.
  const std::size_t size = std::size_t(data->data_len) * 4;
  if (data->category == XRecordFromClient && size >= 8) {
    const unsigned char* bytes = data->data;
    Request request;
    request.client = data->id_base;
    request.opcode = bytes[0];
    request.mode = bytes[1];
    // The first word after the header: the window for a map, a property change, a configure or a
    // focus, the destination for a sent event. For other requests it is whatever they hold there.
    request.window = readAt<CARD32>(bytes, 4);
    if (request.opcode == X_ChangeProperty && size >= sz_xChangePropertyReq) {
      const auto change = readAt<xChangePropertyReq>(bytes, 0);
      request.atom = change.property;
      // Items are taken only as far as the bytes go, whatever nUnits says: with a 24-byte header
      // and 32 bytes in all, two items. A property of another format is recorded with no items.
      if (change.format == 32)
        for (std::size_t i = 0; i < change.nUnits && sz_xChangePropertyReq + 4 * (i + 1) <= size; ++i)
          request.items.push_back(long(readAt<CARD32>(bytes, sz_xChangePropertyReq + 4 * i)));
      // Only the newest mark counts, so one left from an earlier wait that timed out cannot end
      // this one.
      if (request.window == manager->check_ && request.atom == manager->mark_ && !request.items.empty() &&
          request.items[0] == manager->marks_)
        manager->marked_ = true;
    } else if (request.opcode == X_DeleteProperty && size >= sz_xDeletePropertyReq) {
      request.atom = readAt<xDeletePropertyReq>(bytes, 0).property;
    } else if (request.opcode == X_ConfigureWindow && size >= sz_xConfigureWindowReq) {
      // A configure's second byte is unused, so mode is overwritten with whether the request
      // carries a stack mode.
      request.mode = (readAt<xConfigureWindowReq>(bytes, 0).mask & CWStackMode) != 0;
    } else if (request.opcode == X_SendEvent && size >= sz_xSendEventReq) {
      const auto sent = readAt<xSendEventReq>(bytes, 0);
      // The top bit only says that the event was sent by a client: 161 & 0x7f is 33,
      // ClientMessage.
      if ((sent.event.u.u.type & 0x7f) == ClientMessage) {
        const auto& items = sent.event.u.clientMessage.u.l;
        request.atom = items.type;
        request.messageWindow = sent.event.u.clientMessage.window;
        request.items = {items.longs0, items.longs1, items.longs2, items.longs3, items.longs4};
      }
    }
    manager->requests_.push_back(request);
  }
  // Each call hands over its data to be freed, also the calls that carry no client request.
  XRecordFreeData(data);
}

// Changes a property of the check window to a new number and waits for that change to turn up in
// the record. The record follows the server's order, so whatever was carried out before the mark
// is in requests_ by then. Requests still waiting in a client's own buffer are not covered.
bool WindowManagerFixture::caughtUp() {
  ++marks_;
  marked_ = false;
  XChangeProperty(display_, check_, mark_, XA_INTEGER, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&marks_), 1);
  XSync(display_, False);
  return XDesktop::waitFor(
      [&] {
        // This is where keep runs, on the calling thread, so marked_ needs no lock.
        XRecordProcessReplies(recorder_);
        return marked_;
      },
      kRecordMs);
}

// The first sync brings in the events of all the server has done so far; the last makes sure that
// the answers are carried out on return. Events that arrive after the loop ends wait for the next
// call.
void WindowManagerFixture::serve() {
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    switch (event.type) {
      case MapRequest:
        manage(event.xmaprequest.window);
        break;
      case ClientMessage:
        if (event.xclient.message_type == XInternAtom(display_, "WM_CHANGE_STATE", False) &&
            event.xclient.data.l[0] == IconicState)
          iconify(event.xclient.window);
        break;
      case ConfigureRequest: {
        const XConfigureRequestEvent& asked = event.xconfigurerequest;
        const auto framed = frames_.find(asked.window);
        XWindowChanges changes{};
        changes.x = asked.x;
        changes.y = asked.y;
        changes.width = asked.width;
        changes.height = asked.height;
        changes.stack_mode = asked.detail;
        // Border width and sibling are not passed on. The configures below come from the client
        // that holds the redirection, so they take effect and do not return as requests.
        const unsigned placing = unsigned(asked.value_mask) & (CWX | CWY | CWWidth | CWHeight);
        if (framed == frames_.end()) {
          XConfigureWindow(display_, asked.window, placing | (unsigned(asked.value_mask) & CWStackMode), &changes);
        } else {
          // The frame takes position, size and stacking; the window takes the size alone and stays
          // at 0,0 inside it. A pure move leaves the second call an empty mask, which changes
          // nothing.
          XConfigureWindow(display_, framed->second, placing | (unsigned(asked.value_mask) & CWStackMode), &changes);
          XConfigureWindow(display_, asked.window, placing & (CWWidth | CWHeight), &changes);
        }
        break;
      }
      case UnmapNotify:
        // Its own unmap of a window it iconifies lets nothing go; a window iconified, which
        // its program cannot unmap again, is withdrawn by the unmap ICCCM has it send the
        // root.
        if (iconic_.count(event.xunmap.window) != 0) {
          if (event.xunmap.send_event && event.xunmap.event == root_) letGo(event.xunmap.window, false);
        } else if (heldHere(event.xunmap.event, event.xunmap.window) && !event.xunmap.send_event) {
          letGo(event.xunmap.window, false);
        }
        break;
      case DestroyNotify:
        if (heldHere(event.xdestroywindow.event, event.xdestroywindow.window)) letGo(event.xdestroywindow.window, true);
        break;
      default:
        break;
    }
  }
  raiseKeptAbove();
  XSync(display_, False);
}

void WindowManagerFixture::raiseKeptAbove() {
  // With no window chosen keptAbove_ is 0, which is never a key of frames_.
  const auto framed = frames_.find(keptAbove_);
  if (framed == frames_.end()) return;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, root_, &root, &parent, &children, &count)) return;
  // XQueryTree lists the children from bottom to top, so the last one is the topmost.
  const bool onTop = count > 0 && children[count - 1] == framed->second;
  if (children) XFree(children);
  if (!onTop) XRaiseWindow(display_, framed->second);
}

// Whether a window's unmap or destruction, reported to the window given, is that of a window
// held: in its frame, or on the root when it frames none.
bool WindowManagerFixture::heldHere(Window reportedTo, Window window) const {
  const auto held = frames_.find(window);
  // A framed window counts only when its frame reports it, an unframed one only when the root
  // does: root and framed gives true == false, so no. Notices that reach the root about a window
  // inside a frame are thus passed over.
  return held != frames_.end() && (reportedTo == root_) == (held->second == window);
}

// Framed where the window stands, the frame redirecting the window's own requests to the
// window manager too; a window iconified is mapped again in its frame. When it frames
// none, the window is mapped as it stands.
void WindowManagerFixture::manage(Window window) {
  // Iconic windows are always in frames_ too, since iconify takes only held ones and letGo erases
  // both, so the lookup below finds a real frame.
  if (iconic_.erase(window) != 0) {
    XMapWindow(display_, window);
    XMapWindow(display_, frames_[window]);
    setWindowManagerState(display_, window, NormalState);
    return;
  }
  if (!framing_) {
    setWindowManagerState(display_, window, NormalState);
    XMapWindow(display_, window);
    frames_[window] = window;
    return;
  }
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display_, window, &attributes)) return;
  // The frame has no border and takes the window's place: a window at 40,30 gets a frame at 40,30
  // and sits at 0,0 in it, so it does not move on the screen.
  const Window frame = XCreateSimpleWindow(display_, root_, attributes.x, attributes.y, unsigned(attributes.width),
                                           unsigned(attributes.height), 0, 0, 0);
  XSelectInput(display_, frame, SubstructureRedirectMask | SubstructureNotifyMask);
  // Should this connection close, the server puts the window back on the root instead of
  // destroying it along with the frame.
  XAddToSaveSet(display_, window);
  XReparentWindow(display_, window, frame, 0, 0);
  setWindowManagerState(display_, window, NormalState);
  XMapWindow(display_, window);
  XMapWindow(display_, frame);
  frames_[window] = frame;
}

// As a window manager iconifies a window: off the screen with its frame, and WM_STATE says
// so after the unmap.
void WindowManagerFixture::iconify(Window window) {
  const auto framed = frames_.find(window);
  // The window enters iconic_ before it is unmapped, so that serve, reading the UnmapNotify later,
  // does not take it for a withdrawal. A second request finds it there and does nothing.
  if (framed == frames_.end() || !iconic_.insert(window).second) return;
  XUnmapWindow(display_, window);
  XUnmapWindow(display_, framed->second);
  setWindowManagerState(display_, window, IconicState);
}

void WindowManagerFixture::askIconify(Window window) {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display_, "WM_CHANGE_STATE", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = IconicState;
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XSync(display_, False);
}

// A window its program unmapped is withdrawn: back on the root, without a state; one it
// destroyed leaves its frame alone.
void WindowManagerFixture::letGo(Window window, bool destroyed) {
  // The window must be held, or the lookup would add an entry; serve checks this before it calls.
  const Window frame = frames_[window];
  frames_.erase(window);
  iconic_.erase(window);
  if (frame == window) {
    if (!destroyed) XDeleteProperty(display_, window, XInternAtom(display_, "WM_STATE", False));
    return;
  }
  if (!destroyed) {
    // Must come before the frame is destroyed, which would destroy the window inside it. A window
    // already destroyed is skipped, as requests naming it would be errors.
    XReparentWindow(display_, window, root_, 0, 0);
    XDeleteProperty(display_, window, XInternAtom(display_, "WM_STATE", False));
    XRemoveFromSaveSet(display_, window);
  }
  XDestroyWindow(display_, frame);
}

void WindowManagerFixture::focus(Window window) {
  // The server refuses the focus to a window that is not viewable, so a window waiting for its map
  // needs serve() first.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

void WindowManagerFixture::raise(Window window) {
  const auto framed = frames_.find(window);
  XRaiseWindow(display_, framed != frames_.end() ? framed->second : window);
  XSync(display_, False);
}

// With a mask of 0x1fe00000, window 0x00400007 belongs to client 0x00400000.
unsigned long WindowManagerFixture::clientOf(Window window) const { return window & clientBits_; }

// Replays the property changes of the window's own client up to the map asked for. The fixture's
// own requests, such as its WM_STATE changes and its maps, are left out by the client test.
std::optional<WindowManagerFixture::Properties> WindowManagerFixture::propertiesAtMap(Window window, int nth) const {
  Properties properties;
  int maps = 0;
  for (const Request& request : requests_) {
    if (request.client != clientOf(window) || request.window != window) continue;
    if (request.opcode == X_ChangeProperty) {
      std::vector<long>& items = properties[request.atom];
      if (request.mode == PropModeReplace) items.clear();
      // Onto 1,2 a prepended 3 gives 3,1,2 and an appended one 1,2,3. The entry exists even when
      // the change carried no 32-bit items.
      items.insert(request.mode == PropModePrepend ? items.begin() : items.end(), request.items.begin(),
                   request.items.end());
    } else if (request.opcode == X_DeleteProperty) {
      // The count goes up only on a map: for nth 1 the first is passed over, its properties kept,
      // and the second returns.
      properties.erase(request.atom);
    } else if (request.opcode == X_MapWindow && maps++ == nth) {
      return properties;
    }
  }
  return std::nullopt;
}

int WindowManagerFixture::restackingsAsked(Window window, std::size_t since) const {
  int count = 0;
  for (std::size_t i = since; i < requests_.size(); ++i) {
    const Request& request = requests_[i];
    // For a configure, keep made mode 1 when the request restacks, so plain moves and resizes are
    // not counted.
    if (request.client == clientOf(window) && request.opcode == X_ConfigureWindow && request.window == window &&
        request.mode != 0)
      ++count;
  }
  return count;
}

int WindowManagerFixture::focusesAsked(Window window, std::size_t since) const {
  int count = 0;
  for (std::size_t i = since; i < requests_.size(); ++i) {
    const Request& request = requests_[i];
    if (request.client == clientOf(window) && request.opcode == X_SetInputFocus && request.window == window) ++count;
  }
  return count;
}

int WindowManagerFixture::activationsAsked(Window window, std::size_t since) const {
  return int(activationTimesAsked(window, since).size());
}

std::vector<long> WindowManagerFixture::activationTimesAsked(Window window, std::size_t since) const {
  // Looks the atom up without creating it. None means nobody has named it yet, and is tested below
  // because a sent event other than a client message is recorded with atom 0 as well.
  const Atom activeWindow = XInternAtom(display_, "_NET_ACTIVE_WINDOW", True);
  std::vector<long> times;
  for (std::size_t i = since; i < requests_.size(); ++i) {
    const Request& request = requests_[i];
    if (request.client == clientOf(window) && request.opcode == X_SendEvent && request.atom == activeWindow &&
        activeWindow != None && request.messageWindow == window && request.items.size() > 1)
      times.push_back(request.items[1]);
  }
  return times;
}

std::optional<std::size_t> WindowManagerFixture::firstAsked(Window client, int opcode, Window named,
                                                            std::size_t since) const {
  for (std::size_t i = since; i < requests_.size(); ++i) {
    const Request& request = requests_[i];
    if (request.client == clientOf(client) && request.opcode == opcode && (named == None || request.window == named))
      return i - since;
  }
  return std::nullopt;
}
