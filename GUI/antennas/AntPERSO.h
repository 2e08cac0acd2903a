#pragma once
// The custom catalogue's panel: an antenna made on an ITU-R model shows its parameter
// table, a measured one its ranges; only the area of the antenna shown is visible.

#include "GUI/antennas/AntPanel.h"

class ACGainParams;
class ParamTable;

class AntPERSO : public AntPanel {
 public:
  AntPERSO(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);

  // The panel's own order already runs from the name list into the area shown.
  void setFocusPredecessor(ZamGraphic*) override {}
  void showAntenna(Antenna* antenna) override;

  ParamTable* table() const { return table_; }
  ACGainParams* params() const { return params_; }
  // The area now shown, or none.
  ZamGraphic* shownArea() const { return shown_; }
  ZamGraphic* uitrArea() const { return uitrArea_; }
  ZamGraphic* measuredArea() const { return measuredArea_; }

 private:
  void showArea(ZamGraphic* area);

  ZamGraphic* uitrArea_ = nullptr;
  ZamGraphic* measuredArea_ = nullptr;
  ZamGraphic* shown_ = nullptr;
  ParamTable* table_ = nullptr;
  ACGainParams* params_ = nullptr;
};
