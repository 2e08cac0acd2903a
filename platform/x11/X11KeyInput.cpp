#include "platform/x11/X11KeyInput.h"

#include "platform/Text.h"

#include <algorithm>

namespace plat {

namespace {

// The key symbols of the characters of the program's texts beyond Latin-1 that have
// symbols of their own, and the dead keys (every other character's symbol is its code
// point, Latin-1's as it stands and the others' with 0x01000000 added).
struct NamedSymbol {
  unsigned long keysym;
  char32_t character;
};
constexpr NamedSymbol kNamedSymbols[] = {
    {0x20AC, 0x20AC},
    {0x0AFD, 0x201A},
    {0x08F6, 0x0192},
    {0x0AFE, 0x201E},
    {0x0AAE, 0x2026},
    {0x0AF1, 0x2020},
    {0x0AF2, 0x2021},
    {0x0AD5, 0x2030},
    {0x01A9, 0x0160},
    {0x0AD0, 0x2018},
    {0x13BC, 0x0152},
    {0x01AE, 0x017D},
    {0x0AD1, 0x2019},
    {0x0AD2, 0x201C},
    {0x0AD3, 0x201D},
    {0x0AE6, 0x2022},
    {0x0AAA, 0x2013},
    {0x0AA9, 0x2014},
    {0x0AC9, 0x2122},
    {0x01B9, 0x0161},
    {0x13BD, 0x0153},
    {0x01BE, 0x017E},
    {0x13BE, 0x0178},
    // Read alone, a dead key types its accent.
    {0xFE50, 0x0060},
    {0xFE51, 0x00B4},
    {0xFE52, 0x005E},
    {0xFE53, 0x007E},
    {0xFE57, 0x00A8},
    {0xFE58, 0x00B0},
    {0xFE5B, 0x00B8},
};

// The replacement character, which no text of the program holds: what a symbol of
// an older character set stands for when its own character is not among those above.
constexpr char32_t kNoByteCharacter = 0xFFFD;

// The byte of the program's text that a character types, or 0 when it types none (a
// control code, a character the program's texts cannot hold).
int typedByte(char32_t character) {
  const std::optional<unsigned char> byte = byteOf(character);
  return byte && isPrintableByte(*byte) ? *byte : 0;
}

}  // namespace

std::vector<InputEvent> X11KeyInput::inputsOf(const X11KeyRead& read) {
  return read.press && read.throughMethod ? typedThroughMethod(read) : readAlone(read);
}

char32_t X11KeyInput::characterOf(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym < 0x7F) || (keysym >= 0xA0 && keysym < 0x100)) return char32_t(keysym);
  if (keysym >= 0x01000000 && keysym <= 0x0110FFFF) return char32_t(keysym - 0x01000000);
  for (const NamedSymbol& named : kNamedSymbols)
    if (named.keysym == keysym) return named.character;
  // Any other symbol of the older character sets (Latin-2 to 9, Greek, Cyrillic, Kana...)
  // names a character the program's texts cannot hold: each one they hold is named above.
  if (keysym >= 0x0100 && keysym <= 0x20FF) return kNoByteCharacter;
  return 0;
}

// A press of a character that no text of the program holds: one the method
// committed, or the character of the key's symbol when it is read alone. A control
// code is a character the texts hold, typed or not.
bool X11KeyInput::refuses(const X11KeyRead& read) {
  if (!read.press) return false;
  if (!read.throughMethod) return read.layoutCharacter != 0 && !byteOf(read.layoutCharacter);
  return std::any_of(read.committed.begin(), read.committed.end(),
                     [](char32_t character) { return !byteOf(character); });
}

// A key read alone types the one character the layout makes of it, on a press;
// a key with a character but no code of its own takes the code of other
// characters. A key with neither posts nothing.
std::vector<InputEvent> X11KeyInput::readAlone(const X11KeyRead& read) {
  InputEvent input;
  input.kind = read.press ? InputEvent::kKeyDown : InputEvent::kKeyUp;
  input.key = read.key;
  const int byte = typedByte(read.layoutCharacter);
  if (byte != 0) {
    if (input.key == 0) input.key = kKeyOtherCharacter;
    if (read.press) input.character = byte;
  }
  if (input.key == 0) return {};
  return {input};
}

// A press the method let through types its own character, or none (a function
// key, a control code); a character the program's texts cannot hold cannot be
// typed. A press the method composed (key code 0) or that commits several
// characters types each one the texts hold as a key of its own, pressed and let go.
std::vector<InputEvent> X11KeyInput::typedThroughMethod(const X11KeyRead& read) {
  const std::u32string& committed = read.committed;
  if (read.keycode != 0 && committed.size() <= 1) {
    const char32_t character = committed.empty() ? 0 : committed[0];
    if (!byteOf(character)) return {};
    InputEvent input;
    input.kind = InputEvent::kKeyDown;
    input.key = read.key;
    input.character = typedByte(character);
    if (input.character != 0 && input.key == 0) input.key = kKeyOtherCharacter;
    if (input.key == 0) return {};
    return {input};
  }
  std::vector<InputEvent> typed;
  for (const char32_t character : committed) {
    const int byte = typedByte(character);
    if (byte == 0) continue;
    InputEvent input;
    input.key = kKeyOtherCharacter;
    input.kind = InputEvent::kKeyDown;
    input.character = byte;
    typed.push_back(input);
    input.kind = InputEvent::kKeyUp;
    input.character = 0;
    typed.push_back(input);
  }
  return typed;
}

}  // namespace plat
