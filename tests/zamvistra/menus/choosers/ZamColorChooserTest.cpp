/*
 * Checks the colour chooser dialog: its sliders, number fields, name list, colour wheel and modal
 * answer, which all have to agree on one current colour. The tests change one control, call the
 * chooser's handler for it, and read the colour and the other controls back. The three rows serve
 * both RGB and HSV, so the slider named "red" holds the hue in HSV mode. Modal runs are scripted:
 * the answer is queued in ZamModalScript before get() is called.
 */
#include "zamvistra/menus/choosers/ZamColorChooser.h"

#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"
#include "zamvistra/menus/internal/ZamPicker.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> errorsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> errors;
  for (const std::string& line : lines)
    if (line.rfind("E:", 0) == 0) errors.push_back(line);
  return errors;
}

void rgbOf(ZamColor* color, std::uint16_t rgb[3]) { color->getRGB(&rgb[0], &rgb[1], &rgb[2]); }

// Types a number into a row's field and leaves it.
void typeInto(ZamColorChooser& chooser, const char* field, const char* text) {
  auto* f = dynamic_cast<ZamNumberField*>(chooser.getObject(field));
  // A failed ASSERT leaves this helper only; the calling test records the failure and goes on.
  ASSERT_NE(f, nullptr);
  f->setLabel(text, false);
  // Setting the text does not move the focus, so the handler for leaving a field is called by
  // hand. Without it the number would stay in the field and not reach the colour.
  chooser.numberFieldLeft();
}

std::int32_t sliderValue(ZamColorChooser& chooser, const char* name) {
  auto* s = dynamic_cast<ZamSlider*>(chooser.getObject(name));
  // -1 lies below every row's range, so a missing slider cannot match an expected value.
  return s ? s->getValue() : -1;
}

}  // namespace

TEST(ZamColorChooserTest, ThePanelHoldsItsObjectsAndEveryColourNameResolves) {
  DialogDisplay d;
  ZamColorChooser chooser(d.display.get());
  // The message is evaluated only when the check fails, and then lines holds at least one entry,
  // so front() is valid.
  EXPECT_TRUE(errorsOf(d.errors.lines).empty()) << d.errors.lines.front();
  for (const char* name : {"rectcol", "red", "green", "blue", "tred", "tgreen", "tblue", "rLabel", "gLabel", "bLabel",
                           "listcol", "ok", "cancel"})
    EXPECT_NE(chooser.getObject(name), nullptr) << name;
  auto* list = dynamic_cast<ZamStringList*>(chooser.getObject("listcol"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), ZamColorChooser::kNameCount);
  for (int i = 0; i < ZamColorChooser::kNameCount; ++i)
    EXPECT_NE(d.display->getColor(ZamColorChooser::colorNames()[i]), nullptr) << ZamColorChooser::colorNames()[i];
  EXPECT_STREQ(list->getLabel(5), "Blue Violet");
  EXPECT_EQ(dynamic_cast<ZamSlider*>(chooser.getObject("red"))->getMaxValue(), 255);
}

TEST(ZamColorChooserTest, RowValuesAreClampedToTheirRangesInBothModes) {
  // RGB rows run from 0 to 255. In HSV the hue runs to 359 and the other two rows to 100. The hue
  // is clamped, not wrapped, so 360 becomes 359 and not 0.
  struct Case {
    bool hsv;
    int in[3];
    int out[3];
  } cases[] = {
      {false, {255, 0, 128}, {255, 0, 128}},    {false, {256, -1, 1000}, {255, 0, 255}},
      {true, {359, 100, 100}, {359, 100, 100}}, {true, {360, 101, -1}, {359, 100, 0}},
      {true, {400, -5, 50}, {359, 0, 50}},      {true, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hsv ? "HSV " : "RGB ") + std::to_string(c.in[0]) + " " + std::to_string(c.in[1]) + " " +
                 std::to_string(c.in[2]));
    int values[3] = {c.in[0], c.in[1], c.in[2]};
    ZamColorChooser::clampRows(c.hsv, values);
    // Copied into vectors so that all three values are compared and printed together; arrays would
    // compare as pointers.
    EXPECT_EQ(std::vector<int>(values, values + 3), std::vector<int>(c.out, c.out + 3));
  }
  EXPECT_EQ(ZamColorChooser::fromByte(255), 65535);
  // A byte is repeated in both halves of the 16-bit value: 255 gives 65535 and 128 gives 0x8080.
  // Going back loses the low bits, so 0x8080 and 0x80FF both give 128.
  EXPECT_EQ(ZamColorChooser::fromByte(128), 0x8080);
  EXPECT_EQ(ZamColorChooser::toByte(0x8080), 128);
  EXPECT_EQ(ZamColorChooser::toByte(0x80FF), 128);
}

