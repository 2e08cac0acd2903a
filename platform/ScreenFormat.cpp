/*
 * Reports the depth and the colours of the screen. A depth set by setScreenDepth comes before the
 * environment variable, and that before 24 bits. The colour count and the palette both ask
 * screenDepth, so they change together.
 */
#include "platform/ScreenFormat.h"

#include "platform/Environment.h"

#include <cstdlib>

namespace plat {

namespace {

int forcedDepth = 0;

const ColorRef kStaticColors[20] = {
    rgb(0, 0, 0),       rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),   rgb(0, 0, 128),
    rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(192, 192, 192), rgb(192, 220, 192), rgb(166, 202, 240),
    rgb(255, 251, 240), rgb(160, 160, 164), rgb(128, 128, 128), rgb(255, 0, 0),     rgb(0, 255, 0),
    rgb(255, 255, 0),   rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255),
};

}  // namespace

int screenDepth() {
  if (forcedDepth > 0) return forcedDepth;
  if (auto value = getEnvironment("HLV_SCREEN_DEPTH")) {
    int depth = std::atoi(value->c_str());
    // atoi gives 0 for text that is no number, so such a value falls through to 24, as 16 does.
    if (depth > 0 && depth <= 8) return depth;
  }
  return 24;
}

void setScreenDepth(int depth) { forcedDepth = depth > 0 ? depth : 0; }

int screenColorCount() { return screenDepth() <= 8 ? 20 : 0; }

std::vector<ColorRef> systemPalette() {
  if (screenDepth() > 8) return {};
  return std::vector<ColorRef>(kStaticColors, kStaticColors + 20);
}

}  // namespace plat
