/*
 * Tracks a push button from press to action through one static armed flag, which the base class
 * also works on. A left press arms, dragEvent disarms and rearms as the pointer leaves and
 * returns, and a left release that finds the button armed runs the action. Keys go through
 * keyEvent, whatever is left through focusEvent.
 */
#include "zamvistra/graphics/interactors/ZamButtonInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"

#include <memory>

bool ZamButtonInteractor::armed_ = false;

namespace {

constexpr std::uint16_t kSpace = 32;

}  // namespace

ZamViewInteractor* ZamButtonInteractor::instance() {
  static const std::unique_ptr<ZamButtonInteractor> shared(new ZamButtonInteractor());
  return shared.get();
}

bool ZamButtonInteractor::keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container) {
  if (event.type != ZamKeyDown) return keyUpEvent(object, event, container);
  if (!bareKey(event) || (event.detail != kSpace && event.detail != ZamKeyReturn)) return false;
  // Of two key-downs in a row, the first arms and the second disarms and acts. A key-up after the
  // first acts through keyUpEvent instead.
  setArmed(!armed_, object, container);
  if (!armed_) doIt(object, container);
  return true;
}

bool ZamButtonInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                      const ZamTransformer* transformer) {
  switch (event.type) {
    case ZamButtonDown:
      if (event.detail != ZamLeftButton) return false;
      if (!armed_) setArmed(true, object, container);
      return true;
    case ZamButtonDragged:
      return dragEvent(object, event, container, transformer);
    case ZamButtonUp:
      if (event.detail != ZamLeftButton) return false;
      if (armed_) {
        // Disarming first means the action runs with isArmed() false and the object's normal look
        // restored.
        setArmed(false, object, container);
        doIt(object, container);
      }
      return true;
    case ZamKeyDown:
    case ZamKeyUp:
      return keyEvent(object, event, container);
    default:
      return focusEvent(object, event);
  }
}
