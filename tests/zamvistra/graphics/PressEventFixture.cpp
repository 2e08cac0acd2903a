/*
 * Builds input events field by field; the longer overload starts from the shorter one and then
 * replaces the modifier word, even for a drag.
 */
#include "PressEventFixture.h"

ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x, std::int32_t y) {
  ZamEvent event;
  event.type = type;
  event.detail = detail;
  event.x = x;
  event.y = y;
  if (type == ZamButtonDragged) event.modifiers = detail;
  return event;
}

ZamEvent pressEvent(std::uint32_t type, std::uint16_t detail, std::int32_t x, std::int32_t y, std::uint16_t modifiers) {
  ZamEvent event = pressEvent(type, detail, x, y);
  event.modifiers = modifiers;
  return event;
}
