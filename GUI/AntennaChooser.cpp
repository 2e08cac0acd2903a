/*
 * Holds the one shared chooser pointer, replaced without deleting the old.
 */
#include "GUI/AntennaChooser.h"

namespace {

AntennaChooser* current = nullptr;

}  // namespace

AntennaChooser* antennaChooser() { return current; }

void setAntennaChooser(AntennaChooser* chooser) { current = chooser; }
