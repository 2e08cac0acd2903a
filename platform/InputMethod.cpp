#include "platform/InputMethod.h"

#include "platform/Font.h"

namespace plat {
namespace {

// The backend a context's window lives on, or none when the context names
// no window of the program (none, or one destroyed since).
WindowBackend* backendOf(InputContext context) {
  if (context == 0) return nullptr;
  WindowSystem& system = windowSystem();
  return system.isWindow(context) ? &system.backend() : nullptr;
}

}  // namespace

InputContext getInputContext(WindowHandle window) {
  WindowSystem& system = windowSystem();
  if (!system.isWindow(window) || !system.backend().placesComposition()) return 0;
  return system.root(window);
}

void releaseInputContext(WindowHandle, InputContext) {}

bool setCompositionDefault(InputContext context) {
  WindowBackend* backend = backendOf(context);
  if (backend == nullptr) return false;
  backend->placeComposition(context, std::nullopt);
  return true;
}

// A composition window's top left corner is the top of the text: the
// pre-edit's baseline lies one ascent of its font lower.
bool setCompositionPoint(InputContext context, Point point) {
  WindowBackend* backend = backendOf(context);
  if (backend == nullptr) return false;
  WindowSystem& system = windowSystem();
  WindowHandle from = system.focus();
  if (from == 0 || system.root(from) != context) from = context;
  Point spot = system.mapPoint(from, context, point);
  spot.y += backend->compositionFontAscent(context);
  backend->placeComposition(context, spot);
  return true;
}

bool setCompositionFont(InputContext context, const Font& font) {
  WindowBackend* backend = backendOf(context);
  if (backend == nullptr) return false;
  backend->setCompositionFont(context, font.metrics());
  return true;
}

int compositionFontAscent(InputContext context) {
  WindowBackend* backend = backendOf(context);
  return backend == nullptr ? 0 : backend->compositionFontAscent(context);
}

long compositionResult(InputContext context, std::string& text) {
  // The method's committed text comes as the characters of key messages:
  // a context never holds a result of its own.
  text.clear();
  return context == 0 ? -2 : 0;
}

}  // namespace plat
