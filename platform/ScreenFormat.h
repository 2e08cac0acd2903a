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
// The number of colours of the system palette (256 on a palette screen,
// 0 on a true-colour screen).
int screenColorCount();
// The system palette of a palette screen: 20 static colours at the two ends,
// the entries between them free (black).
std::vector<ColorRef> systemPalette();
// Entries of the system palette that hold a static colour.
bool isStaticPaletteEntry(int index);

}  // namespace plat