TEST(ZamColorChooserTest, SlidersAndTypedNumbersMakeTheColourInRgbAndHsv) {
  DialogDisplay d;
  ZamColorChooser chooser(d.display.get());
  auto* red = dynamic_cast<ZamSlider*>(chooser.getObject("red"));
  red->setValue(255, false);
  chooser.sliderMoved();
  std::uint16_t rgb[3];
  rgbOf(chooser.getColor(), rgb);
  EXPECT_EQ(rgb[0], 65535);
  EXPECT_EQ(rgb[1], 0);
  // Red is still full, so taking 300 as 255 makes yellow. The clamped number is also written back
  // into the field, which then shows 255.
  typeInto(chooser, "tgreen", "300");
  rgbOf(chooser.getColor(), rgb);
  EXPECT_EQ(rgb[1], 65535) << "300 is taken as 255";
  EXPECT_STREQ(dynamic_cast<ZamNumberField*>(chooser.getObject("tgreen"))->getLabel(), "255");

  // Switching the mode keeps the colour and changes what the rows mean: yellow's 255, 255, 0
  // becomes hue 60 with saturation 100.
  chooser.changeSliders(true);
  EXPECT_TRUE(chooser.isHSV());
  EXPECT_EQ(dynamic_cast<ZamSlider*>(chooser.getObject("red"))->getMaxValue(), 359);
  EXPECT_EQ(dynamic_cast<ZamSlider*>(chooser.getObject("green"))->getMaxValue(), 100);
  // Yellow: hue 60, full saturation and value.
  EXPECT_EQ(sliderValue(chooser, "red"), 60);
  EXPECT_EQ(sliderValue(chooser, "green"), 100);
  typeInto(chooser, "tred", "400");
  EXPECT_EQ(sliderValue(chooser, "red"), 359);
  // The negative hue stops at 0 and does not wrap round to 355, so the colour is pure red, and the
  // return to RGB puts the red slider at 255.
  typeInto(chooser, "tred", "-5");
  EXPECT_EQ(sliderValue(chooser, "red"), 0);
  rgbOf(chooser.getColor(), rgb);
  EXPECT_EQ(rgb[0], 65535);
  EXPECT_EQ(rgb[1], 0) << "hue 0 is red";
  chooser.changeSliders(false);
  EXPECT_EQ(sliderValue(chooser, "red"), 255);
  EXPECT_TRUE(errorsOf(d.errors.lines).empty());
}

TEST(ZamColorChooserTest, AChosenColourIsAnsweredACancelledChooserAnswersNothing) {
  DialogDisplay d;
  ZamColorChooser chooser(d.display.get());
  ZamModalScript::pushColor(0x8080, 0, 0xFFFF);
  ZamColor* color = chooser.get();
  ASSERT_NE(color, nullptr);
  std::uint16_t rgb[3];
  rgbOf(color, rgb);
  EXPECT_EQ(rgb[0], 0x8080);
  EXPECT_EQ(rgb[2], 0xFFFF);
  // The answered colour is also shown in the rows: 0x8080 comes down to 128 on the slider.
  EXPECT_EQ(sliderValue(chooser, "red"), 128);
  ZamModalScript::pushCancel();
  EXPECT_EQ(chooser.get(), nullptr);
  // Closing the window cancels, whatever answer was meant.
  ZamModalScript::pushApply([](ZamView* view) { view->close(); });
  EXPECT_EQ(chooser.get(), nullptr);
  EXPECT_STREQ(ZamModalScript::opened().back().title.c_str(), "&ColorChooserTitle");
}

