// Pointer and key events of a container: the objects first, then the
// accelerators.
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

namespace {

// Halves the unsigned size before the cast, so the sum with a negative corner stays signed. An odd
// size rounds down: x -10 and width 25 give -10 + 12 = 2.
ZamPoint centreOf(const ZamRect& r) {
  return ZamPoint{r.x + std::int32_t(r.width / 2), r.y + std::int32_t(r.height / 2)};
}

// The factors of zoomIn and zoomOut are inverses, 2 and 0.5, so one key undoes the other.
void zoomIn(ZamContainer* c, ZamEvent&, void*) { c->zoomView(centreOf(c->visibleArea()), 2.0f, 2.0f, true); }
void zoomOut(ZamContainer* c, ZamEvent&, void*) { c->zoomView(centreOf(c->visibleArea()), 0.5f, 0.5f, true); }

void identity(ZamContainer* c, ZamEvent&, void*) {
  c->setTransformer(nullptr);
  c->reDraw();
}

// Serves all four arrows and tells them apart by event.detail. The contents move against the arrow
// by a third of the visible area, which leaves two thirds in sight: at width 300 the right arrow
// translates by -100. The up arrow falls under default, so any further key bound to this handler
// would pan as up does.
void pan(ZamContainer* c, ZamEvent& event, void*) {
  ZamRect v = c->visibleArea();
  std::int32_t w3 = std::int32_t(v.width) / 3, h3 = std::int32_t(v.height) / 3;
  switch (event.detail) {
    case ZamKeyRightArrow:
      c->translateView(-w3, 0, true);
      break;
    case ZamKeyLeftArrow:
      c->translateView(w3, 0, true);
      break;
    case ZamKeyDownArrow:
      c->translateView(0, -h3, true);
      break;
    default:
      c->translateView(0, h3, true);
      break;
  }
}

// The matrix maps x to y + cx - cy and y to -x + cx + cy, which leaves the centre in place. With
// the centre at (100, 50), the point (110, 50) goes to (100, 40): a counterclockwise turn on the
// screen.
void quarterTurn(ZamContainer* c, ZamEvent&, void*) {
  ZamPoint centre = centreOf(c->visibleArea());
  double cx = centre.x, cy = centre.y;
  c->addTransformer(ZamTransformer(0, 1, -1, 0, cx - cy, cx + cy));
  c->reDraw();
}

void fit(ZamContainer* c, ZamEvent&, void*) { c->fitTransformerToContents(true); }

// The event types that objects are offered. Any other type skips them and goes straight to the
// accelerators in takeInput.
bool dispatched(std::uint32_t type) {
  switch (type) {
    case ZamKeyUp:
    case ZamKeyDown:
    case ZamButtonDown:
    case ZamButtonUp:
    case ZamButtonDragged:
    case ZamDoubleClick:
    case ZamMultiClick:
    case ZamReservedPointerEvent1:
    case ZamReservedPointerEvent2:
    case ZamReservedPointerEvent3:
    case ZamWheelTurned:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The closing loop marks every record in the list, including any added earlier, so this call
// belongs before an application's own bindings.
void ZamContainer::installDefaultAccelerators() {
  addAccelerator(fit, ZamKeyDown, 'f', kAnyModifiers, nullptr);
  addAccelerator(quarterTurn, ZamKeyDown, 'R', kAnyModifiers, nullptr);
  addAccelerator(pan, ZamKeyDown, ZamKeyUpArrow, kAnyModifiers, nullptr);
  addAccelerator(pan, ZamKeyDown, ZamKeyDownArrow, kAnyModifiers, nullptr);
  addAccelerator(pan, ZamKeyDown, ZamKeyLeftArrow, kAnyModifiers, nullptr);
  addAccelerator(pan, ZamKeyDown, ZamKeyRightArrow, kAnyModifiers, nullptr);
  addAccelerator(identity, ZamKeyUp, 'i', kAnyModifiers, nullptr);
  addAccelerator(zoomOut, ZamKeyDown, 'U', kAnyModifiers, nullptr);
  addAccelerator(zoomIn, ZamKeyDown, 'Z', kAnyModifiers, nullptr);
  for (Accelerator& record : accelerators_) record.movesTheView = true;
}

// A record with the same type and key is taken over in place when its modifiers are equal or are
// kAnyModifiers, and it keeps its own modifiers. A key bound by default for any modifiers is thus
// replaced for all of them.
void ZamContainer::addAccelerator(ZamAcceleratorHandler handler, std::uint32_t type, std::uint16_t key,
                                  std::uint16_t modifiers, void* argument) {
  for (Accelerator& record : accelerators_)
    if (record.type == type && record.key == key &&
        (record.modifiers == kAnyModifiers || record.modifiers == modifiers)) {
      record.handler = handler;
      record.argument = argument;
      // The key no longer runs a built-in view command, so takeBoundKey may offer it to panels
      // inside this one.
      record.movesTheView = false;
      return;
    }
  // New records go in front and takeBoundKey stops at its first match, so the latest binding wins.
  accelerators_.insert(accelerators_.begin(), Accelerator{handler, type, key, modifiers, argument});
}

// The first matching record decides. For a panel inside, a record that moves the view ends the
// search with a refusal, so an arrow typed in an inner panel does not pan the outer one. A record
// without a handler still takes the event, which makes a null handler a way to silence a key.
bool ZamContainer::takeBoundKey(ZamEvent& event, bool forPanelInside) {
  for (const Accelerator& record : accelerators_)
    if (record.type == event.type && record.key == event.detail &&
        (record.modifiers == kAnyModifiers || record.modifiers == event.modifiers)) {
      if (forPanelInside && record.movesTheView) return false;
      if (record.handler != nullptr) record.handler(this, event, record.argument);
      event.acceleratorTaken = 1;
      return true;
    }
  return false;
}

bool ZamContainer::handleAccelerators(ZamEvent& event) {
  if (takeBoundKey(event)) return true;
  // A key no accelerator takes goes to the object whose mnemonic it is.
  if (event.type != ZamKeyUp && event.type != ZamKeyDown) return false;
  // An object that claims the key but is insensitive or declines it does not end the search; the
  // panels around are still asked.
  ZamGraphic* claiming = findAcceleratorObject(event);
  if (claiming != nullptr && offerToObject(claiming, event)) {
    event.acceleratorTaken = 1;
    return true;
  }
  // Else a key that a panel around this one binds is that panel's: Escape typed in a table
  // inside a page closes the window as it does typed anywhere else in it.
  for (ZamAbstractView* around = getParent(); around != nullptr; around = around->getParent())
    if (auto* panel = dynamic_cast<ZamContainer*>(around); panel != nullptr && panel->takeBoundKey(event, true))
      return true;
  return false;
}

ZamGraphic* ZamContainer::findAcceleratorObject(const ZamEvent& event) {
  for (ZamGraphic* object : objects_)
    if (object->matchMnemonic(event)) return object;
  return nullptr;
}

// Asks about a key-down event made up for the purpose, with a default event's modifiers.
int ZamContainer::acceleratorTest(std::uint16_t key) {
  ZamEvent event;
  event.type = ZamKeyDown;
  event.detail = key;
  return takesAccelerator(event) ? 1 : 0;
}

// The object's own interactor comes before the default one. Null means that the object has to
// handle its events itself, if it does so at all.
ZamViewInteractor* ZamContainer::interactorOf(const ZamGraphic* object) {
  ZamViewInteractor* interactor = ZamViewInteractor::of(object);
  if (interactor == nullptr) interactor = ZamFindViewInteractor(object->getDefaultInteractor());
  // The graphic push button and toggle share their names with the gadget
  // classes; a gadget named so behaves as its own class does.
  if (interactor != nullptr && object->takesOwnInput() && ZamIsGraphicButtonInteractor(interactor)) return nullptr;
  return interactor;
}

// An interactor's answer is final: when it declines, the object's own handleEvent is not tried.
bool ZamContainer::offerToObject(ZamGraphic* object, ZamEvent& event) {
  if (!object->isSensitive() || object->isInactive()) return false;
  if (ZamViewInteractor* interactor = interactorOf(object))
    return interactor->handleEvent(object, event, this, getTransformer());
  return object->takesOwnInput() && object->handleEvent(event);
}

// current_ is the object of the last press. Releases and drags go to it even after the pointer has
// left it, so a press and its release reach the same object.
bool ZamContainer::dispatchToObjects(ZamEvent& event) {
  if (!dispatched(event.type)) return false;
  ZamGraphic* target = nullptr;
  if (event.type == ZamButtonUp || event.type == ZamButtonDragged) {
    target = current_;
  } else if (event.type == ZamWheelTurned) {
    // The wheel turns what lies under the pointer, whatever was pressed last.
    target = getObjectAt(ZamPoint{event.x, event.y});
  } else {
    target = getObjectAt(ZamPoint{event.x, event.y});
    // Only a press with no other button held chooses a new current_, and a press on empty space
    // sets it to null. Keys, clicks and further buttons go to current_ when there is one, else to
    // the object under the pointer.
    if (event.type == ZamButtonDown && (event.modifiers & ZamButtonsMask) == 0)
      current_ = target;
    else if (current_ != nullptr)
      target = current_;
  }
  return target != nullptr && offerToObject(target, event);
}

bool ZamContainer::takeInput(ZamEvent& event) {
  if (dispatchToObjects(event)) {
    // A key an object used (a letter typed in a text field) is spent: the window's
    // top-level view does not take it again for one of its mnemonics.
    if (event.type == ZamKeyDown || event.type == ZamKeyUp) event.acceleratorTaken = 1;
    return true;
  }
  return handleAccelerators(event);
}

// Drops the answer; code that must know whether the event was used calls takeInput.
void ZamContainer::handleInput(ZamEvent& event) { takeInput(event); }
