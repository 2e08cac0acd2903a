// Pointer and key events for the press interactor tests, at a point over
// their test object unless told otherwise.
#pragma once

#include "zamvistra/display/ZamEvent.h"

#include <cstdint>
#include <vector>

// A drag carries its button in the modifier word, as the window system sends it.
ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x = 25, std::int32_t y = 25);
// The same with the modifier word given.
ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x, std::int32_t y, std::uint16_t modifiers);

// One row of a gesture table: the events sent, how often the action ran,
// and whether the object is left pressed (armed, inverted).
struct GestureCase {
  const char* what;
  std::vector<ZamEvent> events;
  int expectedFired;
  bool pressedAfter;
};
