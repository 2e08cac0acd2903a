#include "platform/x11/X11WindowIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace plat {

// The property is an array of CARDINAL: the width, the height, then a pixel each, alpha
// in the top byte. Xlib passes the items of a 32-bit property as longs, whatever the size
// of a long.
void tellIcon(_XDisplay* display, unsigned long xWindow, const WindowIcon& icon, WindowIcon& told) {
  if (icon == told) return;
  const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  if (icon.argb.empty()) {
    XDeleteProperty(display, Window(xWindow), property);
  } else {
    std::vector<long> items;
    items.reserve(icon.argb.size() + 2);
    items.push_back(icon.width);
    items.push_back(icon.height);
    for (const std::uint32_t pixel : icon.argb) items.push_back(long(pixel));
    XChangeProperty(display, Window(xWindow), property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), int(items.size()));
  }
  told = icon;
}

}  // namespace plat
