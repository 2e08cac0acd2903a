/*
 * Flips an object between two looks and runs its action at each completed flip. Pointer presses
 * are tracked in a static flag, while the toggle's own state is visible only as the object's
 * inversion. Dragging off undoes the inversion and dragging back restores it, so a release outside
 * changes nothing.
 */
#include "zamvistra/graphics/internal/ZamToggleInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <memory>

// True while a press is held with the pointer over the object; it does not tell whether the toggle
// is on.
bool ZamToggleInteractor::pressed_ = false;

ZamViewInteractor* ZamToggleInteractor::instance() {
  static const std::unique_ptr<ZamToggleInteractor> shared(new ZamToggleInteractor());
  return shared.get();
}

void ZamToggleInteractor::setPressed(bool pressed, ZamGraphic* object, ZamContainer* container) {
  pressed_ = pressed;
  invertAndShow(object, container);
}

void ZamToggleInteractor::doIt(ZamGraphic* object, ZamContainer* container) {
  if (handler_ != nullptr)
    handler_(object, container, argument_);
  else
    object->callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

bool ZamToggleInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                      const ZamTransformer* transformer) {
  switch (event.type) {
    case ZamButtonDown:
      setPressed(true, object, container);
      return true;
    case ZamButtonDragged: {
      bool inside = pointerInside(object, event, transformer);
      if (pressed_ && !inside)
        setPressed(false, object, container);
      else if (!pressed_ && inside)
        setPressed(true, object, container);
      return true;
    }
    case ZamButtonUp:
      // The object stays inverted: that is the toggle's new state.
      if (pressed_) {
        // The flag is cleared directly because setPressed would invert the object back.
        pressed_ = false;
        doIt(object, container);
      }
      return true;
    case ZamKeyDown:
      if (event.detail != ' ' && event.detail != ZamKeyReturn) return false;
      // A key flips the look and acts at once, without touching the press flag or waiting for the
      // release.
      invertAndShow(object, container);
      doIt(object, container);
      return true;
    default:
      return false;
  }
}
