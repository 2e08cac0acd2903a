#pragma once
// The ranges of a measured antenna with its gains below them: one tab per frequency
// holding the diagram at that frequency. Editable with the ranges.

#include "GUI/antennas/ACParams.h"

class GainMatrixContainer;

class ACGainParams : public ACParams {
 public:
  explicit ACGainParams(ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  // The gadget precedes the gain tabs.
  void setFocusPredecessor(ZamGraphic* gadget) override;
  void setEditable(bool editable) override;
  using GACParams::show;
  // The ranges, then a tab per frequency.
  void show(MeasuredAntenna* antenna);

  GainMatrixContainer* gains() const { return gains_; }

 private:
  GainMatrixContainer* gains_ = nullptr;
};
