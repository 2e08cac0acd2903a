#pragma once
// The measured catalogue's panel: its antennas' ranges and gains shown read-only.

#include "GUI/antennas/AntPanel.h"

class ACGainParams;
class ACGainParamsArea;

class AntMesur : public AntPanel {
 public:
  AntMesur(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  void setFocusPredecessor(ZamGraphic* gadget) override;
  // Only measured antennas are shown; another kind is refused with a trace.
  void showAntenna(Antenna* antenna) override;

  ACGainParams* params() const { return params_; }

 private:
  ACGainParams* params_ = nullptr;
};

// Adds to a panel a place of read-only ranges and gains at a box, under a name, following
// the panel's size.
ACGainParamsArea* placeGainParams(ZamGadgetContainer* panel, const ZamRect& box, const char* name);
