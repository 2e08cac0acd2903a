// Pointer and key events for the press interactor tests, at a point over
// their test object unless told otherwise.
#pragma once

#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>
#include <vector>

// A drag carries its button in the modifier word, as the window system sends it.
ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x = 25, std::int32_t y = 25);
// The same with the modifier word given.
ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x, std::int32_t y, std::uint16_t modifiers);

// One row of an interactor's table: its name (for the charts, the
// interactor's), the events sent, what they leave (a value, a point, the
// pressed state) and how often the action or the callbacks ran.
template <typename Result>
struct EventCase {
  const char* name;
  std::vector<ZamEvent> events;
  Result expected;
  int fired;
};
