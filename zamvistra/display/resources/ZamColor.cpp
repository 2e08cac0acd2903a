/*
 * Turns colour names, components or raw pixel values into a colour with 16-bit components and a
 * pixel. Named colours pass through normalizeName and parseName to allocate, which packs the pixel
 * on a true-colour screen or has allocateEntry take an entry of the display's colour map. That map
 * is shared by the display's palette colours: flags 255 marks a free entry, which the destructor
 * sets and allocateEntry looks for. Colours made from a raw pixel skip allocate, so they are not
 * entered in the display's resources here.
 */
#include "zamvistra/display/resources/ZamColor.h"

#include "platform/ScreenFormat.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamColorNames.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Answers -1 for anything but a hexadecimal digit, the closing zero included, so readHex stops at
// the end of a short text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads count hexadecimal digits; false when one is not a digit.
bool readHex(const char* text, int count, unsigned* value) {
  *value = 0;
  for (int i = 0; i < count; ++i) {
    int d = hexDigit(text[i]);
    if (d < 0) return false;
    *value = *value * 16 + unsigned(d);
  }
  return true;
}

}  // namespace

void ZamColor::normalizeName(const char* name, char* out, int size) {
  if (size <= 0) return;
  int length = int(std::strlen(name));
  int n = 0;
  // The length is taken before blanks are removed: "#FFF" is copied unchanged, while "# FFF" has 5
  // characters and goes through the loop to become "#fff".
  if (name[0] == '#' && (length == 4 || length == 7)) {
    std::snprintf(out, std::size_t(size), "%s", name);
    return;
  }
  for (const char* p = name; *p && n < size - 1; ++p) {
    if (*p == ' ') continue;
    out[n++] = (*p >= 'A' && *p <= 'Z') ? char(*p - 'A' + 'a') : *p;
  }
  out[n] = 0;
}

// Tries the display's "Colors" section first, then the name table, then the # forms, so a setting
// overrides a table name. The out-parameters are written only on success.
bool ZamColor::parseName(ZamDisplay* display, const char* name, std::uint16_t* red, std::uint16_t* green,
                         std::uint16_t* blue) {
  if (name == nullptr || *name == 0) return false;
  char key[256];
  normalizeName(name, key, sizeof key);
  if (display != nullptr) {
    if (const char* value = display->getResource(key, nullptr, "Colors")) {
      int r = 0, g = 0, b = 0;
      // Each number is cut to 8 bits (300 becomes 44) and widened by 257, which repeats the byte
      // in both halves: 128 gives 0x8080 and 255 gives 0xFFFF.
      if (std::sscanf(value, "%d %d %d", &r, &g, &b) == 3) {
        *red = std::uint16_t((r & 255) * 257);
        *green = std::uint16_t((g & 255) * 257);
        *blue = std::uint16_t((b & 255) * 257);
        return true;
      }
    }
  }
  if (key[0] != '#') {
    int count = 0;
    const ZamColorName* table = ZamColorNameTable(&count);
    for (int i = 0; i < count; ++i) {
      if (ZamEqualIgnoringCase(table[i].name, key)) {
        *red = std::uint16_t(table[i].red * 257);
        *green = std::uint16_t(table[i].green * 257);
        *blue = std::uint16_t(table[i].blue * 257);
        return true;
      }
    }
    return false;
  }
  int length = int(std::strlen(key));
  unsigned values[3];
  // Digits per component; any other length is no colour. One or two digits are repeated to fill 16
  // bits, so "#f80" gives 0xFFFF, 0x8888 and 0.
  int digits = length == 4 ? 1 : length == 7 ? 2 : length == 13 ? 4 : 0;
  if (digits == 0) return false;
  for (int i = 0; i < 3; ++i) {
    if (!readHex(key + 1 + i * digits, digits, &values[i])) return false;
    if (digits == 1) values[i] *= 0x1111;
    if (digits == 2) values[i] *= 0x101;
  }
  *red = std::uint16_t(values[0]);
  *green = std::uint16_t(values[1]);
  *blue = std::uint16_t(values[2]);
  return true;
}

