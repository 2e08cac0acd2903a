#pragma once
// The program's way of having an antenna chosen: the antenna catalogue editor opened to
// choose, centred over the window that asks and waited for. Its select button answers
// the antenna shown on the page in front; its cancel button, Escape or the close box
// answer none.

#include "GUI/linkeditor/AntennaChooser.h"

class AntenneEditorChooser : public AntennaChooser {
 public:
  bool choose(ZamView* owner, const char* title, Antenna& chosen) override;
};
