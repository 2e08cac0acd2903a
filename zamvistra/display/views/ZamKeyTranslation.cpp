/*
 * Translates virtual key numbers into modifier masks, named key codes and control characters by
 * searching constant tables from the front, with 0 as the answer for a key that the table lacks.
 */
#include "zamvistra/display/internal/ZamKeyTranslation.h"

#include "zamvistra/display/views/ZamEvent.h"

namespace {

struct KeyCode {
  int virtualKey;
  std::uint16_t code;
};

// 18 and 255 both count as Alt, here and in kNamedKeys, so a change to one of them belongs in both
// tables.
constexpr KeyCode kModifierKeys[] = {
    {16, ZamShiftMask},
    {17, ZamControlMask},
    {18, ZamAltMask},
    {255, ZamAltMask},
};

constexpr KeyCode kNamedKeys[] = {
    {8, ZamKeyBackSpace},  {9, ZamKeyTab},      {12, ZamKeyClear},      {13, ZamKeyReturn},      {16, ZamKeyShift},
    {17, ZamKeyControl},   {18, ZamKeyAlt},     {255, ZamKeyAlt},       {19, ZamKeyPause},       {20, ZamKeyCapsLock},
    {27, ZamKeyEscape},    {33, ZamKeyPageUp},  {34, ZamKeyPageDown},   {35, ZamKeyEnd},         {36, ZamKeyHome},
    {37, ZamKeyLeftArrow}, {38, ZamKeyUpArrow}, {39, ZamKeyRightArrow}, {40, ZamKeyDownArrow},   {45, ZamKeyInsert},
    {46, ZamKeyDelete},    {47, ZamKeyHelp},    {144, ZamKeyNumLock},   {145, ZamKeyScrollLock},
};

// Letters H, I, J, L, M in both cases, and [ (219 is its virtual key).
constexpr KeyCode kControlKeys[] = {
    {72, 8},  {104, 8},  {73, 9},  {105, 9},  {74, 10}, {106, 10},
    {76, 12}, {108, 12}, {77, 13}, {109, 13}, {91, 27}, {219, 27},
};

template <std::size_t N>
std::uint16_t lookUp(const KeyCode (&table)[N], int virtualKey) {
  for (const KeyCode& entry : table)
    if (entry.virtualKey == virtualKey) return entry.code;
  return 0;
}

}  // namespace

std::uint16_t ZamModifierOfKey(int virtualKey) { return lookUp(kModifierKeys, virtualKey); }

std::uint16_t ZamNamedKeyCode(int virtualKey) {
  // The function keys are computed instead of listed: 112 gives ZamKeyF1 and 130 gives ZamKeyF1 +
  // 18, which needs consecutive codes from ZamKeyF1 on.
  if (virtualKey >= 112 && virtualKey <= 130) return std::uint16_t(ZamKeyF1 + virtualKey - 112);
  return lookUp(kNamedKeys, virtualKey);
}

std::uint16_t ZamControlKeyCode(int virtualKey, bool rightAltDown) {
  std::uint16_t code = lookUp(kControlKeys, virtualKey);
  // The right Alt key cancels just the escape code: with it down 219 gives 0, while 72 still gives
  // 8.
  if (code == 27 && rightAltDown) return 0;
  return code;
}
