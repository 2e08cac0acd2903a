/*
 * Builds the colour chooser's dialog from its panel file and connects the panel's objects to the
 * chooser. Objects are looked up by name on each use, and one that is missing is passed over, so a
 * reduced panel still works. Callbacks find their chooser from the gadget and pass the event to
 * one of its methods. Colours travel from there to the sample and, through rowValues and showRows,
 * to the sliders and number fields. The flag hsvSliders_ decides how the three rows are read, so
 * the ranges set by configureSliders must match it.
 */
#include "zamvistra/menus/choosers/ZamColorChooser.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/internal/ZamPicker.h"

#include <algorithm>
#include <cmath>

namespace {

// The list gets this table together with kNameCount, and chooseName asks the display for the
// colour by the label's text. A new entry needs the count raised too: one too many does not
// compile, one too few leaves a null pointer at the end.
const char* const kNames[ZamColorChooser::kNameCount] = {
    "Black",
    "Red",
    "White",
    "Aquamarine",
    "Blue",
    "Blue Violet",
    "Brown",
    "Cadet Blue",
    "Coral",
    "Cornflower Blue",
    "Cyan",
    "Dark Green",
    "Dark Olive Green",
    "Dark Orchid",
    "Dark Slate Blue",
    "Dark Slate Gray",
    "Dark Turquoise",
    "Dim Gray",
    "Firebrick",
    "Forest Green",
    "Gold",
    "Goldenrod",
    "Gray",
    "Green",
    "Green Yellow",
    "Indian Red",
    "Khaki",
    "Light Blue",
    "Light Gray",
    "Light Steel Blue",
    "Lime Green",
    "Magenta",
    "Maroon",
    "Medium Aquamarine",
    "Medium Blue",
    "Medium Orchid",
    "Medium Sea Green",
    "Medium Slate Blue",
    "Medium Spring Green",
    "Medium Turquoise",
    "Medium Violet Red",
    "Midnight Blue",
    "Navy",
    "Navy Blue",
    "Olive Drab",
    "Orange",
    "Orange Red",
    "Orchid",
    "Pale Green",
    "Pink",
    "Plum",
    "Salmon",
    "Sea Green",
    "Sienna",
    "Sky Blue",
    "Slate Blue",
    "Spring Green",
    "Steel Blue",
    "Thistle",
    "Turquoise",
    "Violet",
    "Violet Red",
    "Wheat",
    "Yellow",
    "Yellow Green",
};

// Object names in the panel file, in row order; kFields runs in the same order, so one index gives
// a row's slider and its field. The names stay the same when the rows stand for hue, saturation
// and value.
const char* const kSliders[3] = {"red", "green", "blue"};
const char* const kFields[3] = {"tred", "tgreen", "tblue"};

// Null for a gadget in some other dialog, and the callbacks then do nothing.
ZamColorChooser* chooserOf(ZamGraphic* gadget) { return dynamic_cast<ZamColorChooser*>(ZamDialog::of(gadget)); }

void onSliderMoved(ZamGraphic* gadget, ZamWord) {
  if (ZamColorChooser* c = chooserOf(gadget)) c->sliderMoved();
}

void onNumberField(ZamGraphic* gadget, ZamWord) {
  if (ZamColorChooser* c = chooserOf(gadget)) c->numberFieldLeft();
}

void onChooseName(ZamGraphic* gadget, ZamWord) {
  if (ZamColorChooser* c = chooserOf(gadget)) c->chooseName();
}

// The option menus answer their selected entry through the value interface.
std::uint32_t selectedEntry(ZamGraphic* menu) {
  ZamValue value("selected");
  menu->queryValue(value);
  return value.toUInt();
}

void onChangeMode(ZamGraphic* gadget, ZamWord) {
  // Entry 1, the second of the option menu, is the wheel; entry 0 is the list of names.
  // onChangeSliders reads its menu alike, with 1 for HSV.
  if (ZamColorChooser* c = chooserOf(gadget)) c->changeMode(selectedEntry(gadget) == 1);
}

void onChangeSliders(ZamGraphic* gadget, ZamWord) {
  if (ZamColorChooser* c = chooserOf(gadget)) c->changeSliders(selectedEntry(gadget) == 1);
}

void setSliderField(ZamSlider* slider, const char* name, std::int32_t number) {
  ZamValue value(name);
  value = number;
  slider->applyValue(value);
}

}  // namespace

