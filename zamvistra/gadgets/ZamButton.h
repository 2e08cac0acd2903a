// A push button: a message label drawn raised, sunken while held, that
// calls its generic callbacks when activated by the pointer, by Space or
// Return, or by its mnemonic; it may repeat while held.
#pragma once

#include "zamvistra/gadgets/ZamMessageLabel.h"

class ZamBitmap;
class ZamTimer;
template <class Object>
class ZamPropertyTable;

class ZamButton : public ZamMessageLabel {
 public:
  // Flags of the button.
  static constexpr std::uint32_t kAlignmentStored = 1;
  static constexpr std::uint32_t kAutoRepeat = 2;
  // A bitmap name of a panel file is shorter than this.
  static constexpr std::size_t kLongestBitmapName = 511;

  ZamButton(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint16_t thickness,
            ZamPalette* palette = nullptr);
  ZamButton(ZamInputFile& input, ZamPalette* palette);
  ZamButton(const ZamButton& other);
  // Stops the repeat when this button is the repeating one.
  ~ZamButton() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamButton(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "Button"; }
  bool defaultFocusable() const override { return true; }
  void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                     const ZamRegion* clip) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  bool handleEvent(ZamEvent& event) override;

  // Calls the generic callbacks.
  virtual void activate();

  ZamBitmap* getBitmap() const { return bitmap_; }
  // Locks the new bitmap and unlocks the old one.
  void setBitmap(ZamBitmap* bitmap);
  bool isAutoRepeat() const { return (getFlags() & kAutoRepeat) != 0; }
  void setAutoRepeat(bool flag) { setFlag(kAutoRepeat, flag); }
  std::uint32_t getAutoRepeatPeriod() const { return autoRepeatPeriod_; }
  void setAutoRepeatPeriod(std::uint32_t period) { autoRepeatPeriod_ = period; }
  // The button whose repeat timer runs, or none.
  static ZamButton* repeatingButton();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The button's own properties, one row each.
  static const ZamPropertyTable<ZamButton>& propertyTable();
  void readContents(ZamInputFile& input);
  ZamBitmap* findBitmap(const std::string& name);
  void showPressed();
  void showReleased();
  bool pointerEvent(ZamEvent& event);
  bool keyEvent(ZamEvent& event);
  void startRepeat();
  static void stopRepeat();
  static void tick(ZamTimer* timer, void* argument);

  ZamBitmap* bitmap_ = nullptr;
  std::uint32_t reserved_ = 0;
  std::uint32_t autoRepeatPeriod_ = 200;
};
