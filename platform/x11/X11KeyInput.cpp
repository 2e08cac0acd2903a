#include "platform/x11/X11KeyInput.h"

#include "platform/Text.h"

namespace plat {

std::vector<InputEvent> X11KeyInput::inputsOf(const X11KeyRead& read) {
  return read.press && read.throughMethod ? typedThroughMethod(read) : readAlone(read);
}

// A key read alone types the one Latin-1 character the layout makes of it, on
// a press; a key with a character but no code of its own takes the code of
// other characters. A key with neither posts nothing.
std::vector<InputEvent> X11KeyInput::readAlone(const X11KeyRead& read) {
  InputEvent input;
  input.kind = read.press ? InputEvent::kKeyDown : InputEvent::kKeyUp;
  input.key = read.key;
  const int character = read.layoutText.size() == 1 ? int(static_cast<unsigned char>(read.layoutText[0])) : 0;
  if (isPrintableLatin1(character)) {
    if (input.key == 0) input.key = kKeyOtherCharacter;
    if (read.press) input.character = character;
  }
  if (input.key == 0) return {};
  return {input};
}

// A press the method let through types its own character, or none (a function
// key, a control code); a character beyond Latin-1 cannot be typed. A press the
// method composed (key code 0) or that commits several characters types each
// Latin-1 one as a key of its own, pressed and let go.
std::vector<InputEvent> X11KeyInput::typedThroughMethod(const X11KeyRead& read) {
  const std::u32string& committed = read.committed;
  if (read.keycode != 0 && committed.size() <= 1) {
    const char32_t character = committed.empty() ? 0 : committed[0];
    if (character > 0xFF) return {};
    InputEvent input;
    input.kind = InputEvent::kKeyDown;
    input.key = read.key;
    if (isPrintableLatin1(int(character))) {
      input.character = int(character);
      if (input.key == 0) input.key = kKeyOtherCharacter;
    }
    if (input.key == 0) return {};
    return {input};
  }
  std::vector<InputEvent> typed;
  for (const char32_t character : committed) {
    if (!isPrintableLatin1(int(character))) continue;
    InputEvent input;
    input.key = kKeyOtherCharacter;
    input.kind = InputEvent::kKeyDown;
    input.character = int(character);
    typed.push_back(input);
    input.kind = InputEvent::kKeyUp;
    input.character = 0;
    typed.push_back(input);
  }
  return typed;
}

}  // namespace plat
