#pragma once
// The program's main routine, apart from main so that it can be tested.

#include <string>

// The display the program opens its windows on: HLV_DISPLAY, else DISPLAY; "headless"
// asks for the in-memory screen (tests, screenshots). Empty when neither is set.
std::string hlvDisplayName();

// Chooses the language, opens the display, makes the application and runs it. -1, after
// saying so on standard error, when there is no display to open.
int hlvMain(int argc, char** argv);

// The model reaches the toolkit's message and exit through these.
void installToolkitHooks();
