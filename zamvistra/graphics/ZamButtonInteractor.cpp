/*
 * Turns mouse and key events on a graphic into one press: arming shows the object inverted,
 * disarming shows it normal, and a completed press runs doIt. The armed state is a single static
 * flag shared by all instances, and keys and mouse both go through setArmed.
 */
#include "zamvistra/graphics/ZamButtonInteractor.h"

#include "zamvistra/display/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <memory>

bool ZamButtonInteractor::armed_ = false;

namespace {

constexpr std::uint16_t kButton1 = 1;
constexpr std::uint16_t kSpace = 32;
constexpr std::uint16_t kButtonBits = 0x7;  // the held buttons in the modifier word

}  // namespace

ZamViewInteractor* ZamButtonInteractor::instance() {
  static const std::unique_ptr<ZamButtonInteractor> shared(new ZamButtonInteractor());
  return shared.get();
}

// Calls invertAndShow each time, so callers come here only when the state really changes.
void ZamButtonInteractor::setArmed(bool armed, ZamGraphic* object, ZamContainer* container) {
  armed_ = armed;
  invertAndShow(object, container);
}

void ZamButtonInteractor::doIt(ZamGraphic* object, ZamContainer* container) {
  if (handler_ != nullptr)
    handler_(object, container, argument_);
  else
    object->callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

// Space or Return going down arms, and the same key going down again while armed completes the
// press as a release does. Held mouse buttons keep keys from counting.
bool ZamButtonInteractor::keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container) {
  bool bare = (event.modifiers & kButtonBits) == 0;
  if (event.type == ZamKeyDown) {
    if (!bare || (event.detail != kSpace && event.detail != ZamKeyReturn)) return false;
    setArmed(!armed_, object, container);
    if (!armed_) doIt(object, container);
    return true;
  }
  // While armed, the release of a key other than Tab ends the press.
  if (!armed_ || !bare || event.detail == ZamKeyTab) return false;
  setArmed(false, object, container);
  doIt(object, container);
  return true;
}

bool ZamButtonInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                      const ZamTransformer* transformer) {
  switch (event.type) {
    case ZamButtonDown:
      if (event.detail != kButton1) return false;
      if (!armed_) setArmed(true, object, container);
      return true;
    case ZamButtonDragged: {
      // In a drag the detail is tested as a set of buttons, not compared with one number as for
      // down and up.
      if ((event.detail & kButton1) == 0) return false;
      bool inside = pointerInside(object, event, transformer);
      // Leaving the object disarms without the action, and coming back arms again, so only a
      // release inside acts.
      if (armed_ && !inside) setArmed(false, object, container);
      else if (!armed_ && inside) setArmed(true, object, container);
      return true;
    }
    case ZamButtonUp:
      if (event.detail != kButton1) return false;
      if (armed_) {
        // Disarmed before the action, so the action finds the flag clear and nothing touches the
        // object after it.
        setArmed(false, object, container);
        doIt(object, container);
      }
      return true;
    case ZamKeyDown:
    case ZamKeyUp:
      return keyEvent(object, event, container);
    case ZamFocusIn:
      object->setFocusFlag(true);
      return true;
    case ZamFocusOut:
      object->setFocusFlag(false);
      return true;
    default:
      return false;
  }
}
