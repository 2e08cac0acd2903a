#pragma once
// The start-up of the program's data: the settings, then the antenna catalogues, the
// stations, the IR5 table and the ground types, loaded behind the splash. Each missing
// file is named in its own dialog, in loading order; after the last step a missing file
// ends the program with a non-zero status.

#include "platform/SystemPath.h"

#include <functional>
#include <string>

class ZamDisplay;

// The settings file: "brak.ini" of the working directory, else the one beside the
// program (in the program's directory as the system names it, whatever its name).
plat::SystemPath settingsFileName();
plat::SystemPath settingsFileName(const plat::SystemPath& program);

// Reads the settings and every catalogue; true when every file was found. Otherwise the
// program is ended through the toolkit hooks (and false answered when the hook returns).
bool loadApplicationData(ZamDisplay* display);
bool loadApplicationData(ZamDisplay* display, const plat::SystemPath& settingsFile);

// Told each text the splash shows, in turn (none: nobody is told). Tests follow the
// loading with it.
void setSplashListener(std::function<void(const std::string& message)> listener);

// The status a missing catalogue file ends the program with.
constexpr int kMissingDataStatus = 1;
