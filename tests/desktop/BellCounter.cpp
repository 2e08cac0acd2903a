/*
 * Counts bells on an X connection of its own: the constructor subscribes to the keyboard
 * extension's bell events, and rung() drains the queue and adds them to a running total.
 */
#include "BellCounter.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

BellCounter::BellCounter(const std::string& displayName) {
  int major = XkbMajorVersion, minor = XkbMinorVersion, error = 0, reason = 0, eventBase = 0;
  display_ = XkbOpenDisplay(const_cast<char*>(displayName.c_str()), &eventBase, &error, &major, &minor, &reason);
  if (display_ == nullptr) return;
  // On failure eventBase_ stays -1 and ready() is false.
  if (XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) eventBase_ = eventBase;
  XSync(display_, False);
}

BellCounter::~BellCounter() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

int BellCounter::rung() {
  if (!ready()) return 0;
  // This round trip brings in the events sent before the server's reply.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == eventBase_ + XkbEventCode &&
        reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbBellNotify)
      ++count_;
  }
  return count_;
}
