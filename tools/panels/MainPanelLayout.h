// The main window's panel, laid out in code: its menu bar, toolbar, summary frames,
// curve area with its scales and its legend, written to the panel file the program
// carries.
#pragma once

class ZamGadgetContainer;

// Adds every object of the main window to an empty panel of 787 x 531.
void layOutMainPanel(ZamGadgetContainer* panel);
