#pragma once
// The measured catalogue's panel: its antennas' ranges shown read-only.

#include "GUI/AntPanel.h"

class ACParams;

class AntMesur : public AntPanel {
 public:
  AntMesur(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  void setFocusPredecessor(ZamGraphic* gadget) override;
  // Only measured antennas are shown; another kind is refused with a trace.
  void showAntenna(Antenna* antenna) override;

  ACParams* params() const { return params_; }

 private:
  ACParams* params_ = nullptr;
};

// Puts a read-only ranges panel into a container rectangle's panel.
ACParams* placeRanges(ZamGraphic* area);