ZamColorChooser::ZamColorChooser(ZamDisplay* display, plat::WindowHandle parentWindow)
    : ZamDialog(display, "ColorChooser", "&ColorChooserTitle", ZamRect{0, 0, 400, 400}, 4, parentWindow) {
  ZamMenuModuleInit();
  if (readFile(kPanelFile)) {
    resizeObjects(1.0f, 1.0f, false);
    resize(lastWidth(), lastHeight());
  }
  moveToMouse(0, 0, 0, true);
  ZamGraphicHolder* holder = getHolder();
  holder->registerCallback("SliderMoved", onSliderMoved);
  holder->registerCallback("NumFieldCB", onNumberField);
  holder->registerCallback("ChangeMode", onChangeMode);
  holder->registerCallback("ChangeSliders", onChangeSliders);
  // Leaving a number field runs the same function as its named callback, so a typed number counts
  // even when the user just moves on to another gadget.
  for (int row = 0; row < 3; ++row)
    if (ZamNumberField* f = field(row)) f->addCallback(ZamGadgetSymbols::get().focusOut, onNumberField);
  if (auto* list = dynamic_cast<ZamStringList*>(getObject("listcol"))) {
    list->addCallback(ZamGraphicSymbols::get().secondaryCallback, onChooseName);
    list->setExclusive(true);
    list->setLabels(kNames, kNameCount);
  }
  // The ranges are set before the sliders get their first value.
  configureSliders();
  for (int row = 0; row < 3; ++row)
    if (ZamSlider* s = slider(row)) s->setValue(0, false);
  if (auto* ok = dynamic_cast<ZamButton*>(getObject("ok"))) setDefaultButton(ok, false);
}

ZamColorChooser::~ZamColorChooser() {
  // The wheel is taken out of the dialog before it is deleted, so the container is not left with a
  // pointer to a dead object.
  if (picker_ != nullptr) {
    removeObject(picker_, false);
    delete picker_;
  }
}

ZamClassInfo* ZamColorChooser::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("ZamColorChooser", ZamDialog::getClassInfo());
  return record;
}

const char* const* ZamColorChooser::colorNames() { return kNames; }

// The row must be 0 to 2. Gives null when the panel has no object of that name or it is not a
// slider.
ZamSlider* ZamColorChooser::slider(int row) const { return dynamic_cast<ZamSlider*>(getObject(kSliders[row])); }

ZamNumberField* ZamColorChooser::field(int row) const { return dynamic_cast<ZamNumberField*>(getObject(kFields[row])); }

void ZamColorChooser::clampRows(bool hsv, int values[3]) {
  // In HSV mode 400, -5, 50 becomes 359, 0, 50. Hue stops at 359 because 360 would be the same hue
  // as 0.
  const int highest[3] = {hsv ? 359 : 255, hsv ? 100 : 255, hsv ? 100 : 255};
  for (int row = 0; row < 3; ++row) values[row] = std::max(0, std::min(values[row], highest[row]));
}

// The sliders' ranges of the current mode, each moved by ten at a time
// and paged by no more than its range.
void ZamColorChooser::configureSliders() {
  for (int row = 0; row < 3; ++row) {
    ZamSlider* s = slider(row);
    if (s == nullptr) continue;
    std::int32_t highest = !hsvSliders_ ? 255 : row == 0 ? 359 : 100;
    setSliderField(s, "minValue", 0);
    setSliderField(s, "maxValue", highest);
    setSliderField(s, "sliderSize", 10);
    // A page step larger than the range is cut down to it, for instance to 100 for saturation and
    // value.
    if (s->getPageIncrement() > highest) setSliderField(s, "pageIncrement", highest);
  }
}

// The sample's foreground is where the current colour is kept; the dialog has no field for it.
// setColor writes it there, and without a sample there is no colour to answer.
ZamColor* ZamColorChooser::getColor() const {
  ZamGraphic* sample = getObject("rectcol");
  ZamPalette* palette = sample ? sample->getPalette() : nullptr;
  return palette ? palette->foreground() : nullptr;
}

void ZamColorChooser::rowValues(ZamColor* color, int values[3]) const {
  if (hsvSliders_) {
    float h = 0, s = 0, v = 0;
    color->getHSV(&h, &s, &v);
    values[0] = int(std::lround(h));
    values[1] = int(std::lround(s * 100));
    values[2] = int(std::lround(v * 100));
    clampRows(true, values);
    return;
  }
  std::uint16_t r = 0, g = 0, b = 0;
  color->getRGB(&r, &g, &b);
  values[0] = toByte(r);
  values[1] = toByte(g);
  values[2] = toByte(b);
}

// Does no clamping, so the values must already fit the current mode.
void ZamColorChooser::showRows(const int values[3], bool redrawFields) {
  for (int row = 0; row < 3; ++row) {
    if (ZamSlider* s = slider(row)) s->setValue(values[row], true);
    if (ZamNumberField* f = field(row)) f->setIntValue(values[row], redrawFields);
  }
}
