// What an X key event types, once read: the key messages posted for each reading, at the
// bounds of the printable characters of the program's texts, for a key read alone and one
// read through the window's input context.
#include "platform/x11/X11KeyInput.h"

#include "Windows1252Cases.h"
#include "platform/Text.h"

#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>

namespace {

using plat::InputEvent;
using plat::X11KeyInput;
using plat::X11KeyRead;

// The messages as text: "d41/61" a key down of key 0x41 typing 0x61, "u41" a key up,
// "dDF/E9" a key of other characters typing e acute.
std::string described(const std::vector<InputEvent>& inputs) {
  std::string text;
  for (const InputEvent& input : inputs) {
    char one[32];
    if (input.character != 0)
      std::snprintf(one, sizeof one, "%c%X/%X", input.kind == InputEvent::kKeyDown ? 'd' : 'u', unsigned(input.key),
                    unsigned(input.character));
    else
      std::snprintf(one, sizeof one, "%c%X", input.kind == InputEvent::kKeyDown ? 'd' : 'u', unsigned(input.key));
    text += text.empty() ? one : std::string(" ") + one;
  }
  return text;
}

constexpr int kKeyA = 0x41;
constexpr int kKeyF1 = 0x70;
constexpr unsigned kKeycodeOfA = 38;

X11KeyRead alone(bool press, int key, char32_t layoutCharacter) {
  X11KeyRead read;
  read.press = press;
  read.keycode = kKeycodeOfA;
  read.key = key;
  read.layoutCharacter = layoutCharacter;
  return read;
}

X11KeyRead throughMethod(unsigned keycode, int key, std::u32string committed) {
  X11KeyRead read;
  read.press = true;
  read.keycode = keycode;
  read.key = key;
  read.throughMethod = true;
  read.committed = std::move(committed);
  return read;
}

TEST(X11KeyInputTest, AKeyReadAloneTypesTheOneCharacterItsLayoutGivesOnAPress) {
  struct Case {
    const char* name;
    X11KeyRead read;
    const char* posted;
  } cases[] = {
      {"a letter pressed", alone(true, kKeyA, U'a'), "d41/61"},
      {"a letter let go: its key alone", alone(false, kKeyA, U'a'), "u41"},
      {"a letter with no key code of its own", alone(true, 0, U'\u00E9'), "dDF/E9"},
      {"the same let go", alone(false, 0, U'\u00E9'), "uDF"},
      {"a function key", alone(true, kKeyF1, 0), "d70"},
      {"a key with neither code nor character", alone(true, 0, 0), ""},
      {"a control code with a key: the key alone", alone(true, kKeyA, U'\u0001'), "d41"},
      {"the last control code below the blank", alone(true, 0, U'\u001F'), ""},
      {"the blank", alone(true, 0, U' '), "dDF/20"},
      {"the tilde", alone(true, 0, U'~'), "dDF/7E"},
      {"delete", alone(true, 0, U'\u007F'), ""},
      {"the first of the C1 controls", alone(true, 0, U'\u0080'), ""},
      {"a C1 control the program's texts keep", alone(true, 0, U'\u0081'), ""},
      {"the last of the C1 controls", alone(true, 0, U'\u009F'), ""},
      {"the no-break space", alone(true, 0, U'\u00A0'), "dDF/A0"},
      {"y diaeresis", alone(true, 0, U'\u00FF'), "dDF/FF"},
      {"the euro sign", alone(true, 0, U'\u20AC'), "dDF/80"},
      {"the oe ligature", alone(true, 0, U'\u0153'), "dDF/9C"},
      {"a letter the program's texts lack, with its key: the key alone", alone(true, kKeyA, U'\u0175'), "d41"},
      {"a letter the program's texts lack and no key", alone(true, 0, U'\u0175'), ""},
      // A release never goes through the method, whatever it was told.
      {"a release marked as through the method",
       [] {
         X11KeyRead read = throughMethod(kKeycodeOfA, kKeyA, U"a");
         read.press = false;
         read.layoutCharacter = U'a';
         return read;
       }(),
       "u41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(described(X11KeyInput::inputsOf(c.read)), c.posted);
  }
}

TEST(X11KeyInputTest, AKeyThroughTheMethodTypesWhatItCommitsAsTheProgramsBytes) {
  struct Case {
    const char* name;
    X11KeyRead read;
    const char* posted;
  } cases[] = {
      // The key typed its own character: one press, let go as a key of its own later.
      {"a letter", throughMethod(kKeycodeOfA, kKeyA, U"a"), "d41/61"},
      {"a letter with no key code of its own", throughMethod(kKeycodeOfA, 0, U"\u00E9"), "dDF/E9"},
      {"the last Latin-1 character", throughMethod(kKeycodeOfA, kKeyA, U"\u00FF"), "d41/FF"},
      {"the first beyond Latin-1: nothing at all", throughMethod(kKeycodeOfA, kKeyA, U"\u0100"), ""},
      {"the oe ligature", throughMethod(kKeycodeOfA, 0, U"\u0153"), "dDF/9C"},
      {"the euro sign on a key of its own", throughMethod(kKeycodeOfA, kKeyA, U"\u20AC"), "d41/80"},
      {"a C1 control the program's texts keep: the key alone", throughMethod(kKeycodeOfA, kKeyA, U"\u0081"), "d41"},
      {"a function key, nothing committed", throughMethod(kKeycodeOfA, kKeyF1, U""), "d70"},
      {"no key and nothing committed", throughMethod(kKeycodeOfA, 0, U""), ""},
      {"a control code: the key alone", throughMethod(kKeycodeOfA, kKeyA, U"\u0001"), "d41"},
      {"a control code and no key", throughMethod(kKeycodeOfA, 0, U"\u0001"), ""},
      // What the method composed, or several characters: each typed as a key of its own.
      {"a composition", throughMethod(0, 0, U"\u00EA"), "dDF/EA uDF"},
      {"a composition handed on with a key of its own", throughMethod(0, kKeyA, U"a"), "dDF/61 uDF"},
      {"an empty composition", throughMethod(0, 0, U""), ""},
      {"two characters from one key", throughMethod(kKeycodeOfA, kKeyA, U"ab"), "dDF/61 uDF dDF/62 uDF"},
      {"only the printable ones the program's texts hold",
       throughMethod(0, 0, U"a\u0175\u0007\u009F\u00A0\u00FF\u0100\u0152\u0090b"),
       "dDF/61 uDF dDF/A0 uDF dDF/FF uDF dDF/8C uDF dDF/62 uDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(described(X11KeyInput::inputsOf(c.read)), c.posted);
  }
}

// Every character of the program's texts has a key symbol: its own name where X gives it
// one, else its code point.
TEST(X11KeyInputTest, AKeySymbolTypesItsCharacter) {
  struct Case {
    unsigned long keysym;
    char32_t character;
  } cases[] = {
      {XK_a, U'a'},
      {XK_eacute, U'\u00E9'},
      {XK_oe, U'\u0153'},
      {XK_OE, U'\u0152'},
      {XK_EuroSign, U'\u20AC'},
      {XK_Ydiaeresis, U'\u0178'},
      {0x0AAA /* en dash */, U'\u2013'},
      {XK_Scaron, U'\u0160'},
      {0x1000175, U'\u0175'},
      {XK_F1, 0},
      {XK_Shift_L, 0},
      {XK_dead_circumflex, U'^'},
      {XK_dead_diaeresis, U'\u00A8'},
      // A symbol of an older character set that names a character the texts lack.
      {XK_Lstroke, U'\uFFFD'},
      {XK_Cyrillic_a, U'\uFFFD'},
  };
  for (const Case& c : cases) EXPECT_EQ(X11KeyInput::characterOf(c.keysym), c.character) << std::hex << c.keysym;
  // Typed alone, the key of each character of the shared table types its byte.
  for (const Windows1252Case& c : kWindows1252Cases) {
    if (!plat::isPrintableByte(c.byte)) continue;
    const std::vector<InputEvent> typed = X11KeyInput::inputsOf(alone(true, 0, c.character));
    ASSERT_EQ(typed.size(), 1u) << int(c.byte);
    EXPECT_EQ(typed[0].character, c.byte);
  }
}

// A press of a character that no text of the program holds rings the bell; what the
// press types is as the tables above say.
TEST(X11KeyInputTest, APressOfACharacterTheTextsCannotHoldIsRefused) {
  struct Case {
    const char* name;
    X11KeyRead read;
    bool refused;
  } cases[] = {
      {"a letter", throughMethod(kKeycodeOfA, kKeyA, U"a"), false},
      {"the oe ligature", throughMethod(kKeycodeOfA, 0, U"\u0153"), false},
      {"L with a stroke", throughMethod(kKeycodeOfA, 0, U"\u0141"), true},
      {"an ideograph", throughMethod(kKeycodeOfA, 0, U"\u6771"), true},
      {"a character beyond 16 bits", throughMethod(kKeycodeOfA, 0, U"\U0001F600"), true},
      {"one such character among others composed", throughMethod(0, 0, U"a\u0175b"), true},
      {"a control code", throughMethod(kKeycodeOfA, kKeyA, U"\u0001"), false},
      {"a C1 control the texts keep", throughMethod(kKeycodeOfA, kKeyA, U"\u0081"), false},
      {"a function key, nothing committed", throughMethod(kKeycodeOfA, kKeyF1, U""), false},
      {"read alone: a Latin-1 letter", alone(true, 0, U'\u00E9'), false},
      {"read alone: a key of no character", alone(true, kKeyF1, 0), false},
      {"read alone: L with a stroke", alone(true, 0, X11KeyInput::characterOf(XK_Lstroke)), true},
      {"read alone: an ideograph", alone(true, 0, U'\u6771'), true},
      {"an ideograph let go", alone(false, 0, U'\u6771'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11KeyInput::refuses(c.read), c.refused);
  }
}

// Another client may send any key code: one the keyboard does not have names no key.
TEST(X11KeyInputTest, OnlyAKeyOfTheKeyboardNamesAKeyWhenAnotherClientSentIt) {
  struct Case {
    bool sentByClient;
    bool keyOfDisplay;
    bool namesAKey;
  } cases[] = {{false, true, true}, {false, false, true}, {true, true, true}, {true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sentByClient ? "sent" : "from the server") + (c.keyOfDisplay ? ", a key" : ", none"));
    EXPECT_EQ(X11KeyInput::namesAKey(c.sentByClient, c.keyOfDisplay), c.namesAKey);
  }
}

}  // namespace
