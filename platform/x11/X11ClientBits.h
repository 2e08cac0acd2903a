// Which client of an X server made a resource (a window): the bits of its id above the
// resource mask the server gives each connection, the same for every client of the server.
// Xlib keeps the mask in the private part of its display, which only X11ClientBits.cpp reads.
#pragma once

struct _XDisplay;  // Xlib's display, named only here

namespace plat {

// The bits of a resource id that name the client that made it.
unsigned long clientBitsOf(_XDisplay* display);

}  // namespace plat
