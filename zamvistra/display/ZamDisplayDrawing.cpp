// The display's drawing state: which port draws now, with which context.
#include "platform/DrawingContext.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/ZamPort.h"
#include "zamvistra/display/ZamWindowsPort.h"

plat::DrawingContext* ZamDisplay::openDrawing(ZamPort* port) {
  if (port == nullptr || !port->isDrawable()) return nullptr;
  ZamDisplayResources* state = resources();
  if (state->dumping && state->dumpPort != nullptr) port = static_cast<ZamPort*>(state->dumpPort);
  if (port != state->currentPort || !state->currentContext) {
    closeDrawing();
    plat::Image* surface = port->surface();
    if (surface == nullptr) return nullptr;
    state->currentContext = std::make_unique<plat::DrawingContext>(surface);
    state->currentPort = port;
    port->setContext(state->currentContext.get());
    port->prepareContext(state->currentContext.get());
    state->windowsPort()->markChanged();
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
