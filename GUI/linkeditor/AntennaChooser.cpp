/*
 * Hands out one program-wide antenna chooser: the one set, or else a catalogue editor built on
 * first request and reused.
 */
#include "GUI/linkeditor/AntennaChooser.h"

#include "GUI/antennas/AntenneEditorChooser.h"

namespace {

AntennaChooser* current = nullptr;

}  // namespace

AntennaChooser* antennaChooser() {
  static AntenneEditorChooser catalogueEditor;
  return current != nullptr ? current : &catalogueEditor;
}

void setAntennaChooser(AntennaChooser* chooser) { current = chooser; }
