/*
 * Runs a button's action at the press and again on each timer tick until the release. The flag,
 * the timer and the object and container it serves are static, so one repeat exists at a time. The
 * press starts the timer after the first action, dragging changes only the armed flag, and the
 * release stops the timer without a further action. Keys start no timer and act once, on release.
 */
#include "zamvistra/graphics/internal/ZamRepeatButtonInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <memory>

bool ZamRepeatButtonInteractor::armed_ = false;
// The timer is owned here and deleted by stopRepeat; the object and container are only borrowed,
// and are set just while a repeat runs.
ZamTimer* ZamRepeatButtonInteractor::timer_ = nullptr;
ZamGraphic* ZamRepeatButtonInteractor::object_ = nullptr;
ZamContainer* ZamRepeatButtonInteractor::container_ = nullptr;

namespace {

constexpr std::uint16_t kSpaceKey = 32;

}  // namespace

ZamViewInteractor* ZamRepeatButtonInteractor::instance() {
  static const std::unique_ptr<ZamRepeatButtonInteractor> shared(new ZamRepeatButtonInteractor());
  return shared.get();
}

// A flash and the action again, while the pointer stays over the object.
// An object taken out of its container meanwhile is no longer its current
// one: the repeat stops there.
void ZamRepeatButtonInteractor::tick(ZamTimer*, void* argument) {
  if (object_ == nullptr || container_->getCurrent() != object_) {
    stopRepeat();
    // stopRepeat has already cleared the object and container that setArmed would need for
    // redrawing, so the flag is reset directly.
    armed_ = false;
    return;
  }
  // Dragging off disarms but leaves the timer running, so ticks do nothing until the pointer
  // returns.
  if (!armed_) return;
  // Two inversions make the flash and leave the object looking pressed, as it was.
  invertAndShow(object_, container_);
  invertAndShow(object_, container_);
  static_cast<ZamRepeatButtonInteractor*>(argument)->doIt(object_, container_);
}

void ZamRepeatButtonInteractor::startRepeat(ZamGraphic* object, ZamContainer* container) {
  // This ends any earlier repeat and must come before the assignments, because it nulls the same
  // fields.
  stopRepeat();
  object_ = object;
  container_ = container;
  timer_ = new ZamTimer(container->getDisplay(), 0, period_ms_, tick, this);
  timer_->run();
}

void ZamRepeatButtonInteractor::stopRepeat() {
  delete timer_;
  timer_ = nullptr;
  object_ = nullptr;
  container_ = nullptr;
}

bool ZamRepeatButtonInteractor::keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container) {
  if (event.type != ZamKeyDown) return keyUpEvent(object, event, container);
  if (!bareKey(event) || (event.detail != kSpaceKey && event.detail != ZamKeyReturn)) return false;
  // Further key-downs while the key is held find the button armed and are absorbed.
  if (!armed_) setArmed(true, object, container);
  return true;
}

bool ZamRepeatButtonInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                            const ZamTransformer* transformer) {
  switch (event.type) {
    case ZamButtonDown:
      if (!armed_) setArmed(true, object, container);
      doIt(object, container);
      startRepeat(object, container);
      return true;
    case ZamButtonDragged:
      return dragEvent(object, event, container, transformer);
    case ZamButtonUp:
      stopRepeat();
      if (armed_) setArmed(false, object, container);
      return true;
    case ZamKeyDown:
    case ZamKeyUp:
      return keyEvent(object, event, container);
    default:
      return focusEvent(object, event);
  }
}
