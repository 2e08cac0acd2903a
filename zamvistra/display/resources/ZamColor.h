// A named, reference-counted colour of one display: 16-bit red, green and
// blue and the pixel value the screen draws it with (the colour value on a
// true-colour screen, a palette entry index with bit 24 set on a palette
// screen; -1 when no pixel could be had).
#pragma once

#include "zamvistra/display/internal/ZamResource.h"

#include <cstdint>

class ZamDisplay;

class ZamColor : public ZamResource {
 public:
  static constexpr std::uint32_t kNoPixel = 0xFFFFFFFFu;
  static constexpr std::uint32_t kPaletteIndexBit = 0x01000000u;

  // By name: a table name, an ini key of section "Colors", or #rgb, #rrggbb,
  // #rrrrggggbbbb.
  ZamColor(ZamDisplay* display, const char* name, bool isMutable);
  // By components; the name may be none (then a colour that is not mutable
  // gets no pixel).
  ZamColor(ZamDisplay* display, std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool isMutable,
           const char* name = nullptr);
  // A pixel value that comes from the screen, named "external color": a
  // colour value, or with palette entries (4 bytes each: red, green, blue,
  // flags) an index into them.
  ZamColor(ZamDisplay* display, std::uint32_t pixel, const std::uint8_t* paletteEntries);
  ~ZamColor() override;

  // Renames only a mutable colour.
  void setName(const char* name) override;
  virtual bool isBad() const { return pixel_ == kNoPixel; }
  virtual void setAliasName(const char* name);

  void getRGB(std::uint16_t* red, std::uint16_t* green, std::uint16_t* blue) const;
  void getHSV(float* hue, float* saturation, float* value) const;
  std::uint16_t red() const { return red_; }
  std::uint16_t green() const { return green_; }
  std::uint16_t blue() const { return blue_; }
  std::uint32_t pixel() const { return pixel_; }
  bool isMutable() const { return mutable_ != 0; }
  bool isAllocated() const { return allocated_ != 0; }
  const char* aliasName() const { return aliasName_; }
  const void* colorMapLink() const { return colorMapLink_; }

  // The pixel as a palette device knows it: the colour value (24 bits) on a
  // true-colour screen, else the palette index.
  std::uint32_t getPixel() const;

  // Parses a colour name into 16-bit components; false when it is no colour.
  static bool parseName(ZamDisplay* display, const char* name, std::uint16_t* red, std::uint16_t* green,
                        std::uint16_t* blue);
  // Blanks removed and A-Z in lower case ("#" names of 4 or 7 characters
  // are kept as they are).
  static void normalizeName(const char* name, char* out, int size);

 private:
  void allocate();
  void allocateEntry(std::uint8_t flags, bool solid);

  std::uint32_t pixel_ = kNoPixel;
  std::int32_t mutable_ = 0;
  std::uint16_t red_ = 0;
  std::uint16_t green_ = 0;
  std::uint16_t blue_ = 0;
  const void* colorMapLink_ = nullptr;
  std::int32_t allocated_ = 0;
  char* aliasName_ = nullptr;
};

// The first colour-name table entry whose components equal the high bytes
// of the 16-bit components; none when absent.
const char* ZamFindColorName(std::uint16_t red, std::uint16_t green, std::uint16_t blue);

// Hue in degrees (0 to 360), saturation and value 0 to 1.
void ZamRGBToHSV(std::uint16_t red, std::uint16_t green, std::uint16_t blue, float* hue, float* saturation,
                 float* value);
void ZamHSVToRGB(float hue, float saturation, float value, std::uint16_t* red, std::uint16_t* green,
                 std::uint16_t* blue);

// The highlight, shadow and middle shades of a relief in a colour (none for
// an out-parameter that is not wanted).
void ZamComputeReliefColors(ZamColor* color, ZamColor** highlight, ZamColor** shadow, ZamColor** middle);
