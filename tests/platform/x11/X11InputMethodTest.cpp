#include "platform/x11/X11InputMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The styles as Xlib numbers them: pre-edit bits (area 0x1, callbacks 0x2, position 0x4,
// nothing 0x8, none 0x10) and status bits (area 0x100, nothing 0x400, none 0x800).
constexpr unsigned long kImOverTheSpot = 0x0404;
constexpr unsigned long kImOverTheSpotNoStatus = 0x0804;
constexpr unsigned long kImRootWindow = 0x0408;
constexpr unsigned long kImNone = 0x0810;
constexpr unsigned long kImOnTheSpot = 0x0402;
constexpr unsigned long kImOffTheSpot = 0x0101;
constexpr unsigned long kImOverTheSpotWithArea = 0x0104;

// The pre-edit over the spot when the method offers it, with no status area of its own;
// else the quiet styles, in the order of preference; never a style that needs the program
// to draw (callbacks) or to give areas.
TEST(X11InputMethodTest, TheStyleIsTheFirstWantedOneTheMethodOffers) {
  struct Case {
    const char* method;
    std::vector<unsigned long> offered;
    bool overTheSpot;
    unsigned long chosen;
  } cases[] = {
      {"a server with every style", {kImRootWindow, kImOverTheSpot, kImOnTheSpot}, true, kImOverTheSpot},
      {"the same, not wanted over the spot", {kImRootWindow, kImOverTheSpot, kImOnTheSpot}, false, kImRootWindow},
      {"over the spot without a status", {kImNone, kImOverTheSpotNoStatus}, true, kImOverTheSpotNoStatus},
      {"both over the spot styles", {kImOverTheSpotNoStatus, kImOverTheSpot}, true, kImOverTheSpot},
      {"Xlib's own method", {kImNone, kImRootWindow}, true, kImRootWindow},
      {"only composing with no window", {kImNone}, true, kImNone},
      {"over the spot with a status area only", {kImOverTheSpotWithArea, kImRootWindow}, true, kImRootWindow},
      {"over the spot only, not wanted", {kImOverTheSpot}, false, 0},
      {"only styles the program cannot serve", {kImOnTheSpot, kImOffTheSpot}, true, 0},
      {"nothing offered", {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(plat::X11InputMethod::chooseStyle(c.offered, c.overTheSpot), c.chosen);
  }
}

// A key event reaches the method only when the server sent it and it is of a key of the
// keyboard, or is the press of key code 0 that Xlib puts back itself to hand on what the
// method composed.
TEST(X11InputMethodTest, OnlyTheServersKeysOfTheKeyboardAndXlibsOwnPressReachTheMethod) {
  struct Case {
    const char* name;
    bool press;
    bool sentByClient;
    bool keyOfDisplay;
    unsigned keycode;
    bool takes;
  } cases[] = {
      {"a press of the keyboard", true, false, true, 38, true},
      {"a release of the keyboard", false, false, true, 38, true},
      {"Xlib's own press of code 0", true, false, false, 0, true},
      {"a release of code 0", false, false, false, 0, false},
      {"a press of a code the keyboard lacks", true, false, false, 3, false},
      {"a press another client sent", true, true, true, 38, false},
      {"a release another client sent", false, true, true, 38, false},
      {"a press of code 0 another client sent", true, true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::X11InputMethod::takesKey(c.press, c.sentByClient, c.keyOfDisplay, c.keycode), c.takes);
  }
}

TEST(X11InputMethodTest, TheKeyboardsCodesRunFromItsLowestToItsHighestBothIncluded) {
  struct Case {
    unsigned keycode;
    bool isKey;
  } cases[] = {{0, false}, {7, false}, {8, true}, {9, true}, {254, true}, {255, true}, {256, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keycode);
    EXPECT_EQ(plat::X11InputMethod::isKeyOf(c.keycode, 8, 255), c.isKey);
  }
}

// A lookup's statuses, as Xlib numbers them.
constexpr int kBufferOverflow = -1, kLookupNone = 1, kLookupChars = 2, kLookupKeySym = 3, kLookupBoth = 4;

// A lookup's answers, as Xlib gives them: the text only when the status has characters,
// the symbol only when it has one; a buffer too small is read again in one of the size
// the method needs, once.
TEST(X11InputMethodTest, ALookupGivesTheTextAndSymbolItsStatusNames) {
  struct Answer {
    std::string bytes;  // written into the buffer, up to its size
    int length;
    unsigned long keysym;
    int status;
  };
  struct Case {
    const char* name;
    std::vector<Answer> answers;  // one per reading, in order
    std::u32string text;
    unsigned long keysym;
    std::vector<int> sizes;  // of the buffers read into
  } cases[] = {
      {"nothing", {{"", 0, 0, kLookupNone}}, U"", 0, {64}},
      {"characters only", {{"\xC3\xA9", 2, 0xE9, kLookupChars}}, U"\u00E9", 0, {64}},
      {"a symbol only, whatever the buffer holds", {{"ab", 2, 0xFF0D, kLookupKeySym}}, U"", 0xFF0D, {64}},
      {"both", {{"a", 1, 0x61, kLookupBoth}}, U"a", 0x61, {64}},
      {"characters of no length", {{"", 0, 0, kLookupChars}}, U"", 0, {64}},
      {"the length the status gives, not the buffer's", {{"abc", 2, 0x61, kLookupBoth}}, U"ab", 0x61, {64}},
      {"a text filling the buffer", {{std::string(64, 'x'), 64, 0, kLookupChars}}, std::u32string(64, U'x'), 0, {64}},
      {"a text longer than the buffer, read again",
       {{"", 65, 0, kBufferOverflow}, {std::string(65, 'y'), 65, 0x79, kLookupBoth}},
       std::u32string(65, U'y'),
       0x79,
       {64, 65}},
      {"too small again: nothing", {{"", 65, 0, kBufferOverflow}, {"", 70, 0, kBufferOverflow}}, U"", 0, {64, 65}},
      {"too small but of no length: not read again", {{"", 0, 0x61, kBufferOverflow}}, U"", 0, {64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> sizes;
    std::u32string text = U"left over";
    unsigned long keysym = 1;
    plat::X11InputMethod::readLookup(
        [&](char* buffer, int size, unsigned long* symbol, int* status) {
          const Answer& answer = c.answers.at(std::min(sizes.size(), c.answers.size() - 1));
          sizes.push_back(size);
          std::copy_n(answer.bytes.begin(), std::min(answer.bytes.size(), std::size_t(size)), buffer);
          *symbol = answer.keysym;
          *status = answer.status;
          return answer.length;
        },
        text, keysym);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(keysym, c.keysym);
    EXPECT_EQ(sizes, c.sizes);
  }
}

}  // namespace
