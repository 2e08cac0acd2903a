#pragma once
// Which display the program opens, apart from the main routine so that the application
// can ask without depending on it.

#include <string>

// The display the program opens its windows on: HLV_DISPLAY, else DISPLAY; "headless"
// asks for the in-memory screen (tests, screenshots). Empty when neither is set.
std::string hlvDisplayName();
