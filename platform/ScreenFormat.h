// The colour format of the screen: true colour of 24 bits at 96 dots per
// inch. A headless setting (HLV_SCREEN_DEPTH=8, or setScreenDepth in tests)
// reports a palette screen of 8 bits instead, so that the toolkit's code for
// palette screens can run.
#pragma once

#include "platform/DrawingTypes.h"

#include <vector>

namespace plat {

constexpr int kScreenDotsPerInch = 96;

// Bits per pixel: 24, or 8 (or less) for a palette screen.
int screenDepth();
// 0 goes back to the environment's setting.
void setScreenDepth(int depth);
// The number of colours the screen reports: the 20 static colours of a
// palette screen, 0 on a true-colour screen.
int screenColorCount();
// The static colours of a palette screen (none on a true-colour screen).
std::vector<ColorRef> systemPalette();

}  // namespace plat
