// Makes the screen an 8-bit palette one for the length of one test, so that colours and
// images go through the colour table instead of being true colour.
#pragma once

#include "platform/ScreenFormat.h"

struct EightBitScreen {
  EightBitScreen() { plat::setScreenDepth(8); }
  ~EightBitScreen() { plat::setScreenDepth(0); }
  EightBitScreen(const EightBitScreen&) = delete;
  EightBitScreen& operator=(const EightBitScreen&) = delete;
};
