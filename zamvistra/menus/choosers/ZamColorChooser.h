// The toolkit's colour chooser: a dialog read from the panel file
// "zamvistra/color.zam" where the user picks a colour by name, with three
// sliders and number fields (red, green, blue, or hue, saturation, value)
// or on a hue-saturation wheel, and which answers the chosen colour.
#pragma once

#include "zamvistra/gadgets/dialogs/ZamDialog.h"

class ZamColor;
class ZamNumberField;
class ZamPicker;
class ZamSlider;

class ZamColorChooser : public ZamDialog {
 public:
  static constexpr const char* kPanelFile = "zamvistra/color.zam";
  static constexpr int kNameCount = 65;

  explicit ZamColorChooser(ZamDisplay* display, plat::WindowHandle parentWindow = 0);
  ~ZamColorChooser() override;

  ZamClassInfo* getClassInfo() override;
  void handleInput(ZamEvent& event) override;
  // A number being typed counts when the dialog is answered.
  void apply() override;
  // Under the scripted answers a colour answer is the chosen colour.
  void wait(int a, int b) override;

  // Shows the colour in the sample, the rows and the wheel.
  void setColor(ZamColor* color);
  // Runs the dialog: the chosen colour, or null when it was cancelled.
  ZamColor* get(int a = 0, int b = 0);
  // The colour of the sample (none before the first one is set).
  ZamColor* getColor() const;
  bool isHSV() const { return hsvSliders_; }
  ZamPicker* getPicker() const { return picker_; }

  // The objects' callbacks.
  void sliderMoved();
  void numberFieldLeft();
  void chooseName();
  void changeMode(bool wheel);
  void changeSliders(bool hsv);

  // The rows' values kept within their ranges: 0 to 255 each in RGB;
  // 0 to 359, 0 to 100 and 0 to 100 in HSV.
  static void clampRows(bool hsv, int values[3]);
  // An 8-bit component as 16 bits and back.
  static std::uint16_t fromByte(int value) { return std::uint16_t(value * 257); }
  static int toByte(std::uint16_t component) { return component >> 8; }
  static const char* const* colorNames();

 private:
  ZamSlider* slider(int row) const;
  ZamNumberField* field(int row) const;
  // The colour of three row values in the current mode; reported and
  // none when the display can't give it.
  ZamColor* colorOfRows(const int values[3], const char* failure);
  void rowValues(ZamColor* color, int values[3]) const;
  void showRows(const int values[3], bool redrawFields);
  void configureSliders();
  void pickerMoved();

  ZamPicker* picker_ = nullptr;
  bool hsvSliders_ = false;
  bool pickerMoving_ = false;
};
