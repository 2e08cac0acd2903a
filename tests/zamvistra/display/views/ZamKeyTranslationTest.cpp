/*
 * Table-driven checks of the pure functions that map virtual key codes to named keys, modifier
 * masks and control characters, with 0 meaning no mapping.
 */
#include "zamvistra/display/internal/ZamKeyTranslation.h"

#include "zamvistra/display/views/ZamEvent.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  int virtualKey;
  std::uint16_t named;
  std::uint16_t modifier;
};

TEST(ZamKeyTranslationTest, NamedKeysAndModifiers) {
  // Function keys are computed by offset: 130 - 112 = 18 gives ZamKeyF1 + 18, while the neighbours
  // 111 and 131 fall outside the range and give 0. Both 18 and 255 count as Alt.
  static const KeyCase cases[] = {
      {8, ZamKeyBackSpace, 0},
      {13, ZamKeyReturn, 0},
      {16, ZamKeyShift, ZamShiftMask},
      {17, ZamKeyControl, ZamControlMask},
      {18, ZamKeyAlt, ZamAltMask},
      {255, ZamKeyAlt, ZamAltMask},
      {27, ZamKeyEscape, 0},
      {37, ZamKeyLeftArrow, 0},
      {40, ZamKeyDownArrow, 0},
      {145, ZamKeyScrollLock, 0},
      {112, ZamKeyF1, 0},
      {130, std::uint16_t(ZamKeyF1 + 18), 0},
      {111, 0, 0},
      {131, 0, 0},
      {65, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.virtualKey);
    EXPECT_EQ(ZamNamedKeyCode(c.virtualKey), c.named);
    EXPECT_EQ(ZamModifierOfKey(c.virtualKey), c.modifier);
  }
}

TEST(ZamKeyTranslationTest, ControlCharactersAndAltGr) {
  // Upper and lower case letters both work: 72 - 64 = 8 and 105 - 96 = 9. Not every letter is
  // translated, as 65 gives 0 rather than 1.
  EXPECT_EQ(ZamControlKeyCode(72, false), 8);
  EXPECT_EQ(ZamControlKeyCode(105, false), 9);
  EXPECT_EQ(ZamControlKeyCode(77, false), 13);
  EXPECT_EQ(ZamControlKeyCode(65, false), 0);
  EXPECT_EQ(ZamControlKeyCode(219, false), 27);
  // With AltGr down, [ types its own character and makes no Escape.
  EXPECT_EQ(ZamControlKeyCode(219, true), 0);
  // AltGr suppresses the bracket key's code but not this letter's.
  EXPECT_EQ(ZamControlKeyCode(72, true), 8);
}

}  // namespace
