// ZamManager: drawing the views, double buffering and redraw batches.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamManagerViewHooks.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

#include <algorithm>

namespace {

// Copies with the palette's drawing mode at copy for the length of a scope.
struct CopyMode {
  explicit CopyMode(ZamPalette* palette) : palette(palette), saved(palette->mode()) { palette->setMode(0); }
  ~CopyMode() { palette->setMode(saved); }
  ZamPalette* palette;
  std::int32_t saved;
};

}  // namespace

// The manager's own bitmaps are limited to 65535 a side because the sizes are narrowed to 16 bits,
// where 65536 would become 0. The result can be null or a bitmap that reports isBad(), so
// setDoubleBuffering() and resized() test for both. The lock taken here is given back by
// releaseBitmap().
ZamBitmap* ZamManager::makeBitmap(ZamView* view, std::uint32_t width, std::uint32_t height) {
  if (bitmapFactory_) return bitmapFactory_->create(view, width, height);
  if (width == 0 || height == 0 || width > 65535 || height > 65535) return nullptr;
  auto* bitmap = new ZamBitmap(display_, std::uint16_t(width), std::uint16_t(height), view->depth());
  bitmap->lock();
  return bitmap;
}

// A bitmap must return the way it came, so bitmapFactory_ has to be the same here as when
// makeBitmap() was called.
void ZamManager::releaseBitmap(ZamView* view, ZamBitmap* bitmap) {
  if (bitmapFactory_)
    bitmapFactory_->release(view, bitmap);
  else
    bitmap->unLock();
}

bool ZamManager::isDoubleBuffering(const ZamView* view) const {
  ZamManagerView* record = getView(view);
  return record != nullptr && record->bitmap != nullptr;
}

// Turning buffering on twice keeps the existing bitmap. If no usable bitmap can be had, the view
// goes on drawing directly and the result is false.
bool ZamManager::setDoubleBuffering(ZamView* view, bool on) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return false;
  if (!on) {
    if (record->bitmap) releaseBitmap(view, record->bitmap);
    record->bitmap = nullptr;
    return true;
  }
  if (record->bitmap == nullptr) {
    record->bitmap = makeBitmap(view, view->width(), view->height());
    if (record->bitmap != nullptr && !record->bitmap->isBad()) {
      // The bitmap is already stored in the record, so reDraw() draws into it. The fill has
      // prepared the background, which is why no erase is asked for.
      CopyMode copy(record->getPalette());
      record->bitmap->fillRectangle(record->getPalette(), ZamRect{0, 0, view->width(), view->height()});
      reDraw(view, false, nullptr);
    }
  }
  if (record->bitmap == nullptr || record->bitmap->isBad()) {
    ZamWarning("%s", display_->getMessage("&ZamMSDBCouldntAllBm"));
    if (record->bitmap) releaseBitmap(view, record->bitmap);
    record->bitmap = nullptr;
    return false;
  }
  return true;
}

// A layer must be visible both in the manager and in this view. A slot beyond the end of the
// view's own list counts as hidden; slot itself must be a valid index into layers_.
bool ZamManager::layerShownIn(const ZamManagerView& record, int slot) const {
  const ZamManagerLayer* layer = layers_[std::size_t(slot)].get();
  return layer->visible && std::size_t(slot) < record.layerVisible.size() &&
         record.layerVisible[std::size_t(slot)] != 0;
}

bool ZamManager::shownIn(const ZamManagerView& record, ZamGraphic* object) const {
  const ZamManagerObjectRecord* own = getObjectRecord(object);
  // Graphics that the manager does not hold have no layer to consult and count as shown, so their
  // regions can still be invalidated.
  if (own == nullptr || !isManaged(object)) return true;
  return own->isVisible() && own->layer >= 0 && own->layer < int(layers_.size()) && layerShownIn(record, own->layer);
}

ZamRect ZamManager::viewArea(const ZamManagerView& record) const {
  if (record.bitmap != nullptr) return ZamRect{0, 0, record.bitmap->width(), record.bitmap->height()};
  ZamView* view = record.getView();
  // Only a scrolled view loses the room of its scroll bars.
  if (!view->isScrolled()) return ZamRect{0, 0, view->width(), view->height()};
  // The visible size is raised to at least 0 before the conversion, since a negative number would
  // turn into a huge unsigned one.
  return ZamRect{0, 0, std::uint32_t(std::max(view->visibleWidth(), 0)),
                 std::uint32_t(std::max(view->visibleHeight(), 0))};
}

