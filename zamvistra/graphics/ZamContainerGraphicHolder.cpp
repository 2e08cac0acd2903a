#include "zamvistra/graphics/ZamContainerGraphicHolder.h"

#include "zamvistra/graphics/ZamContainer.h"

ZamValueInterface* ZamContainerGraphicHolder::getContainer() { return container_; }

void ZamContainerGraphicHolder::setVisible(ZamGraphic* graphic, bool visible, bool redraw) {
  container_->setVisible(graphic, visible, redraw);
}

void ZamContainerGraphicHolder::applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument,
                                              bool redraw) {
  container_->applyToObject(graphic, function, argument, redraw);
}

void ZamContainerGraphicHolder::initReDraws() { container_->initReDraws(); }
void ZamContainerGraphicHolder::invalidate(ZamGraphic* graphic) { container_->invalidateObject(graphic); }
void ZamContainerGraphicHolder::reDraw() { container_->reDrawView(); }
ZamGraphic* ZamContainerGraphicHolder::getObject(const char* name) { return container_->getObject(name); }
