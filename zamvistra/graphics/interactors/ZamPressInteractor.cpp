/*
 * Holds the press logic that push buttons share: arming, dragging off and back, key release, focus
 * and the final action. The armed flag lives in the derived class and is reached through a
 * pointer.
 */
#include "zamvistra/graphics/internal/ZamPressInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <cstdint>

void ZamPressInteractor::doIt(ZamGraphic* object, ZamContainer* container) {
  if (handler_ != nullptr)
    handler_(object, container, argument_);
  else
    object->callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

// Inverting toggles the look rather than setting it, so callers pass only a value that differs
// from the flag. Arming twice would leave the object armed but looking released.
void ZamPressInteractor::setArmed(bool armed, ZamGraphic* object, ZamContainer* container) {
  *armed_flag_ = armed;
  invertAndShow(object, container);
}

bool ZamPressInteractor::bareKey(const ZamEvent& event) { return (event.modifiers & ZamHeldButtonsMask) == 0; }

bool ZamPressInteractor::dragEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container,
                                   const ZamTransformer* transformer) {
  if ((event.detail & ZamLeftButton) == 0) return false;
  bool inside = pointerInside(object, event, transformer);
  // Only crossing the edge changes anything; a drag that stays inside or outside does not redraw.
  if (armed() && !inside)
    setArmed(false, object, container);
  else if (!armed() && inside)
    setArmed(true, object, container);
  return true;
}

bool ZamPressInteractor::keyUpEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container) {
  if (!armed() || !bareKey(event) || event.detail == ZamKeyTab) return false;
  setArmed(false, object, container);
  doIt(object, container);
  return true;
}

bool ZamPressInteractor::focusEvent(ZamGraphic* object, const ZamEvent& event) {
  if (event.type != ZamFocusIn && event.type != ZamFocusOut) return false;
  object->setFocusFlag(event.type == ZamFocusIn);
  return true;
}
