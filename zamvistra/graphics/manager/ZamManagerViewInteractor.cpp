/*
 * Ties an interactor to the record that a manager keeps of a view, and gives it ghost drawing and
 * automatic scrolling. Manager and view are both reached through that record, so without one both
 * are null and the methods here do nothing.
 */
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"

#include <algorithm>

ZamManagerViewInteractor::ZamManagerViewInteractor(ZamManager* manager, ZamView* view)
    : record_(manager ? manager->getView(view) : nullptr) {
  if (record_ == nullptr) ZamError("ZamManagerViewInteractor: no such view");
}

ZamManagerViewInteractor::~ZamManagerViewInteractor() {
  // Another interactor may have taken this one's place in the record, and that pointer must stay.
  if (record_ != nullptr && record_->interactor == this) record_->interactor = nullptr;
}

ZamManager* ZamManagerViewInteractor::getManager() const { return record_ ? record_->getManager() : nullptr; }
ZamView* ZamManagerViewInteractor::getView() const { return record_ ? record_->getView() : nullptr; }

void ZamManagerViewInteractor::attach(ZamManager* manager, ZamView* view) {
  ZamManagerView* record = manager ? manager->getView(view) : nullptr;
  if (record == nullptr) {
    ZamError("ZamManagerViewInteractor::attach: no such view");
    return;
  }
  record_ = record;
}

void ZamManagerViewInteractor::reDrawGhost(const ZamRegion* region) {
  ZamManager* manager = getManager();
  if (manager == nullptr) return;
  ZamPalette* ghost = manager->getGhostPalette();
  // The palette belongs to the manager, so a clip left on it would also cut later ghost drawing.
  if (region) ghost->setClip(region);
  drawGhost();
  if (region) ghost->resetClip();
}

void ZamManagerViewInteractor::ensureVisible(const ZamPoint& point) {
  ZamManager* manager = getManager();
  ZamView* view = getView();
  // The view needs no check of its own: it comes from the same record as the manager.
  if (manager == nullptr || !manager->getAutoScroll()) return;
  // With the flag off, code that asks hasGhost, such as drawSelectionNow, leaves the ghost out
  // during the scroll. The former value comes back at the end.
  bool ghost = ghost_;
  ghost_ = false;
  if (view->hasScrolledParent()) {
    // The point is held within the view: in one 200 wide, x = 250 becomes 200.
    ZamPoint inside{std::clamp(point.x, 0, std::int32_t(view->width())),
                    std::clamp(point.y, 0, std::int32_t(view->height()))};
    view->ensurePointVisible(inside);
  } else {
    bool bars = view->isScrolled();
    std::int32_t w = bars ? view->visibleWidth() : std::int32_t(view->width());
    std::int32_t h = bars ? view->visibleHeight() : std::int32_t(view->height()), dx = 0, dy = 0;
    // The offset moves the contents just far enough to bring the point to the edge. With w = 300,
    // x = 320 gives dx = -20 and x = -15 gives dx = 15; a point inside gives 0 and no scroll.
    if (point.x < 0) dx = -point.x;
    if (point.x > w) dx = w - point.x;
    if (point.y < 0) dy = -point.y;
    if (point.y > h) dy = h - point.y;
    if (dx != 0 || dy != 0) manager->translateView(view, dx, dy, true);
  }
  ghost_ = ghost;
}
