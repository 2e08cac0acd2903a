// What the colour chooser's objects do: a colour made from the rows, a
// name or the wheel becomes the current one and every view of it follows.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/choosers/ZamColorChooser.h"
#include "zamvistra/menus/internal/ZamPicker.h"

namespace {

// Asks for the exact colour first and falls back on the display's search when it can't be had. The
// search reports a distance, which is not used here, so any match is accepted. Null means that
// both failed.
ZamColor* colorByRGB(ZamDisplay* display, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  if (ZamColor* color = display->getColorByRGB(r, g, b)) return color;
  std::uint32_t distance = 0;
  return display->findColor(r, g, b, &distance);
}

ZamColor* colorByHSV(ZamDisplay* display, double h, double s, double v) {
  if (ZamColor* color = display->getColorByHSV(float(h), float(s), float(v))) return color;
  std::uint32_t distance = 0;
  return display->findColorByHSV(float(h), float(s), float(v), &distance);
}

// A mode changed by the program shows in its option menu too.
void showEntry(ZamGraphic* object, bool second) {
  auto* menu = dynamic_cast<ZamGadget*>(object);
  if (menu == nullptr) return;
  ZamValue value("selected");
  value = std::uint32_t(second ? 1 : 0);
  if (menu->applyValue(value)) menu->reDraw();
}

}  // namespace

ZamColor* ZamColorChooser::colorOfRows(const int values[3], const char* failure) {
  ZamColor* color = hsvSliders_
                        ? colorByHSV(getDisplay(), values[0], values[1] * 0.01, values[2] * 0.01)
                        : colorByRGB(getDisplay(), fromByte(values[0]), fromByte(values[1]), fromByte(values[2]));
  if (color == nullptr) ZamError("%s", failure);
  return color;
}

// The common end of the ways to choose a colour: sample, wheel and rows are all brought in step
// here. Null is ignored and leaves the current colour standing.
void ZamColorChooser::setColor(ZamColor* color) {
  if (color == nullptr) return;
  if (ZamGraphic* sample = getObject("rectcol")) {
    sample->setForeground(color);
    reDrawObject(sample);
  }
  // The wheel follows, unless the colour came from it.
  if (picker_ != nullptr && !pickerMoving_) {
    float h = 0, s = 0, v = 0;
    color->getHSV(&h, &s, &v);
    if (picker_->setHSV(h, s, v)) reDrawObject(picker_);
  }
  int values[3];
  // The rows are filled from the colour itself and not from what the user entered, so when the
  // display gave a near match they show that colour's values.
  rowValues(color, values);
  showRows(values, true);
}

// One slider moved, but a colour needs all three rows, so each is read again. A missing slider
// counts as 0.
void ZamColorChooser::sliderMoved() {
  int values[3] = {0, 0, 0};
  for (int row = 0; row < 3; ++row)
    if (ZamSlider* s = slider(row)) values[row] = s->getValue();
  if (ZamColor* color = colorOfRows(values, "SliderMoved: Can't make color")) setColor(color);
}

void ZamColorChooser::numberFieldLeft() {
  // All three rows are read, as the callback doesn't tell which field was left.
  int values[3] = {0, 0, 0};
  for (int row = 0; row < 3; ++row) {
    bool error = false;
    ZamNumberField* f = field(row);
    ZamSlider* s = slider(row);
    values[row] = f ? f->getIntValue(error) : 0;
    // A text that is no number leaves the row where it was.
    if ((f == nullptr || error) && s != nullptr) values[row] = s->getValue();
  }
  // Typed numbers may lie outside the range: 300 in an RGB row becomes 255 before the colour is
  // made.
  clampRows(hsvSliders_, values);
  if (ZamColor* color = colorOfRows(values, "NumFieldCB: Can't make color")) {
    setColor(color);
    // The fields show the clamped values even when the colour came out the same.
    showRows(values, true);
  }
}

void ZamColorChooser::chooseName() {
  auto* list = dynamic_cast<ZamStringList*>(getObject("listcol"));
  // The index 65535 stands for no selection, and a missing list is treated the same way.
  std::uint16_t index = list ? list->getFirstSelectedItem() : 65535;
  if (index == 65535) return;
  const char* name = list->getLabel(index);
  ZamColor* color = getDisplay()->getColor(name);
  if (color == nullptr) {
    ZamError("ChooseName: can't make color %s", name);
    return;
  }
  setColor(color);
}

void ZamColorChooser::pickerMoved() {
  ZamColor* color = colorByHSV(getDisplay(), picker_->getHue(), picker_->getSaturation(), picker_->getValue());
  if (color == nullptr) {
    ZamError("setHSV: Can't make color");
    return;
  }
  // While the flag is set, setColor leaves the wheel alone. Otherwise the wheel would be set to
  // the hue and saturation of the colour the display found, which may differ from the point the
  // user picked.
  pickerMoving_ = true;
  setColor(color);
  pickerMoving_ = false;
  // Needed here because setColor skipped the wheel and its redrawing.
  reDrawObject(picker_);
}

