/*
 * Fills, locks and checks the nine range fields of a measured antenna, driven by three tables that
 * give each field's name, bounds and message. show writes through setValue, which remembers each
 * value beside the text it produced, and apply reads back through valueOf, so a field left
 * untouched yields its stored value. apply runs readRange then countFits on each range, leaving
 * out the azimuths when the omnidirectional switch is on. showAzimuths combines that switch with
 * editable_, so both must be current when it runs.
 */
#include "GUI/antennas/ACParams.h"

#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/KeyboardOrder.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/support/ZamTypedNumber.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The longest message shown; a long typed text is shortened to keep within it.
constexpr std::size_t kMessageSize = 256;

// What the first placeholder of a range message receives.
enum class Shown { kText, kValue };

// The bounds are doubles: a float's 0.1 lies above the 0.1 a user types.
struct RangeField {
  // Gadget name that field looks up. When the panel has no such number field, the constructor and
  // setters skip it, but readRange counts it as a failed reading.
  const char* name;
  double minimum, maximum;
  // Formatted with three arguments in this order: what was typed, the minimum, the maximum. The
  // first placeholder must be %s with kText and %.1f with kValue, since snprintf has undefined
  // behaviour on a mismatch.
  const char* message;
  Shown shown;
};

// Frequency, elevation and azimuth, each minimum, maximum and step.
const RangeField kFrequency[3] = {
    {"FMin", 2.0, 39.9,
     "La valeur de la fr\xE9quence minimale (%s)\n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kText},
    {"FMax", 2.1, 40.0,
     "La valeur de la fr\xE9quence maximale (%s)\n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kText},
    {"FStep", 0.1, 38.0,
     "La valeur du pas de la fr\xE9quence (%s) \n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kText},
};
const RangeField kElevation[3] = {
    {"EMin", 0.0, 89.9,
     "La valeur de l'\xE9l\xE9vation minimale (%s) \n n'est pas comprise entre le minimum (%.1f) et le maximum "
     "(%.1f)",
     Shown::kText},
    {"EMax", 0.1, 90.0,
     "La valeur de l'\xE9l\xE9vation maximale (%.1f) \n n'est pas comprise entre le minimum (%.1f) et le maximum "
     "(%.1f)",
     Shown::kValue},
    {"EStep", 0.1, 90.0,
     "La valeur du pas de l'\xE9l\xE9vation (%s) \n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kText},
};
const RangeField kAzimuth[3] = {
    {"AMin", -180.0, 179.9,
     "La valeur de l'azimut minimal (%s) \n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kText},
    {"AMax", -179.9, 180.0,
     "La valeur de l'azimut maximal (%.1f) \n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kValue},
    {"AStep", 0.1, 360.0,
     "La valeur du pas de l'azimut (%.1f) \n n'est pas comprise entre le minimum (%.1f) et le maximum (%.1f)",
     Shown::kValue},
};

const char kTooManyFrequencies[] =
    "Le nombre de fr\xE9quences ne doit pas \xEAtre sup\xE9rieur \xE0 %d.\nModifier les valeurs min, max ou le pas.";
const char kTooManyElevations[] =
    "Le nombre d'\xE9l\xE9vations ne doit pas \xEAtre sup\xE9rieur \xE0 %d.\nModifier les valeurs min, max ou le pas.";
const char kTooManyAzimuths[] =
    "Le nombre d'azimut ne doit pas \xEAtre sup\xE9rieur \xE0 %d.\nModifier les valeurs min, max ou le pas.";

// The switch AntOmni is deliberately absent from this list: it has to stay usable while the
// azimuths are off, or nothing could bring them back.
const char* const kAzimuthGadgets[] = {"AMin", "AMax", "AStep", "AMinLabel", "AMaxLabel", "AStepLabel", "AzimLabel"};

void showInputError(const ACParams& panel, const char* message) {
  AntErrorDialog dialog(panel.getDisplay(), &panel, message);
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur de saisie");
  dialog.moveToScreen(ZamCenter, 0, 0, true);
  dialog.get();
}

// Each row formats its own kind of argument: the text as typed, or the number typed.
std::string rangeMessage(const RangeField& row, const std::string& typed) {
  char text[kMessageSize];
  if (row.shown == Shown::kValue) {
    std::snprintf(text, sizeof text, row.message, ZamReadTypedNumber(typed.c_str()), row.minimum, row.maximum);
    return text;
  }
  // Measures the message with an empty text to learn how much of the typed one fits. If it takes
  // 120 characters bare, 256 - 1 - 120 leaves 135 for the typed text. Without the cut, a long text
  // would push the bounds off the end of the message.
  const int bare = std::snprintf(nullptr, 0, row.message, "", row.minimum, row.maximum);
  const std::size_t room = bare >= 0 && std::size_t(bare) < kMessageSize ? kMessageSize - 1 - std::size_t(bare) : 0;
  std::snprintf(text, sizeof text, row.message, typed.substr(0, room).c_str(), row.minimum, row.maximum);
  return text;
}

std::string countMessage(const char* format, int most) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, most);
  return text;
}

}  // namespace

// The part of a step left over is dropped: 0 to 30 by 10 gives 3 + 1 = 4 samples, and 0 to 25 by
// 10 gives 2.5, cut to 2, so 3 samples.
int sampleCount(float minimum, float maximum, float step) {
  const float quotient = (maximum - minimum) / step;
  // A step of 0 gives an infinity, or NaN when both ends are equal. Converting either to int is
  // undefined, so this test must come before the conversion.
  if (!std::isfinite(quotient)) return 1;
  return int(std::trunc(quotient)) + 1;
}

ACParams::ACParams(ZamAbstractView* parent, const ZamRect* rect, bool visible) : GACParams(parent, rect, visible) {
  for (const RangeField* range : {kFrequency, kElevation, kAzimuth})
    for (int i = 0; i < 3; ++i)
      if (ZamNumberField* number = field(range[i].name)) {
        number->setDecimalPoint('.');
        number->setFloatBounds(range[i].minimum, range[i].maximum);
      }
  // The panel file's order goes from the frequency step straight to the azimuths and leaves out
  // the switch between them, which then only a click reached: Tab takes it where it stands.
  keyboardOrder(this, {"FStep", "AntOmni", "AMin"});
  // editable_ already starts false, but the gadgets have not been told yet; this call brings them
  // in line with it.
  setEditable(false);
}

ZamNumberField* ACParams::field(const char* name) const { return dynamic_cast<ZamNumberField*>(getObject(name)); }

bool ACParams::isOmni() const {
  auto* omni = dynamic_cast<ZamToggle*>(getObject("AntOmni"));
  return omni != nullptr && omni->getState();
}

void ACParams::setFocusPredecessor(ZamGraphic*) {}

void ACParams::setEditable(bool editable) {
  // Stored before anything else because showAzimuths, called at the end, reads it.
  editable_ = editable;
  for (const RangeField* range : {kFrequency, kElevation, kAzimuth})
    for (int i = 0; i < 3; ++i)
      if (ZamNumberField* number = field(range[i].name)) {
        number->setEditable(editable);
        number->setActive(editable);
        reDrawObject(number);
      }
  if (auto* omni = dynamic_cast<ZamGadget*>(getObject("AntOmni"))) {
    omni->setActive(editable);
    reDrawObject(omni);
  }
  // The loop above has just treated the azimuth fields like the others, so with the switch on they
  // must be turned off again.
  if (isOmni()) showAzimuths(false);
}

void ACParams::setValue(const char* name, float value) {
  ZamNumberField* number = field(name);
  if (number == nullptr) return;
  // A stored value outside the field's bounds is still shown as it is.
  if (!number->setFloatValue(value)) number->setLabel(number->formatFloat(value).c_str());
  // The label is read back after the field has formatted the value, since valueOf compares against
  // that exact text. In a field showing one decimal, 2.54 appears as 2.5 and still reads as 2.54
  // until the text changes.
  shown_[name] = ShownValue{number->getLabel(), value};
  reDrawObject(number);
}

void ACParams::show(const MeasuredAntenna* antenna) {
  if (antenna == nullptr) {
    // Listed in the order the tables are walked. These defaults give 19 frequencies, 4 elevations
    // and 3 azimuths, within the limits of 30, 19 and 19.
    const float defaults[9] = {2.0f, 20.0f, 1.0f, 0.0f, 30.0f, 10.0f, -10.0f, 10.0f, 10.0f};
    int i = 0;
    for (const RangeField* range : {kFrequency, kElevation, kAzimuth})
      for (int j = 0; j < 3; ++j) setValue(range[j].name, defaults[i++]);
    return;
  }
  const bool omni = antenna->omni() != 0;
  // Same order as the tables. An omnidirectional antenna gets the default azimuths instead of its
  // own: apply stores 0, 0, 0 for it, and a step of 0 is below the 0.1 minimum once the switch is
  // turned off.
  const float values[9] = {antenna->fMin(),
                           antenna->fMax(),
                           antenna->fStep(),
                           antenna->elevMin(),
                           antenna->elevMax(),
                           antenna->elevStep(),
                           omni ? -10.0f : antenna->azimMin(),
                           omni ? 10.0f : antenna->azimMax(),
                           omni ? 10.0f : antenna->azimStep()};
  int i = 0;
  for (const RangeField* range : {kFrequency, kElevation, kAzimuth})
    for (int j = 0; j < 3; ++j) setValue(range[j].name, values[i++]);
  if (auto* toggle = dynamic_cast<ZamToggle*>(getObject("AntOmni"))) {
    toggle->setState(omni);
    reDrawObject(toggle);
  }
  showAzimuths(!omni);
}

float ACParams::valueOf(const char* name, float read) const {
  const auto at = shown_.find(name);
  const ZamNumberField* number = field(name);
  if (at == shown_.end() || number == nullptr) return read;
  // Compares texts, not numbers: typing the very text that was shown also gives back the finer
  // stored value.
  return at->second.text == number->getLabel() ? at->second.value : read;
}

// The field texts are left alone, so turning the switch on and off again brings back the same
// azimuths.
void ACParams::onAntOmni(ZamGraphic*) { showAzimuths(!isOmni()); }

void ACParams::showAzimuths(bool shown) {
  for (const char* name : kAzimuthGadgets) {
    ZamGraphic* gadget = getObject(name);
    if (gadget == nullptr) continue;
    gadget->setSensitive(shown);
    if (auto* number = dynamic_cast<ZamNumberField*>(gadget)) {
      // Both conditions are needed: without editable_, showing a directional antenna in a
      // read-only panel would open its azimuth fields for typing.
      number->setEditable(shown && editable_);
      number->setActive(shown && editable_);
    }
    reDrawObject(gadget);
  }
}

namespace {

// Reads the three fields of a range, a failed reading counting as 0; false when one failed
// (its message shown, and the first field refused kept in faulty when none is yet).
bool readRange(const ACParams& panel, const RangeField* range, float values[3], ZamGraphic*& faulty) {
  bool good = true;
  for (int i = 0; i < 3; ++i) {
    ZamNumberField* number = panel.field(range[i].name);
    bool error = number == nullptr;
    const double value = number != nullptr ? number->getFloatValue(error) : 0.0;
    // The 0 keeps the count check that follows on defined numbers. A refused step becomes 0, which
    // sampleCount takes as one sample, so countFits adds no second message for it.
    values[i] = error ? 0.0f : panel.valueOf(range[i].name, float(value));
    if (!error) continue;
    good = false;
    if (faulty == nullptr) faulty = number;
    const char* typed = number != nullptr ? number->getLabel() : nullptr;
    showInputError(panel, rangeMessage(range[i], typed != nullptr ? typed : "").c_str());
  }
  return good;
}

// A count refused is mended from the range's minimum, where faulty then points.
bool countFits(const ACParams& panel, const RangeField* range, const float values[3], int most, const char* format,
               ZamGraphic*& faulty) {
  // For frequencies, 2 to 40 by 1 gives 39 samples and is refused against 30, while a step of 2
  // gives 20 and passes.
  if (sampleCount(values[0], values[1], values[2]) <= most) return true;
  if (faulty == nullptr) faulty = panel.field(range[0].name);
  showInputError(panel, countMessage(format, most).c_str());
  return false;
}

}  // namespace

int ACParams::apply(MeasuredAntenna* antenna) {
  if (antenna == nullptr) return 0;
  // The azimuths start at 0 because an omnidirectional antenna skips their reading and is stored
  // with these zeros.
  float f[3], e[3], a[3] = {0.0f, 0.0f, 0.0f};
  // Every check runs and shows its own message; the keyboard goes back to the first field
  // refused.
  ZamGraphic* faulty = nullptr;
  bool good = readRange(*this, kFrequency, f, faulty);
  // The call stands left of && on purpose: with good first, an earlier failure would short-circuit
  // it and its message would not be shown.
  good = countFits(*this, kFrequency, f, kMostFrequencies, kTooManyFrequencies, faulty) && good;
  good = readRange(*this, kElevation, e, faulty) && good;
  good = countFits(*this, kElevation, e, kMostElevations, kTooManyElevations, faulty) && good;
  const bool omni = isOmni();
  if (!omni) {
    good = readRange(*this, kAzimuth, a, faulty) && good;
    good = countFits(*this, kAzimuth, a, kMostAzimuths, kTooManyAzimuths, faulty) && good;
  }
  if (!good) {
    // faulty is still null when the only failures were fields the panel does not have.
    if (faulty != nullptr) setFocus(faulty, true);
    return 1;
  }
  antenna->setRanges(f[0], f[1], f[2], e[0], e[1], e[2], a[0], a[1], a[2]);
  antenna->setOmni(omni ? 1 : 0);
  return 0;
}
