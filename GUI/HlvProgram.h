#pragma once
// The program's main routine, apart from main so that it can be tested.

// Chooses the language, opens the display, makes the application and runs it. -1, after
// saying so on standard error, when there is no display to open.
int hlvMain(int argc, char** argv);

// The model reaches the toolkit's message and exit through these.
void installToolkitHooks();
