// The root of every graphic that draws with a palette. The palette is a
// shared palette of the display whose count the graphic holds; attribute
// changes take another shared palette instead of changing it.
#pragma once

#include "zamvistra/graphics/ZamGraphic.h"

class ZamColorPattern;
class ZamDisplay;
class ZamLineStyle;
class ZamPattern;
struct ZamEvent;
struct ZamICValue;
template <class Object>
class ZamPropertyTable;

class ZamSimpleGraphic : public ZamGraphic {
 public:
  // A none palette means the display's default palette.
  ZamSimpleGraphic(ZamDisplay* display, ZamPalette* palette);
  ZamSimpleGraphic(const ZamSimpleGraphic& other);
  ~ZamSimpleGraphic() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;

  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setFont(ZamFont* font) override;
  // The palette's attribute and mask words, in place.
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void setMask(std::int32_t mask) override;
  void setLineWidth(std::uint16_t width) override;
  void setPalette(ZamPalette* palette) override;
  ZamPalette* getPalette() const override { return palette_; }
  void setPattern(ZamPattern* pattern) override;
  void setColorPattern(ZamColorPattern* pattern) override;
  void setLineStyle(ZamLineStyle* style) override;
  void setFillStyle(std::int32_t style) override;
  void setFillRule(std::int32_t rule) override;
  void setArcMode(std::int32_t mode) override;
  // Flag 0: the shared palette with the two colours exchanged.
  void invert(int flag) override;
  // The geometry settings, then, while the graphic has the display's
  // default palette, its palette settings ("palette", colours, font,
  // patterns, line style and width, fill style, arc mode, fill rule).
  void applyResources(ZamDisplay* display, const char* second1, const char* second2, const char* first1,
                      const char* first2) override;
  // Draws once with another palette (no counting).
  void drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                   const ZamRegion* clip) override;
  void setPaletteField(ZamPalette* palette) override { palette_ = palette; }
  // A graphic that uses the input method leaves the context of its old
  // holder's window and joins the new one's.
  void setHolder(ZamGraphicHolder* holder) override;

  // Input-method hooks: the graphic's part in the input context of the
  // window its holder shows it in; without a holder they do nothing.
  virtual void imOpen();
  virtual void imClose();
  virtual void imSetFocus(int count, const ZamICValue* values);
  virtual void imUnsetFocus();
  virtual void imSetValues(int count, const ZamICValue* values);
  // The text of a key event (status 1: it does not fit the buffer; 2: the
  // input method failed).
  virtual int imLookupString(const ZamEvent& event, char* buffer, int size, int* status);

  ZamDisplay* getDisplay() const;
  static ZamClassInfo* classInfo();

 private:
  struct Attributes;
  void takeShared(const Attributes& attributes);
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The palette's properties, one row each.
  static const ZamPropertyTable<ZamSimpleGraphic>& propertyTable();

  ZamPalette* palette_;
  // The holder whose window's input context has the graphic among its
  // users: holders exchange the graphic's holder record before they tell
  // it of the change, so the holder it leaves is known only from here.
  ZamGraphicHolder* inputHolder_ = nullptr;
};
