// The icon a top-level window shows on the desktop (task bars, window switchers): the
// colour image the program gave it, its mask made transparency. A window given none
// shows the icon of its class (the program's), else, as a box, that of the window that
// owns it.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <vector>

namespace plat {

struct WindowIcon {
  int width = 0;
  int height = 0;
  // Rows top first, each pixel 0xAARRGGBB: alpha 0 where the mask is white, 255 elsewhere.
  // Empty: no icon.
  std::vector<std::uint32_t> argb;

  bool operator==(const WindowIcon& other) const {
    return width == other.width && height == other.height && argb == other.argb;
  }
  bool operator!=(const WindowIcon& other) const { return !(*this == other); }
};

// The window's own icon, else its class's, else that of its nearest owner that has
// either; empty when none has.
WindowIcon desktopIcon(const WindowSystem& system, WindowHandle window);

}  // namespace plat
