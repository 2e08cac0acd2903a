#include "platform/WindowBackend.h"

#include "platform/headless/HeadlessBackend.h"

namespace plat {

std::unique_ptr<WindowBackend> openWindowBackend(const std::string&) {
  // Only the in-memory backend exists so far; a named display falls back to it.
  return std::make_unique<HeadlessBackend>();
}

}  // namespace plat
