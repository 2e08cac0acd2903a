// The X input method of the user's locale: the locale's dead keys and
// compose sequences (Xlib's own method reads its tables when no input-method
// server runs), or the server's method when one does. Each top-level window
// has an input context of its own with no pre-edit or status area: the
// method composes out of sight and commits text, which the back end hands
// on as the characters of key presses.
#pragma once

#include <map>
#include <string>

struct _XDisplay;
struct _XIM;
struct _XIC;
union _XEvent;

namespace plat {

class X11InputMethod {
 public:
  // Without a method (no locale Xlib supports, no method opened), every
  // window is without a context and keys are read as they come.
  explicit X11InputMethod(_XDisplay* display);
  ~X11InputMethod();
  X11InputMethod(const X11InputMethod&) = delete;
  X11InputMethod& operator=(const X11InputMethod&) = delete;

  bool available() const { return method_ != nullptr; }
  // Whether a key event may reach the method: one the server itself sent
  // of a key the display has, or the one Xlib puts back itself (key code 0)
  // to hand on what the method composed. A key event another client sent
  // (XSendEvent marks it) never does: the method would take a forged key
  // code 0 for its own and read a composition that does not exist.
  bool takes(const _XEvent& event) const;
  // A key code of the display's keyboard.
  bool hasKey(unsigned keycode) const { return keycode >= lowestKey_ && keycode <= highestKey_; }
  // Gives the window its context; answers the events the method needs of
  // the window besides those the window already selects.
  long addWindow(unsigned long xWindow);
  void removeWindow(unsigned long xWindow);
  void setFocus(unsigned long xWindow, bool focused);
  // True when the method took the event for itself (a key of a sequence
  // not yet finished, or its own traffic with a server); a key it may not
  // take is left to the caller.
  bool filter(_XEvent& event);
  // The text a key press commits and the key's symbol; false when the
  // event's window has no context or the method may not take the event
  // (the caller reads the key itself).
  bool lookup(_XEvent& event, std::u32string& text, unsigned long& keysym);

 private:
  // A server's method that went away took its contexts with it.
  static void destroyed(_XIM* method, char* self, char* unused);

  _XIM* method_ = nullptr;
  unsigned lowestKey_ = 8, highestKey_ = 255;
  std::map<unsigned long, _XIC*> contexts_;  // by X window
};

}  // namespace plat
