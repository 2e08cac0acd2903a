// The platform's window message behind a toolkit event: the display's own business,
// kept out of the event header that every layer above reads.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>
#include <type_traits>

// Sends the event's recorded window message again and answers its result.
std::intptr_t ZamSendSystemMessage(const ZamEvent& event);

static_assert(std::is_same<ZamSystemWindow, plat::WindowHandle>::value,
              "an event's window is the platform's window handle");
