// A text field with a small button at its right end: the button opens a
// file browser and the chosen path becomes the field's text, as if typed
// and validated. Its panel-file fields are the text field's.
#pragma once

#include "zamvistra/gadgets/fields/ZamTextField.h"

class ZamBitmap;
class ZamFileBrowser;

class ZamFileSelectorField : public ZamTextField {
 public:
  // The button's width at the field's right end.
  static constexpr std::int32_t kButtonWidth = 17;
  static constexpr const char* kBitmapName = "zamloadf.xbm";

  ZamFileSelectorField(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint16_t thickness,
                       ZamPalette* palette = nullptr);
  ZamFileSelectorField(ZamInputFile& input, ZamPalette* palette);
  ZamFileSelectorField(const ZamFileSelectorField& other);
  ~ZamFileSelectorField() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamFileSelectorField(*this); }
  bool handleEvent(ZamEvent& event) override;
  // The text keeps clear of the button.
  void textBox(ZamRect& rect) const override;

  // The button's zone, edges included, in the field's coordinates.
  ZamRect buttonZone() const;
  bool isPressed() const { return pressed_; }
  // Made on the first press of the button.
  ZamFileBrowser* getBrowser() const { return browser_; }

  // The button's picture: the display's bitmap of that name, read along
  // its path, else the toolkit's own drawing of a folder.
  static ZamBitmap* buttonBitmap(ZamDisplay* display);

 private:
  void openBrowser();

  ZamFileBrowser* browser_ = nullptr;
  bool pressed_ = false;
};
