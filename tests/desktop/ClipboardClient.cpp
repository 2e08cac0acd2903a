/*
 * Plays either side of an X clipboard exchange with another program. To offer text, own() starts a
 * thread running serve(), which opens a second connection, takes the CLIPBOARD selection and
 * answers requests until the destructor sets stop_. To read, ask() sends a request on the
 * constructor's connection and answer() later picks up the reply. Neither connection is used by
 * both threads; they meet only in members such as owned_, stop_, lost_ and given_.
 */
#include "ClipboardClient.h"

#include "XDesktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <iterator>

ClipboardClient::ClipboardClient(const std::string& displayName) : displayName_(displayName) {
  display_ = XOpenDisplay(displayName.c_str());
  if (display_ == nullptr) return;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display_, window_, PropertyChangeMask);
}

ClipboardClient::~ClipboardClient() {
  // Set before the join, or the serving loop would never end.
  stop_ = true;
  if (owner_.joinable()) owner_.join();
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool ClipboardClient::own(const std::string& utf8) {
  // A client owns once: the thread stays joinable until the destructor, so a second call fails
  // even if the first did not get the selection.
  if (owner_.joinable()) return false;
  // The text is captured by copy, as the thread goes on serving it after the caller's string may
  // be gone.
  owner_ = std::thread([this, utf8] { serve(utf8); });
  // The owner's side answers within its own bound (the server's time) or gives up.
  XDesktop::waitFor([&] { return owned_ != 0; }, 2 * XDesktop::kStepMs);
  // 0 means undecided, 1 owned and -1 failed, so a wait that ran out also answers false.
  return owned_ > 0;
}

// The time of a property change on the window: the server's present time; 0 when the
// server did not report the change within the bound of a step.
unsigned long ClipboardClient::serverTime(Display* display, unsigned long window) {
  Atom stamp = XInternAtom(display, "CLIENT_TIME", False);
  // Appending no items leaves the property's content alone but still raises a PropertyNotify,
  // which carries the time. The window must already have selected PropertyChangeMask.
  XChangeProperty(display, window, stamp, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  XSync(display, False);
  unsigned long time = 0;
  XDesktop::waitFor(
      [&] {
        XEvent event;
        while (time == 0 && XCheckWindowEvent(display, window, PropertyChangeMask, &event))
          if (event.xproperty.atom == stamp) time = event.xproperty.time;
        return time != 0;
      },
      XDesktop::kStepMs);
  return time;
}

// The owner's side, on a connection of its own, used by this thread only.
void ClipboardClient::serve(const std::string& utf8) {
  Display* display = XOpenDisplay(displayName_.c_str());
  if (display == nullptr) {
    owned_ = -1;
    return;
  }
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, window, PropertyChangeMask);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
  const unsigned long time = serverTime(display, window);
  if (time != 0) XSetSelectionOwner(display, clipboard, window, time);
  // XSetSelectionOwner does not report a refusal, so the owner is read back.
  owned_ = time != 0 && XGetSelectionOwner(display, clipboard) == window ? 1 : -1;
  // Losing the selection sets lost_ but leaves owned_ at 1, and the loop runs on until stop_.
  while (!stop_ && owned_ > 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == SelectionClear) lost_ = true;
      if (event.type != SelectionRequest) continue;
      const XSelectionRequestEvent& request = event.xselectionrequest;
      XEvent notify{};
      notify.xselection.type = SelectionNotify;
      notify.xselection.requestor = request.requestor;
      notify.xselection.selection = request.selection;
      notify.xselection.target = request.target;
      notify.xselection.time = request.time;
      notify.xselection.property = request.property;
      if (request.target == targets) {
        Atom served[] = {targets, utf8String};
        XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(served), int(std::size(served)));
      } else if (request.target == utf8String) {
        XChangeProperty(display, request.requestor, request.property, utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
        ++given_;
      } else {
        // A property of None tells the requestor that the target is refused; answer() reads it the
        // same way.
        notify.xselection.property = None;
      }
      XSendEvent(display, request.requestor, False, NoEventMask, &notify);
      XFlush(display);
    }
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    // Wakes at once for a new event, and after 20 ms at the latest to look at stop_ again.
    poll(&descriptor, 1, 20);
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
}

void ClipboardClient::ask(const char* target) {
  XConvertSelection(display_, XInternAtom(display_, "CLIPBOARD", False), XInternAtom(display_, target, False),
                    XInternAtom(display_, "CLIENT_ANSWER", False), window_, CurrentTime);
  XFlush(display_);
}

std::optional<ClipboardClient::Answer> ClipboardClient::answer() {
  XEvent notify;
  // Does not block: an empty result means no reply yet, and the caller may try again.
  if (!XCheckTypedWindowEvent(display_, window_, SelectionNotify, &notify)) return std::nullopt;
  Answer answer;
  answer.refused = notify.xselection.property == None;
  if (answer.refused) return answer;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 4 MiB is read. True deletes the property once it is
  // read to its end, leaving none of it for the next request.
  XGetWindowProperty(display_, window_, notify.xselection.property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  if (type != None) {
    char* name = XGetAtomName(display_, type);
    answer.type = name;
    XFree(name);
  }
  if (data != nullptr && format == 8) answer.text.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr && format == 32 && type == XA_ATOM) {
    // Xlib hands 32-bit items as longs.
    const long* atoms = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      char* name = XGetAtomName(display_, Atom(atoms[i]));
      // Each name is followed by a space, so the targets served above read "TARGETS UTF8_STRING ".
      answer.text += std::string(name != nullptr ? name : "?") + " ";
      if (name != nullptr) XFree(name);
    }
  }
  if (data != nullptr) XFree(data);
  return answer;
}
