// ZamManager: events of the views, for the view interactors, the objects
// and the accelerators.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/display/views/ZamWindowProc.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/internal/ZamManagerAccelerator.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

namespace {

// The four modifier bits of the state word: Shift, Control, Alt and the
// one between them.
constexpr std::uint16_t kModifierBits = 0x0F00;

// Only these event types are offered to objects; the others go straight on to the accelerators.
bool considered(std::uint32_t type) {
  switch (type) {
    case ZamKeyUp:
    case ZamKeyDown:
    case ZamButtonDown:
    case ZamButtonUp:
    case ZamPointerMoved:
    case ZamButtonDragged:
    case ZamDoubleClick:
    case ZamMultiClick:
      return true;
    default:
      return false;
  }
}

// The object a panel binds to the key event as an accelerator.
ZamGraphic* acceleratorObjectOf(ZamAbstractView* view, const ZamEvent& event) {
  auto* panel = dynamic_cast<ZamContainer*>(view);
  return panel != nullptr ? panel->getAcceleratorObject(event) : nullptr;
}

}  // namespace

bool ZamManager::handleEvent(ZamEvent& event, ZamView* view) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return false;
  // A view interactor takes over completely: even when it returns false, neither the objects nor
  // the accelerators see the event.
  if (record->interactor != nullptr) return record->interactor->handleEvent(event);
  // Objects come first; the accelerators are tried only if no object handled the event.
  bool handled = dispatchToObjects(event, view) || shortCut(event, view);
  if (handled) event.acceleratorTaken = 1;
  return handled;
}

// An object interactor has precedence and its answer is final, so the object's own handling is not
// tried after a refusal.
bool ZamManager::offerToObject(ZamGraphic* object, ZamEvent& event, ZamView* view) {
  if (ZamManagerObjectInteractor* interactor = getObjectInteractor(object))
    return interactor->handleEvent(this, object, event, view, getTransformer(view));
  // Gadgets handle their own events.
  return object->takesOwnInput() && object->handleEvent(event);
}

// Chooses the target from grab_ and the object under the pointer. Releases and drags go to grab_
// alone, so a drag stays with its object after the pointer has left it.
bool ZamManager::dispatchToObjects(ZamEvent& event, ZamView* view) {
  if (!considered(event.type)) return false;
  ZamGraphic* target = grab_;
  if (event.type != ZamButtonUp && event.type != ZamButtonDragged) {
    ZamGraphic* under = lastContains(ZamPoint{event.x, event.y}, view);
    // lastContains may find a graphic that is not an object of this manager; it counts as empty
    // space here.
    if (under != nullptr && !isManaged(under)) under = nullptr;
    // Only a press without modifiers moves the grab, and on empty space it clears it. The release
    // doesn't clear it, so later keys and moves still go to the grabbed object; the one under the
    // pointer gets them only when there is no grab.
    if (event.type == ZamButtonDown && (event.modifiers & kModifierBits) == 0)
      target = grab_ = under;
    else if (grab_ == nullptr)
      target = under;
  }
  bool handled = target != nullptr && offerToObject(target, event, view);
  // When no object has handled the move, the view's own cursor is put back in place of one an
  // object may have set.
  if (event.type == ZamPointerMoved && !handled) display_->setCursor(view, view->getCursor());
  return handled;
}

bool ZamManager::shortCut(ZamEvent& event, ZamView* view) {
  ZamManagerView* record = getView(view);
  return record != nullptr && handleAccelerator(event, *record);
}

// The first matching entry wins, in the order of addition, and counts as handled whatever its
// action does. The built-in key handling runs only when none matches.
bool ZamManager::handleAccelerator(ZamEvent& event, const ZamManagerView& record) {
  for (auto& accelerator : accelerators_)
    if (accelerator->matches(event.type, event.detail, event.modifiers)) {
      accelerator->call(this, record.getView(), event);
      return true;
    }
  return defaultShortCut(event, record.getView());
}

bool ZamManager::defaultShortCut(ZamEvent& event, ZamView* view) {
  if (event.type != ZamKeyUp && event.type != ZamKeyDown) return false;
  // The first object whose mnemonic the key is may take it.
  for (ZamGraphic* object : getObjects())
    if (object->matchMnemonic(event)) {
      // A refusal by the first matching object ends the mnemonic search; later objects with the
      // same mnemonic are not asked, and the key passes to the panel.
      if (!offerToObject(object, event, view)) break;
      event.acceleratorTaken = 1;
      return true;
    }
  // Else the object a panel around binds to the key as an accelerator.
  ZamGraphic* bound = acceleratorObjectOf(ZamFindAcceleratorView(view, event), event);
  // An insensitive object, or one without a generic callback, leaves the key unhandled.
  if (bound == nullptr || !bound->isSensitive() ||
      bound->getCallbacks(ZamGraphicSymbols::get().genericCallback) == nullptr)
    return false;
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, bound);
  event.acceleratorTaken = 1;
  return true;
}

// An entry for the same type and key is changed in place, so there is one action for a
// combination. An entry for any modifiers also absorbs a new one with particular modifiers and
// keeps its own wide match. The reverse is appended, and the older, narrower entry still matches
// first.
void ZamManager::addAccelerator(ZamManagerAction action, std::uint32_t type, std::uint16_t key, std::uint16_t modifiers,
                                std::int32_t argument) {
  for (auto& accelerator : accelerators_)
    if (accelerator->type == type && accelerator->key == key &&
        (accelerator->modifiers == ZamManagerAccelerator::kAnyModifiers || accelerator->modifiers == modifiers)) {
      accelerator->action = action;
      accelerator->argument = argument;
      return;
    }
  accelerators_.push_back(std::make_unique<ZamManagerAccelerator>(action, type, key, modifiers, argument));
}
