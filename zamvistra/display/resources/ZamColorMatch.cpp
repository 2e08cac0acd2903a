/*
 * Fits image colours to what a display can show. ZamMatchImageColor picks a display colour for an
 * 8-bit image colour, and ZamXpmOptionsForDisplay fills the options for reading XPM images, with a
 * callback that resolves names through ZamColor::parseName.
 */
#include "zamvistra/display/internal/ZamColorMatch.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"

ZamColor* ZamMatchImageColor(ZamDisplay* display, ZamImageColor color, std::uint32_t maxDistance) {
  const std::uint16_t red = static_cast<std::uint16_t>(color.red * 257);
  const std::uint16_t green = static_cast<std::uint16_t>(color.green * 257);
  const std::uint16_t blue = static_cast<std::uint16_t>(color.blue * 257);
  std::uint32_t distance = 0;
  ZamColor* nearest = display->findColor(red, green, blue, &distance);
  // An existing colour that is close enough saves making a new one. If making one fails, the
  // nearest is taken at any distance, and the default background only when there is none.
  if (nearest && distance <= maxDistance) return nearest;
  if (ZamColor* made = display->getColorByRGB(red, green, blue)) return made;
  return nearest ? nearest : display->getDefaultBackground();
}

namespace {

bool lookUpDisplayName(const std::string& name, ZamImageColor& color, void* argument) {
  std::uint16_t red, green, blue;
  if (!ZamColor::parseName(static_cast<ZamDisplay*>(argument), name.c_str(), &red, &green, &blue)) return false;
  color = {static_cast<std::uint8_t>(red >> 8), static_cast<std::uint8_t>(green >> 8),
           static_cast<std::uint8_t>(blue >> 8)};
  return true;
}

}  // namespace

ZamXpmOptions ZamXpmOptionsForDisplay(ZamDisplay* display) {
  ZamXpmOptions options;
  options.monochrome = display->getDepth() == 1;
  options.lookUpName = lookUpDisplayName;
  // Comes back as the callback's argument, so the display must outlive the use of these options.
  options.argument = display;
  if (ZamColor* foreground = display->getDefaultForeground())
    options.foreground = {static_cast<std::uint8_t>(foreground->red() >> 8),
                          static_cast<std::uint8_t>(foreground->green() >> 8),
                          static_cast<std::uint8_t>(foreground->blue() >> 8)};
  return options;
}