ZamColor::ZamColor(ZamDisplay* display, const char* name, bool isMutable)
    : ZamResource(display, nullptr), mutable_(isMutable ? 1 : 0), aliasName_(ZamStrDup("")) {
  char normal[256];
  normalizeName(name ? name : "", normal, sizeof normal);
  // The base version is called directly because ZamColor::setName ignores a colour that is not
  // mutable.
  ZamResource::setName(normal);
  // An unknown name leaves the components at 0 and the pixel at kNoPixel, so isBad() answers true.
  if (!parseName(display, normal, &red_, &green_, &blue_)) return;
  allocate();
}

ZamColor::ZamColor(ZamDisplay* display, std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool isMutable,
                   const char* name)
    : ZamResource(display, name),
      mutable_(isMutable ? 1 : 0),
      red_(red),
      green_(green),
      blue_(blue),
      aliasName_(ZamStrDup("")) {
  allocate();
}

ZamColor::ZamColor(ZamDisplay* display, std::uint32_t pixel, const std::uint8_t* paletteEntries)
    : ZamResource(display, "external color"), aliasName_(ZamStrDup("")) {
  ZamDisplayResources* resources = display ? display->resources() : nullptr;
  const std::uint8_t* entries = paletteEntries;
  // Reads the colour map as plain bytes, which relies on its entries being 4 bytes long with red,
  // green and blue first, like the caller's paletteEntries.
  if (entries == nullptr && resources && !resources->colorMap().empty()) entries = &resources->colorMap()[0].red;
  if (entries == nullptr) {
    red_ = std::uint16_t((pixel & 255) * 257);
    green_ = std::uint16_t(((pixel >> 8) & 255) * 257);
    blue_ = std::uint16_t(((pixel >> 16) & 255) * 257);
    pixel_ = pixel & 0x00FFFFFFu;
  } else {
    std::uint32_t index = pixel & 255;
    red_ = std::uint16_t(entries[index * 4] * 257);
    green_ = std::uint16_t(entries[index * 4 + 1] * 257);
    blue_ = std::uint16_t(entries[index * 4 + 2] * 257);
    pixel_ = index | kPaletteIndexBit;
    if (resources) colorMapLink_ = resources->colorMapLink();
  }
}

ZamColor::~ZamColor() {
  ZamDisplayResources* resources = display_ ? display_->resources() : nullptr;
  if (resources) {
    if (mutable_)
      resources->removeMutableColor(this);
    else
      resources->removeColor(this);
    // kNoPixel also has the palette bit set, so it must be ruled out before the low 16 bits are
    // used as an index.
    if (pixel_ != kNoPixel && resources->isPaletteScreen() && (pixel_ & kPaletteIndexBit)) {
      std::uint32_t index = pixel_ & 0xFFFF;
      if (index < resources->colorMap().size()) resources->colorMap()[index].flags = 255;
    }
  }
  delete[] aliasName_;
}

void ZamColor::setName(const char* name) {
  if (mutable_) ZamResource::setName(name);
}

void ZamColor::setAliasName(const char* name) {
  // The copy is made before the old alias is freed, so the colour's own aliasName() may be passed
  // in.
  char* copy = ZamStrDup(name ? name : "");
  delete[] aliasName_;
  aliasName_ = copy;
}

void ZamColor::allocate() {
  ZamDisplayResources* resources = display_ ? display_->resources() : nullptr;
  if (resources == nullptr) return;
  if (mutable_) {
    // A mutable colour needs a palette entry that can change later; a true-colour pixel is the
    // colour value itself.
    if (!resources->isPaletteScreen()) {
      ZamError("No mutable color in true color display.");
      pixel_ = kNoPixel;
      return;
    }
    allocateEntry(1, false);
    if (pixel_ != kNoPixel) {
      allocated_ = 1;
      resources->addMutableColor(this);
    }
    return;
  }
  if (name_ == nullptr || *name_ == 0) return;
  if (resources->isPaletteScreen()) {
    allocateEntry(0, resources->solidColors());
    if (pixel_ == kNoPixel) return;
  } else {
    // Red goes in the lowest byte, the layout the raw pixel constructor reads: components 0xFFFF,
    // 0x8080 and 0 give 0x0080FF.
    pixel_ = std::uint32_t(red_ >> 8) | (std::uint32_t(green_ >> 8) << 8) | (std::uint32_t(blue_ >> 8) << 16);
  }
  allocated_ = 1;
  resources->enterColor(this);
}

