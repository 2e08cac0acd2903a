// The display's drawing state: which port draws now, with which context.
#include "platform/DrawingContext.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"

// The context is kept while the same port draws, but never beyond the surface
// it was made for, and it is prepared again (origin, visible part) whenever a
// window was placed, shown or hidden since: a dialog that resizes itself after
// its first paint draws all of its new area.
plat::DrawingContext* ZamDisplay::openDrawing(ZamPort* port) {
  if (port == nullptr || !port->isDrawable()) return nullptr;
  ZamDisplayResources* state = resources();
  if (state->dumping && state->dumpPort != nullptr) port = static_cast<ZamPort*>(state->dumpPort);
  plat::Image* surface = port->surface();
  if (surface == nullptr) {
    if (port == state->currentPort) closeDrawing();
    return nullptr;
  }
  const std::uint64_t layout = plat::windowSystem().layoutGeneration();
  if (port != state->currentPort || !state->currentContext || state->currentContext->target() != surface) {
    closeDrawing();
    state->currentContext = std::make_unique<plat::DrawingContext>(surface);
    state->currentPort = port;
    port->setContext(state->currentContext.get());
    port->prepareContext(state->currentContext.get());
    state->contextLayout = layout;
    state->windowsPort()->markChanged();
  } else if (state->contextLayout != layout) {
    port->prepareContext(state->currentContext.get());
    state->contextLayout = layout;
  }
  return state->currentContext.get();
}

void ZamDisplay::closeDrawing() {
  if (resources_ == nullptr) return;
  ZamDisplayResources* state = resources_;
  if (state->windowsPort()) state->windowsPort()->deselect();
  if (state->currentPort) state->currentPort->setContext(nullptr);
  state->currentContext.reset();
  state->currentPort = nullptr;
  state->clipSelected = false;
  state->selectedClip = ZamRegion();
}

ZamPort* ZamDisplay::getCurrentPort() { return resources()->currentPort; }
bool ZamDisplay::isDumping() { return resources()->dumping; }
