// One binding of a manager's accelerator table: an event type, a key (or
// button) and a modifier mask bound to an action and its argument.
#pragma once

#include "zamvistra/graphics/manager/ZamManager.h"

#include <cstdint>

class ZamManagerAccelerator {
 public:
  // A modifier mask matching whatever modifiers are held.
  static constexpr std::uint16_t kAnyModifiers = 0x8000;

  ZamManagerAccelerator(ZamManagerAction action, std::uint32_t type, std::uint16_t key, std::uint16_t modifiers,
                        std::int32_t argument)
      : action(action), type(type), key(key), modifiers(modifiers), argument(argument) {}
  virtual ~ZamManagerAccelerator() = default;

  virtual void call(ZamManager* manager, ZamView* view, ZamEvent& event) {
    if (action != nullptr) action(manager, view, event, argument);
  }
  bool matches(std::uint32_t eventType, std::uint16_t eventKey, std::uint16_t eventModifiers) const {
    return type == eventType && key == eventKey && (modifiers == kAnyModifiers || modifiers == eventModifiers);
  }

  ZamManagerAction action;
  std::uint32_t type;
  std::uint16_t key;
  std::uint16_t modifiers;
  std::int32_t argument;
};
