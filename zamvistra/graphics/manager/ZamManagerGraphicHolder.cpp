/*
 * Lets graphics work with a holder while a ZamManager does the work. Many calls are passed
 * straight to the manager, which has the objects and may show them in several views. Calls that
 * need a single view, such as those for the palette, bitmap, transformer, pointer grab and
 * immediate drawing, first settle on one through getView and record. Without a view these return
 * null or an empty rectangle, or do nothing. Drawing takes two paths: invalid regions collected
 * between initReDraws and reDraw, or direct drawing through the bitmap.
 */
#include "zamvistra/graphics/internal/ZamManagerGraphicHolder.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"

ZamView* ZamManagerGraphicHolder::getView() const {
  // The chosen view counts only while the manager still has a record for it; after its removal the
  // first view takes over. The check is made on each call, so the answer can change between two
  // calls.
  if (chosenView_ != nullptr && manager_->getView(chosenView_) != nullptr) return chosenView_;
  return manager_->getFirstView();
}

// Null when the manager has no view, so callers test the result before they use it.
ZamManagerView* ZamManagerGraphicHolder::record() const {
  ZamView* view = getView();
  return view ? manager_->getView(view) : nullptr;
}

void ZamManagerGraphicHolder::setVisible(ZamGraphic* graphic, bool visible, bool redraw) {
  manager_->setVisible(graphic, visible, redraw);
}

void ZamManagerGraphicHolder::applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument,
                                            bool redraw) {
  manager_->applyToObject(graphic, function, argument, redraw);
}

void ZamManagerGraphicHolder::initReDraws() { manager_->initReDraws(); }
void ZamManagerGraphicHolder::invalidate(ZamGraphic* graphic) { manager_->invalidateRegion(graphic); }
void ZamManagerGraphicHolder::invalidateRegion(const ZamRect& rect) { manager_->invalidateRegion(rect); }
void ZamManagerGraphicHolder::reDraw() { manager_->reDrawViews(true); }
ZamGraphic* ZamManagerGraphicHolder::getObject(const char* name) { return manager_->getObject(name); }

// A managed object is renamed through the manager, so that a lookup with getObject can find it
// under the new name; for others only the graphic itself is changed.
void ZamManagerGraphicHolder::setObjectName(ZamGraphic* graphic, const char* name) {
  if (manager_->isManaged(graphic))
    manager_->setObjectName(graphic, name);
  else
    graphic->setName(name);
}

ZamPalette* ZamManagerGraphicHolder::getPalette() const {
  ZamManagerView* r = record();
  return r ? r->getPalette() : nullptr;
}

const ZamTransformer* ZamManagerGraphicHolder::getTransformer() const {
  ZamManagerView* r = record();
  return r ? r->getTransformer() : nullptr;
}

ZamBitmap* ZamManagerGraphicHolder::getBitmap() const {
  ZamManagerView* r = record();
  return r ? r->bitmap : nullptr;
}

// Adds the rectangles to the invalid region of the one view this holder stands for, then has the
// manager redraw. The initReDraws and reDrawViews calls stay paired even when there is no view.
void ZamManagerGraphicHolder::reDrawRegion(const ZamRegion& region) {
  ZamManagerView* r = record();
  manager_->initReDraws();
  if (r != nullptr)
    for (int i = 0; i < region.count(); ++i) {
      r->invalid.add(region.member(i));
      // Beyond the limit the region shrinks to its bounding box. This draws more area than asked
      // for but keeps the number of rectangles bounded.
      if (r->invalid.count() > ZamManager::kMostInvalidRectangles) r->invalid = ZamRegion(r->invalid.boundingBox());
    }
  manager_->reDrawViews(true);
}

void ZamManagerGraphicHolder::reDrawAll() { manager_->reDraw(); }

// Draws at once through the bitmap of the view, without touching the invalid region or waiting for
// reDrawViews.
void ZamManagerGraphicHolder::reDrawRegionNow(const ZamRegion& region) {
  if (ZamManagerView* r = record()) manager_->reDrawRegionThroughBitmap(*r, region);
}

void ZamManagerGraphicHolder::reDrawRect(const ZamRect& rect) { reDrawRegionNow(ZamRegion(rect)); }

void ZamManagerGraphicHolder::reDrawObject(ZamGraphic* graphic) {
  ZamManagerView* r = record();
  if (r == nullptr) return;
  ZamRect box;
  // Measured through the view's transformer, because the drawing below expects view coordinates;
  // moveObject passes no transformer, as it works in manager units.
  graphic->boundingBox(box, r->getTransformer());
  reDrawRect(box);
}

// The event is treated as if it had come from the holder's view, and so passes through the same
// interactors, objects and accelerators. Without a view it is dropped.
void ZamManagerGraphicHolder::handleInput(ZamEvent& event) {
  if (ZamView* view = getView()) manager_->handleEvent(event, view);
}

void ZamManagerGraphicHolder::grabPointer(ZamCursor* cursor) {
  if (ZamView* view = getView()) view->grab(cursor);
}

void ZamManagerGraphicHolder::ungrabPointer() {
  if (ZamView* view = getView()) view->ungrab();
}

void ZamManagerGraphicHolder::raiseObject(ZamGraphic* graphic, bool redraw) { manager_->raiseObject(graphic, redraw); }
void ZamManagerGraphicHolder::lowerObject(ZamGraphic* graphic, bool redraw) { manager_->lowerObject(graphic, redraw); }

ZamDisplay* ZamManagerGraphicHolder::getDisplay() const { return manager_->getDisplay(); }

void ZamManagerGraphicHolder::getGlobalBBox(ZamRect& rect) const {
  ZamView* view = getView();
  // The rectangle is overwritten in both cases, so a caller never keeps an old value when there is
  // no view.
  rect = view ? view->globalBBox() : ZamRect{};
}

ZamViewInteractor* ZamManagerGraphicHolder::getHGadgetInteractor(ZamGraphic* graphic) {
  return gadgetInteractorOf(graphic, "ZamManagerGraphicHolder::getHGadgetInteractor: not a gadget");
}

ZamViewInteractor* ZamManagerGraphicHolder::getObjectInteractor(ZamGraphic* graphic) {
  return ZamViewInteractor::of(graphic);
}

std::vector<ZamGraphic*> ZamManagerGraphicHolder::getObjects() const { return manager_->getObjects(); }

void ZamManagerGraphicHolder::addObject(const char* name, ZamGraphic* graphic, bool redraw) {
  manager_->addObject(name, graphic, redraw);
}

void ZamManagerGraphicHolder::addObject(ZamGraphic* graphic, bool redraw) { manager_->addObject(graphic, redraw); }

void ZamManagerGraphicHolder::removeObject(ZamGraphic* graphic, bool redraw) {
  manager_->removeObject(graphic, redraw, false);
}

// The point is where the top left corner of the bounding box should go, so it is turned into an
// offset: a box at (10, 20) and the point (50, 25) give a translation by (40, 5).
void ZamManagerGraphicHolder::moveObject(ZamGraphic* graphic, const ZamPoint& point, bool redraw) {
  ZamRect box;
  graphic->boundingBox(box, nullptr);
  manager_->translateObject(graphic, point.x - box.x, point.y - box.y, redraw);
}

void ZamManagerGraphicHolder::translateObject(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, bool redraw) {
  manager_->translateObject(graphic, dx, dy, redraw);
}

void ZamManagerGraphicHolder::reshapeObject(ZamGraphic* graphic, const ZamRect& rect, bool redraw) {
  manager_->reshapeObject(graphic, rect, redraw);
}
