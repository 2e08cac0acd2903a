/*
 * Turns button, drag and arrow key events on a rectangular gauge into new values. Presses and
 * drags go to setGaugeValue, and releases and keys end in doIt; each of these calls its hook if
 * one is set and otherwise apply. There the value is offered to the gauge value attribute first,
 * and show sets it directly only when that is not taken.
 */
#include "zamvistra/graphics/internal/ZamGaugeInteractor.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/internal/ZamGaugeValueAttribute.h"
#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

#include <cmath>
#include <memory>

namespace {

constexpr std::uint16_t kKeyUp = 550, kKeyLeft = 551, kKeyDown = 552, kKeyRight = 553;

// The step an arrow key gives on a gauge filled from one side: towards the
// filled end lowers the value.
int stepOf(std::uint16_t key, int direction) {
  switch (key) {
    case kKeyUp:
      return direction == 4 ? -1 : direction == 8 ? 1 : 0;
    case kKeyLeft:
      return direction == 1 ? -1 : direction == 2 ? 1 : 0;
    case kKeyDown:
      return direction == 4 ? 1 : direction == 8 ? -1 : 0;
    case kKeyRight:
      return direction == 1 ? 1 : direction == 2 ? -1 : 0;
    default:
      // Other keys, keys across the gauge's axis and direction codes such as 32 and 64 give 0,
      // which keyDown reports as not handled.
      return 0;
  }
}

}  // namespace

ZamViewInteractor* ZamGaugeInteractor::instance() {
  static const std::unique_ptr<ZamGaugeInteractor> shared(new ZamGaugeInteractor());
  return shared.get();
}

bool ZamGaugeInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                     const ZamTransformer* transformer) {
  auto* gauge = dynamic_cast<ZamRectangularGauge*>(object);
  if (gauge == nullptr) return false;
  switch (event.type) {
    case ZamButtonDown:
    case ZamButtonUp:
    case ZamButtonDragged: {
      int flag = 0;
      float value = gauge->valueAt(ZamPoint{event.x, event.y}, transformer, flag);
      // A point that maps to the value already held runs no hook and no redraw, but the event
      // still counts as handled.
      if (value != gauge->getValue()) {
        setGaugeValue(container, gauge, value);
        if (event.type == ZamButtonUp) doIt(container, gauge, value);
      }
      return true;
    }
    case ZamKeyDown:
      return keyDown(gauge, event, container);
    default:
      return false;
  }
}

bool ZamGaugeInteractor::keyDown(ZamRectangularGauge* gauge, const ZamEvent& event, ZamContainer* container) {
  int step = stepOf(event.detail, gauge->getDirection());
  if (step == 0) return false;
  // The fraction is dropped before the step, so 7.8 goes to 8 or to 6. A result outside the bounds
  // is not clamped but passed to valueOutOfRange, which here just consumes the key.
  float value = float(std::trunc(double(gauge->getValue())) + step);
  if (value < gauge->getMinimum() || value > gauge->getMaximum()) return valueOutOfRange(container, gauge, value);
  doIt(container, gauge, value);
  return true;
}

void ZamGaugeInteractor::setGaugeValue(ZamContainer* view, ZamGauge* gauge, float value) {
  if (dragHook_ != nullptr)
    dragHook_(view, gauge, value, dragArgument_);
  else
    apply(view, gauge, value);
}

void ZamGaugeInteractor::doIt(ZamContainer* view, ZamGauge* gauge, float value) {
  if (releaseHook_ != nullptr)
    releaseHook_(view, gauge, value, releaseArgument_);
  else
    apply(view, gauge, value);
}

bool ZamGaugeInteractor::valueOutOfRange(ZamContainer*, ZamGauge*, float) { return true; }

void ZamGaugeInteractor::apply(ZamContainer* view, ZamGauge* gauge, float value) {
  if (!gauge->propagateDoubleAttribute(ZamGaugeValueAttribute::kClassName, value, view)) show(view, gauge, value);
  // The callback runs after the value was offered or shown, whichever way it was applied.
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, gauge);
}

void ZamGaugeInteractor::show(ZamContainer* view, ZamGauge* gauge, float value) {
  auto* rectangular = dynamic_cast<ZamRectangularGauge*>(gauge);
  const ZamTransformer* transformer = view != nullptr ? view->getTransformer() : nullptr;
  ZamRect band;
  // The band must be computed before setValue, while getValue still gives the old value. Only the
  // strip between old and new is redrawn, and an empty one is skipped.
  if (rectangular != nullptr) band = rectangular->getValueRegion(gauge->getValue(), value, transformer);
  gauge->setValue(value);
  if (view != nullptr && !band.isEmpty()) {
    ZamRegion region(band);
    view->reDraw(&region);
  }
}
