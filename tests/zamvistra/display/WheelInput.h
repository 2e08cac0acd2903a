// The mouse wheel turned by a user: through the window system's queue to the window under
// the pointer, then handled.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEventLoop.h"

// A turn of the given notches at a point of the screen: positive away from the user.
inline void turnWheelAt(plat::Point screen, int notches) {
  plat::InputEvent event;
  event.kind = plat::InputEvent::kWheel;
  event.screen = screen;
  event.wheelDelta = 120 * notches;
  plat::windowSystem().postInput(event);
  ZamDispatchPending();
}
