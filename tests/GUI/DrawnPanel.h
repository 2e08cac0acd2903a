// What a shown panel holds on the screen, read back from its window's pixels: the ink of
// text and marks, and the captions and buttons that show no text at all.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace drawn {

// The dark or strongly coloured pixels (text, marks, frames' shadows) inside a box of the panel, in the
// panel's coordinates, as the window last drew them.
inline int inkIn(ZamGadgetContainer* panel, const ZamRect& box) {
  ZamDispatchPending();
  plat::WindowSystem& windows = plat::windowSystem();
  int ink = 0;
  for (int y = box.y; y < box.y + int(box.height); ++y)
    for (int x = box.x; x < box.x + int(box.width); ++x) {
      const plat::ColorRef pixel = windows.windowPixel(panel->getSystemView(), x, y);
      const int red = plat::redOf(pixel), green = plat::greenOf(pixel), blue = plat::blueOf(pixel);
      const int high = std::max({red, green, blue}), low = std::min({red, green, blue});
      if (high < 0x50 || high - low > 0x60) ++ink;
    }
  return ink;
}

inline int inkIn(ZamGadgetContainer* panel, ZamGraphic* object) {
  ZamRect box;
  object->boundingBox(box, panel->getTransformer());
  return inkIn(panel, box);
}

// The names of the panel's labels and buttons with a text that show none of it.
inline std::vector<std::string> blankTexts(ZamGadgetContainer* panel) {
  std::vector<std::string> blank;
  for (ZamGraphic* object : panel->getObjects()) {
    auto* label = dynamic_cast<ZamMessageLabel*>(object);
    if (label == nullptr || !panel->isVisible(object) || !object->isSensitive()) continue;
    const char* text = label->getLabel();
    if (text == nullptr || std::strspn(text, " ") == std::strlen(text)) continue;
    const char* name = panel->getHolder()->getObjectName(object);
    if (inkIn(panel, object) == 0) blank.push_back(name != nullptr ? name : text);
  }
  return blank;
}

// The pixels of a box of the panel as the window last drew them, row by row.
inline std::vector<plat::ColorRef> pixelsIn(ZamGadgetContainer* panel, const ZamRect& box) {
  ZamDispatchPending();
  std::vector<plat::ColorRef> pixels;
  for (int y = box.y; y < box.y + int(box.height); ++y)
    for (int x = box.x; x < box.x + int(box.width); ++x)
      pixels.push_back(plat::windowSystem().windowPixel(panel->getSystemView(), x, y));
  return pixels;
}

// Whether a box of the panel shows what a fresh paint of the whole panel shows there:
// nothing stale left by a change that was not redrawn.
inline bool upToDate(ZamGadgetContainer* panel, const ZamRect& box) {
  const std::vector<plat::ColorRef> shown = pixelsIn(panel, box);
  plat::windowSystem().invalidateRect(panel->getSystemView(), nullptr, true);
  for (plat::WindowHandle child : plat::windowSystem().children(panel->getSystemView()))
    plat::windowSystem().invalidateRect(child, nullptr, true);
  return pixelsIn(panel, box) == shown;
}

// A press and a release of the first button at a point of the panel, as the window
// system reports them.
inline void clickAt(ZamGadgetContainer* panel, int x, int y) {
  const ZamRect screen = panel->globalBBox();
  for (auto kind : {plat::InputEvent::kMouseMove, plat::InputEvent::kButtonDown, plat::InputEvent::kButtonUp}) {
    plat::InputEvent event;
    event.kind = kind;
    event.screen = plat::Point{screen.x + x, screen.y + y};
    plat::windowSystem().postInput(event);
    ZamDispatchPending();
  }
}

}  // namespace drawn
