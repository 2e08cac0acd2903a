/*
 * Keeps a bitmap's pixels in a memory image and converts them to and from byte rows. A bitmap
 * enters itself in its display's bitmap list on construction and leaves it on destruction, so the
 * display's resources must still exist then. drawDIB and getImageData share one row form, on which
 * setTransparency, renderedTransparentColor and ZamMakeDIB build. Lock counts decide the lifetime,
 * and a mask carries its holder's locks along with its own.
 */
#include "zamvistra/display/resources/ZamBitmap.h"

#include "platform/Image.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kWhite = plat::rgb(255, 255, 255);

plat::ColorRef paletteColor(ZamDisplay* display, std::uint8_t index) {
  std::vector<ZamColorMapEntry>& map = display->resources()->colorMap();
  // An index past the colour map becomes a grey: 200 with a map of 16 entries gives (200, 200,
  // 200).
  if (index < map.size()) return plat::rgb(map[index].red, map[index].green, map[index].blue);
  return plat::rgb(index, index, index);
}

std::uint8_t paletteIndex(ZamDisplay* display, plat::ColorRef color) {
  std::vector<ZamColorMapEntry>& map = display->resources()->colorMap();
  int best = 0;
  long bestDistance = -1;
  // Picks the entry with the least sum of squared channel differences, passing over those with
  // flags 255. On a tie the lowest index wins, and an empty map gives 0.
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (map[i].flags == 255) continue;
    long dr = long(map[i].red) - plat::redOf(color), dg = long(map[i].green) - plat::greenOf(color),
         db = long(map[i].blue) - plat::blueOf(color);
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = int(i);
      bestDistance = d;
      if (d == 0) break;
    }
  }
  return std::uint8_t(best);
}

}  // namespace

ZamBitmap::ZamBitmap(ZamDisplay* display, std::uint16_t width, std::uint16_t height, std::uint16_t depth)
    : ZamPort(display, width, height), depth_(depth > 1 ? display->getDepth() : 1) {
  image_ = std::make_shared<plat::Image>(width, height, depth_ == 1);
  image_->fill(kWhite);
  enterDisplay();
}

ZamBitmap::ZamBitmap(ZamDisplay* display, std::uint16_t width, std::uint16_t height, std::uint16_t depth,
                     const std::uint8_t* data, std::uint32_t bytesPerRow)
    : ZamBitmap(display, width, height, depth) {
  if (data == nullptr) return;
  if (depth_ == 1) {
    std::uint32_t row = bytesPerRow ? bytesPerRow : (width + 7u) / 8u;
    // Here the first pixel is the lowest bit and a set bit is white, the reverse of drawDIB in
    // both respects, so these rows can't go through it. Pixels past a short row stay white.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width && std::uint32_t(x / 8) < row; ++x) {
        bool set = (data[std::size_t(y) * row + x / 8] >> (x % 8)) & 1;
        image_->setPixel(x, y, set ? kWhite : 0);
      }
    return;
  }
  std::uint32_t row = bytesPerRow ? bytesPerRow : rowBytes(width, depth_);
  drawDIB(ZamRect{0, 0, width, height}, data, row * height);
}

// The base class and depth_ read the parameter before image_, declared last in the class, moves
// from it. With image_ declared ahead of depth_, depth_ would see an empty pointer.
ZamBitmap::ZamBitmap(ZamDisplay* display, std::shared_ptr<plat::Image> image, bool owned)
    : ZamPort(display, image ? std::uint32_t(image->width()) : 0u, image ? std::uint32_t(image->height()) : 0u),
      owned_(owned),
      depth_(image && image->isMonochrome() ? 1 : display->getDepth()),
      image_(std::move(image)) {
  enterDisplay();
}

void ZamBitmap::enterDisplay() {
  name_ = ZamStrDup("");
  display_->resources()->bitmaps().push_back(this);
}

ZamBitmap::~ZamBitmap() {
  ZamDisplayResources* resources = display_->resources();
  auto& list = resources->bitmaps();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (resources->bufferBitmap() == this) resources->bufferBitmap() = nullptr;
  if (display_->getCurrentPort() == this) display_->closeDrawing();
  // Gives back the colour locks and the bitmap's last lock on its mask. While the resources are
  // closing, neither is touched.
  if (!resources->isClosing()) {
    for (ZamColor* color : colors_) color->unLock();
    if (mask_) mask_->unLock();
  }
  delete[] name_;
}

std::uint32_t ZamBitmap::rowBytes(std::uint32_t width, std::uint16_t depth) {
  if (depth == 1) return (width + 7) / 8;
  return depth <= 8 ? width : width * 4;
}

void ZamBitmap::lock() {
  ++lockCount_;
  if (mask_) mask_->lock();
}

// With a count of 2 shared by the mask, the first call lowers both to 1. The second deletes the
// bitmap, whose destructor gives up the mask's last lock, so the mask isn't unlocked here as well.
void ZamBitmap::unLock() {
  --lockCount_;
  if (lockCount_ > 0) {
    if (mask_) mask_->unLock();
    return;
  }
  delete this;
}

