/*
 * Supplies a screen size from the environment or a setter, and answers the window system's waits
 * through an installed handler instead of real events.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/WindowSystem.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

HeadlessBackend::HeadlessBackend() {
  if (const char* size = std::getenv("HLV_SCREEN_SIZE")) {
    int width = 0;
    int height = 0;
    // "1024" fills only one number and "0x768" is refused by setScreenSize; both keep the size as
    // it was.
    if (std::sscanf(size, "%dx%d", &width, &height) == 2) setScreenSize(width, height);
  }
}

void HeadlessBackend::setScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

// No time passes here unless the test's wait handler moves its clock.
bool HeadlessBackend::waitForEvents(WindowSystem& system, std::optional<std::uint64_t>) {
  if (waitHandler_ && waitHandler_(system)) return true;
  // Counted both without a handler and when the handler returns false.
  ++starvations_;
  return false;
}

HeadlessBackend* headlessBackend() { return dynamic_cast<HeadlessBackend*>(&windowSystem().backend()); }

}  // namespace plat
