#pragma once
// The classes the program's panel files name, registered before any panel file is read.

// Registers, once, what the program's panel files name beyond the gadgets: the menu and
// matrix classes, the program's own gadget classes, and the GIF and BMP image readers of
// their logos and button bitmaps.
void registerPanelFileClasses();
