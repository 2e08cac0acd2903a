#pragma once
// How a step of the link editor has an antenna chosen from the catalogues: the antenna
// editor opened to choose one. The program supplies the chooser once that editor
// exists; until then none is set and no antenna can be chosen.

class Antenna;
class ZamView;

class AntennaChooser {
 public:
  virtual ~AntennaChooser() = default;
  // Shows the antenna catalogues with the title, centred over owner, and waits: true
  // when the user chose an antenna, whose category, type name, name and omnidirectional
  // flag are then in chosen.
  virtual bool choose(ZamView* owner, const char* title, Antenna& chosen) = 0;
};

// The program's chooser (not owned; none: nothing to choose with).
AntennaChooser* antennaChooser();
void setAntennaChooser(AntennaChooser* chooser);
