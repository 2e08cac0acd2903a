// The root of every interactive control: a rectangle with a relief
// thickness, a flags word (inactive, transparent, inverted), five palettes
// derived from the main one, hooks for the keyboard focus and the pointer's
// entry, and a drawing left to the handler of the display's current look.
#pragma once

#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <cstdint>

class ZamContainer;
class ZamGadgetInteractor;
class ZamPort;
class ZamView;
template <class Object>
class ZamPropertyTable;

class ZamGadget : public ZamSimpleGraphic {
 public:
  // Bits 0-26 of the flags belong to the subclasses.
  static constexpr std::uint32_t kFixedBreadth = 0x08000000;
  static constexpr std::uint32_t kTransparent = 0x10000000;
  static constexpr std::uint32_t kInactive = 0x20000000;
  static constexpr std::uint32_t kInverted = 0x40000000;
  // Only in panel files: the gadget does not take the focus.
  static constexpr std::uint32_t kNotFocusable = 0x80000000;

  // A none palette means the display's default palette.
  ZamGadget(ZamDisplay* display, std::uint16_t thickness, ZamPalette* palette);
  ZamGadget(ZamDisplay* display, const ZamRect& rect, std::uint16_t thickness, ZamPalette* palette);
  // The gadget fields of an object entry: x y w h, an optional F<flags>, the
  // thickness.
  ZamGadget(ZamInputFile& input, ZamPalette* palette);
  // The same, taking a negative width or height as its absolute value and
  // saying so through sizeReadNegative (a bar that follows the look's
  // thickness stores its own one negated).
  ZamGadget(ZamInputFile& input, ZamPalette* palette, bool signedSize);
  ZamGadget(const ZamGadget& other);
  ~ZamGadget() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();

  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setFont(ZamFont* font) override;
  void setColorPattern(ZamColorPattern*) override {}
  void setPattern(ZamPattern*) override {}
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void setFillStyle(std::int32_t) override {}
  void setLineStyle(ZamLineStyle* style) override;
  void setLineWidth(std::uint16_t width) override;
  void setArcMode(std::int32_t) override {}
  void setFillRule(std::int32_t) override {}
  void setPalette(ZamPalette* palette) override;
  // Toggles the inverted state.
  void invert(int flag) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamGadget(*this); }
  void write(ZamOutputFile& output) const override;
  int getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) override;
  bool defaultFocusable() const override { return false; }
  bool takesOwnInput() const override { return true; }
  bool isInactive() const override { return (flags_ & kInactive) != 0; }

  virtual void setThickness(std::uint16_t thickness) { thickness_ = thickness; }
  // Asks the holder to draw the gadget again.
  virtual void reDraw();
  virtual void focusIn();
  virtual void focusOut();
  virtual void enterGadget();
  virtual void leaveGadget();
  virtual void setFixedBreadth(bool flag) { setFlag(kFixedBreadth, flag); }
  virtual void setTransparent(bool flag) { setFlag(kTransparent, flag); }
  virtual void lookChanged() { updateLook(); }
  // The gadget's own reaction to a change the user made: its generic
  // callbacks; a gadget with a value also hands it to its value attributes.
  virtual void valueChanged();

  // Reports a change the user made to the gadget: to the gadget interactor
  // its holder keeps for it when there is one, else to its valueChanged.
  static void activate(ZamGadget* gadget);
  // The gadget interactor the gadget's holder keeps for it, or none.
  static ZamGadgetInteractor* heldInteractor(ZamGadget* gadget);
  // Whether the palette keeps the display's default background and
  // foreground.
  bool sameDisplayOrigin() const;

  // The handler of the current look makes the derived palettes again.
  void updateLook();
  // The holder's transformer, view and port; none without a holder.
  const ZamTransformer* getTransformer() const;
  ZamView* getView() const;
  ZamPort* getPort() const;
  // The container that shows the gadget, or none.
  ZamContainer* getContainer() const;

  const ZamRect& getRect() const { return rect_; }
  std::uint16_t getThickness() const { return thickness_; }
  std::uint32_t getFlags() const { return flags_; }
  bool isActive() const { return !isInactive(); }
  // No redraw.
  void setActive(bool flag) { setFlag(kInactive, !flag); }
  bool isTransparent() const { return (flags_ & kTransparent) != 0; }
  bool isInverted() const { return (flags_ & kInverted) != 0; }
  std::uint32_t getLastLook() const { return lastLook_; }

  ZamPalette* getInversePalette() const { return inverse_; }
  ZamPalette* getReliefPalette1() const { return relief1_; }
  ZamPalette* getReliefPalette2() const { return relief2_; }
  ZamPalette* getReliefPalette3() const { return relief3_; }
  ZamPalette* getInsensitivePalette() const { return insensitive_; }
  // Locks the five new palettes, then unlocks the old ones.
  void takeDerivedPalettes(ZamPalette* inverse, ZamPalette* relief1, ZamPalette* relief2, ZamPalette* relief3,
                           ZamPalette* insensitive);

 protected:
  void setFlag(std::uint32_t mask, bool on) { flags_ = on ? (flags_ | mask) : (flags_ & ~mask); }
  void setFlags(std::uint32_t flags) { flags_ = flags; }
  // The flags a panel form keeps: a subclass leaves out the ones that only say what the
  // user is doing at the moment.
  virtual std::uint32_t storedFlags() const { return flags_; }
  // Replaces the box without a transformation (sizes of 0 become 1).
  void setRect(const ZamRect& rect);
  // Bit 1: the width read was negative; bit 2: the height.
  int sizeReadNegative() const { return sizeReadNegative_; }
  // Whether the look changed since the last drawing (lookChanged then runs).
  void checkLook();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The gadget's own properties, one row each.
  static const ZamPropertyTable<ZamGadget>& propertyTable();
  void readFields(ZamInputFile& input, bool signedSize);
  void finishRead();

  ZamRect rect_{0, 0, 1, 1};
  std::uint16_t thickness_ = 0;
  ZamPalette* inverse_ = nullptr;
  ZamPalette* relief1_ = nullptr;
  ZamPalette* relief2_ = nullptr;
  ZamPalette* relief3_ = nullptr;
  ZamPalette* insensitive_ = nullptr;
  std::uint32_t flags_ = 0;
  std::uint32_t lastLook_ = 0;
  int sizeReadNegative_ = 0;
};

// The symbols of the gadgets' callbacks and tool tips.
struct ZamGadgetSymbols {
  ZamSymbol* focusIn;
  ZamSymbol* focusOut;
  ZamSymbol* enterGadget;
  ZamSymbol* leaveGadget;
  ZamSymbol* toolTip;
  ZamSymbol* thickness;
  ZamSymbol* active;
  ZamSymbol* transparent;
  ZamSymbol* inverted;
  ZamSymbol* focusable;
  ZamSymbol* redraw;
  static const ZamGadgetSymbols& get();
};
