#pragma once
// The program's main routine, apart from main so that it can be tested.

#include "platform/WindowBackend.h"

#include <string>

// Chooses the language, opens the display, makes the application and runs it. -1, after
// saying so on standard error, when there is no display to open or it cannot be drawn on.
int hlvMain(int argc, char** argv);

// The line said on standard error when the display named cannot be used, for the reason
// given.
std::string displayRefusal(const std::string& display, plat::DisplayFault fault);

// The model reaches the toolkit's message and exit through these.
void installToolkitHooks();
