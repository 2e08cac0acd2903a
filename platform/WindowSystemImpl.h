// Inside the platform layer only: the records behind window handles and the
// queue.
#pragma once

#include "platform/Image.h"
#include "platform/WindowSystem.h"

#include <memory>

namespace plat {

struct WindowSystem::Window {
  WindowHandle handle = 0;
  WindowClass windowClass;
  WindowProcedure procedure = nullptr;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  WindowHandle parent = 0;             // children only
  WindowHandle owner = 0;              // top-level windows only
  WindowHandle lastFocus = 0;          // top-level windows only: what had the focus when it left
  std::vector<WindowHandle> children;  // top first
  Box rect;                            // parent client coordinates, or screen
  std::string title;
  bool iconic = false;
  bool destroying = false;
  bool closeItem = true;
  BoxRegion update;
  bool erase = false;
  std::uintptr_t userData = 0;
  std::unique_ptr<Image> store;  // top-level windows only
  std::unique_ptr<Image> icon;
  std::unique_ptr<Image> iconMask;

  bool isChild() const { return (style & kStyleChild) != 0; }
  bool shown() const { return (style & kStyleVisible) != 0; }
};

struct WindowSystem::ClassIcon {
  Image image;
  Image mask;
};

// The generic key of a left or right modifier key (Shift for either Shift key...).
int genericKey(int key);

// Whether a look for messages from first to last (0 and 0: every one) takes the number.
inline bool inMessageRange(unsigned number, unsigned first, unsigned last) {
  return (first == 0 && last == 0) || (number >= first && number <= last);
}

struct WindowSystem::QueueEntry {
  Message message;
  bool input = false;
  bool cooked = false;
  InputEvent event;
  std::array<std::uint8_t, 256> keys{};  // the key state this message leaves
  std::function<void(bool)> change;      // a screen's change, made when reached (no message)
  std::uint64_t handledBefore = 0;       // the queue's steps made when it was posted
  bool activatedSince = false;           // the program made a window active of its own since
};

}  // namespace plat
