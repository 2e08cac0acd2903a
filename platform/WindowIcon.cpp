/*
 * Finds the nearest icon along a window's chain of owners and merges its image and mask into
 * pixels with alpha.
 */
#include "platform/WindowIcon.h"

#include "platform/Image.h"

namespace plat {

WindowIcon desktopIcon(const WindowSystem& system, WindowHandle window) {
  WindowIcon icon;
  const Image* image = nullptr;
  const Image* mask = nullptr;
  // An owner is always an older window: the chain ends.
  for (; window != 0; window = system.owner(window)) {
    // Image and mask come from the same source, so a class mask never cuts a window's own image.
    if ((image = system.icon(window)) != nullptr) {
      mask = system.iconMask(window);
      break;
    }
    if ((image = system.classIcon(window)) != nullptr) {
      mask = system.classIconMask(window);
      break;
    }
  }
  if (image == nullptr) return icon;
  icon.width = image->width();
  icon.height = image->height();
  icon.argb.reserve(std::size_t(icon.width) * std::size_t(icon.height));
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      // Outside the mask's white, 0x00123456 becomes 0xFF123456; with no mask every pixel is
      // opaque.
      const bool hole = mask != nullptr && mask->getPixel(x, y) == rgb(255, 255, 255);
      icon.argb.push_back(hole ? 0u : 0xFF000000u | (image->word(x, y) & 0x00FFFFFFu));
    }
  return icon;
}

}  // namespace plat
