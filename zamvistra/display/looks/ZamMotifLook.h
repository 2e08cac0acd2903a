// The motif look: fixed scroll-bar metrics, no palettes, no system colours.
#pragma once

#include "zamvistra/display/looks/ZamLookFeel.h"

class ZamMotifLook : public ZamLookFeel {
 public:
  explicit ZamMotifLook(ZamDisplay* display) : ZamLookFeel(display, kMotif) {}
  const char* getName() const override { return "motif"; }
};
