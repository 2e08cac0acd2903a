/*
 * Puts a link's ground into the step's gadgets and remembers the texts that resulted, so that an
 * edit is recognised by comparing texts, not numbers. show must run first: the edited checks
 * compare the gadgets with what it stored, and typeWritten moves that reference on once the list's
 * name has gone to the link.
 */
#include "GUI/linkeditor/ShownGround.h"

#include "GUI/common/ComboBox.h"
#include "GUI/common/StepFields.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "model/GroundType.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <algorithm>

void ShownGround::show(ZamGadgetContainer* panel, ComboBox& list, const std::vector<const GroundType*>& records,
                       const AppString& name, float conductivity_s_per_m, int permittivity) {
  const ZamNumberField* cond = spinField(panel, "Cond");
  const GroundType* listed = GroundChoices::shownAs(records, name, conductivity_s_per_m, permittivity,
                                                    cond != nullptr ? cond->getPrecision() : 0);
  list.setLabel(listed == nullptr ? GroundChoices::kOther : listed->name().c_str(), false);
  panel->reDrawObject(&list);
  type = list.ZamTextField::getLabel();
  // An empty name is not unlisted, but a name against an empty list is, as none_of is true there.
  unlisted = !name.empty() && std::none_of(records.begin(), records.end(), [&name](const GroundType* record) {
    return record != nullptr && record->name() == name;
  });
  conductivity = showSpinFloatAsHeld(panel, "Cond", conductivity_s_per_m);
  // this-> is needed: the parameter hides the member of the same name.
  this->permittivity = showSpinIntAsHeld(panel, "Perm", permittivity);
}

bool ShownGround::conductivityEdited(ZamGadgetContainer* panel) const {
  return spinText(panel, "Cond") != conductivity;
}

bool ShownGround::permittivityEdited(ZamGadgetContainer* panel) const {
  return spinText(panel, "Perm") != permittivity;
}

bool ShownGround::edited(ZamGadgetContainer* panel, const ComboBox& list) const {
  return unlisted || list.ZamTextField::getLabel() != type || conductivityEdited(panel) || permittivityEdited(panel);
}

std::string ShownGround::typeName(const ComboBox& list) {
  const std::string label = list.ZamTextField::getLabel();
  return label == GroundChoices::kOther ? "" : label;
}

void ShownGround::typeWritten(const ComboBox& list) {
  type = list.ZamTextField::getLabel();
  // Left set, it would keep edited answering true whatever the texts.
  unlisted = false;
}
