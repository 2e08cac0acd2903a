/*
 * Turns the build's path macros into shared constants.
 */
#include "HlvDesktopPlaces.h"

namespace hlvdesktop {

// Const would make these file-local without the header's extern declarations.
const char* const kProgram = HLV_PROGRAM;
const char* const kBuildDirectory = HLV_BUILD_DIR;
const char* const kSampleLink = HLV_SAMPLE_LINK;
const char* const kScreenshots = HLV_SCREENSHOT_DIR;

}  // namespace hlvdesktop
