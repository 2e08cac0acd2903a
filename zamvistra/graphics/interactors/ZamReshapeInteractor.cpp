/*
 * Resizes an object about its fixed centre, with the pointer marking a corner of the new box.
 * Press, drag and release each turn the pointer into a rectangle through ghostAt; the static state
 * keeps the last valid one in object coordinates, and the release passes it to doIt. The ghost is
 * an exclusive-or rectangle, so drawing it again with the same values erases it.
 */
#include "zamvistra/graphics/internal/ZamReshapeInteractor.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

ZamReshapeInteractor::State ZamReshapeInteractor::state_;

namespace {

void moveAndResize(ZamGraphic* object, void* rect) {
  auto* r = static_cast<const ZamRect*>(rect);
  object->move(r->x, r->y);
  object->resize(r->width, r->height);
}

}  // namespace

ZamViewInteractor* ZamReshapeInteractor::instance() {
  static const std::unique_ptr<ZamReshapeInteractor> shared(new ZamReshapeInteractor());
  return shared.get();
}

// Answers 0 for a button that does not reshape. The middle button always does; the right button's
// own code does only while the display's emulation flag is set.
std::uint16_t ZamReshapeInteractor::buttonFor(const ZamEvent& event, ZamContainer* container) {
  std::uint16_t button = event.type == ZamButtonDragged ? event.modifiers : event.detail;
  if (button == ZamMiddleButton) return button;
  bool emulated = container != nullptr && container->getDisplay()->getEmulationFlag() != 0;
  return button == ZamRightButtonOwnCode && emulated ? button : 0;
}

bool ZamReshapeInteractor::ghostAt(ZamGraphic* object, const ZamEvent& event, const ZamTransformer* transformer,
                                   ZamRect& rect) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  // With a left of 10 and a width of 40 the centre is 30; a pointer at 55 or at 5 is 25 away,
  // giving a left of 5 and a width of 50. The 64-bit sums cannot overflow for 32-bit coordinates.
  std::int64_t cx = box.x + std::int64_t(box.width / 2), cy = box.y + std::int64_t(box.height / 2);
  ZamPoint corner{event.x, event.y};
  if (transformer != nullptr && !transformer->inverse(corner)) return false;
  std::int64_t dx = std::llabs(corner.x - cx), dy = std::llabs(corner.y - cy);
  // Half sizes are limited so that the doubled width and height still fit a signed 32-bit value.
  if (dx > INT32_MAX / 2 || dy > INT32_MAX / 2) return false;
  rect = ZamRect{std::int32_t(cx - dx), std::int32_t(cy - dy), std::uint32_t(2 * dx), std::uint32_t(2 * dy)};
  return true;
}

bool ZamReshapeInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                       const ZamTransformer* transformer) {
  if (event.type != ZamButtonDown && event.type != ZamButtonUp && event.type != ZamButtonDragged) return false;
  if (buttonFor(event, container) == 0) return false;
  ZamRect rect;
  switch (event.type) {
    case ZamButtonDown:
      if (event.modifiers != 0 || !ghostAt(object, event, transformer, rect)) return false;
      state_ = State{object, rect};
      drawGhost(object, container, rect, transformer);
      return true;
    case ZamButtonDragged:
      if (state_.object != object) return false;
      drawGhost(object, container, state_.ghost, transformer);
      // ghostAt fills the rectangle only on success, so a pointer position it refuses leaves the
      // last valid ghost in place.
      if (ghostAt(object, event, transformer, rect)) state_.ghost = rect;
      // The hook runs between erasing and redrawing, while no ghost is on view.
      positionHook(object, container, state_.ghost);
      drawGhost(object, container, state_.ghost, transformer);
      return true;
    default:
      if (state_.object != object) return false;
      drawGhost(object, container, state_.ghost, transformer);
      if (ghostAt(object, event, transformer, rect)) state_.ghost = rect;
      // The result is copied out because the next line clears the state.
      rect = state_.ghost;
      state_ = State{};
      doIt(object, container, rect);
      return true;
  }
}

void ZamReshapeInteractor::doIt(ZamGraphic* object, ZamContainer* container, const ZamRect& rect) {
  // A release exactly on the centre gives a 0 by 0 rectangle, and the object then keeps its
  // position and size.
  if (rect.isEmpty()) return;
  ZamRect target = rect;
  container->applyToObject(object, moveAndResize, &target, true);
  setPositionAttributes(object, container);
}

void ZamReshapeInteractor::positionHook(ZamGraphic*, ZamContainer*, const ZamRect&) {}

void ZamReshapeInteractor::drawGhost(ZamGraphic* object, ZamContainer* container, const ZamRect& rect,
                                     const ZamTransformer* transformer) {
  if (container == nullptr || !container->isViewable()) return;
  // The drawing borrows the object's palette, or the display's default when it has none, and puts
  // the mode back afterwards so that other users of the palette are unaffected.
  ZamPalette* palette = object->getPalette();
  if (palette == nullptr) palette = container->getDisplay()->getDefaultPalette();
  ZamRect shown = rect;
  if (transformer != nullptr) transformer->apply(shown);
  std::int32_t mode = palette->mode();
  palette->setMode(ZamPalette::kXor);
  container->drawRectangle(palette, shown);
  palette->setMode(mode);
}
