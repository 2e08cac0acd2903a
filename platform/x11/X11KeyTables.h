// The key tables of the X back end (X11Backend): what the server's key events, their
// state and its keymap say, in the program's key codes and held keys. Xlib's keyboard
// reading, kept out of X11KeyInput, whose rules need no server.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace plat {

// The key code of a key event: from the key's plain symbol, else its shifted
// one (the digits of a French keyboard).
int keyCodeOf(XKeyEvent& event);

// The character of the symbol the server's keyboard layout gives a key, with its
// modifiers (0: none); a symbol of no character the program's texts hold (a key of the
// keypad, of an APL keyboard) types the ASCII character Xlib makes of it, if any. AltGr
// only selects characters: it is not Alt.
char32_t layoutCharacterOf(XKeyEvent& event);

// What the state of a key or pointer event the server made says is held as it comes, Alt
// held when a bit of altMask is set. An event another client sent says nothing: its state
// is whatever that client wrote.
std::optional<unsigned> heldOf(unsigned state, bool sent, unsigned altMask);

// The modifier bits the server's map gives the Alt (or Meta) keys. Keyboards mostly give
// them the first, but a map may give that one to another key (Num Lock, which would
// then be read as Alt held for good) and Alt another bit. A map without Alt keeps the
// first, where layouts put it.
unsigned altMaskOf(Display* display);

// The keys the server's keymap holds (sent as a window gets the focus, in order with the
// events around it), and the buttons its pointer holds now.
std::vector<int> heldKeysOf(Display* display, Window root, const XKeymapEvent& keymap);

}  // namespace plat
