// The toolkit's key codes for the platform's virtual keys.
#pragma once

#include <cstdint>

// The modifier bit a virtual key holds down (Shift, Control, Alt), else 0.
std::uint16_t ZamModifierOfKey(int virtualKey);
// The named key code of a virtual key (Return, arrows, F1 to F19...), else 0.
std::uint16_t ZamNamedKeyCode(int virtualKey);
// The control character that Control with this key makes (Ctrl+H is 8...),
// else 0. Ctrl+[ makes no Escape while the right Alt (AltGr) is down, since
// that key then types a character of its own.
std::uint16_t ZamControlKeyCode(int virtualKey, bool rightAltDown);
