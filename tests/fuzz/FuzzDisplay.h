#pragma once
// The display the harnesses of panels and widgets share: the headless window system with
// a manual clock, the toolkit's reports dropped, and every class a panel of the windowed
// program may name registered (gadgets, menus, matrices, the program's own gadgets and
// its image readers). Made on first use, kept for the process.

#include "platform/Clock.h"

class ZamDisplay;

namespace fuzz {

ZamDisplay* display();
plat::ManualClock& clock();

}  // namespace fuzz
