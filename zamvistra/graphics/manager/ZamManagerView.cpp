/*
 * Keeps the record of a view shown by a manager, and a table that leads from the view back to its
 * manager. The constructor enters the view and the destructor takes it out, so managerOf finds a
 * manager just while the record lives. The record also holds a lock on its background palette,
 * which remakePalette exchanges.
 */
#include "zamvistra/graphics/manager/ZamManagerView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

#include <map>

namespace {

// The views that a manager shows itself in: a view belongs to one manager.
std::map<const ZamView*, ZamManager*>& managedViews() {
  // Allocated and never deleted, so records destroyed while the program exits still find the
  // table.
  static auto* table = new std::map<const ZamView*, ZamManager*>;  // see ZamAtExit.h
  return *table;
}

}  // namespace

ZamManagerView::ZamManagerView(ZamManager* manager, ZamView* view) : manager_(manager), view_(view) {
  managedViews()[view] = manager;
  ZamDisplay* display = manager->getDisplay();
  ZamColor* background = view->getBackground() ? view->getBackground() : display->getDefaultBackground();
  palette_ = display->getPalette(background, background, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  palette_->lock();
  width = view->width();
  height = view->height();
}

ZamManagerView::~ZamManagerView() {
  managedViews().erase(view_);
  // Each hook forgets its manager, so one destroyed later does not call removeViewHook.
  for (ZamManagerViewHook* hook : std::vector<ZamManagerViewHook*>(hooks)) hook->detach();
  if (bitmap != nullptr) bitmap->unLock();
  if (palette_ != nullptr) palette_->unLock();
}

ZamManager* ZamManagerView::managerOf(const ZamView* view) {
  auto found = managedViews().find(view);
  return found == managedViews().end() ? nullptr : found->second;
}

void ZamManagerView::setTransformer(const ZamTransformer* transformer) {
  if (transformer == nullptr || transformer->isIdentity())
    transformer_.reset();
  else
    transformer_ = std::make_unique<ZamTransformer>(*transformer);
}

void ZamManagerView::remakePalette() {
  ZamDisplay* display = manager_->getDisplay();
  ZamColor* background = view_->getBackground() ? view_->getBackground() : display->getDefaultBackground();
  ZamPalette* palette = display->getPalette(background, background, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // The new palette is locked before the old one is released: if both are the same, it stays
  // locked throughout.
  palette->lock();
  palette_->unLock();
  palette_ = palette;
}