void ZamBitmap::setName(const char* name) {
  // The copy is made before the old text goes, so the bitmap's own getName result may be passed
  // in.
  char* copy = ZamStrDup(name ? name : "");
  delete[] name_;
  name_ = copy;
}

int ZamBitmap::setMask(ZamBitmap* mask) {
  if (mask && mask->depth() != 1) {
    ZamError("ZamBitmap::setMask: mask is not monochrome");
    return 0;
  }
  // Setting the same mask again must stop here: with no locks held, the code below would delete
  // the mask still in use.
  if (mask == mask_) return 1;
  // The new mask takes on as many locks as the bitmap holds, and the old one loses as many, so
  // later lock and unLock calls stay balanced.
  if (mask) mask->lockCount_ += lockCount_;
  ZamBitmap* old = mask_;
  mask_ = mask;
  if (old) {
    old->lockCount_ -= lockCount_;
    if (old->lockCount_ <= 0) delete old;
  }
  return 1;
}

void ZamBitmap::addColor(ZamColor* color) {
  if (color == nullptr) return;
  color->lock();
  colors_.push_back(color);
}

void ZamBitmap::drawDIB(const ZamRect& rect, const std::uint8_t* data, std::uint32_t size) {
  if (data == nullptr || rect.isEmpty() || !image_) return;
  // The row length comes from size, so padded rows work: 64 bytes for 8 rows give 8 bytes each.
  // Where a row is too short for the rectangle, the rest of its pixels keep their old value.
  std::uint32_t row = size / rect.height;
  for (std::uint32_t j = 0; j < rect.height; ++j) {
    const std::uint8_t* line = data + std::size_t(j) * row;
    int y = rect.y + int(j);
    for (std::uint32_t i = 0; i < rect.width; ++i) {
      int x = rect.x + int(i);
      if (depth_ == 1) {
        if (i / 8 >= row) break;
        bool set = (line[i / 8] >> (7 - i % 8)) & 1;
        image_->setPixel(x, y, set ? 0 : kWhite);
      } else if (depth_ <= 8) {
        if (i >= row) break;
        image_->setPixel(x, y, paletteColor(display_, line[i]));
      } else {
        if (i * 4 + 3 >= row) break;
        image_->setPixel(x, y, plat::rgb(line[i * 4 + 1], line[i * 4 + 2], line[i * 4 + 3]));
      }
    }
  }
}

std::vector<std::uint8_t> ZamBitmap::getImageData(const ZamRect& rect) const {
  std::uint32_t row = rowBytes(rect.width, depth_);
  std::vector<std::uint8_t> data(std::size_t(row) * rect.height, 0);
  for (std::uint32_t j = 0; j < rect.height; ++j) {
    std::uint8_t* line = data.data() + std::size_t(j) * row;
    for (std::uint32_t i = 0; i < rect.width; ++i) {
      plat::ColorRef c = image_->getPixel(rect.x + int(i), rect.y + int(j));
      if (depth_ == 1) {
        if (c != kWhite) line[i / 8] |= std::uint8_t(0x80 >> (i % 8));
      } else if (depth_ <= 8) {
        // The index is found by colour, so of two usable entries with equal colours the lower one
        // comes back.
        line[i] = paletteIndex(display_, c);
      } else {
        line[i * 4 + 1] = std::uint8_t(plat::redOf(c));
        line[i * 4 + 2] = std::uint8_t(plat::greenOf(c));
        line[i * 4 + 3] = std::uint8_t(plat::blueOf(c));
      }
    }
  }
  return data;
}

