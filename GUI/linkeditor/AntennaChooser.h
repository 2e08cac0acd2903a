#pragma once
// How a step of the link editor has an antenna chosen from the catalogues: the antenna
// catalogue editor opened to choose one, unless another chooser was set in its place.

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

// The chooser set, else the antenna catalogue editor's; never none.
AntennaChooser* antennaChooser();
// Sets the chooser in place of the editor's (not owned); none gives the editor's back.
void setAntennaChooser(AntennaChooser* chooser);