// Reuses the first free entry below the in-use count, else appends at the count. The caller must
// have checked that the display has resources; a full map leaves kNoPixel.
void ZamColor::allocateEntry(std::uint8_t flags, bool solid) {
  ZamDisplayResources* resources = display_->resources();
  std::vector<ZamColorMapEntry>& map = resources->colorMap();
  std::uint16_t inUse = resources->entriesInUse();
  std::uint32_t index = inUse;
  for (std::uint32_t i = 0; i < inUse; ++i) {
    if (map[i].flags == 255) {
      index = i;
      break;
    }
  }
  if (index >= 256 || index >= map.size()) {
    pixel_ = kNoPixel;
    return;
  }
  ZamColorMapEntry& entry = map[index];
  entry.red = std::uint8_t(red_ >> 8);
  entry.green = std::uint8_t(green_ >> 8);
  entry.blue = std::uint8_t(blue_ >> 8);
  // Picks the system colour with the smallest sum of squared differences of the high bytes; a tie
  // keeps the earlier one. Only the map entry changes, so getRGB still gives the requested colour.
  // With an empty system palette the exact colour stays.
  if (solid) {
    // The nearest of the colours the screen shows without dithering.
    long best = -1;
    for (plat::ColorRef c : plat::systemPalette()) {
      long dr = long(plat::redOf(c)) - (red_ >> 8), dg = long(plat::greenOf(c)) - (green_ >> 8),
           db = long(plat::blueOf(c)) - (blue_ >> 8);
      long d = dr * dr + dg * dg + db * db;
      if (best < 0 || d < best) {
        best = d;
        entry.red = std::uint8_t(plat::redOf(c));
        entry.green = std::uint8_t(plat::greenOf(c));
        entry.blue = std::uint8_t(plat::blueOf(c));
      }
    }
  }
  entry.flags = flags;
  // Reusing a freed entry leaves the count alone, as that entry already lies below it.
  if (index == inUse) resources->setEntriesInUse(std::uint16_t(inUse + 1));
  colorMapLink_ = resources->colorMapLink();
  pixel_ = index | kPaletteIndexBit;
}

std::uint32_t ZamColor::getPixel() const {
  ZamDisplayResources* resources = display_ ? display_->resources() : nullptr;
  if (resources == nullptr || !resources->isPaletteScreen()) return pixel_ & 0x00FFFFFFu;
  // Bit 25 tells a real index from kNoPixel, which has all bits set. A colour without an index
  // falls through to a search for an entry with equal high bytes, and to index 0 when none
  // matches.
  if ((pixel_ & kPaletteIndexBit) && !(pixel_ & 0x02000000u)) return pixel_ & 0xFFFF;
  const std::vector<ZamColorMapEntry>& map = resources->colorMap();
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (map[i].flags == 255) continue;
    if (map[i].red == (red_ >> 8) && map[i].green == (green_ >> 8) && map[i].blue == (blue_ >> 8))
      return std::uint32_t(i);
  }
  return 0;
}

void ZamColor::getRGB(std::uint16_t* red, std::uint16_t* green, std::uint16_t* blue) const {
  *red = red_;
  *green = green_;
  *blue = blue_;
}

void ZamColor::getHSV(float* hue, float* saturation, float* value) const {
  ZamRGBToHSV(red_, green_, blue_, hue, saturation, value);
}

const char* ZamFindColorName(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  int count = 0;
  const ZamColorName* table = ZamColorNameTable(&count);
  for (int i = 0; i < count; ++i)
    if (table[i].red == (red >> 8) && table[i].green == (green >> 8) && table[i].blue == (blue >> 8))
      return table[i].name;
  return nullptr;
}