TEST(ZamColorChooserTest, TheWheelTakesTheListsPlaceAndGivesItBack) {
  DialogDisplay d;
  ZamColorChooser chooser(d.display.get());
  ZamGraphic* list = chooser.getObject("listcol");
  ZamRect box;
  list->boundingBox(box, nullptr);
  chooser.changeMode(true);
  ZamPicker* picker = chooser.getPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(chooser.isVisible(list));
  // The wheel's centre lies 53 from the picker's origin both ways, so subtracting 53 from the
  // middle of the list's box puts the wheel right over it. The press below uses the same offset.
  EXPECT_EQ(picker->origin().x, box.x + std::int32_t(box.width / 2) - 53);
  EXPECT_EQ(picker->origin().y, box.y + std::int32_t(box.height / 2) - 53);
  // A press at the wheel's centre: hue 0, saturation 0, value kept.
  ZamEvent press = DialogDisplay::keyEvent(ZamButtonDown, 1);
  press.x = picker->origin().x + 53;
  press.y = picker->origin().y + 53;
  chooser.handleInput(press);
  EXPECT_EQ(picker->getHue(), 0);
  EXPECT_EQ(picker->getSaturation(), 0);
  EXPECT_EQ(picker->getValue(), 0) << "the first colour is black";
  ZamEvent release = DialogDisplay::keyEvent(ZamButtonUp, 1);
  // Each press gets its release, so the picker is not still following the first one when the value
  // bar is pressed.
  chooser.handleInput(release);
  // A press on the value bar's right end: value 1, a grey of full value.
  press.x = picker->origin().x + 104;
  press.y = picker->origin().y + 120;
  chooser.handleInput(press);
  chooser.handleInput(release);
  std::uint16_t rgb[3];
  rgbOf(chooser.getColor(), rgb);
  EXPECT_EQ(rgb[0], 65535);
  EXPECT_EQ(rgb[1], 65535);
  auto* mode = dynamic_cast<ZamOptionMenu*>(chooser.getObject("modeOption"));
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->getSelected(), 1) << "the menu shows the mode";
  // Leaving the wheel removes the picker, so the picker pointer above must not be used from here
  // on.
  chooser.changeMode(false);
  EXPECT_EQ(mode->getSelected(), 0);
  EXPECT_EQ(chooser.getPicker(), nullptr);
  EXPECT_TRUE(chooser.isVisible(list));
  ZamRect after;
  list->boundingBox(after, nullptr);
  EXPECT_EQ(after, box);
}

TEST(ZamColorChooserTest, ThePickersPointsGiveValuesHuesAndSaturations) {
  // The bar runs from x 3 to 104, 101 steps, and is clamped outside. For x 53 that gives (53 - 3)
  // / 101 = 0.4950495.
  struct ValueCase {
    int x;
    double value;
  } values[] = {{2, 0}, {3, 0}, {104, 1}, {105, 1}, {53, 0.4950495}};
  for (const ValueCase& c : values) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(ZamPicker::valueAt(c.x, 0), c.value, 1e-6);
  }
  // Hue is an angle in degrees with y pointing down, so (0, 50) is 90 and (0, -50) is 270.
  // Saturation is the distance from the centre divided by 50: 25 gives 0.5, and 80 is held at 1.
  // At the centre, where no angle exists, both are 0.
  struct WheelCase {
    int dx, dy;
    double hue, saturation;
  } wheel[] = {{0, 0, 0, 0}, {50, 0, 0, 1}, {0, 50, 90, 1}, {-25, 0, 180, 0.5}, {0, -50, 270, 1}, {0, 80, 90, 1}};
  for (const WheelCase& c : wheel) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // -1 is no valid hue or saturation, so an output left unset fails the checks.
    double hue = -1, saturation = -1;
    ZamPicker::hueSaturationAt(c.dx, c.dy, hue, saturation);
    EXPECT_NEAR(hue, c.hue, 1e-9);
    EXPECT_NEAR(saturation, c.saturation, 1e-9);
  }
}

TEST(ZamColorChooserTest, TheOptionMenusSwitchTheWheelAndTheSliders) {
  DialogDisplay d;
  ZamColorChooser chooser(d.display.get());
  auto* mode = dynamic_cast<ZamOptionMenu*>(chooser.getObject("modeOption"));
  auto* sliders = dynamic_cast<ZamOptionMenu*>(chooser.getObject("slidersOption"));
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(sliders, nullptr);
  // setSelected with false only moves the choice; valueChanged() then stands in for the user's
  // pick and makes the chooser react. Both calls are needed, in this order.
  mode->setSelected(1, false);
  mode->valueChanged();
  EXPECT_NE(chooser.getPicker(), nullptr);
  sliders->setSelected(1, false);
  sliders->valueChanged();
  EXPECT_TRUE(chooser.isHSV());
  auto* label = dynamic_cast<ZamMessageLabel*>(chooser.getObject("rLabel"));
  ASSERT_NE(label, nullptr);
  // The row labels follow the mode, so the first row now reads H.
  EXPECT_STREQ(label->getLabel(), "H");
  mode->setSelected(0, false);
  mode->valueChanged();
  EXPECT_EQ(chooser.getPicker(), nullptr);
}
