/*
 * Passes what a graphic asks of its holder on to the one container behind it. Focus, grab, pointer
 * and object list calls go straight through container_, with no state kept on the way. The
 * immediate redraw calls do some work first: an object becomes a box, a box becomes a region, and
 * a region becomes rectangles invalidated between initReDraws and reDrawView. attachObject ties a
 * graphic to this holder by giving it a link record. container_ is followed without a null test,
 * so the container must exist for as long as its graphics can call here.
 */
#include "zamvistra/graphics/ZamContainerGraphicHolder.h"

#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

ZamValueInterface* ZamContainerGraphicHolder::getContainer() { return container_; }
ZamDisplay* ZamContainerGraphicHolder::getDisplay() const { return container_->getDisplay(); }
ZamPalette* ZamContainerGraphicHolder::getPalette() const { return container_->getBackgroundPalette(); }
ZamView* ZamContainerGraphicHolder::getView() const { return container_; }
const ZamTransformer* ZamContainerGraphicHolder::getTransformer() const { return container_->getTransformer(); }

// Null is an ordinary answer here: while getNoBitmap holds, the container's buffer is withheld, so
// a caller has to test the result.
ZamBitmap* ZamContainerGraphicHolder::getBitmap() const { return getNoBitmap() ? nullptr : container_->getBuffer(); }

void ZamContainerGraphicHolder::getGlobalBBox(ZamRect& rect) const { rect = container_->globalBBox(); }

void ZamContainerGraphicHolder::focusNext(bool redraw) { container_->focusNext(redraw); }
void ZamContainerGraphicHolder::focusPrevious(bool redraw) { container_->focusPrevious(redraw); }
void ZamContainerGraphicHolder::focusFirst() { container_->focusFirst(); }
void ZamContainerGraphicHolder::focusLast() { container_->focusLast(); }
void ZamContainerGraphicHolder::allowFocus(bool flag) { container_->allowFocus(flag); }
bool ZamContainerGraphicHolder::isFocusAllowed() const { return container_->isFocusAllowed(); }
ZamGraphic* ZamContainerGraphicHolder::getFocus() const { return container_->getFocus(); }
void ZamContainerGraphicHolder::setFocus(ZamGraphic* graphic, bool redraw) { container_->setFocus(graphic, redraw); }
void ZamContainerGraphicHolder::setGrab(ZamGraphic* graphic) { container_->setGrab(graphic); }
void ZamContainerGraphicHolder::removeGrab() { container_->removeGrab(); }
void ZamContainerGraphicHolder::setCurrentGadget(ZamGraphic* graphic) { container_->setCurrentGadget(graphic); }
void ZamContainerGraphicHolder::gadgetDeleted(ZamGraphic* graphic) { container_->gadgetDeleted(graphic); }
void ZamContainerGraphicHolder::grabPointer(ZamCursor* cursor) { container_->grab(cursor); }
void ZamContainerGraphicHolder::ungrabPointer() { container_->ungrab(); }
void ZamContainerGraphicHolder::handleInput(ZamEvent& event) { container_->handleInput(event); }

// The container's reDraw takes a pointer, so a region goes by address and null is left to mean no
// limit, as reDrawAll uses it.
void ZamContainerGraphicHolder::reDrawRegion(const ZamRegion& region) { container_->reDraw(&region); }
void ZamContainerGraphicHolder::reDrawAll() { container_->reDraw(nullptr); }

// Opens the redraw, marks each rectangle of the region and only then has the view draw. An empty
// region marks nothing but still runs the opening and the closing call.
void ZamContainerGraphicHolder::reDrawRegionNow(const ZamRegion& region) {
  container_->initReDraws();
  for (int i = 0; i < region.count(); ++i) container_->invalidateRegion(region.member(i));
  container_->reDrawView(true, true);
}

void ZamContainerGraphicHolder::reDrawRect(const ZamRect& rect) { reDrawRegionNow(ZamRegion(rect)); }

// The box is measured through the container's transformer, as the view shows the graphic. It
// covers where the graphic is now; the place it has left must be invalidated separately.
void ZamContainerGraphicHolder::reDrawObject(ZamGraphic* graphic) {
  ZamRect box;
  graphic->boundingBox(box, container_->getTransformer());
  reDrawRect(box);
}

// These calls are the single steps of a redraw, so that a caller can gather several changes into
// one: initReDraws, invalidate before and after the change, then reDraw.
// ZamGraphic::beforeChangeValues and afterChangeValues use them in this order.
void ZamContainerGraphicHolder::initReDraws() { container_->initReDraws(); }
void ZamContainerGraphicHolder::invalidate(ZamGraphic* graphic) { container_->invalidateObject(graphic); }
void ZamContainerGraphicHolder::invalidateRegion(const ZamRect& rect) { container_->invalidateRegion(rect); }
void ZamContainerGraphicHolder::reDraw() { container_->reDrawView(); }

// A graphic already linked to this holder keeps its link, flags included. Otherwise a new link
// takes the place of the old record, which setHolderRecord hands back for deletion here; on a
// first attachment that is null, and the delete does nothing.
void ZamContainerGraphicHolder::attachObject(ZamGraphic* graphic) {
  const ZamHolderLink* link = graphic->getHolderLink();
  if (link != nullptr && link->holder == this) return;
  delete graphic->setHolderRecord(new ZamHolderLink(ZamHolderLink::kInitialFlags, this));
}

ZamViewInteractor* ZamContainerGraphicHolder::getHGadgetInteractor(ZamGraphic* graphic) {
  return gadgetInteractorOf(graphic, "ZamContainerGraphicHolder::getHGadgetInteractor called for a graphic!");
}

// Answers just what ZamViewInteractor::of finds. The fallback to the object's default interactor
// belongs to ZamContainer::interactorOf, so the two can differ for the same graphic.
ZamViewInteractor* ZamContainerGraphicHolder::getObjectInteractor(ZamGraphic* graphic) {
  return ZamViewInteractor::of(graphic);
}

void ZamContainerGraphicHolder::setVisible(ZamGraphic* graphic, bool visible, bool redraw) {
  container_->setVisible(graphic, visible, redraw);
}

void ZamContainerGraphicHolder::applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument,
                                              bool redraw) {
  container_->applyToObject(graphic, function, argument, redraw);
}

ZamGraphic* ZamContainerGraphicHolder::getObject(const char* name) { return container_->getObject(name); }
// The vector comes by value, so a caller may add or remove objects while walking it. The pointers
// in it do not keep the graphics alive.
std::vector<ZamGraphic*> ZamContainerGraphicHolder::getObjects() const { return container_->getObjects(); }

void ZamContainerGraphicHolder::addObject(const char* name, ZamGraphic* graphic, bool redraw) {
  container_->addObject(name, graphic, redraw);
}

void ZamContainerGraphicHolder::addObject(ZamGraphic* graphic, bool redraw) { container_->addObject(graphic, redraw); }

void ZamContainerGraphicHolder::removeObject(ZamGraphic* graphic, bool redraw) {
  container_->removeObject(graphic, redraw);
}

void ZamContainerGraphicHolder::raiseObject(ZamGraphic* graphic, bool redraw) {
  container_->raiseObject(graphic, redraw);
}

void ZamContainerGraphicHolder::lowerObject(ZamGraphic* graphic, bool redraw) {
  container_->lowerObject(graphic, redraw);
}
