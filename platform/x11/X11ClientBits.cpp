#include "platform/x11/X11ClientBits.h"

// Xlib's header for its extensions: the display's private part, the resource mask in it.
#include <X11/Xlibint.h>

namespace plat {

unsigned long clientBitsOf(_XDisplay* display) { return ~display->resource_mask; }

}  // namespace plat
