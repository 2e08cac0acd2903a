#pragma once
// The link editor's step of one end of the link, the transmitter or the receiver: the
// station (chosen from the catalogue or typed as a bare position), its minimum
// elevation and, for the signal-to-noise method, the antenna with its orientation or a
// constant gain, the ground under an ITU-R antenna, and the transmitter's power or the
// receiver's noise. Leaving the step checks every field the user changed and writes it
// to the link (ShownFields; the ground, ShownGround); a position that still reads as
// shown leaves the link's own station as it is.
//
// Positions are typed as absolute values in the settings' unit (degrees and minutes
// written as 12.30, or decimal degrees); "Sud" and "Ouest" make them negative.

#include "GUI/common/StepFields.h"
#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GEditStationER.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "GUI/linkeditor/ShownGround.h"
#include "model/StationListNode.h"

#include <array>
#include <vector>

class ComboBox;
class GroundType;
class Link;
class LinkStation;

class EditStationER : public GEditStationER, public WizardStepPanel {
 public:
  // transmitter: 1 for the transmitter's end, 0 for the receiver's.
  EditStationER(ZamAbstractView* parent, const ZamRect* rect, Link* link, int transmitter);
  ~EditStationER() override;

  void load(Link* link, int transmitter);
  // Checks the fields in order and writes each accepted value into the link: 0, or -1
  // at the first refusal (its dialog shown, the focus back in the field).
  int apply() override;

  void onChangeLongRef(ZamGraphic* graphic) override;
  void onChooseAntType(ZamGraphic* graphic) override;
  void onChangeLatRef(ZamGraphic* graphic) override;
  void onChooseAnt(ZamGraphic* graphic) override;
  virtual void onStationChosen();
  // A typed position is no catalogue station any more.
  virtual void onPositionEdited();
  virtual void onGroundTypeChosen();
  // Each change of a position's text: once the position typed no longer reads as the
  // fields showed the station the list shows, it is no catalogue station any more.
  void onPositionTyped();

  // The readers of the checked fields. With report set a refused value shows its
  // dialog; positions come signed in the entry unit (-360 when refused), the others
  // as typed (-1 when refused; the gain tells it through error).
  double readLatitude(bool report, bool& error);
  double readLongitude(bool report, bool& error);
  double readElevation(bool report);
  double readOrientation(bool report);
  double readPower(bool report);
  double readConductivity(bool report);
  int readPermittivity(bool report);
  int readGain(bool report, bool& error);

 private:
  LinkStation& end() const;
  // A pick list built in the placeholder's box, which it replaces under the name given
  // (its tip kept); none when the panel has no such placeholder.
  ComboBox* replaceByList(const char* place, const char* name, const std::vector<const char*>& labels);
  void buildLists();
  void removeAntennaGadgets();
  void setUpSignalToNoise();
  void showEnd();
  // Its position in the fields, each with its two decimals (AngleField.h).
  void showStation(const StationListNode& station);
  void showAntenna();
  void showGround();
  void setGroundShown(bool shown);
  void setOrientationSensitive(bool sensitive);
  void setFieldValue(const char* name, double value);
  double readAngle(const char* name, const char* sides, const char* rangeMessage, const char* minutesMessage,
                   bool report, bool& error);
  int readStation();
  // The station the list shows that the position, signed in the entry unit, still is: the
  // chosen catalogue entry or, while the list shows its name, the link's own; none else.
  const StationListNode* shownStation(double latitude, double longitude) const;
  // The position as typed, signed, without a dialog; false when a field holds no value.
  bool typedPosition(double& latitude, double& longitude);
  int applyAntenna();
  int applyGround();
  int selectedStation() const;
  int selectedIndex(const char* listName) const;
  int choiceOf(const char* selector) const;
  void choose(const char* selector, int index);

  Link* link_ = nullptr;
  int transmitter_ = 1;
  // Set while the panel fills its own fields, whose change handlers then keep still.
  bool filling_ = false;
  // The catalogue's stations and ground types, in the order of their lists' items
  // (the ground list's first item, "Autres", has none).
  std::vector<StationListNode> stations_;
  std::vector<const GroundType*> groundTypes_;
  // CondMsg, PermMsg, GTypeMsg, Cond, Perm and GroundType: in the panel for an ITU-R
  // antenna only, held here otherwise.
  std::array<ZamGraphic*, 6> ground_{};
  bool groundShown_ = true;
  // The end's ground as the step showed it: what the user did not change stays the end's.
  ShownGround shownGround_;
  // The end's elevation, orientation, gain and power as the step showed them, alike.
  ShownFields shown_;
};
