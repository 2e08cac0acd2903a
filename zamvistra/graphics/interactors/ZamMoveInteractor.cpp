/*
 * Drags a ghost of an object and moves the object itself only on release. The press stores the
 * object, its start origin and the grab distance in one static state; each drag erases the ghost
 * at the old offset and draws it at the new one; the release erases it and hands the final origin
 * to doIt. The ghost is drawn in exclusive-or mode, so a second identical drawing removes it. Each
 * offset drawn must therefore stay in the state until it has been erased.
 */
#include "zamvistra/graphics/internal/ZamMoveInteractor.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <memory>

ZamMoveInteractor::State ZamMoveInteractor::state_;

namespace {

void translateByPoint(ZamGraphic* object, void* offset) {
  auto* d = static_cast<const ZamPoint*>(offset);
  object->translate(d->x, d->y);
}

}  // namespace

ZamViewInteractor* ZamMoveInteractor::instance() {
  static const std::unique_ptr<ZamMoveInteractor> shared(new ZamMoveInteractor());
  return shared.get();
}

ZamPoint ZamMoveInteractor::originAt(const ZamEvent& event, const ZamTransformer* transformer) {
  // The grab runs from the pointer to the box corner in view units, so it is added before the
  // inverse mapping. A box left of 40 pressed at 45 gives -5, and a pointer now at 65 puts the
  // left at 60.
  ZamPoint origin{event.x + state_.grab.x, event.y + state_.grab.y};
  if (transformer != nullptr) transformer->inverse(origin);
  return origin;
}

bool ZamMoveInteractor::press(ZamGraphic* object, const ZamEvent& event, ZamContainer* container,
                              const ZamTransformer* transformer) {
  if (event.modifiers != 0) return false;
  ZamRect box;
  object->boundingBox(box, transformer);
  ZamPoint start{box.x, box.y};
  // Without an inverse there is no start in object coordinates, so the press is refused before any
  // state or ghost exists.
  if (transformer != nullptr && !transformer->inverse(start)) return false;
  state_ = State{object, start, ZamPoint{box.x - event.x, box.y - event.y}, ZamPoint{}};
  drawGhost(object, container, state_.offset, transformer);
  return true;
}

bool ZamMoveInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                    const ZamTransformer* transformer) {
  switch (event.type) {
    case ZamButtonDown:
      return event.detail == ZamLeftButton && press(object, event, container, transformer);
    case ZamButtonDragged: {
      // The state holds no object outside a drag, so a drag without an accepted press on this
      // object is refused here.
      if (state_.object != object || event.modifiers != ZamLeftButtonMask) return false;
      drawGhost(object, container, state_.offset, transformer);
      ZamPoint origin = originAt(event, transformer);
      state_.offset = ZamPoint{origin.x - state_.start.x, origin.y - state_.start.y};
      positionHook(object, container, origin);
      drawGhost(object, container, state_.offset, transformer);
      return true;
    }
    case ZamButtonUp: {
      if (state_.object != object || event.detail != ZamLeftButton) return false;
      drawGhost(object, container, state_.offset, transformer);
      ZamPoint origin = originAt(event, transformer);
      // originAt reads the grab from the state, so the origin must be taken before this reset.
      state_ = State{};
      doIt(object, container, origin);
      return true;
    }
    default:
      return false;
  }
}

void ZamMoveInteractor::doIt(ZamGraphic* object, ZamContainer* container, const ZamPoint& origin) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  // The box is measured afresh in object units: with its left at 10 and a target of 25, the object
  // is translated by 15.
  ZamPoint offset{origin.x - box.x, origin.y - box.y};
  container->applyToObject(object, translateByPoint, &offset, true);
  setPositionAttributes(object, container);
}

void ZamMoveInteractor::positionHook(ZamGraphic*, ZamContainer*, const ZamPoint&) {}

void ZamMoveInteractor::drawGhost(ZamGraphic* object, ZamContainer* container, const ZamPoint& offset,
                                  const ZamTransformer* transformer) {
  if (container == nullptr || !container->isViewable()) return;
  ZamTransformer moved(1, 0, 0, 1, offset.x, offset.y);
  if (transformer != nullptr) moved.compose(*transformer);
  object->setMode(ZamPalette::kXor);
  object->draw(container, &moved, nullptr);
  object->setMode(ZamPalette::kCopy);
}
