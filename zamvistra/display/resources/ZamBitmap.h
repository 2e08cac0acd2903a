// Bitmaps: ports whose pixels live in memory (depth 1 for monochrome, the
// display's depth for colour), with an optional monochrome mask that marks
// transparent pixels (white keeps the destination) and a transparent pixel
// value from which the mask can be computed.
#pragma once

#include "zamvistra/display/drawing/ZamPort.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

class ZamColor;

class ZamBitmap : public ZamPort {
 public:
  static constexpr std::int32_t kNoTransparency = -1;

  // Empty (white); a depth above 1 takes the display's depth.
  ZamBitmap(ZamDisplay* display, std::uint16_t width, std::uint16_t height, std::uint16_t depth);
  // From image data, rows top-down, the caller's data unchanged. Depth 1:
  // rows of bytesPerRow bytes (by default (width + 7) / 8), the first pixel
  // of each byte in its least significant bit, a set bit white (drawn in the
  // palette's background, a clear bit in its foreground). Deeper: the form
  // of drawDIB.
  ZamBitmap(ZamDisplay* display, std::uint16_t width, std::uint16_t height, std::uint16_t depth,
            const std::uint8_t* data, std::uint32_t bytesPerRow = 0);
  // Around an existing image (owned: released with the bitmap).
  ZamBitmap(ZamDisplay* display, std::shared_ptr<plat::Image> image, bool owned = true);
  ~ZamBitmap() override;

  int isBitmap() const override { return 1; }
  std::uint16_t depth() const override { return depth_; }
  plat::Image* surface() override { return image_.get(); }
  const std::shared_ptr<plat::Image>& image() const { return image_; }

  void lock() override;
  // The bitmap (and its share of the mask) goes when the count reaches 0.
  void unLock() override;
  std::int32_t lockCount() const { return lockCount_; }
  const char* getName() override { return name_; }
  void setName(const char* name);

  // A monochrome mask (none removes it): 1; a mask of another depth: 0 and
  // an error, the previous mask kept.
  int setMask(ZamBitmap* mask);
  ZamBitmap* getMask() const { return mask_; }
  std::int32_t getTransparentPixel() const { return transparent_; }
  // A palette index on palette screens, 0x00RRGGBB on deeper ones.
  void setTransparentPixel(std::int32_t pixel) { transparent_ = pixel; }
  // Computes the mask from the transparent pixel (none when it is -1).
  void setTransparency();
  // The transparent colour as the display draws it ("Transparency" false:
  // as given).
  std::uint32_t renderedTransparentColor() const;
  // Keeps a colour alive as long as the bitmap (one lock).
  void addColor(ZamColor* color);
  const std::vector<ZamColor*>& colors() const { return colors_; }

  // Puts top-down rows into a rectangle: depth 1 the first pixel in the most
  // significant bit and a set bit for a black pixel; depths up to 8 one
  // palette index per pixel; deeper 4 bytes per pixel (0, red, green, blue).
  // Each row holds size / height bytes.
  void drawDIB(const ZamRect& rect, const std::uint8_t* data, std::uint32_t size);
  // The rows of a rectangle in the same form.
  std::vector<std::uint8_t> getImageData(const ZamRect& rect) const;
  // Puts other pixels in place of the bitmap's (holders keep the object).
  void replaceImage(std::shared_ptr<plat::Image> image);

  // The bitmap's stream form of panel files ("P4" for depth 1, "P0" for
  // colour; raw PBM or PPM on a true-colour display): 1, or 0 on failure.
  virtual int save(std::ostream& out);
  virtual int save(const char* fileName);
  // Fills the bitmap from the stream form in the resource block or file of
  // that name: 1, or 0 on failure. The two further arguments are unused.
  virtual int read(const char* name, int unused1 = 0, int unused2 = 0);

 private:
  void enterDisplay();
  static std::uint32_t rowBytes(std::uint32_t width, std::uint16_t depth);

  // Whether the pixels are the bitmap's own; nothing reads it yet.
  [[maybe_unused]] bool owned_ = true;
  char* name_ = nullptr;
  std::uint16_t depth_;
  std::vector<ZamColor*> colors_;
  std::int32_t lockCount_ = 0;
  std::int32_t transparent_ = kNoTransparency;
  ZamBitmap* mask_ = nullptr;
  std::shared_ptr<plat::Image> image_;
};

// The device-independent block of an area of a bitmap: a 40-byte bitmap
// information header (bit count 1, 8 or 32), a colour table of 2 or 256
// entries (none for 32 bits), then the rows bottom-up, each padded to a
// multiple of 4 bytes. Empty for an empty area.
std::vector<std::uint8_t> ZamMakeDIB(ZamBitmap* bitmap, const ZamRect& rect, ZamPalette* palette);
