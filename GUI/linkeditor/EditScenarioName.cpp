#include "GUI/linkeditor/EditScenarioName.h"

#include "GUI/common/ComboBox.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "GUI/common/MessageText.h"
#include "GUI/common/StepFields.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <cstring>
#include <string>

namespace {

const char kConductivityMessage[] = "La conductivit\xE9 doit \xEAtre comprise entre %.5f et %.5f S/m";
const char kPermittivityMessage[] = "La permittivit\xE9 doit \xEAtre un entier compris entre %d et %d dB";

constexpr double kPanelConductivity_s_per_m = 1e-5;
constexpr double kConductivityStep_s_per_m = 0.01;

// The name without the blanks around it: a name of blanks alone is no name, and the link
// is then shown by its stations' names.
std::string trimmed(const char* text) {
  const std::string name = text != nullptr ? text : "";
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

}  // namespace

const char* const EditScenarioName::kOtherGround = GroundChoices::kOther;

EditScenarioName::EditScenarioName(ZamAbstractView* parent, const ZamRect* rect, Link* link)
    : GEditScenarioName(parent, rect) {
  load(link);
}

void EditScenarioName::load(Link* link) {
  link_ = link;
  filling_ = true;
  makeGroundTypeBox();
  setUpFloatSpin(this, "Cond", kPanelConductivity_s_per_m, kConductivityStep_s_per_m);
  // Each key typed in a constant makes it the link's own, so that it stays so however
  // the field is left; Return and the arrows say it too.
  for (const char* name : {"Cond", "Perm"}) {
    onSpinChange(this, name, valueTyped, ZamWord(this));
    onSpinTyped(this, name, valueTyped, ZamWord(this));
  }
  const bool allowed = link_ == nullptr || link_->getDistance() <= kLongestGroundWave_km;
  for (const char* name : {"Ground", "GroundType"})
    if (ZamGraphic* gadget = getObject(name)) gadget->setSensitive(allowed);
  setSpinSensitive(this, "Cond", allowed);
  setSpinSensitive(this, "Perm", allowed);
  if (link_ != nullptr) showLink(allowed);
  for (const char* name : {"Ground", "GroundType"})
    if (ZamGraphic* gadget = getObject(name)) reDrawObject(gadget);
  filling_ = false;
}

// The list: "Autres" first, then every ground type of the catalogue in its order.
void EditScenarioName::makeGroundTypeBox() {
  ZamGraphic* place = getObject("GroundTypeRect");
  ZamRect box{188, 121, 164, 20};
  if (place != nullptr) place->boundingBox(box, nullptr);
  GroundChoices choices = GroundChoices::loaded();
  grounds_ = std::move(choices.records);
  groundType_ =
      new ComboBox(getDisplay(), box, kOtherGround, choices.labels.data(), std::uint16_t(choices.labels.size()));
  // In the rectangle's place, so that the keyboard reaches it in the panel's order.
  if (place != nullptr) {
    replace(place, groundType_, false);
    delete place;
    groundType_->setName("GroundType");
  } else {
    addObject("GroundType", groundType_, false);
  }
  groundType_->setEditable(false);
  groundType_->addCallback(ZamGraphicSymbols::get().genericCallback, groundTypeChosen, ZamWord(this));
}

void EditScenarioName::showLink(bool groundAllowed) {
  if (auto* name = dynamic_cast<ZamTextField*>(getObject("ScenarioName"))) {
    name->setLabel(link_->displayName().c_str(), false);
    reDrawObject(name);
  }
  if (auto* info = dynamic_cast<ZamMessageLabel*>(getObject("ScenarioInfo"))) {
    info->setLabel(formatMessage("Distance : %.1f km  Azimut vu de l'\xE9metteur : %.1f deg",
                                 double(link_->getDistance()), double(link_->getAzimuth()))
                       .c_str());
    reDrawObject(info);
  }
  auto* ground = dynamic_cast<ZamToggle*>(getObject("Ground"));
  if (ground != nullptr) ground->setState(groundAllowed && link_->groundWave() != 0);
  onSelectGround(ground);
  // A ground type no longer listed, or whose constants are not the link's, leaves the
  // link's own constants under "Autres": the kernel computes with them. Either way the
  // fields show the link's constants as they are.
  shown_.show(this, *groundType_, grounds_, link_->groundTypeName(), link_->groundConductivity(),
              link_->groundPermittivity());
}

void EditScenarioName::showGround(const GroundType& ground) {
  setSpinFloat(this, "Cond", ground.conductivity());
  setSpinInt(this, "Perm", ground.permittivity());
}

const GroundType* EditScenarioName::chosenGround() const {
  const char* text = groundType_->getLabel();
  for (std::size_t i = 0; i < grounds_.size(); ++i)
    if (std::strcmp(groundType_->getLabel(std::uint16_t(i)), text) == 0) return grounds_[i];
  return nullptr;
}

bool EditScenarioName::groundWaveOn() const {
  auto* ground = dynamic_cast<ZamToggle*>(getObject("Ground"));
  return ground != nullptr && ground->getState();
}

void EditScenarioName::onSelectGround(ZamGraphic*) {
  const bool on = groundWaveOn();
  groundType_->setSensitive(on);
  reDrawObject(groundType_);
  setSpinSensitive(this, "Cond", on);
  setSpinSensitive(this, "Perm", on);
}

void EditScenarioName::onGroundTypeChosen() {
  const GroundType* ground = chosenGround();
  if (ground == nullptr) return;
  filling_ = true;
  showGround(*ground);
  filling_ = false;
}

void EditScenarioName::onValueTyped() {
  groundType_->setLabel(kOtherGround, false);
  reDrawObject(groundType_);
}

int EditScenarioName::apply() {
  if (link_ == nullptr) return 0;
  if (auto* name = dynamic_cast<ZamTextField*>(getObject("ScenarioName"))) link_->setName(trimmed(name->getLabel()));
  const bool on = groundWaveOn();
  link_->setGroundWave(on ? 1 : 0);
  // Only what the user changed is written: the link's own constants stay as they are,
  // whatever the fields can show (ShownGround).
  if (shown_.edited(this, *groundType_)) {
    link_->setGroundTypeName(ShownGround::typeName(*groundType_));
    shown_.typeWritten(*groundType_);
  }
  if (!on) return 0;
  if (shown_.conductivityEdited(this)) {
    const double conductivity = checkSpinFloat(this, "Cond", kConductivityMessage, -1.0, true);
    if (conductivity < 0.0) return -1;
    link_->setGroundConductivity(float(conductivity));
    shown_.conductivity = spinText(this, "Cond");
  }
  if (shown_.permittivityEdited(this)) {
    const int permittivity = checkSpinInt(this, "Perm", kPermittivityMessage, -1, true);
    if (permittivity < 0) return -1;
    link_->setGroundPermittivity(permittivity);
    shown_.permittivity = spinText(this, "Perm");
  }
  return 0;
}

void EditScenarioName::groundTypeChosen(ZamGraphic*, ZamWord data) {
  reinterpret_cast<EditScenarioName*>(data)->onGroundTypeChosen();
}

void EditScenarioName::valueTyped(ZamGraphic*, ZamWord data) {
  auto* panel = reinterpret_cast<EditScenarioName*>(data);
  if (!panel->filling_) panel->onValueTyped();
}