std::uint32_t ZamBitmap::renderedTransparentColor() const {
  std::uint32_t wanted = std::uint32_t(transparent_) & 0x00FFFFFFu;
  // A display of fewer than 24 bits shows the colour as its nearest one:
  // the pixels are compared with the colour as drawn there.
  if (display_->getDepth() >= 24 ||
      !ZamEqualIgnoringCase(display_->getEnvOrResource("ZamTransparency", "Transparency", "true"), "true"))
    return wanted;
  // Multiplying by 257 widens 8 bits to 16: 0x12 becomes 0x1212 and 255 becomes 65535.
  ZamColor* color =
      display_->getColorByRGB(std::uint16_t(((wanted >> 16) & 0xFF) * 257), std::uint16_t(((wanted >> 8) & 0xFF) * 257),
                              std::uint16_t((wanted & 0xFF) * 257));
  ZamPalette* palette = display_->getPalette(color, color, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // One pixel is drawn and read back to learn the colour the image really holds.
  ZamBitmap probe(display_, 1, 1, depth_);
  probe.fillRectangle(palette, ZamRect{0, 0, 1, 1});
  std::vector<std::uint8_t> pixel = probe.getImageData(ZamRect{0, 0, 1, 1});
  if (pixel.size() < 4) return wanted;
  return (std::uint32_t(pixel[1]) << 16) | (std::uint32_t(pixel[2]) << 8) | pixel[3];
}

void ZamBitmap::setTransparency() {
  if (depth_ == 1 || transparent_ == kNoTransparency || !image_) return;
  std::uint32_t transparentColor = depth_ <= 8 ? 0 : renderedTransparentColor();
  ZamRect all{0, 0, width_, height_};
  std::vector<std::uint8_t> pixels = getImageData(all);
  // Rows are padded to 4 bytes, so a width of 33 takes 8. All bits start set, which drawDIB draws
  // black; a cleared bit turns white and lets the destination show.
  std::uint32_t row = ((width_ + 31) / 32) * 4;
  std::vector<std::uint8_t> bits(std::size_t(row) * height_, 0xFF);
  std::uint32_t pixelRow = rowBytes(width_, depth_);
  for (std::uint32_t y = 0; y < height_; ++y) {
    for (std::uint32_t x = 0; x < width_; ++x) {
      const std::uint8_t* p = pixels.data() + std::size_t(y) * pixelRow;
      bool clear = depth_ <= 8 ? p[x] == std::uint32_t(transparent_)
                               : ((std::uint32_t(p[x * 4 + 1]) << 16) | (std::uint32_t(p[x * 4 + 2]) << 8) |
                                  p[x * 4 + 3]) == transparentColor;
      if (clear) bits[std::size_t(y) * row + x / 8] &= std::uint8_t(~(0x80 >> (x % 8)));
    }
  }
  auto* mask = new ZamBitmap(display_, std::uint16_t(width_), std::uint16_t(height_), 1);
  mask->drawDIB(all, bits.data(), std::uint32_t(bits.size()));
  setMask(mask);
}

// Only the pixels and the size change; name, locks, colours, depth and mask stay.
void ZamBitmap::replaceImage(std::shared_ptr<plat::Image> image) {
  if (!image) return;
  image_ = std::move(image);
  width_ = std::uint32_t(image_->width());
  height_ = std::uint32_t(image_->height());
}

namespace {

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  // Least significant byte first, as the bitmap header needs it.
  for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> ZamMakeDIB(ZamBitmap* bitmap, const ZamRect& rect, ZamPalette*) {
  if (bitmap == nullptr || rect.isEmpty()) return {};
  std::uint16_t depth = bitmap->depth();
  std::uint32_t bits = depth == 1 ? 1 : depth <= 8 ? 8 : 32;
  std::uint32_t colors = bits == 1 ? 2 : bits == 8 ? 256 : 0;
  // For a width of 10, rows take 4, 12 or 40 bytes at 1, 8 or 32 bits.
  std::uint32_t row = ((rect.width * bits + 31) / 32) * 4;
  std::size_t header = 40 + 4 * std::size_t(colors);
  std::vector<std::uint8_t> out(header + std::size_t(row) * rect.height, 0);
  put32(out, 0, 40);
  put32(out, 4, rect.width);
  put32(out, 8, rect.height);
  out[12] = 1;
  out[14] = std::uint8_t(bits);
  put32(out, 20, std::uint32_t(out.size() - header));
  put32(out, 32, colors);
  if (bits == 1) {
    put32(out, 44, 0x00FFFFFF);  // entry 1 white, entry 0 black
  } else if (bits == 8) {
    std::vector<ZamColorMapEntry>& map = bitmap->getDisplay()->resources()->colorMap();
    for (std::size_t i = 0; i < 256 && i < map.size(); ++i) {
      out[40 + 4 * i] = map[i].blue;
      out[40 + 4 * i + 1] = map[i].green;
      out[40 + 4 * i + 2] = map[i].red;
    }
  }
  std::vector<std::uint8_t> data = bitmap->getImageData(rect);
  // Must agree with ZamBitmap::rowBytes, by which getImageData laid out the rows.
  std::uint32_t dataRow = depth == 1 ? (rect.width + 7) / 8 : depth <= 8 ? rect.width : rect.width * 4;
  for (std::uint32_t y = 0; y < rect.height; ++y) {
    const std::uint8_t* from = data.data() + std::size_t(y) * dataRow;
    // The top row goes last, since a positive height in the header means bottom-up rows.
    std::uint8_t* to = out.data() + header + std::size_t(rect.height - 1 - y) * row;
    if (bits == 1) {
      // Set bits are white in the block, black in the image data.
      for (std::uint32_t i = 0; i < dataRow; ++i) to[i] = std::uint8_t(~from[i]);
      // The inversion also set the unused bits at the row's end; for a width of 10 the mask 0xC0
      // keeps two pixels and clears six bits.
      if (rect.width % 8) to[dataRow - 1] &= std::uint8_t(0xFF << (8 - rect.width % 8));
    } else if (bits == 8) {
      std::memcpy(to, from, dataRow);
    } else {
      for (std::uint32_t x = 0; x < rect.width; ++x) {
        to[4 * x] = from[4 * x + 3];
        to[4 * x + 1] = from[4 * x + 2];
        to[4 * x + 2] = from[4 * x + 1];
      }
    }
  }
  return out;
}
