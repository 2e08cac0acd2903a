#include "GUI/common/AngleField.h"

#include "GUI/common/FieldCheck.h"
#include "GUI/common/StepFields.h"
#include "model/Geodesy.h"
#include "model/NumberText.h"
#include "zamvistra/display/ZamDisplay.h"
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

// One step of the arrows on the grid the field shows: a minute, carried across the degree,
// or a hundredth of a degree. A value off the grid (typed with more decimals) goes to the
// grid's next value that way: the one it is shown as when that lies that way, not one more.
double steppedAngle(double value, int unit, int direction) {
  constexpr double kOnTheGrid = 1e-9;  // far below a hundredth, far above a rounding error
  const double shown = shownAngle(value, unit, kAngleDecimals);
  if ((shown - value) * direction > kOnTheGrid) return shown;
  if (unit == 1) return addMinutes(value, direction);
  const double hundredth = 0.01;
  return shownAngle(shown + direction * hundredth, unit, kAngleDecimals);
}

// An arrow of an angle field: the spin box has stepped by nothing, the step is made here.
// A value the field's check refuses (out of its bounds, or in degrees and minutes minutes
// past 59) is left as typed, with the bell: any step from it would show a value the user
// never asked for. At the field's bounds the value stays, shown with its two decimals.
void stepAngleField(ZamGraphic* graphic, int unit, int direction) {
  auto* box = dynamic_cast<ZamSpinBox*>(graphic);
  auto* number = box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(0)) : nullptr;
  if (number == nullptr) return;
  bool error = true;
  const double value = number->getFloatValue(error);
  if (error || !isValidDegMin(value, unit)) {
    ZamBell();
    return;
  }
  const double moved = steppedAngle(value, unit, direction);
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
  // The box's own step would show 1.60 after 1.59 in degrees and minutes, and 1.6 in decimal
  // degrees where the sheet shows 1.60.
  box->setIncrement(number, 0.0);
  const ZamWord entryUnit = ZamWord(unit == 1 ? 1 : 0);
  box->addCallback(
      ZamGetSymbol("increment", 1), [](ZamGraphic* graphic, ZamWord data) { stepAngleField(graphic, int(data), 1); },
      entryUnit);
  box->addCallback(
      ZamGetSymbol("decrement", 1), [](ZamGraphic* graphic, ZamWord data) { stepAngleField(graphic, int(data), -1); },
      entryUnit);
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
