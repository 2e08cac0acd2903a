#pragma once
// The display the harnesses of panels and widgets share: the headless window system with
// a manual clock and the toolkit's reports dropped. Made on first use, kept for the
// process.

#include "platform/Clock.h"

class ZamDisplay;

namespace fuzz {

// The display with every class a panel of the windowed program may name registered
// (gadgets, menus, matrices, the program's own gadgets and its image readers).
ZamDisplay* display();
// The same display with only the classes the harness's own program registers.
ZamDisplay* quietDisplay();
plat::ManualClock& clock();

}  // namespace fuzz
