// Short names of the modifier masks, for the tables of key presses.
#pragma once

#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>

inline constexpr std::uint16_t kShift = ZamShiftMask, kCtrl = ZamControlMask, kAlt = ZamAltMask;
