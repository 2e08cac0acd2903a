// A window's desktop icon on the X server: _NET_WM_ICON, which task bars, pagers and the
// window switchers of window managers read, kept equal to the icon the program gave.
#pragma once

#include "platform/WindowIcon.h"

struct _XDisplay;  // Xlib's Display

namespace plat {

// Publishes the icon on the X window when it differs from `told` (what was published on
// it last), and keeps it as told; an icon gone is taken off the window.
void tellIcon(_XDisplay* display, unsigned long xWindow, const WindowIcon& icon, WindowIcon& told);

}  // namespace plat
