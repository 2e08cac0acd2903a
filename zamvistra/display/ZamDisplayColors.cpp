// The display's colours: by name, by components and by hue, saturation and
// value, shared through the colour table.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamColor.h"

#include <cstdio>
#include <cstring>
#include <string>

ZamDisplayResources* ZamDisplay::resources() {
  if (resources_ == nullptr) {
    resources_ = new ZamDisplayResources(this);
    // The pointer is set before open() runs, so that code reached from there which calls
    // resources() gets this object instead of making a second one.
    resources_->open();
  }
  return resources_;
}

void ZamDisplay::releaseResources() {
  delete resources_;
  // With the pointer null, a second release does nothing and closeDrawing returns at once.
  resources_ = nullptr;
}

std::uint16_t ZamDisplay::getDepth() { return resources()->depth(); }
ZamColor* ZamDisplay::getDefaultBackground() { return resources()->defaultBackground(); }
ZamColor* ZamDisplay::getDefaultForeground() { return resources()->defaultForeground(); }

namespace {

bool isShortHexName(const char* name) {
  std::size_t length = std::strlen(name);
  // The lengths count the "#": 3, 6 or 12 digits. The digits themselves are not checked here;
  // getColor leaves that to ZamColor::parseName.
  return name[0] == '#' && (length == 4 || length == 7 || length == 13);
}

// #rgb and #rrggbb written as #rrrrggggbbbb.
std::string expandHexName(const char* name) {
  std::size_t length = std::strlen(name);
  if (length == 13) return name;
  std::string out = "#";
  std::size_t digits = length == 4 ? 1 : 2;
  for (std::size_t i = 0; i < 3; ++i) {
    // Repeating the digits keeps full intensity full: "#1af" becomes "#1111aaaaffff", and
    // "#12ab34" becomes "#1212abab3434".
    std::string part(name + 1 + i * digits, digits);
    out += digits == 1 ? part + part + part + part : part + part;
  }
  return out;
}

}  // namespace

ZamColor* ZamDisplay::getColor(const char* name, bool isMutable) {
  if (name == nullptr) return nullptr;
  ZamDisplayResources* table = resources();
  std::string wanted = name;
  if (isShortHexName(name)) {
    std::string full = expandHexName(name);
    std::uint16_t r, g, b;
    if (ZamColor::parseName(nullptr, full.c_str(), &r, &g, &b)) {
      // A hex name whose components have a known colour name is looked up under that name, so that
      // both spellings lead to one table entry. If parseName refuses the text, wanted stays as the
      // caller wrote it.
      if (const char* known = ZamFindColorName(r, g, b)) {
        if (ZamColor* hit = table->findColorByName(known)) return hit;
        wanted = known;
      } else {
        wanted = full;
      }
    }
  }
  char normal[256];
  ZamColor::normalizeName(wanted.c_str(), normal, sizeof normal);
  if (!isMutable) {
    if (ZamColor* hit = table->findColorByName(normal)) return hit;
  }
  ZamColor* color = new ZamColor(this, normal, isMutable);
  if (color->isBad()) {
    delete color;
    return nullptr;
  }
  return color;
}

ZamColor* ZamDisplay::getColorByRGB(std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool isMutable) {
  ZamDisplayResources* table = resources();
  char hexName[16];
  // Four digits for each component, so 255, 0, 65535 gives "#00FF0000FFFF": 13 characters and the
  // ending NUL, which fit in the 16.
  std::snprintf(hexName, sizeof hexName, "#%04X%04X%04X", red, green, blue);
  if (!isMutable) {
    ZamColor* found = nullptr;
    if (const char* known = ZamFindColorName(red, green, blue)) {
      found = table->findColorByName(known);
      if (!found) found = getColor(known, false);
    } else {
      found = table->findColorByName(hexName);
    }
    if (found) return found;
  }
  // A mutable colour is given no name here, while a shared one carries its hex name, the key the
  // look-up above uses.
  ZamColor* color = new ZamColor(this, red, green, blue, isMutable, isMutable ? nullptr : hexName);
  if (color->isBad()) {
    delete color;
    return nullptr;
  }
  return color;
}

ZamColor* ZamDisplay::getColorByHSV(float hue, float saturation, float value, bool isMutable) {
  std::uint16_t r, g, b;
  ZamHSVToRGB(hue, saturation, value, &r, &g, &b);
  return getColorByRGB(r, g, b, isMutable);
}

ZamColor* ZamDisplay::findColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue, std::uint32_t* distance) {
  ZamColor* best = nullptr;
  std::uint64_t bestDistance = 0;
  bool exact = false;
  resources()->forEachColor([&](ZamColor* color) {
    // The walk has no early end, so once an exact match is found the remaining colours are passed
    // over here.
    if (exact) return;
    auto term = [](std::uint16_t a, std::uint16_t b) {
      // Dividing by 4 limits a difference to 16383, so the three squares add up to at most
      // 805208067, which fits the 32-bit result. It also makes near values equal: 4 and 7 both
      // become 1, at distance 0.
      std::int64_t d = std::int64_t(a / 4) - std::int64_t(b / 4);
      return std::uint64_t(d * d);
    };
    std::uint64_t d = term(color->red(), red) + term(color->green(), green) + term(color->blue(), blue);
    // The strict comparison keeps the colour met first when two are equally near.
    if (best == nullptr || d < bestDistance) {
      best = color;
      bestDistance = d;
      exact = d == 0;
    }
  });
  if (distance) *distance = best ? std::uint32_t(bestDistance) : 1;
  return best;
}

ZamColor* ZamDisplay::findColorByHSV(float hue, float saturation, float value, std::uint32_t* distance) {
  std::uint16_t r, g, b;
  ZamHSVToRGB(hue, saturation, value, &r, &g, &b);
  return findColor(r, g, b, distance);
}

int ZamDisplay::getSystemColors(int count, std::uint16_t* red, std::uint16_t* green, std::uint16_t* blue) {
  std::vector<ZamColorMapEntry>& map = resources()->colorMap();
  for (int i = 0; i < count; ++i) {
    // Entries flagged 255 and indexes past the end of the map give black. The three arrays must
    // have room for count values.
    bool used = std::size_t(i) < map.size() && map[i].flags != 255;
    // Multiplying by 257 spreads 8 bits over 16: 255 becomes 65535 and 128 becomes 32896.
    red[i] = used ? std::uint16_t(map[i].red * 257) : 0;
    green[i] = used ? std::uint16_t(map[i].green * 257) : 0;
    blue[i] = used ? std::uint16_t(map[i].blue * 257) : 0;
  }
  return count;
}
