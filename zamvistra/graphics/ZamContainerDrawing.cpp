// ZamContainer: erasing, painting through the buffer, exposure and the
// background the container erases with.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

// Without a region the area is the whole view. Otherwise the shift by -2 and growth by 4 widen it
// by 2 on each side: a rectangle at 10,10 of 20 by 20 becomes 8,8 of 24 by 24. Clipping comes
// last, as the growth can pass the view's edge.
ZamRegion ZamContainer::reDrawArea(const ZamRegion* region) const {
  ZamRegion area(visibleArea());
  if (region != nullptr) {
    area = *region;
    area.translate(-2, -2);
    area.grow(4, 4);
    area.intersection(visibleArea());
  }
  return area;
}

// Feedback has to come last, since the copy from the buffer would cover it. It gets one event for
// the bounding box, even when the area has several rectangles.
void ZamContainer::paint(const ZamRegion& area) {
  if (buffer_ == nullptr) {
    drawContents(this, area);
  } else {
    drawContents(buffer_, area);
    for (int i = 0; i < area.count(); ++i) {
      const ZamRect& r = area.member(i);
      // Source and target corners are equal because the buffer has the view's size.
      if (!r.isEmpty()) drawBitmap(backgroundPalette_, buffer_, r, ZamPoint{r.x, r.y});
    }
  }
  exposeFeedback(area.boundingBox());
}

// Sends the interactor a made-up expose event, so it repaints by the same path as for a real one.
void ZamContainer::exposeFeedback(const ZamRect& area) {
  ZamViewInteractor* interactor = current_ ? interactorOf(current_) : nullptr;
  if (interactor == nullptr) return;
  ZamEvent feedback;
  feedback.type = ZamExpose;
  feedback.x = area.x;
  feedback.y = area.y;
  feedback.width = std::int32_t(area.width);
  feedback.height = std::int32_t(area.height);
  interactor->handleEvent(current_, feedback, this, getTransformer());
}

void ZamContainer::reDrawNoErase(const ZamRegion* region) {
  if (!isViewable()) return;
  paint(reDrawArea(region));
}

// With a buffer only the buffer changes here; the view shows it once paint() copies the area.
void ZamContainer::eraseRegion(const ZamRegion& region) {
  for (int i = 0; i < region.count(); ++i) {
    const ZamRect& r = region.member(i);
    if (r.isEmpty()) continue;
    if (buffer_ == nullptr)
      eraseArea(r);
    else
      buffer_->fillRectangle(backgroundPalette_, r);
  }
}

void ZamContainer::handleExpose(ZamEvent& event) {
  if (buffer_ == nullptr) {
    // Drawn again, which lets the interactor draw its feedback too.
    ZamSizeKeepingView::handleExpose(event);
    return;
  }
  // A width of 0 stands for the whole view. No object is drawn here, as the buffer already holds
  // the picture.
  ZamRect exposed = event.width == 0
                        ? visibleArea()
                        : ZamRect{event.x, event.y, std::uint32_t(event.width), std::uint32_t(event.height)};
  exposed.intersection(visibleArea());
  if (!exposed.isEmpty()) drawBitmap(backgroundPalette_, buffer_, exposed, ZamPoint{exposed.x, exposed.y});
  exposeFeedback(exposed);
}

void ZamContainer::makeBackgroundPalette() {
  ZamDisplay* display = getDisplay();
  ZamColor* background = getBackground() ? getBackground() : display->getDefaultBackground();
  ZamColorPattern* pattern = getBackgroundBitmap() ? new ZamColorPattern(getBackgroundBitmap()) : nullptr;
  if (pattern) pattern->lock();
  ZamPalette* palette = display->getPalette(background, background, nullptr, pattern, nullptr, nullptr, 0,
                                            pattern ? ZamFillColorPattern : ZamFillPattern, 0, 0);
  // The new palette is locked before the old one is released, so getting the same palette back
  // cannot drop its last lock in between.
  palette->lock();
  if (backgroundPalette_) backgroundPalette_->unLock();
  if (backgroundPattern_) backgroundPattern_->unLock();
  backgroundPalette_ = palette;
  backgroundPattern_ = pattern;
}

void ZamContainer::setBackground(ZamColor* color) {
  // The base setter runs first because makeBackgroundPalette() reads the colour back through
  // getBackground().
  ZamSizeKeepingView::setBackground(color);
  makeBackgroundPalette();
  if (buffer_ != nullptr) reDraw(nullptr);
}

void ZamContainer::setBackgroundBitmap(ZamBitmap* bitmap) {
  ZamSizeKeepingView::setBackgroundBitmap(bitmap);
  makeBackgroundPalette();
  // The buffer still holds pixels erased with the former background, so it has to be drawn again.
  if (buffer_ != nullptr) reDraw(nullptr);
}
