// Where the build put hlv and its files, and where the desktop sessions keep their
// screenshots, as the build tells the program of the sessions (HlvDesktopPlaces.cpp).
#pragma once

namespace hlvdesktop {

// hlv as built.
extern const char* const kProgram;
// The build tree: the kernel, its data, the catalogues and the help pages.
extern const char* const kBuildDirectory;
// A link of the examples, its results with it.
extern const char* const kSampleLink;
// The folder of the screenshots of each step, and of what a failed session's hlv wrote.
extern const char* const kScreenshots;

}  // namespace hlvdesktop
