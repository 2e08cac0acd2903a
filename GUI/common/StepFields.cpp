/*
 * Finds number fields by spin box name and index, then reads, sets, redraws or watches them.
 * Fields are looked up afresh on each call, and the setters and binders do nothing when the lookup
 * fails. ShownFields keeps the text each field was given and later compares it with the current
 * text, so showFloat, showInt or record must come before edited for a field to count as untouched.
 */
#include "GUI/common/StepFields.h"

#include "GUI/common/FieldCheck.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <algorithm>
#include <cstddef>

ZamSpinBox* spinBox(ZamGadgetContainer* panel, const char* name) {
  return dynamic_cast<ZamSpinBox*>(panel->getObject(name));
}

// Gives null when the box is missing or its object at index is not a number field, for example a
// label at 0.
ZamNumberField* spinField(ZamGadgetContainer* panel, const char* name, int index) {
  ZamSpinBox* box = spinBox(panel, name);
  return box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(std::size_t(index))) : nullptr;
}

int checkSpinInt(ZamGadgetContainer* panel, const char* name, const char* format, int refusal, bool show, int index) {
  return checkIntField(panel, spinField(panel, name, index), format, refusal, show, spinBox(panel, name));
}

int checkSpinInt(ZamGadgetContainer* panel, const char* name, const char* format, bool& error, int index) {
  ZamNumberField* field = spinField(panel, name, index);
  // Set before the read, so a missing field returns 0 with error still true.
  error = true;
  const int value = field != nullptr ? field->getIntValue(error) : 0;
  // Shown through the common check; its refusal code is not needed here.
  if (error) checkIntField(panel, field, format, 0, true, spinBox(panel, name));
  return value;
}

double checkSpinFloat(ZamGadgetContainer* panel, const char* name, const char* format, double refusal, bool show,
                      int index) {
  return checkFloatField(panel, spinField(panel, name, index), format, refusal, show, spinBox(panel, name));
}

// The result of setIntValue is ignored here; showSpinIntAsHeld is the one that handles a refusal.
void setSpinInt(ZamGadgetContainer* panel, const char* name, int value, int index) {
  if (ZamNumberField* field = spinField(panel, name, index)) {
    field->setIntValue(value, false);
    panel->reDrawObject(spinBox(panel, name));
  }
}

void setSpinFloat(ZamGadgetContainer* panel, const char* name, double value, int index) {
  if (ZamNumberField* field = spinField(panel, name, index)) {
    field->setFloatValue(value, false);
    panel->reDrawObject(spinBox(panel, name));
  }
}

// Writes the field's own format first, then reads it back to learn whether anything was lost.
std::string showSpinFloatAsHeld(ZamGadgetContainer* panel, const char* name, float value, int index) {
  ZamNumberField* field = spinField(panel, name, index);
  if (field == nullptr) return "";
  field->setLabel(field->formatFloat(value).c_str(), false);
  bool error = true;
  const double shown = field->getFloatValue(error);
  // The comparison is made as float: 0.1 read back as a double differs from 0.1f widened to
  // double, though both are the same float. With a two-decimal format, 0.125 cannot read back
  // equal and takes the longer text.
  if (error || float(shown) != value) {
    char digits[64] = {};
    ZamFormatReal(double(value), 9, digits, sizeof digits);
    std::string text(digits);
    // The text must use the field's own decimal point, since it is later read back through the
    // field.
    std::replace(text.begin(), text.end(), '.', field->getDecimalPoint());
    field->setLabel(text.c_str(), false);
  }
  panel->reDrawObject(spinBox(panel, name));
  // Returns what the field now holds, not the string passed in, because edited compares against
  // the label.
  return field->getLabel();
}

std::string showSpinIntAsHeld(ZamGadgetContainer* panel, const char* name, int value, int index) {
  ZamNumberField* field = spinField(panel, name, index);
  if (field == nullptr) return "";
  // On a refusal the number goes in as label text, keeping the field's thousands style without
  // passing through setIntValue again.
  if (!field->setIntValue(value, false))
    field->setLabel(ZamNumberField::formatInt(value, (field->getModeFlags() & ZamNumberField::kShowThousand) != 0,
                                              field->getThousandSeparator())
                        .c_str(),
                    false);
  panel->reDrawObject(spinBox(panel, name));
  return field->getLabel();
}

std::string spinText(ZamGadgetContainer* panel, const char* name, int index) {
  const ZamNumberField* field = spinField(panel, name, index);
  return field != nullptr ? field->getLabel() : "";
}

void ShownFields::showFloat(ZamGadgetContainer* panel, const char* name, float value, int index) {
  texts_[{name, index}] = showSpinFloatAsHeld(panel, name, value, index);
}

void ShownFields::showInt(ZamGadgetContainer* panel, const char* name, int value, int index) {
  texts_[{name, index}] = showSpinIntAsHeld(panel, name, value, index);
}

// Compares texts, not numbers: after "12" was shown, "12.0" counts as edited, while typing "12"
// again does not. A missing field that was shown or recorded holds an empty text on both sides, so
// it counts as unedited.
bool ShownFields::edited(ZamGadgetContainer* panel, const char* name, int index) const {
  const auto shown = texts_.find({name, index});
  return shown == texts_.end() || spinText(panel, name, index) != shown->second;
}

void ShownFields::record(ZamGadgetContainer* panel, const char* name, int index) {
  texts_[{name, index}] = spinText(panel, name, index);
}

void ShownFields::forget(const char* name, int index) { texts_.erase({name, index}); }

void setUpFloatSpin(ZamGadgetContainer* panel, const char* name, double value, double increment, int index) {
  ZamNumberField* field = spinField(panel, name, index);
  if (field == nullptr) return;
  // The decimal point is set before the value, so that the first text is already written with it.
  field->setDecimalPoint('.');
  spinBox(panel, name)->setIncrement(field, increment);
  setSpinFloat(panel, name, value, index);
}

// Binds nothing unless both box and field exist. The arrows belong to the box, so their two
// callbacks are added there and not on the field.
void onSpinChange(ZamGadgetContainer* panel, const char* name, ZamCallbackFunction function, ZamWord data, int index) {
  ZamSpinBox* box = spinBox(panel, name);
  ZamNumberField* field = spinField(panel, name, index);
  if (box == nullptr || field == nullptr) return;
  field->addCallback(ZamGraphicSymbols::get().genericCallback, function, data);
  box->addCallback(ZamGetSymbol("increment", 1), function, data);
  box->addCallback(ZamGetSymbol("decrement", 1), function, data);
}

// Listens to secondaryCallback, where onSpinChange uses genericCallback.
void onSpinTyped(ZamGadgetContainer* panel, const char* name, ZamCallbackFunction function, ZamWord data, int index) {
  if (ZamNumberField* field = spinField(panel, name, index))
    field->addCallback(ZamGraphicSymbols::get().secondaryCallback, function, data);
}

void setSpinSensitive(ZamGadgetContainer* panel, const char* name, bool sensitive) {
  ZamSpinBox* box = spinBox(panel, name);
  if (box == nullptr) return;
  box->setSensitive(sensitive);
  // Each part is switched as well as the box, labels included; empty slots are skipped.
  for (std::size_t i = 0; i < box->getObjectCount(); ++i)
    if (ZamGraphic* part = box->getObject(i)) part->setSensitive(sensitive);
  panel->reDrawObject(box);
}
