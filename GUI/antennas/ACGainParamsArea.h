#pragma once
// A place in a panel that holds the ranges and the gain tabs of a measured antenna, over
// the whole place.

#include "GUI/antennas/ACParamsArea.h"

class ACGainParams;

class ACGainParamsArea : public ACParamsArea {
 public:
  using ACParamsArea::ACParamsArea;
  ACGainParamsArea(const ACGainParamsArea& other) = default;

  ZamGraphic* copy() const override { return new ACGainParamsArea(*this); }
  ZamView* createView(ZamAbstractView* parent, const ZamRect& rect) override;
  ACGainParams* gainPanel();
};
