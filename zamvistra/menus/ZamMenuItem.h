// One entry of a menu: a label, a bitmap, a graphic, a separator or a
// tear-off line, with its check and radio marks, sensitivity, submenu,
// accelerator and the callback run when the user chooses it. Items are
// plain value-interface objects, not graphics.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class ZamAbstractPort;
class ZamBitmap;
class ZamDisplay;
class ZamGraphic;
class ZamInputFile;
class ZamOutputFile;
class ZamPalette;
class ZamPopupMenu;
class ZamRegion;
class ZamSymbol;
template <class Object>
class ZamPropertyTable;

class ZamMenuItem : public ZamValueInterface {
 public:
  enum Kind : std::int32_t { kLabel = 0, kBitmap = 1, kGraphic = 2, kSeparator = 3, kTearOff = 4 };
  // The flags word of an item in a panel file.
  enum StreamFlag : std::uint32_t {
    kHasLabel = 0x0002,
    kHasBitmap = 0x0004,
    kHasGraphic = 0x0008,
    kIsChecked = 0x0010,
    kIsInsensitive = 0x0020,
    kIsReadOnly = 0x0040,
    kHasCallbackName = 0x0080,
    kHasSubMenu = 0x0100,
    kHasAcceleratorText = 0x0200,
    kHasAcceleratorKey = 0x0400,
    kHasAcceleratorModifiers = 0x0800,
    kIsTearOff = 0x1000,
    kIsToggle = 0x2000,
    kIsRadio = 0x4000,
  };
  static constexpr std::uint32_t kKnownFlags = 0x7FFE;

  ZamMenuItem();
  // One item of a panel file; the palette's display gives the bitmaps.
  ZamMenuItem(ZamInputFile& input, ZamPalette* palette);
  ~ZamMenuItem() override;

  // Takes a copy of everything the other item holds (its submenu copied).
  void copy(const ZamMenuItem& other);
  void write(ZamOutputFile& output) const;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void lock() override {}
  void unLock() override {}

  // The size the item needs; margins are 5 pixels each side, 1 above and below.
  virtual void computeSize(ZamPalette* palette, std::uint32_t& width, std::uint32_t& height, bool withMargins) const;
  // The content inside rect; the menu has drawn background and marks.
  virtual void draw(ZamAbstractPort* port, ZamPalette* text, ZamPalette* light, ZamPalette* dark, const ZamRect& rect,
                    std::uint32_t acceleratorWidth, const ZamRegion* clip) const;

  // Content.
  Kind getKind() const { return kind_; }
  const char* getLabel() const { return kind_ == kLabel ? label_ : nullptr; }
  ZamBitmap* getBitmap() const { return kind_ == kBitmap ? bitmap_ : nullptr; }
  ZamGraphic* getGraphic() const { return kind_ == kGraphic ? graphic_ : nullptr; }
  // Without copy the item keeps the caller's text, which must outlive it.
  void setLabel(const char* text, bool copy = true);
  void setBitmap(ZamBitmap* bitmap);
  void setGraphic(ZamGraphic* graphic);
  void setTearOff();

  // Flags.
  bool isToggle() const { return toggle_; }
  bool isChecked() const { return checked_; }
  bool isRadio() const { return radio_; }
  bool isSensitive() const { return sensitive_; }
  bool isReadOnly() const { return readOnly_; }
  void setToggle(bool flag);
  void setChecked(bool flag);
  void setRadio(bool flag);
  void setSensitive(bool flag);
  void setReadOnly(bool flag);
  bool isSelectable() const;

  // Submenu (owned).
  ZamPopupMenu* getSubMenu() const { return subMenu_; }
  void setSubMenu(ZamPopupMenu* menu, bool copy);
  // Gives the submenu to the caller.
  ZamPopupMenu* releaseSubMenu();

  // Callback.
  ZamCallbackFunction getCallback() const { return callback_; }
  ZamWord getClientData() const { return clientData_; }
  void setCallback(ZamCallbackFunction function, ZamWord data = ZamWord()) {
    callback_ = function;
    clientData_ = data;
  }
  ZamSymbol* getCallbackName() const { return callbackName_; }
  void setCallbackName(ZamSymbol* name);
  ZamSymbol* getCallbackLanguage() const { return callbackLanguage_; }
  void setCallbackLanguage(ZamSymbol* language) { callbackLanguage_ = language; }

  // Texts and accelerator.
  const char* getAcceleratorText() const { return hasAccelerator_ ? acceleratorText_.c_str() : nullptr; }
  void setAcceleratorText(const char* text);
  const char* getAuxText() const { return hasAux_ ? auxText_.c_str() : nullptr; }
  void setAuxText(const char* text);
  std::uint16_t getAcceleratorKey() const { return acceleratorKey_; }
  std::uint16_t getAcceleratorModifiers() const { return acceleratorModifiers_; }
  void setAcceleratorKey(std::uint16_t key);
  void setAcceleratorModifiers(std::uint16_t modifiers);
  std::uint32_t getAcceleratorWidth(ZamPalette* palette) const;

  // The translated label without mnemonic markers; empty for other kinds.
  std::string getDisplayedLabel(ZamDisplay* display) const;
  // The mnemonic of the translated label, 0 when none.
  char getMnemonic(ZamDisplay* display) const;
  static bool isRightToLeft();

  // Changes of items reach a torn-off copy through this hook, unless
  // suspended.
  using ChangeHook = void (*)(ZamMenuItem* item);
  static void setChangeHook(ChangeHook hook);
  static ChangeHook getChangeHook();
  static void suspendNotification();
  static void resumeNotification();
  static bool notificationSuspended();
  // The next character after blanks, EOF at the end, without failing the stream.
  static int nextAfterBlanks(std::istream& in);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The item's properties, one row each.
  static const ZamPropertyTable<ZamMenuItem>& propertyTable();
  void releaseContent();
  void notify();
  void readContent(ZamInputFile& input, ZamPalette* palette, std::uint32_t flags);
  void readLinks(ZamInputFile& input, std::uint32_t flags);
  void drawSeparator(ZamAbstractPort* port, ZamPalette* light, ZamPalette* dark, const ZamRect& rect,
                     bool dashed) const;
  void drawAccelerator(ZamAbstractPort* port, ZamPalette* text, const ZamRect& rect, std::uint32_t acceleratorWidth,
                       const ZamRegion* clip) const;

  const char* label_ = nullptr;
  std::string ownLabel_;
  ZamBitmap* bitmap_ = nullptr;
  ZamGraphic* graphic_ = nullptr;
  Kind kind_ = kSeparator;
  bool toggle_ = false;
  bool checked_ = false;
  bool radio_ = false;
  bool sensitive_ = true;
  bool readOnly_ = false;
  ZamPopupMenu* subMenu_ = nullptr;
  ZamCallbackFunction callback_ = nullptr;
  ZamSymbol* callbackName_ = nullptr;
  ZamWord clientData_ = ZamWord();
  bool hasAux_ = false;
  std::string auxText_;
  bool hasAccelerator_ = false;
  std::string acceleratorText_;
  std::uint16_t acceleratorKey_ = 0;
  std::uint16_t acceleratorModifiers_ = 0;
  ZamSymbol* callbackLanguage_ = nullptr;
};