void ZamColorChooser::changeMode(bool wheel) {
  // A non-null picker_ is itself the sign of wheel mode, so a request for the mode already on ends
  // here.
  if (wheel == (picker_ != nullptr)) return;
  showEntry(getObject("modeOption"), wheel);
  ZamGraphic* list = getObject("listcol");
  if (!wheel) {
    if (list != nullptr) setVisible(list, true, true);
    // Removed from the dialog first, then deleted; picker_ goes back to null, which also marks
    // list mode.
    removeObject(picker_, true);
    delete picker_;
    picker_ = nullptr;
    return;
  }
  ZamRect box{0, 0, 0, 0};
  if (list != nullptr) {
    // The list's box is read so that the wheel can take its place.
    list->boundingBox(box, nullptr);
    setVisible(list, false, true);
  }
  // Centres the wheel on the list: with the list at x = 10 and 200 wide, the middle is 110, and
  // the origin lies kCentre to its left. Without a list the middle is 0,0.
  ZamPoint origin{box.x + std::int32_t(box.width / 2) - ZamPicker::kCentre,
                  box.y + std::int32_t(box.height / 2) - ZamPicker::kCentre};
  picker_ =
      new ZamPicker(getDisplay(), origin, getBackground() ? getBackground() : getDisplay()->getDefaultBackground());
  picker_->setChangeHandler([this](ZamPicker*) { pickerMoved(); });
  // The new wheel starts at the current colour, set before it is added so that it is first drawn
  // in the right state.
  if (ZamColor* color = getColor()) {
    float h = 0, s = 0, v = 0;
    color->getHSV(&h, &s, &v);
    picker_->setHSV(h, s, v);
  }
  addObject(picker_, true);
}

void ZamColorChooser::changeSliders(bool hsv) {
  if (hsv == hsvSliders_) return;
  // Changed before anything else, since configureSliders and rowValues both read it.
  hsvSliders_ = hsv;
  showEntry(getObject("slidersOption"), hsv);
  const char* const names = hsv ? "HSV" : "RGB";
  const char* const labels[3] = {"rLabel", "gLabel", "bLabel"};
  for (int row = 0; row < 3; ++row)
    if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject(labels[row]))) {
      const char text[2] = {names[row], '\0'};
      label->setLabel(text);
      reDrawObject(label);
    }
  // The new ranges must be in place before the values: a hue of 300 would not fit a slider that
  // still ends at 255.
  configureSliders();
  int values[3] = {0, 0, 0};
  // The colour stays the same and is only expressed in the other mode's numbers. With no colour
  // yet, the rows show zeros.
  if (ZamColor* color = getColor()) rowValues(color, values);
  showRows(values, true);
}

// Mouse buttons and drags go to the wheel first; what it does not take, and all other events, go
// to the dialog.
void ZamColorChooser::handleInput(ZamEvent& event) {
  if (picker_ != nullptr &&
      (event.type == ZamButtonDown || event.type == ZamButtonUp || event.type == ZamButtonDragged) &&
      picker_->handleEvent(event))
    return;
  ZamDialog::handleInput(event);
}

void ZamColorChooser::apply() {
  // A field that still has the focus has not reported its number yet, so it is read before the
  // dialog closes. The null test matters because field may give null as well, and the two would
  // compare equal.
  ZamGraphic* focus = getFocus();
  for (int row = 0; row < 3; ++row)
    if (focus != nullptr && focus == field(row)) numberFieldLeft();
  ZamDialog::apply();
}

void ZamColorChooser::wait(int a, int b) {
  if (!ZamModalScript::isOn()) {
    ZamDialog::wait(a, b);
    return;
  }
  show();
  ZamModalScript::Answer answer;
  if (!ZamModalScript::take(this, "colour chooser",
                            {ZamModalScript::kColor, ZamModalScript::kApply, ZamModalScript::kCancel}, answer)) {
    // With no scripted answer to take, the dialog is cancelled instead of waiting for a user.
    cancel();
    return;
  }
  if (!isViewable()) return;  // the inspection answered it itself
  if (answer.kind == ZamModalScript::kCancel) {
    cancel();
    return;
  }
  // If the display can't make the scripted colour, setColor ignores the null and the dialog is
  // applied with the colour it had.
  if (answer.kind == ZamModalScript::kColor) setColor(colorByRGB(getDisplay(), answer.red, answer.green, answer.blue));
  apply();
}

// Null can also come from a dialog that was applied, when getColor finds no colour in the sample.
ZamColor* ZamColorChooser::get(int a, int b) {
  wait(a, b);
  return isCanceled() ? nullptr : getColor();
}