void ZamManager::draw(int layer, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region,
                      const ZamRegion* clip) {
  // While dumping, the dump port replaces the caller's port, so a null port is an error only
  // outside a dump.
  if (display_->isDumping()) port = display_->getDumpPort();
  if (port == nullptr) {
    ZamError("ZamManager::draw: port is null while not dumping.");
    return;
  }
  for (int slot = 0; slot < int(layers_.size()); ++slot) {
    // A valid layer number draws just that layer, even a hidden one. Any other number, such as the
    // -1 passed by the overload below, draws all visible layers.
    if (layer >= 0 && layer < int(layers_.size()) ? slot != layer : !layers_[std::size_t(slot)]->visible) continue;
    layers_[std::size_t(slot)]->draw(port, transformer, region, clip);
  }
}

void ZamManager::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region,
                      const ZamRegion* clip) {
  draw(-1, port, transformer, region, clip);
}

void ZamManager::drawView(ZamManagerView& record, const ZamRegion* region, const ZamRegion* clip) {
  ZamView* view = record.getView();
  const ZamTransformer* t = record.getTransformer();
  // A dump receives the layers alone: no hooks run and nothing is copied from the bitmap.
  if (display_->isDumping()) {
    for (int slot = 0; slot < int(layers_.size()); ++slot)
      if (layerShownIn(record, slot)) layers_[std::size_t(slot)]->draw(display_->getDumpPort(), t, region, clip);
    return;
  }
  ZamAbstractPort* port = record.bitmap ? static_cast<ZamAbstractPort*>(record.bitmap) : view;
  ZamCallViewHooks(*this, view, [&](ZamManagerViewHook* hook) {
    // Each hook starts with an empty region, so what is read back after drawing was put there
    // during this pass.
    hook->region() = ZamRegion();
    hook->beforeDraw(port, t, region, clip);
  });
  for (int slot = 0; slot < int(layers_.size()); ++slot)
    if (layerShownIn(record, slot)) layers_[std::size_t(slot)]->draw(port, t, region, clip);
  if (record.interactor == nullptr) afterDrawLayers(port);
  // This is the area to be copied from the bitmap to the view. Hooks may draw outside the
  // requested region, so the rectangles they report are added to it below.
  ZamRegion work = region ? *region : ZamRegion(viewArea(record));
  ZamCallViewHooks(*this, view, [&](ZamManagerViewHook* hook) {
    hook->afterDraw(port, t, &work, clip);
    for (int i = 0; i < hook->region().count(); ++i) work.add(hook->region().member(i));
    hook->region() = ZamRegion();
  });
  // Without a bitmap, the layers were drawn on the view directly and no copy is needed.
  if (record.bitmap == nullptr) return;
  CopyMode copy(record.getPalette());
  for (int i = 0; i < work.count(); ++i) {
    const ZamRect& r = work.member(i);
    if (!r.isEmpty()) view->drawBitmap(record.getPalette(), record.bitmap, r, ZamPoint{r.x, r.y});
  }
}

void ZamManager::eraseRegion(ZamManagerView& record, const ZamRegion& region) {
  // The view is filled through its palette rather than cleared: a clear
  // would keep the clip of the last drawing on the view.
  ZamAbstractPort* port = record.bitmap ? static_cast<ZamAbstractPort*>(record.bitmap) : record.getView();
  CopyMode copy(record.getPalette());
  for (int i = 0; i < region.count(); ++i)
    if (!region.member(i).isEmpty()) port->fillRectangle(record.getPalette(), region.member(i));
}

void ZamManager::reDrawView(ZamManagerView& record, bool erase, const ZamRegion* region) {
  ZamRect area = viewArea(record);
  ZamRegion work(area);
  if (region != nullptr) {
    // Two pixels around every rectangle, for the outlines drawn over edges.
    work = *region;
    // Moving by -2 and growing by 4 adds two pixels on each side: a rectangle from 10 to 30
    // becomes 8 to 32. The intersection then cuts off what falls outside the view.
    work.translate(-2, -2);
    work.grow(4, 4);
    work.intersection(area);
  }
  if (erase) eraseRegion(record, work);
  drawView(record, &work, &work);
  // The ghost comes last because erasing and drawing have just painted over it. A null region
  // stands for the whole view.
  if (record.interactor != nullptr && record.interactor->hasGhost())
    record.interactor->reDrawGhost(region ? &work : nullptr);
}

void ZamManager::reDraw(ZamView* view, bool erase, const ZamRegion* region) {
  if (ZamManagerView* record = getView(view)) reDrawView(*record, erase, region);
}

