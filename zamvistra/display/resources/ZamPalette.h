// The drawing attributes of a graphic: colours, font, pattern or colour
// pattern, line style and width, fill style, fill rule, arc mode, drawing
// mode, mask and clip. Palettes made through the display are shared: every
// request for the same ten keyed attributes gets the same palette.
// A palette holds a lock on every resource it names (colours, font,
// pattern, colour pattern, line style), so none is freed while it is used.
#pragma once

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/internal/ZamResource.h"

#include <array>
#include <cstdint>

class ZamColor;
class ZamColorPattern;
class ZamDisplay;
class ZamFont;
class ZamLineStyle;
class ZamPaletteGDICache;
class ZamPattern;

class ZamPalette : public ZamResource {
 public:
  enum DrawMode : std::int32_t {
    kCopy = 0,
    kOr = 1,
    kAnd = 2,
    kXor = 3,
    kInvert = 4,
    kNotCopy = 5,
    kNotOr = 6,
    kNotAnd = 7,
    kXor2 = 8,
  };

  // Shared: missing resources take the display's defaults; entered in the
  // display's table.
  ZamPalette(ZamDisplay* display, ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
             ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth, std::int32_t attribute,
             std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode);
  // Stand-alone, not shared, with the display's defaults.
  explicit ZamPalette(ZamDisplay* display);
  ~ZamPalette() override;

  // Deletes a shared palette when its last holder lets go.
  void unLock() override;

  void setBackground(ZamColor* color);
  void setForeground(ZamColor* color);
  void invert();
  void setPattern(ZamPattern* pattern);
  void setLineStyle(ZamLineStyle* style, std::uint16_t width);
  void setMode(std::int32_t mode) { mode_ = mode; }
  void setAttribute(std::int32_t word) { attribute_ = word; }
  void setMask(std::int32_t mask) { mask_ = mask; }
  // A rectangle or region clip (none: unchanged); while the display prints,
  // it goes to the printing port instead.
  void setClip(const ZamRect* rect);
  void setClip(const ZamRegion* region);
  // Removes every clip rectangle.
  void resetClip();
  // Replaces the font for one drawing, without locks or table changes.
  void setFontAtPort(ZamFont* font) { font_ = font; }

  bool isShared() const { return shared_ != 0; }
  ZamColor* background() const { return background_; }
  ZamColor* foreground() const { return foreground_; }
  ZamFont* font() const { return font_; }
  ZamColorPattern* colorPattern() const { return colorPattern_; }
  ZamPattern* pattern() const { return pattern_; }
  ZamLineStyle* lineStyle() const { return lineStyle_; }
  std::uint16_t lineWidth() const { return lineWidth_; }
  std::int32_t mode() const { return mode_; }
  std::int32_t fillStyle() const { return fillStyle_; }
  std::int32_t mask() const { return mask_; }
  std::int32_t fillRule() const { return fillRule_; }
  std::int32_t arcMode() const { return arcMode_; }
  std::int32_t attribute() const { return attribute_; }
  const ZamRegion& clip() const { return clip_; }
  ZamPaletteGDICache* gdiCache() const { return gdi_; }

  // The table key of the ten attributes.
  std::uint32_t key() const;
  static std::uint32_t keyOf(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                             ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                             std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode);
  bool sameAttributes(ZamColor* background, ZamColor* foreground, ZamFont* font, ZamPattern* pattern,
                      ZamColorPattern* colorPattern, ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                      std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) const;

 private:
  void registerPalette();
  void leaveTable();
  void enterTable();
  void reresolve();
  // Puts the resource in the slot, holding it and letting the old one go;
  // nothing for none or the same one.
  template <typename Resource>
  void replaceHeld(Resource*& slot, Resource* resource);
  // Every resource the palette holds a lock on (absent ones are none).
  std::array<ZamResource*, 6> held() const;

  ZamPaletteGDICache* gdi_ = nullptr;
  std::int32_t shared_ = 0;
  ZamColor* background_ = nullptr;
  ZamColor* foreground_ = nullptr;
  ZamFont* font_ = nullptr;
  ZamColorPattern* colorPattern_ = nullptr;
  ZamPattern* pattern_ = nullptr;
  ZamLineStyle* lineStyle_ = nullptr;
  std::uint16_t lineWidth_ = 0;
  std::int32_t mode_ = 0;
  std::int32_t fillStyle_ = 0;
  std::int32_t mask_ = 65535;
  std::int32_t fillRule_ = 0;
  std::int32_t arcMode_ = 0;
  std::int32_t attribute_ = 0;
  ZamRegion clip_;
  bool inTable_ = false;
};
