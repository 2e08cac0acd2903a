#include "GUI/common/AngleField.h"

#include "GUI/common/FieldCheck.h"
#include "GUI/common/StepFields.h"
#include "model/Geodesy.h"
#include "model/NumberText.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <algorithm>
#include <cmath>
#include <string>

const AngleField kLatitudeField = {"Latitude", "LatRef", "La latitude doit \xEAtre comprise entre %.2f et %.2f",
                                   "La latitude doit \xEAtre exprim\xE9"
                                   "e en degr\xE9 minutes"};
const AngleField kLongitudeField = {"Longitude", "LongRef", "La longitude doit \xEAtre comprise entre %.2f et %.2f",
                                    "La longitude doit \xEAtre exprim\xE9"
                                    "e en degr\xE9 minutes"};

namespace {

ZamSelector* sidesOf(ZamGadgetContainer* panel, const AngleField& field) {
  return dynamic_cast<ZamSelector*>(panel->getObject(field.sides));
}

}  // namespace

double readAngle(ZamGadgetContainer* panel, const AngleField& field, int unit, bool& error, bool report) {
  ZamNumberField* number = spinField(panel, field.spinBox);
  ZamSpinBox* box = spinBox(panel, field.spinBox);
  error = true;
  const double value = number != nullptr ? number->getFloatValue(error) : 0.0;
  if (error) {
    checkFloatField(panel, number, field.rangeFormat, kRefusedAngle, report, box);
    return kRefusedAngle;
  }
  if (!isValidDegMin(value, unit)) {
    error = true;
    showInputError(panel, field.unitMessage, box);
    return kRefusedAngle;
  }
  const ZamSelector* sides = sidesOf(panel, field);
  return sides != nullptr && sides->getSelectedIndex() == 1 ? -value : value;
}

void showAngle(ZamGadgetContainer* panel, const AngleField& field, double value, int unit) {
  const double shown = shownAngle(value, unit, 2);
  if (ZamNumberField* number = spinField(panel, field.spinBox)) {
    // Two decimals always (in degrees and minutes they are the minutes), with the field's
    // own decimal point, so that the field reads back what it shows in any locale.
    std::string text = formatDouble(std::fabs(shown), 2, 0);
    std::replace(text.begin(), text.end(), '.', number->getDecimalPoint());
    number->setLabel(text.c_str(), false);
    panel->reDrawObject(spinBox(panel, field.spinBox));
  }
  if (ZamSelector* sides = sidesOf(panel, field)) {
    const auto& members = sides->getObjects();
    const std::size_t side = shown >= 0.0 ? 0 : 1;
    if (side < members.size()) sides->selectAndRedraw(members[side], nullptr, panel);
  }
}
