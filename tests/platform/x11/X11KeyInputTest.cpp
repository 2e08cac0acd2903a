// What an X key event types, once read: the key messages posted for each reading, at the
// bounds of the printable Latin-1 characters, for a key read alone and one read through
// the window's input context.
#include "platform/x11/X11KeyInput.h"

#include <gtest/gtest.h>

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

X11KeyRead alone(bool press, int key, std::string layoutText) {
  X11KeyRead read;
  read.press = press;
  read.keycode = kKeycodeOfA;
  read.key = key;
  read.layoutText = std::move(layoutText);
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

TEST(X11KeyInputTest, AKeyReadAloneTypesTheOneLatin1CharacterItsLayoutGivesOnAPress) {
  struct Case {
    const char* name;
    X11KeyRead read;
    const char* posted;
  } cases[] = {
      {"a letter pressed", alone(true, kKeyA, "a"), "d41/61"},
      {"a letter let go: its key alone", alone(false, kKeyA, "a"), "u41"},
      {"a letter with no key code of its own", alone(true, 0, "\xE9"), "dDF/E9"},
      {"the same let go", alone(false, 0, "\xE9"), "uDF"},
      {"a function key", alone(true, kKeyF1, ""), "d70"},
      {"a key with neither code nor character", alone(true, 0, ""), ""},
      {"a control code with a key: the key alone", alone(true, kKeyA, "\x01"), "d41"},
      {"the last control code below the blank", alone(true, 0, "\x1F"), ""},
      {"the blank", alone(true, 0, " "), "dDF/20"},
      {"the tilde", alone(true, 0, "~"), "dDF/7E"},
      {"delete", alone(true, 0, "\x7F"), ""},
      {"the first of the C1 controls", alone(true, 0, "\x80"), ""},
      {"the last of the C1 controls", alone(true, 0, "\x9F"), ""},
      {"the no-break space", alone(true, 0, "\xA0"), "dDF/A0"},
      {"y diaeresis", alone(true, 0, "\xFF"), "dDF/FF"},
      {"two bytes are no character", alone(true, kKeyA, "ab"), "d41"},
      {"two bytes and no key", alone(true, 0, "ab"), ""},
      // A release never goes through the method, whatever it was told.
      {"a release marked as through the method",
       [] {
         X11KeyRead read = throughMethod(kKeycodeOfA, kKeyA, U"a");
         read.press = false;
         read.layoutText = "a";
         return read;
       }(),
       "u41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(described(X11KeyInput::inputsOf(c.read)), c.posted);
  }
}

TEST(X11KeyInputTest, AKeyThroughTheMethodTypesWhatItCommitsInLatin1) {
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
      {"a function key, nothing committed", throughMethod(kKeycodeOfA, kKeyF1, U""), "d70"},
      {"no key and nothing committed", throughMethod(kKeycodeOfA, 0, U""), ""},
      {"a control code: the key alone", throughMethod(kKeycodeOfA, kKeyA, U"\u0001"), "d41"},
      {"a control code and no key", throughMethod(kKeycodeOfA, 0, U"\u0001"), ""},
      // What the method composed, or several characters: each typed as a key of its own.
      {"a composition", throughMethod(0, 0, U"\u00EA"), "dDF/EA uDF"},
      {"a composition handed on with a key of its own", throughMethod(0, kKeyA, U"a"), "dDF/61 uDF"},
      {"an empty composition", throughMethod(0, 0, U""), ""},
      {"two characters from one key", throughMethod(kKeycodeOfA, kKeyA, U"ab"), "dDF/61 uDF dDF/62 uDF"},
      {"only the Latin-1 printable ones of a text", throughMethod(0, 0, U"a\u0175\u0007\u009F\u00A0\u00FF\u0100b"),
       "dDF/61 uDF dDF/A0 uDF dDF/FF uDF dDF/62 uDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(described(X11KeyInput::inputsOf(c.read)), c.posted);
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
