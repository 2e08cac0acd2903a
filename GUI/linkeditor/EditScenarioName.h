#pragma once
// The fifth step of the link editor: the link's name, the distance and azimuth between
// its stations (shown only), and the ground wave with its ground's type, conductivity and
// permittivity, offered for links of at most 2000 km.

#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GEditScenarioName.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "GUI/linkeditor/ShownGround.h"

#include <vector>

class ComboBox;
class GroundType;
class Link;

class EditScenarioName : public GEditScenarioName, public WizardStepPanel {
 public:
  // The longest link whose ground wave is computed, km.
  static constexpr double kLongestGroundWave_km = 2000.0;
  // The entry of the ground type list that stands for the link's own constants.
  static const char* const kOtherGround;

  EditScenarioName(ZamAbstractView* parent, const ZamRect* rect, Link* link);

  // Puts the ground type list in its place, then shows the link (none: the panel's own).
  void load(Link* link);
  // Writes the name and the ground wave, then of the ground only what the user changed
  // (ShownGround): its type, and, with the ground wave, each constant changed, checked:
  // 0 when accepted, -1 at a refusal.
  int apply() override;

  // Type, conductivity and permittivity may be changed with the ground wave only.
  void onSelectGround(ZamGraphic* graphic) override;
  // A listed ground type gives its constants; "Autres" leaves them.
  void onGroundTypeChosen();
  // A constant typed is the link's own: the type becomes "Autres".
  void onValueTyped();

  ComboBox* groundTypeBox() const { return groundType_; }

 private:
  void makeGroundTypeBox();
  void showLink(bool groundAllowed);
  void showGround(const GroundType& ground);
  // The listed ground type the box shows; none for "Autres" or a text not listed.
  const GroundType* chosenGround() const;
  bool groundWaveOn() const;

  static void groundTypeChosen(ZamGraphic* graphic, ZamWord data);
  static void valueTyped(ZamGraphic* graphic, ZamWord data);

  Link* link_ = nullptr;
  // Set while the panel itself puts constants into the fields: those are not typed.
  bool filling_ = false;
  ComboBox* groundType_ = nullptr;
  // The ground type of each entry of the box, none for "Autres".
  std::vector<const GroundType*> grounds_;
  // The link's ground as the step showed it: what the user did not change stays the link's.
  ShownGround shown_;
};
