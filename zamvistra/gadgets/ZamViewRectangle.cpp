/*
 * A rectangle that carries a real child view when drawn in a window and paints itself as plain
 * graphics on other ports. The view is made lazily by ensureView, on the first draw or through
 * getView, and then follows the rectangle's mapped box. shown_ records whether the view is wanted,
 * apart from whether it exists. The view may be destroyed from outside, so a destroy callback
 * tells the rectangle to forget it.
 */
#include "zamvistra/gadgets/internal/ZamViewRectangle.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readViewRectangle(ZamInputFile& input, ZamPalette* palette) { return new ZamViewRectangle(input, palette); }

// Exclusive-or drawing: a rubber band.
bool rubberBand(const ZamPalette* palette) { return palette->mode() == 3 || palette->mode() == 8; }

}  // namespace

ZamViewRectangle::ZamViewRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette)
    : ZamFilledRectangle(display, rect, palette) {}

// The copy takes over the two flags but not the view, so two rectangles never own the same one.
ZamViewRectangle::ZamViewRectangle(const ZamViewRectangle& other)
    : ZamFilledRectangle(other), shown_(other.shown_), autoCreate_(other.autoCreate_) {}

ZamViewRectangle::~ZamViewRectangle() {
  if (view_ == nullptr) return;
  // The callback is removed first, so that deleting the view does not call back into this
  // half-destroyed object.
  view_->removeDestroyCallback(viewDestroyed);
  delete view_;
}

ZamClassInfo* ZamViewRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamViewRectangle", ZamFilledRectangle::classInfo(), nullptr, readViewRectangle);
  return record;
}

ZamClassInfo* ZamViewRectangle::getClassInfo() { return classInfo(); }

void ZamViewRectangle::viewDestroyed(ZamView*, void* argument) {
  static_cast<ZamViewRectangle*>(argument)->forgetView();
}

// The box in the port's coordinates, which is what the view is placed and sized with.
ZamRect ZamViewRectangle::mapped(const ZamTransformer* transformer) const {
  ZamRect rect;
  boundingBox(rect, transformer);
  return rect;
}

void ZamViewRectangle::setBackground(ZamColor* color) {
  ZamFilledRectangle::setBackground(color);
  if (view_ != nullptr) view_->setBackground(color);
}

ZamView* ZamViewRectangle::createView(ZamAbstractView* parent, const ZamRect& rect) {
  return new ZamView(parent, rect, true);
}

void ZamViewRectangle::ensureView(ZamAbstractPort* port, const ZamTransformer* transformer) {
  auto* window = dynamic_cast<ZamAbstractView*>(port);
  // No view is made while it is hidden, already present, drawn on a port that is not a view, or
  // while the display is dumping.
  if (!shown_ || view_ != nullptr || window == nullptr || getDisplay()->isDumping()) return;
  view_ = createView(window, mapped(transformer));
  // createView may return null; the rectangle then goes on without a view and the next draw tries
  // again.
  if (view_ == nullptr) return;
  view_->setBackground(getPalette()->background());
  view_->addDestroyCallback(viewDestroyed, this);
}

ZamView* ZamViewRectangle::getView() {
  // Without a container there is no parent to create the view in, so the result can still be null.
  if (view_ == nullptr)
    if (auto* container = getHolder() ? dynamic_cast<ZamContainer*>(getHolder()->getContainer()) : nullptr)
      ensureView(container, container->getTransformer());
  return view_;
}

void ZamViewRectangle::applyTransform(const ZamTransformer& transformer) {
  ZamFilledRectangle::applyTransform(transformer);
  // A side that shrank to 0 becomes 1, so later scaling has something to work on and the view does
  // not get an empty size.
  if (rect_.width == 0) rect_.width = 1;
  if (rect_.height == 0) rect_.height = 1;
  if (view_ == nullptr || !shown_) return;
  auto* container = getHolder() ? dynamic_cast<ZamContainer*>(getHolder()->getContainer()) : nullptr;
  view_->moveResize(mapped(container ? container->getTransformer() : nullptr));
}

void ZamViewRectangle::showView() {
  if (view_ == nullptr) return;
  // applyTransform leaves a hidden view where it was, so the view has to catch up with the
  // rectangle before it appears.
  if (!shown_) {
    auto* container = getHolder() ? dynamic_cast<ZamContainer*>(getHolder()->getContainer()) : nullptr;
    view_->moveResize(mapped(container ? container->getTransformer() : nullptr));
  }
  view_->show();
  shown_ = true;
}

void ZamViewRectangle::hideView() {
  // The flag is cleared even without a view, which keeps the next draw from creating one.
  shown_ = false;
  if (view_ != nullptr) view_->hide();
}

void ZamViewRectangle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect rect = mapped(transformer);
  ZamPalette* palette = getPalette();
  // A rubber band is only an outline; it neither creates nor moves the view.
  if (rubberBand(palette)) {
    ZamClipGuard guard(palette, clip);
    port->drawRectangle(palette, rect);
    return;
  }
  bool window = dynamic_cast<ZamAbstractView*>(port) != nullptr;
  bool dumping = getDisplay()->isDumping();
  bool made = false;
  if (view_ == nullptr && window && !dumping) {
    ensureView(port, transformer);
    made = view_ != nullptr;
  }
  // A view made just now already has the right box. On a port other than a window, a shown view is
  // left alone, because rect is then in that port's coordinates.
  if (view_ != nullptr && !made && (window || !shown_)) view_->moveResize(rect);
  // In a window the child view supplies the picture, so nothing is painted here. Dumps and other
  // ports go on to drawContents.
  if (window && !dumping) {
    if (view_ != nullptr && shown_ && !view_->isVisible()) view_->show();
    return;
  }
  // The caller's region is copied before it is narrowed to the rectangle, so the original stays
  // unchanged.
  ZamRegion area = clip != nullptr ? *clip : ZamRegion(rect);
  area.intersection(rect);
  drawContents(port, rect, &area);
}

void ZamViewRectangle::drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamClipGuard guard(palette, clip);
  port->drawRectangle(palette, rect);
  // Stands in for the view's picture with a frame and the name of the actual class, which a
  // derived class changes through getClassInfo.
  port->drawLabelString(palette, getClassInfo()->getName(), -1, rect, nullptr, 16);
}

void ZamViewRectangle::fillContents(ZamAbstractPort* port, ZamColor* background, const ZamRect& rect,
                                    const ZamRegion& area) const {
  ZamPalette* fill = getDisplay()->getPalette(background, background, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // The lock holds the palette while it is in use, and the inner block ends the guard before the
  // lock is given back.
  fill->lock();
  {
    ZamClipGuard guard(fill, &area);
    port->fillRectangle(fill, rect);
  }
  fill->unLock();
}

// Combines a move to the corner of rect with own, working on a copy so that own is untouched. A
// null own gives the move alone.
ZamTransformer ZamViewRectangle::placedAt(const ZamTransformer* own, const ZamRect& rect) {
  ZamTransformer at(1, 0, 0, 1, float(rect.x), float(rect.y));
  if (own == nullptr) return at;
  ZamTransformer composed(*own);
  composed.compose(at);
  return composed;
}
