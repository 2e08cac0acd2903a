// The root of every graphic that draws with a palette. The palette is a
// shared palette of the display whose count the graphic holds; attribute
// changes take another shared palette instead of changing it.
#pragma once

#include "zamvistra/graphics/ZamGraphic.h"

class ZamColorPattern;
class ZamDisplay;
class ZamLineStyle;
class ZamPattern;

class ZamSimpleGraphic : public ZamGraphic {
 public:
  // A none palette means the display's default palette.
  ZamSimpleGraphic(ZamDisplay* display, ZamPalette* palette);
  ZamSimpleGraphic(const ZamSimpleGraphic& other);
  ~ZamSimpleGraphic() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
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

  ZamDisplay* getDisplay() const;
  static ZamClassInfo* classInfo();

 private:
  struct Attributes;
  void takeShared(const Attributes& attributes);

  ZamPalette* palette_;
};
