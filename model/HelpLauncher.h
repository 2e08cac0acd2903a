#pragma once
// Opening a help page: the "browser" setting is started as a program with the page's
// file URL as its one argument. No shell is involved, so neither the setting nor the page
// can inject a command.

#include "platform/SystemPath.h"

#include <string>

// The path of a page: the help directory, "/" when needed, and the page (which may carry
// an anchor).
plat::SystemPath helpPagePath(const plat::SystemPath& helpDirectory, const char* page);

// The page as a browser takes it: a "file://" URL of the absolute path (a relative help
// directory is taken from the working directory), the page's anchor after "#". Bytes
// outside the URL's plain characters are written as %XX, so a blank in an anchor
// ("#Etape 1") or a "#" in a directory name reach the browser as what they are.
std::string helpPageUrl(const plat::SystemPath& helpDirectory, const char* page);

// The title of the message that says the help could not be shown: the program's name.
inline constexpr const char kHelpNoticeTitle[] = "Halvane";

// Starts browser with the page of the help directory; returns true when the program
// could be started, else tells the user so under kHelpNoticeTitle (toolkit notice hook). Nothing
// waits for it; finished browsers are reaped on later calls.
bool openHelpPage(const char* page);

// The same with an explicit browser and help directory (the settings' ones above).
bool openHelpPage(const plat::SystemPath& browser, const plat::SystemPath& helpDirectory, const char* page);