void ZamManager::reDraw() {
  for (auto& record : views_) reDrawView(*record, true, nullptr);
}

// Each rectangle is composed in a temporary bitmap and then copied in one go, so the erased
// background never shows on the view.
void ZamManager::reDrawRegionThroughBitmap(ZamManagerView& record, const ZamRegion& region) {
  ZamView* view = record.getView();
  ZamBitmap* tile = view->getBackgroundBitmap();
  for (int i = 0; i < region.count(); ++i) {
    ZamRect r = region.member(i);
    if (r.isEmpty()) continue;
    if (tile != nullptr && tile->width() > 0 && tile->height() > 0) {
      // The tile is anchored at the view's origin.
      std::int32_t tw = std::int32_t(tile->width()), th = std::int32_t(tile->height());
      // Rounds down to a multiple of the tile size, also below zero, where plain division would
      // round up. With tiles 16 wide, 37 becomes 32 and -5 becomes -((5 + 15) / 16) * 16 = -16.
      // The width then grows by the same distance, 5 or 11, so the right edge stays in place.
      std::int32_t x = r.x >= 0 ? r.x / tw * tw : -((-r.x + tw - 1) / tw) * tw;
      std::int32_t y = r.y >= 0 ? r.y / th * th : -((-r.y + th - 1) / th) * th;
      r.width += std::uint32_t(r.x - x);
      r.height += std::uint32_t(r.y - y);
      r.x = x;
      r.y = y;
    }
    ZamBitmap* bitmap = makeBitmap(view, r.width, r.height);
    if (bitmap == nullptr) continue;
    ZamPalette* palette = record.getPalette();
    CopyMode copy(palette);
    if (tile != nullptr) {
      for (std::int32_t y = 0; y < std::int32_t(r.height); y += std::int32_t(tile->height()))
        for (std::int32_t x = 0; x < std::int32_t(r.width); x += std::int32_t(tile->width()))
          bitmap->drawBitmap(palette, tile, ZamRect{0, 0, tile->width(), tile->height()}, ZamPoint{x, y});
    } else {
      bitmap->fillRectangle(palette, ZamRect{0, 0, r.width, r.height});
    }
    // The view's transformer is extended by a shift that brings the corner of r to the bitmap's
    // origin: what would appear at (32, 48) on the view is drawn at (0, 0).
    ZamTransformer shifted = record.getTransformer() ? *record.getTransformer() : ZamTransformer();
    shifted.translate(-r.x, -r.y);
    ZamRegion local(ZamRect{0, 0, r.width, r.height});
    for (int slot = 0; slot < int(layers_.size()); ++slot)
      if (layerShownIn(record, slot)) layers_[std::size_t(slot)]->draw(bitmap, &shifted, &local, &local);
    view->drawBitmap(palette, bitmap, ZamRect{0, 0, r.width, r.height}, ZamPoint{r.x, r.y});
    // The copy to the view has just covered the ghost, so it is drawn again, limited to this
    // rectangle.
    if (record.interactor != nullptr && record.interactor->hasGhost()) {
      ZamRegion clip(r);
      record.interactor->reDrawGhost(&clip);
    }
    // The double buffer gets the same picture; otherwise a later expose would bring back the old
    // one.
    if (record.bitmap != nullptr)
      record.bitmap->drawBitmap(palette, bitmap, ZamRect{0, 0, r.width, r.height}, ZamPoint{r.x, r.y});
    releaseBitmap(view, bitmap);
  }
}

void ZamManager::exposed(ZamManagerView& record, const ZamRect& rect) {
  // The view is kept apart from the record because a hook may remove the record, and the check
  // after the hooks must not read from it.
  ZamView* view = record.getView();
  // A rectangle of zero width means that the whole view is exposed.
  bool whole = rect.width == 0;
  ZamRegion region(whole ? viewArea(record) : rect);
  // A buffered view is restored from its bitmap without drawing any object.
  if (record.bitmap != nullptr) {
    CopyMode copy(record.getPalette());
    for (int i = 0; i < region.count(); ++i) {
      const ZamRect& r = region.member(i);
      view->drawBitmap(record.getPalette(), record.bitmap, r, ZamPoint{r.x, r.y});
    }
  } else {
    reDrawView(record, true, whole ? nullptr : &region);
  }
  ZamCallViewHooks(*this, view, [&rect](ZamManagerViewHook* hook) { hook->afterExpose(rect); });
  if (getView(view) != &record) return;  // a hook removed the view
  // Only the buffered path needs this, as reDrawView() has already drawn the ghost in the other
  // one.
  if (record.bitmap != nullptr && record.interactor != nullptr && record.interactor->hasGhost())
    record.interactor->reDrawGhost(whole ? nullptr : &region);
}

