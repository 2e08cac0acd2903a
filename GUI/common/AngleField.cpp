#include "GUI/common/AngleField.h"

#include "GUI/common/FieldCheck.h"
#include "GUI/common/StepFields.h"
#include "model/Geodesy.h"
#include "model/NumberText.h"
#include "zamvistra/display/values/ZamSymbol.h"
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

// Two decimals always (in degrees and minutes they are the minutes), with the field's own
// decimal point, so that the field reads back what it shows in any locale.
void showAbsolute(ZamNumberField* number, double magnitude, bool redraw) {
  std::string text = formatDouble(magnitude, kAngleDecimals, 0);
  std::replace(text.begin(), text.end(), '.', number->getDecimalPoint());
  number->setLabel(text.c_str(), redraw);
}

// An arrow of a field in degrees and minutes: the spin box has stepped by nothing, the
// minute is added here. At the field's bounds the value stays, still with its minutes.
void stepByAMinute(ZamGraphic* graphic, int minutes) {
  auto* box = dynamic_cast<ZamSpinBox*>(graphic);
  auto* number = box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(0)) : nullptr;
  if (number == nullptr) return;
  bool error = false;
  const double value = box->getValue(number, error);
  if (error) return;
  const double moved = addMinutes(value, minutes);
  const double next = moved >= number->getMinFloat() && moved <= number->getMaxFloat() ? moved : value;
  box->setValue(number, next, false);
  number->setCursorPosition(0);
  showAbsolute(number, next, true);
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

void setUpAngleField(ZamGadgetContainer* panel, const AngleField& field, int unit) {
  ZamSpinBox* box = spinBox(panel, field.spinBox);
  ZamNumberField* number = spinField(panel, field.spinBox);
  if (box == nullptr || number == nullptr) return;
  number->setDecimalPoint('.');
  if (unit != 1) return;
  // A hundredth added to 1.59 would make 1.60, which no check of the minutes takes.
  box->setIncrement(number, 0.0);
  box->addCallback(ZamGetSymbol("increment", 1), [](ZamGraphic* graphic, ZamWord) { stepByAMinute(graphic, 1); });
  box->addCallback(ZamGetSymbol("decrement", 1), [](ZamGraphic* graphic, ZamWord) { stepByAMinute(graphic, -1); });
}

void showAngle(ZamGadgetContainer* panel, const AngleField& field, double value, int unit) {
  const double shown = shownAngle(value, unit, kAngleDecimals);
  if (ZamNumberField* number = spinField(panel, field.spinBox)) {
    showAbsolute(number, std::fabs(shown), false);
    panel->reDrawObject(spinBox(panel, field.spinBox));
  }
  if (ZamSelector* sides = sidesOf(panel, field)) {
    const auto& members = sides->getObjects();
    const std::size_t side = shown >= 0.0 ? 0 : 1;
    if (side < members.size()) sides->selectAndRedraw(members[side], nullptr, panel);
  }
}
