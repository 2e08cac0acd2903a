// Event routing of a gadget container: the grab, the keys to the focus and
// Tab, presses to the object under the pointer, the pointer's entry into
// gadgets, and the view's own focus.
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamToolTip.h"

// An object that is not eligible is never offered the event, and the answer is then false, just as
// when the object declines it.
bool ZamGadgetContainer::handTo(ZamGraphic* object, ZamEvent& event) {
  return isEligible(object) && offerToObject(object, event);
}

bool ZamGadgetContainer::dispatchToObjects(ZamEvent& event) {
  // The grab takes every event, used or not, and the true keeps the caller from looking further.
  if (grab_ != nullptr) {
    handTo(grab_, event);
    return true;
  }
  // The reason is shared by all panels, so it is put back for each ungrabbed event; a press or a
  // focus event sets its own afterwards.
  setFocusReason(ZamFocusOrdinary);
  switch (event.type) {
    case ZamKeyUp:
    case ZamKeyDown:
      return keyEvent(event);
    case ZamButtonDown:
      return buttonPressed(event);
    case ZamButtonUp:
    case ZamButtonDragged: {
      // A handler may destroy this panel. The local copy of the flag outlives it, and a dead panel
      // answers true without reading a member again.
      std::shared_ptr<bool> alive = alive_;
      return pressedGadget_ != nullptr && (handTo(pressedGadget_, event) || !*alive);
    }
    case ZamDoubleClick:
    case ZamMultiClick: {
      ZamGraphic* object = getObjectAt(ZamPoint{event.x, event.y});
      std::shared_ptr<bool> alive = alive_;
      // A double click counts only on the object that took the press; if the pointer has since
      // come over another one, it is dropped.
      return object != nullptr && object == pressedGadget_ && (handTo(object, event) || !*alive);
    }
    case ZamWheelTurned: {
      // The wheel turns what lies under the pointer, with or without the focus.
      ZamGraphic* object = getObjectAt(ZamPoint{event.x, event.y});
      return object != nullptr && handTo(object, event);
    }
    case ZamLeaveWindow:
      return pointerLeft(event);
    case ZamPointerMoved:
      return pointerMoved(event);
    case ZamFocusIn:
      handleFocusIn(event);
      return true;
    case ZamFocusOut:
      handleFocusOut(event);
      return true;
    case ZamCurrentViewChanged: {
      ZamGraphic* current = currentGadget_;
      if (current == nullptr) return false;
      // Cleared before the handler runs, since nothing of the panel may be read after it.
      currentGadget_ = nullptr;
      handTo(current, event);
      return true;
    }
    default:
      return false;
  }
}

bool ZamGadgetContainer::keyEvent(ZamEvent& event) {
  // A key release goes to the focus only if that object also had it at the press. When Tab moves
  // the focus from A to B, the release finds B in focus_ but A here, and B is not given it.
  if (event.type == ZamKeyDown) keyDownFocus_ = focus_;
  if (!focusAllowed_ && focus_ == nullptr) return ZamContainer::dispatchToObjects(event);
  std::shared_ptr<bool> alive = alive_;
  if (event.modifiers & ZamAltMask) {
    if (ZamGraphic* menuBar = findMnemonicObject(event.detail)) {
      handTo(menuBar, event);
      // The menu bar found for the Alt key ends the search, even if it declines the key.
      return true;
    }
  }
  // Return without Control is offered to the surrounding panels before the focused object gets it.
  if (event.detail == ZamKeyReturn && (event.modifiers & ZamControlMask) == 0) {
    ZamGadgetContainer* outer = parentContainer();
    if (outer != nullptr && outer->takeReturnFromInside(this, event)) return true;
  }
  if (focus_ != nullptr && focus_ == keyDownFocus_) {
    if (handTo(focus_, event)) return true;
    if (!*alive) return true;
  }
  // Tab moves the focus only after the focused object has declined it, so a gadget that uses Tab
  // itself keeps it.
  if (event.type == ZamKeyDown && event.detail == ZamKeyTab && focusAllowed_ &&
      (event.modifiers & ZamHeldButtonsMask) == 0) {
    if (event.modifiers & ZamShiftMask)
      focusPrevious(true);
    else
      focusNext(true);
    return true;
  }
  return false;
}

// Passes the key outwards panel by panel, with the panel it came from unchanged; where no outer
// panel is left, the answer is false.
bool ZamGadgetContainer::takeReturnFromInside(ZamGadgetContainer* panel, ZamEvent& event) {
  ZamGadgetContainer* outer = parentContainer();
  return outer != nullptr && outer->takeReturnFromInside(panel, event);
}

