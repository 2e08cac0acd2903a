#pragma once
// The last step of the antenna wizard: the antenna's type, chosen among the catalogue's
// types or typed (measured antennas, and any at the expert level), and its name.

#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GEditName.h"

class AntDB;
class Antenna;
class ComboBox;

class EditName : public GEditName, public WizardStepPanel {
 public:
  EditName(AntDB* catalogue, Antenna* antenna, ZamAbstractView* parent, const ZamRect* rect = nullptr);

  // Puts the type box in its place and shows the antenna's type and name.
  void load(Antenna* antenna);
  // Writes the type and the name as they stand: 0. Empty ones are refused by the wizard.
  int apply(Antenna* antenna);
  int apply() override { return apply(antenna_); }

  ComboBox* typeBox() const { return types_; }

 private:
  void makeTypeBox();

  AntDB* catalogue_;
  Antenna* antenna_ = nullptr;
  ComboBox* types_ = nullptr;
};
