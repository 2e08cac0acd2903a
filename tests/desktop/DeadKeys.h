// The keys of a French keyboard that the test server's US map lacks (the dead
// circumflex and diaeresis, the Compose key, the oe ligatures and the euro sign), and two
// keys of letters no text of the program holds (a Polish L with a stroke, a Japanese
// ideograph), put on key codes the map leaves free. A program reads the keyboard map when
// it connects: the keys are given before it starts.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <iterator>
#include <map>
#include <vector>

// The symbol of the ideograph "east" (U+6771): a character's code point with 0x01000000 added.
constexpr KeySym kEastKey = 0x01006771;

class DeadKeys {
 public:
  explicit DeadKeys(Display* display) : display_(display) {
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perCode);
    std::vector<int> free;
    for (int code = last; code >= first && free.size() < std::size(kWanted); --code) {
      bool used = false;
      for (int i = 0; i < perCode; ++i) used = used || map[(code - first) * perCode + i] != NoSymbol;
      if (!used) free.push_back(code);
    }
    XFree(map);
    for (std::size_t i = 0; i < free.size(); ++i) {
      KeySym both[2] = {kWanted[i], kWanted[i]};
      XChangeKeyboardMapping(display, free[i], 2, both, 1);
      codes_[kWanted[i]] = KeyCode(free[i]);
    }
    XSync(display, False);
  }
  bool ready() const { return codes_.size() == std::size(kWanted); }
  // Presses and releases the key of a symbol, with Shift held when asked.
  void type(KeySym symbol, bool shifted = false) {
    auto found = codes_.find(symbol);
    KeyCode code = found != codes_.end() ? found->second : XKeysymToKeycode(display_, symbol);
    KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XSync(display_, False);
  }

 private:
  static constexpr KeySym kWanted[] = {XK_dead_circumflex, XK_dead_diaeresis, XK_Multi_key, XK_oe, XK_OE,
                                       XK_EuroSign,        XK_Lstroke,        kEastKey};
  Display* display_;
  std::map<KeySym, KeyCode> codes_;
};
