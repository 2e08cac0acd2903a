/*
 * Converts a decoded image into the rows a bitmap is drawn from. A mono image becomes one bit per
 * pixel whatever the display; otherwise the display's depth decides between four bytes per pixel
 * above 8 bits and one palette byte below or at it. Palette conversion also collects the matched
 * colours for the bitmap.
 */
#include "zamvistra/display/internal/ZamImagePixels.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"

namespace {

// {1, 2, 3} becomes 0x010203. Serves as the key of the colour cache and as the transparent pixel
// on deep displays.
std::uint32_t packed(ZamImageColor color) {
  return (static_cast<std::uint32_t>(color.red) << 16) | (static_cast<std::uint32_t>(color.green) << 8) | color.blue;
}

}  // namespace

ZamImagePixels::ZamImagePixels(ZamDisplay* display, const ZamImage& image, std::uint32_t matchDistance)
    : display_(display), matchDistance_(matchDistance) {
  if (image.empty()) return;
  if (image.kind() == ZamImage::Kind::Mono) {
    convertMono(image);
    return;
  }
  depth_ = display->getDepth();
  if (depth_ > 8)
    convertTrueColor(image);
  else
    convertPalette(image);
}

void ZamImagePixels::convertMono(const ZamImage& image) {
  depth_ = 1;
  // Rows are padded to 32 bits: a width of 33 takes 8 bytes.
  rowBytes_ = (static_cast<std::size_t>(image.width()) + 31) / 32 * 4;
  data_.assign(rowBytes_ * static_cast<std::size_t>(image.height()), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y))
        data_[static_cast<std::size_t>(y) * rowBytes_ + static_cast<std::size_t>(x / 8)] |=
            static_cast<std::uint8_t>(0x80u >> (x % 8));
}

void ZamImagePixels::convertTrueColor(const ZamImage& image) {
  // Four-byte pixels need no row padding, so the loop can write straight through.
  rowBytes_ = 4 * static_cast<std::size_t>(image.width());
  data_.resize(rowBytes_ * static_cast<std::size_t>(image.height()));
  std::uint8_t* out = data_.data();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      ZamImageColor color = image.colorAt(x, y);
      *out++ = 0;
      *out++ = color.red;
      *out++ = color.green;
      *out++ = color.blue;
    }
  if (image.kind() == ZamImage::Kind::Indexed && image.transparentIndex >= 0) {
    std::size_t index = static_cast<std::size_t>(image.transparentIndex);
    // An index beyond the table gives 0, the black that colorAt draws for such pixels.
    transparentPixel_ = index < image.colors.size() ? packed(image.colors[index]) : 0;
  }
}

// Matches each distinct colour once. A failed match is remembered as value 0 and not tried again.
std::uint8_t ZamImagePixels::paletteValue(ZamImageColor color) {
  auto found = valueOf_.find(packed(color));
  if (found != valueOf_.end()) return found->second;
  std::uint8_t value = 0;
  if (ZamColor* made = ZamMatchImageColor(display_, color, matchDistance_)) {
    value = static_cast<std::uint8_t>(made->getPixel());
    colors_.push_back(made);
  }
  valueOf_.emplace(packed(color), value);
  return value;
}

void ZamImagePixels::convertPalette(const ZamImage& image) {
  // Rounds up to a multiple of four: 5 pixels take 8 bytes.
  rowBytes_ = (static_cast<std::size_t>(image.width()) + 3) & ~std::size_t{3};
  data_.assign(rowBytes_ * static_cast<std::size_t>(image.height()), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      data_[static_cast<std::size_t>(y) * rowBytes_ + static_cast<std::size_t>(x)] = paletteValue(image.colorAt(x, y));
  if (image.kind() == ZamImage::Kind::Indexed && image.transparentIndex >= 0) {
    std::size_t index = static_cast<std::size_t>(image.transparentIndex);
    // Going through the same cache gives the transparent colour the value its pixels were drawn
    // with.
    transparentPixel_ = paletteValue(index < image.colors.size() ? image.colors[index] : ZamImageColor{});
  }
}
