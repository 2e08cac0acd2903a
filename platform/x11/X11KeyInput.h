// What an X key event types: the key messages the back end posts for it, once
// the event has been read (by the keyboard layout alone, or through the
// window's input context). Kept apart from Xlib so that each rule can be
// checked on its own.
#pragma once

#include "platform/WindowSystem.h"

#include <string>
#include <vector>

namespace plat {

// A key with a character but no key code of its own (the accented letters
// of a French keyboard, a letter an input method composed).
constexpr int kKeyOtherCharacter = 0xDF;

struct X11KeyRead {
  bool press = false;
  unsigned keycode = 0;  // the X key code (0: Xlib's own, handing on what a method composed)
  int key = 0;           // the virtual key of the key's symbols (0: none)
  // Read through the input context: the text the method committed.
  bool throughMethod = false;
  std::u32string committed;
  // Read by the layout alone: the character of the symbol the layout gives the key
  // (0: none).
  char32_t layoutCharacter = 0;
};

class X11KeyInput {
 public:
  // Whether a key event names a key at all: another client may send a key
  // code the keyboard does not have.
  static bool namesAKey(bool sentByClient, bool keyOfDisplay) { return !sentByClient || keyOfDisplay; }
  // The key messages a key event posts, in order.
  static std::vector<InputEvent> inputsOf(const X11KeyRead& read);
  // The character a key symbol types (0: none, a function or modifier key;
  // U+FFFD: a character that no text of the program holds, of a symbol of an
  // older character set).
  static char32_t characterOf(unsigned long keysym);
  // Whether a key press types a character that no text of the program holds:
  // the back end rings the bell for it, as a field does for a key it refuses.
  static bool refuses(const X11KeyRead& read);

 private:
  static std::vector<InputEvent> readAlone(const X11KeyRead& read);
  static std::vector<InputEvent> typedThroughMethod(const X11KeyRead& read);
};

}  // namespace plat