void ZamManager::resized(ZamManagerView& record) {
  ZamView* view = record.getView();
  viewResized(view);
  ZamCallViewHooks(*this, view, [](ZamManagerViewHook* hook) { hook->viewResized(); });
  if (getView(view) != &record) return;  // a hook removed the view
  std::uint32_t width = view->width(), height = view->height();
  // The bitmap is replaced only when the size really differs. The new one starts without the old
  // contents and is therefore filled and redrawn in full. If it cannot be made, the view falls
  // back to direct drawing.
  if (record.bitmap != nullptr && (record.bitmap->width() != width || record.bitmap->height() != height)) {
    releaseBitmap(view, record.bitmap);
    record.bitmap = makeBitmap(view, width, height);
    if (record.bitmap == nullptr || record.bitmap->isBad()) {
      ZamWarning("%s", display_->getMessage("&ZamMSDBCouldntAllBm"));
      if (record.bitmap) releaseBitmap(view, record.bitmap);
      record.bitmap = nullptr;
    } else {
      CopyMode copy(record.getPalette());
      record.bitmap->fillRectangle(record.getPalette(), ZamRect{0, 0, width, height});
      reDrawView(record, true, nullptr);
    }
  }
  record.width = width;
  record.height = height;
}

// Opens a redraw batch, to be closed by one reDrawViews(). Batches nest, and only the outermost
// one clears the regions; an inner one that did so would lose what was already noted.
void ZamManager::initReDraws() {
  if (++reDrawLevel_ == 1)
    for (auto& record : views_) record->invalid = ZamRegion();
}

// The box is computed separately for each view, through that view's transformer, and skipped where
// it lies outside the visible area. To repaint after a move, the object has to be invalidated both
// before and after it.
void ZamManager::invalidateRegion(ZamGraphic* object) {
  for (auto& record : views_) {
    if (!shownIn(*record, object)) continue;
    ZamRect box;
    object->boundingBox(box, record->getTransformer());
    ZamRect area = viewArea(*record), met = box;
    met.intersection(area);
    if (met.isEmpty()) continue;
    record->invalid.add(box);
    // Past the limit, the rectangles are merged into their bounding box, which may repaint more
    // than needed but keeps the region short.
    if (record->invalid.count() > kMostInvalidRectangles) record->invalid = ZamRegion(record->invalid.boundingBox());
  }
}

// The rectangle is given in the manager's coordinates and transformed for each view.
void ZamManager::invalidateRegion(const ZamRect& rect) {
  for (auto& record : views_) {
    ZamRect box = rect;
    if (record->getTransformer()) record->getTransformer()->apply(box);
    ZamRect met = box;
    met.intersection(viewArea(*record));
    if (met.isEmpty()) continue;
    record->invalid.add(box);
    if (record->invalid.count() > kMostInvalidRectangles) record->invalid = ZamRegion(record->invalid.boundingBox());
  }
}

void ZamManager::reDrawViews(bool erase) {
  // Only the call that brings the level to 0 paints: with two open batches the first call goes
  // from 2 to 1 and returns. A call with no open batch is ignored, so the level cannot fall below
  // 0.
  if (reDrawLevel_ == 0 || --reDrawLevel_ != 0) return;
  std::vector<ZamGraphic*> deferred;
  // The list is emptied before any drawing, so objects deferred in the meantime wait for the next
  // batch.
  deferred.swap(deferredObjects_);
  for (auto& record : views_) {
    ZamRegion region = record->invalid;
    record->invalid = ZamRegion();
    if (region.count() == 0 || region.boundingBox().isEmpty()) continue;
    if (!deferred_) {
      reDrawView(*record, erase, &region);
      continue;
    }
    eraseRegion(*record, region);
    for (ZamGraphic* object : deferred) object->draw(record->getView(), record->getTransformer(), &region);
  }
}

// Inside an open batch this only adds the object's region, and the painting waits for the
// outermost reDrawViews().
void ZamManager::reDraw(ZamGraphic* object) {
  initReDraws();
  invalidateRegion(object);
  reDrawViews(true);
}

// All objects share one batch, so each view is painted at most once however many objects are
// passed.
void ZamManager::reDraw(const std::vector<ZamGraphic*>& objects, bool erase) {
  initReDraws();
  for (ZamGraphic* object : objects) invalidateRegion(object);
  reDrawViews(erase);
}