bool ZamGadgetContainer::buttonPressed(ZamEvent& event) {
  setFocusReason(ZamFocusByButton);
  // Cleared first, so that after a press on nothing the drags and the release go to no object.
  pressedGadget_ = nullptr;
  ZamGraphic* target = getObjectAt(ZamPoint{event.x, event.y});
  // Where the focus is not allowed but an object holds it, that object gets the press wherever the
  // pointer is.
  if (!focusAllowed_ && focus_ != nullptr) target = focus_;
  std::shared_ptr<bool> alive = alive_;
  // A menu bar that holds the keyboard with no menu open (after Escape, F10) is left by a
  // press anywhere else, as by a second Escape: the keyboard goes back to the object that had
  // it before the bar, unless the press gives it to another one itself.
  if (focus_ != nullptr && isMenuBar(focus_) && target != focus_ && !isFocusEligible(target)) {
    ZamGraphic* back = restoreFocus_;
    setFocus(back != nullptr && holds(back) && isFocusEligible(back) ? back : nullptr, true);
    if (!*alive) return true;
  }
  if (!isEligible(target)) {
    // A press on nothing eligible takes the focus away only in a panel with accelerators;
    // otherwise it stays.
    if (hasAccelerators()) setFocus(nullptr, true);
    return false;
  }
  pressedGadget_ = target;
  if (isFocusEligible(target)) {
    setFocus(target, true);
    // A focus callback may have closed the panel or taken the object away.
    if (!*alive) return true;
    if (!holds(target)) return false;
  }
  return handTo(target, event) || !*alive;
}

bool ZamGadgetContainer::sendEntry(ZamGraphic* object, const ZamEvent& event, std::uint32_t type) {
  // The type is changed in a copy, because pointerMoved still hands the original on as a movement
  // after the leave and enter events.
  ZamEvent copy = event;
  copy.type = type;
  return handTo(object, copy);
}

bool ZamGadgetContainer::pointerLeft(ZamEvent& event) {
  ZamGraphic* old = enteredGadget_;
  if (old == nullptr) return false;
  // Forgotten before the handler runs, so that the next movement over the same object counts as a
  // new entry.
  enteredGadget_ = nullptr;
  std::shared_ptr<bool> alive = alive_;
  bool used = sendEntry(old, event, ZamLeaveGadget);
  if (!*alive) return true;
  // The handler may have removed the object, which must then not be touched again.
  if (!holds(old)) return used;
  ZamToolTip::hide(this, old);
  leaveGadget(old);
  return used || !*alive;
}

// The old object is left before the new one is entered, and the movement itself comes last. Each
// step can run callbacks, so the panel and the object are checked again before the next.
bool ZamGadgetContainer::pointerMoved(ZamEvent& event) {
  std::shared_ptr<bool> alive = alive_;
  ZamGraphic* under = getObjectAt(ZamPoint{event.x, event.y});
  ZamGraphic* old = enteredGadget_;
  enteredGadget_ = under;
  if (under != old) {
    if (old != nullptr) {
      sendEntry(old, event, ZamLeaveGadget);
      if (!*alive) return true;
      if (holds(old)) {
        ZamToolTip::hide(this, old);
        leaveGadget(old);
        if (!*alive) return true;
      }
    }
    if (under != nullptr && holds(under)) {
      sendEntry(under, event, ZamEnterGadget);
      if (!*alive) return true;
      if (holds(under) && under->wantsToolTip() && ZamToolTip::isEnabled())
        ZamToolTip::startTimer(this, under, ZamPoint{event.x, event.y});
      if (holds(under)) enterGadget(under);
      if (!*alive) return true;
    }
  }
  bool used = false;
  if (enteredGadget_ != nullptr) {
    // Read again rather than taken from under, as the callbacks above may have changed it.
    ZamGraphic* entered = enteredGadget_;
    used = handTo(entered, event);
    if (!*alive) return true;
    if (ZamToolTip::isEnabled()) ZamToolTip::pointerMoved(this, entered, ZamPoint{event.x, event.y});
  }
  // Where no object used the movement, the panel's own cursor is shown.
  if (!used) setCursor(getCursor());
  return used;
}

void ZamGadgetContainer::enterGadget(ZamGraphic* object) {
  if (auto* gadget = dynamic_cast<ZamGadget*>(object)) gadget->enterGadget();
}

void ZamGadgetContainer::leaveGadget(ZamGraphic* object) {
  if (auto* gadget = dynamic_cast<ZamGadget*>(object)) gadget->leaveGadget();
}

void ZamGadgetContainer::handleFocusIn(ZamEvent& event) {
  setFocusReason(event.detail);
  // The view took the focus because an object asked for it: that object
  // gets it next.
  if (takingViewFocus_) return;
  if (event.detail == ZamFocusByButton) {
    ZamGraphic* target = getObjectAt(ZamPoint{event.x, event.y});
    // A click that brings the focus gives it to the object under the pointer or to none; the
    // remembered object is not restored.
    if (isFocusEligible(target)) setFocus(target, true);
  } else if (restoreFocus_ != nullptr && focusAllowed_) {
    setFocus(restoreFocus_, true);
  } else if (focusAllowed_) {
    // With no focus yet, this starts from the first stop of the panel.
    focusNext(true);
  }
}

void ZamGadgetContainer::handleFocusOut(ZamEvent& event) {
  setFocusReason(event.detail);
  if (focus_ == nullptr) return;
  // A menu bar is not remembered. If field T had the focus before the bar, T gets it when the
  // view's focus returns.
  ZamGraphic* restore = isMenuBar(focus_) ? restoreFocus_ : focus_;
  std::shared_ptr<bool> alive = alive_;
  setFocus(nullptr, true);
  if (*alive && holds(restore)) restoreFocus_ = restore;
}
