// The key tables of the X back end: the program's key codes of X key symbols, the
// character the server's keyboard layout gives a key, and what the modifier and button
// bits of an event's state, and the server's keymap, say is held. They follow the core
// protocol's keyboard encoding (key codes, key symbols, the modifier map) as Xlib reads
// it; X11KeyInput says what the keys read this way type.
#include "platform/x11/X11KeyTables.h"

#include "platform/Text.h"
#include "platform/WindowSystem.h"
#include "platform/x11/X11KeyInput.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace plat {

namespace {

int virtualKeyOf(KeySym sym) {
  if (sym >= XK_a && sym <= XK_z) return int('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return int('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return int('0' + (sym - XK_0));
  if (sym >= XK_F1 && sym <= XK_F24) return kKeyF1 + int(sym - XK_F1);
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return kKeyNumpad0 + int(sym - XK_KP_0);
  switch (sym) {
    case XK_BackSpace:
      return kKeyBack;
    case XK_Tab:
      return kKeyTab;
    case XK_Return:
    case XK_KP_Enter:
      return kKeyReturn;
    case XK_Escape:
      return kKeyEscape;
    case XK_space:
      return kKeySpace;
    case XK_Shift_L:
    case XK_Shift_R:
      return kKeyShift;
    case XK_Control_L:
    case XK_Control_R:
      return kKeyControl;
    case XK_Alt_L:
    case XK_Meta_L:
      return kKeyMenu;
    case XK_Alt_R:
      return kKeyRightMenu;
    case XK_Pause:
      return kKeyPause;
    case XK_Caps_Lock:
      return kKeyCapital;
    case XK_Prior:
      return kKeyPrior;
    case XK_Next:
      return kKeyNext;
    case XK_End:
      return kKeyEnd;
    case XK_Home:
      return kKeyHome;
    case XK_Left:
      return kKeyLeft;
    case XK_Up:
      return kKeyUp;
    case XK_Right:
      return kKeyRight;
    case XK_Down:
      return kKeyDown;
    case XK_Insert:
      return kKeyInsert;
    case XK_Delete:
      return kKeyDelete;
    case XK_Num_Lock:
      return kKeyNumLock;
    case XK_Scroll_Lock:
      return kKeyScroll;
    case XK_semicolon:
      return 0xBA;
    case XK_equal:
      return 0xBB;
    case XK_comma:
      return 0xBC;
    case XK_minus:
      return 0xBD;
    case XK_period:
      return 0xBE;
    case XK_slash:
      return 0xBF;
    case XK_grave:
      return 0xC0;
    case XK_bracketleft:
      return 0xDB;
    case XK_backslash:
      return 0xDC;
    case XK_bracketright:
      return 0xDD;
    case XK_apostrophe:
      return 0xDE;
    default:
      return 0;
  }
}

}  // namespace

int keyCodeOf(XKeyEvent& event) {
  int key = virtualKeyOf(XLookupKeysym(&event, 0));
  return key != 0 ? key : virtualKeyOf(XLookupKeysym(&event, 1));
}

char32_t layoutCharacterOf(XKeyEvent& event) {
  char text[8];
  KeySym sym = 0;
  const int length = XLookupString(&event, text, int(sizeof text), &sym, nullptr);
  const char32_t character = X11KeyInput::characterOf(sym);
  const bool ascii = length == 1 && static_cast<unsigned char>(text[0]) < 0x80;
  if (ascii && (character == 0 || !byteOf(character))) return char32_t(text[0]);
  return character;
}

namespace {

// The modifiers and buttons of an event's state that have bits of their own: the key of
// the program's table that holds each, and how an input tells of it. Alt has whichever
// bits the server's modifier map gives it.
struct HeldMask {
  unsigned mask;
  unsigned held;
  int key;
};
constexpr HeldMask kHeldMasks[] = {
    {ShiftMask, kHeldShift, kKeyShift},
    {ControlMask, kHeldControl, kKeyControl},
    {Button1Mask, kHeldLeftButton, kKeyLeftButton},
    {Button2Mask, kHeldMiddleButton, kKeyMiddleButton},
    {Button3Mask, kHeldRightButton, kKeyRightButton},
};
constexpr unsigned kHeldButtons = kHeldLeftButton | kHeldRightButton | kHeldMiddleButton;

}  // namespace

std::optional<unsigned> heldOf(unsigned state, bool sent, unsigned altMask) {
  if (sent) return std::nullopt;
  unsigned held = 0;
  for (const HeldMask& m : kHeldMasks)
    if (state & m.mask) held |= m.held;
  if (state & altMask) held |= kHeldAlt;
  return held;
}

unsigned altMaskOf(Display* display) {
  XModifierKeymap* map = XGetModifierMapping(display);
  if (map == nullptr) return Mod1Mask;
  unsigned mask = 0;
  XKeyEvent key{};
  key.display = display;
  for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier)
    for (int i = 0; i < map->max_keypermod; ++i) {
      key.keycode = map->modifiermap[modifier * map->max_keypermod + i];
      if (key.keycode == 0) continue;
      const KeySym sym = XLookupKeysym(&key, 0);
      if (sym == XK_Alt_L || sym == XK_Alt_R || sym == XK_Meta_L || sym == XK_Meta_R) mask |= 1u << modifier;
    }
  XFreeModifiermap(map);
  return mask != 0 ? mask : unsigned(Mod1Mask);
}

std::vector<int> heldKeysOf(Display* display, Window root, const XKeymapEvent& keymap) {
  std::vector<int> held;
  XKeyEvent key{};
  key.display = display;
  for (unsigned code = 8; code < 256; ++code) {
    if (!(static_cast<unsigned char>(keymap.key_vector[code / 8]) & (1u << (code % 8)))) continue;
    key.keycode = code;
    if (const int virtualKey = keyCodeOf(key)) held.push_back(virtualKey);
  }
  Window at = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned state = 0;
  if (XQueryPointer(display, root, &at, &child, &rootX, &rootY, &x, &y, &state))
    for (const HeldMask& m : kHeldMasks)
      if ((state & m.mask) && (m.held & kHeldButtons)) held.push_back(m.key);
  return held;
}

}  // namespace plat
