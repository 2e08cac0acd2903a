#pragma once
// The ITU-R catalogue's panel: its antennas' parameters in the parameter table.

#include "GUI/antennas/AntPanel.h"

class ParamTable;

class AntUITR : public AntPanel {
 public:
  AntUITR(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  // The panel's own order already runs from the name list into the table.
  void setFocusPredecessor(ZamGraphic*) override {}
  // Only ITU-R antennas are shown; another kind is refused with a trace.
  void showAntenna(Antenna* antenna) override;

  ParamTable* table() const { return table_; }

 private:
  ParamTable* table_ = nullptr;
};

// Puts a parameter table over the whole of a container rectangle's panel.
ParamTable* placeParamTable(ZamGraphic* area, bool extended);
