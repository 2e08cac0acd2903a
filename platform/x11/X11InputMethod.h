// The X input method of the user's locale: the locale's dead keys and
// compose sequences (Xlib's own method reads its tables when no input-method
// server runs), or the server's method when one does. Each top-level window
// has an input context of its own. Where the server offers it, the context
// shows the text being composed (its pre-edit) over the spot the program
// gives, in a font of the size it gives (over-the-spot); otherwise it has no
// pre-edit or status area: the method composes out of sight. Either way it
// commits text, which the back end hands on as the characters of key
// presses.
#pragma once

#include "platform/DrawingTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct _XDisplay;
struct _XIM;
struct _XIC;
struct _XOC;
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

  // The style of the contexts among those a method offers: the pre-edit
  // over the spot when it is offered and wanted, with no status area of its
  // own; else composing out of sight; 0 when the method offers neither.
  static unsigned long chooseStyle(const std::vector<unsigned long>& offered, bool overTheSpot);

  bool available() const { return method_ != nullptr; }
  // Whether the windows' contexts show the pre-edit over the spot.
  bool showsPreedit() const { return method_ != nullptr && preeditStyle_ != 0; }
  // Whether a key event may reach the method: one the server itself sent
  // of a key the display has, or the one Xlib puts back itself (key code 0)
  // to hand on what the method composed. A key event another client sent
  // (XSendEvent marks it) never does: the method would take a forged key
  // code 0 for its own and read a composition that does not exist.
  bool takes(const _XEvent& event) const;
  // The same for a key event read: a press or a release, sent by another
  // client or not, of a key code of the display's keyboard or not.
  static bool takesKey(bool press, bool sentByClient, bool keyOfDisplay, unsigned keycode);
  // A key code of the display's keyboard.
  bool hasKey(unsigned keycode) const { return isKeyOf(keycode, lowestKey_, highestKey_); }
  static bool isKeyOf(unsigned keycode, unsigned lowest, unsigned highest) {
    return keycode >= lowest && keycode <= highest;
  }
  // Gives the window its context; answers the events the method needs of
  // the window besides those the window already selects.
  long addWindow(unsigned long xWindow);
  void removeWindow(unsigned long xWindow);
  void setFocus(unsigned long xWindow, bool focused);
  // The pre-edit of the window's context: its baseline starts at the spot
  // (in the window), its font has the pixel size given (0: the method's
  // default size). Nothing for a context that composes out of sight.
  void placePreedit(unsigned long xWindow, Point spot, int pixelSize);
  // The ascent of the pre-edit font of a pixel size (0: the default size).
  int preeditAscent(int pixelSize);
  // True when the method took the event for itself (a key of a sequence
  // not yet finished, or its own traffic with a server); a key it may not
  // take is left to the caller.
  bool filter(_XEvent& event);
  // The text a key press commits and the key's symbol; false when the
  // event's window has no context or the method may not take the event
  // (the caller reads the key itself).
  bool lookup(_XEvent& event, std::u32string& text, unsigned long& keysym);
  // One reading of the context's lookup into a buffer of the size given:
  // the length it gives (or needs), the key's symbol and Xlib's status.
  using LookupReader = std::function<int(char* buffer, int size, unsigned long* keysym, int* status)>;
  // What a lookup gives: the text committed (read again in a buffer of the
  // size needed when the first was too small) and the key's symbol, each when
  // the status says it is there.
  static void readLookup(const LookupReader& read, std::u32string& text, unsigned long& keysym);

 private:
  struct Context {
    _XIC* context = nullptr;
    bool preedit = false;  // over the spot
    int pixelSize = 0;     // of its pre-edit font (0: the default size)
  };
  // A server's method that went away took its contexts with it.
  static void destroyed(_XIM* method, char* self, char* unused);
  // The font set of a pixel size (0: the default size), made at first use;
  // none when the server has no font for it.
  _XOC* fontSet(int pixelSize);
  _XIC* createContext(unsigned long xWindow, unsigned long style, bool preedit);

  _XDisplay* display_;
  _XIM* method_ = nullptr;
  unsigned long quietStyle_ = 0;
  unsigned long preeditStyle_ = 0;  // 0: the method shows no pre-edit
  unsigned lowestKey_ = 8, highestKey_ = 255;
  std::map<unsigned long, Context> contexts_;  // by X window
  std::map<int, _XOC*> fontSets_;              // by pixel size
};

}  // namespace plat
