/*
 * Picks the visual to draw on and turns 0x00RRGGBB store words into its pixels. The choice comes
 * first, since the constructor needs the chosen visual's masks to build one 256-entry table per
 * colour. Filling an image then costs three lookups a pixel, and the tables never change
 * afterwards.
 */
#include "platform/x11/X11Visual.h"

#include "platform/Image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bitset>
#include <cstring>

namespace plat {

namespace {

int bitCount(unsigned long mask) { return int(std::bitset<64>(mask).count()); }

// A zero mask gives 0: without the zero test the loop would never end.
int lowestBit(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && !(mask & 1ul)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Whether the visual can show the store's colours: TrueColor, each colour given bits,
// and no bit of its pixels left to anything else.
bool drawable(const X11Visual::Offered& visual) {
  if (visual.visualClass != TrueColor) return false;
  if (visual.redMask == 0 || visual.greenMask == 0 || visual.blueMask == 0) return false;
  // 24 colour bits at depth 32 fail here: 8 bits are left over.
  return bitCount(visual.redMask | visual.greenMask | visual.blueMask) == visual.depth;
}

// The values of one colour's 8 bits in the bits of its mask, rounded to the nearest.
std::array<std::uint32_t, 256> tableOf(unsigned long mask) {
  std::array<std::uint32_t, 256> table{};
  const int shift = lowestBit(mask);
  const std::uint64_t largest = std::uint64_t(mask >> shift);
  // For mask 0xF800 the shift is 11 and the largest value 31: 128 becomes (3968 + 127) / 255 = 16,
  // stored as 0x8000. The product is 64 bits wide so that a wide mask cannot overflow it.
  for (std::uint64_t value = 0; value < 256; ++value)
    table[value] = std::uint32_t(((value * largest + 127) / 255) << shift);
  return table;
}

template <typename Pixel>
void putRow(const X11Visual& visual, const std::uint32_t* from, int width, char* to) {
  for (int x = 0; x < width; ++x) {
    const Pixel pixel = Pixel(visual.pixelOf(from[x]));
    // Copied bytewise, as the row's address need not be aligned for Pixel.
    std::memcpy(to + std::size_t(x) * sizeof(Pixel), &pixel, sizeof(Pixel));
  }
}

}  // namespace

std::optional<std::size_t> X11Visual::choose(const std::vector<Offered>& offered, unsigned long defaultId) {
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (!drawable(offered[i])) continue;
    if (offered[i].id == defaultId) return i;
    // Strictly deeper, so the first offered wins a tie.
    if (!chosen || offered[i].depth > offered[*chosen].depth) chosen = i;
  }
  return chosen;
}

X11Visual::X11Visual(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : red_(tableOf(redMask)),
      green_(tableOf(greenMask)),
      blue_(tableOf(blueMask)),
      storeWords_(redMask == 0xFF0000 && greenMask == 0xFF00 && blueMask == 0xFF) {}

int X11Visual::hostByteOrder() {
  const std::uint16_t one = 1;
  unsigned char first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1 ? LSBFirst : MSBFirst;
}

// The box must lie within the store: nothing is clipped here. An empty box writes no pixel.
void X11Visual::fill(_XImage* image, const Image& store, const Box& box) const {
  const int width = box.right - box.left;
  const int bits = image->bits_per_pixel;
  if (bits == 8 || bits == 16 || bits == 32) image->byte_order = hostByteOrder();
  for (int y = 0; y < box.bottom - box.top; ++y) {
    const std::uint32_t* from =
        store.data() + std::size_t(box.top + y) * std::size_t(store.width()) + std::size_t(box.left);
    // Rows step by bytes_per_line, which may include padding.
    char* to = image->data + std::size_t(y) * std::size_t(image->bytes_per_line);
    switch (bits) {
      case 32:
        putRow<std::uint32_t>(*this, from, width, to);
        break;
      case 16:
        putRow<std::uint16_t>(*this, from, width, to);
        break;
      case 8:
        putRow<std::uint8_t>(*this, from, width, to);
        break;
      default:
        // Another layout (three bytes a pixel, say): Xlib places each pixel.
        for (int x = 0; x < width; ++x) XPutPixel(image, x, y, pixelOf(from[x]));
    }
  }
}

}  // namespace plat
