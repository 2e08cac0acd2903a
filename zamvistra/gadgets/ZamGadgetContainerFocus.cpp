// The keyboard focus of a gadget container: setting it, Tab and Shift-Tab,
// explicit focus chains and the geometric order.
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"

#include <set>
#include <tuple>

namespace {

int focusReason = 0;

}  // namespace

int ZamGadgetContainer::getFocusReason() { return focusReason; }
void ZamGadgetContainer::setFocusReason(int reason) { focusReason = reason; }

void ZamGadgetContainer::focusIn(ZamGraphic* object) {
  ZamEvent event;
  event.type = ZamFocusIn;
  event.detail = std::uint16_t(focusReason);
  std::shared_ptr<bool> alive = alive_;
  offerToObject(object, event);
  if (!*alive || !holds(object)) return;
  if (auto* gadget = dynamic_cast<ZamGadget*>(object)) gadget->focusIn();
}

void ZamGadgetContainer::focusOut(ZamGraphic* object) {
  ZamEvent event;
  event.type = ZamFocusOut;
  event.detail = std::uint16_t(focusReason);
  std::shared_ptr<bool> alive = alive_;
  offerToObject(object, event);
  if (!*alive || !holds(object)) return;
  if (auto* gadget = dynamic_cast<ZamGadget*>(object)) gadget->focusOut();
}

void ZamGadgetContainer::setFocus(ZamGraphic* object, bool redraw) {
  std::shared_ptr<bool> alive = alive_;
  if (object != nullptr && !isMenuBar(object) && !takingViewFocus_) {
    takingViewFocus_ = true;
    ZamAbstractView::setFocus(ZamEvent());
    if (!*alive) return;
    takingViewFocus_ = false;
  }
  if (object == focus_ || !focusAllowed_) return;
  if (object != nullptr && (!holds(object) || !isEligible(object))) return;
  requestedFocus_ = object;
  if (ZamToolTip::isEnabled()) ZamToolTip::hide(this, ZamToolTip::getGadget());
  ZamRegion region;
  if (ZamGraphic* old = focus_) {
    if (redraw) old->computeHighlightRegion(region, getTransformer());
    focusOut(old);
    if (!*alive) return;
  }
  if (focusReason == ZamFocusForward) object = requestedFocus_;
  // A focus-out callback may have taken the object away.
  if (!holds(object)) object = nullptr;
  focus_ = object;
  if (object != nullptr) {
    focusIn(object);
    if (!*alive) return;
    // The object may have passed the focus on (a label) meanwhile.
    if (focus_ != object) object = nullptr;
    if (redraw && object != nullptr) object->computeHighlightRegion(region, getTransformer());
  }
  if (redraw && region.count() > 0) {
    initReDraws();
    for (int i = 0; i < region.count(); ++i) invalidateRegion(region.member(i));
    reDrawView();
  }
  if (object != nullptr && holds(object) && !isMenuBar(object)) restoreFocus_ = object;
}

ZamGadgetContainer* ZamGadgetContainer::parentContainer() {
  ZamGraphicHolder* parent = getHolder()->getParent();
  return parent ? dynamic_cast<ZamGadgetContainer*>(parent->getContainer()) : nullptr;
}

void ZamGadgetContainer::focusNext(bool redraw) { moveFocusOn(focus_, true, redraw); }

void ZamGadgetContainer::focusPrevious(bool redraw) { moveFocusOn(focus_, false, redraw); }

void ZamGadgetContainer::focusFirst() {
  if (ZamGraphic* first = getFirstFocus()) focusOnto(first, true, true);
}

void ZamGadgetContainer::focusLast() {
  if (ZamGraphic* last = getLastFocus()) focusOnto(last, false, true);
}

// A panel whose marked end leads to no gadget is left; should the walk come round to it
// again, it stops there rather than going round for ever.
void ZamGadgetContainer::focusInto(bool forward) {
  if (enteringFocus_) return;
  enteringFocus_ = true;
  std::shared_ptr<bool> alive = alive_;
  focusReason = forward ? ZamFocusForward : ZamFocusBackward;
  if (ZamGraphic* end = forward ? getFirstFocus() : getLastFocus())
    focusOnto(end, forward, true);
  else
    leaveFocus(forward, true);
  if (*alive) enteringFocus_ = false;
}

void ZamGadgetContainer::moveFocusOn(ZamGraphic* from, bool forward, bool redraw) {
  focusReason = forward ? ZamFocusForward : ZamFocusBackward;
  if (ZamGraphic* next = forward ? getNextFocus(from) : getPreviousFocus(from))
    focusOnto(next, forward, redraw);
  else
    leaveFocus(forward, redraw);
}

// A notebook's tabs come before its page: Tab stops on the tabs (Tab there goes into the
// page), Shift+Tab from after the notebook goes into the page at its end.
void ZamGadgetContainer::focusOnto(ZamGraphic* stop, bool forward, bool redraw) {
  ZamGadgetContainer* panel = panelShownBy(stop);
  if (panel != nullptr && panel->hasStop() && (!forward || !isFocusEligible(stop)))
    panel->focusInto(forward);
  else if (panel == nullptr || isFocusEligible(stop))
    setFocus(stop, redraw);
}

// Out of a panel inside another, the panel around it goes on from where the panel stands in
// it, or back onto a notebook's tabs; out of a panel that stands nowhere in it, to its first
// or last gadget. A window's own panel goes round.
void ZamGadgetContainer::leaveFocus(bool forward, bool redraw) {
  ZamGadgetContainer* parent = parentContainer();
  if (parent == nullptr) {
    ZamGraphic* end = forward ? getNextFocus(nullptr) : getPreviousFocus(nullptr);
    if (end != nullptr && end != focus_) focusOnto(end, forward, redraw);
    return;
  }
  ZamGraphic* place = parent->placeOfPanel(this);
  if (place == nullptr) {
    forward ? parent->focusFirst() : parent->focusLast();
  } else if (!forward && parent->isFocusEligible(place)) {
    parent->setFocus(place, redraw);
  } else {
    parent->moveFocusOn(place, forward, redraw);
  }
}

ZamGadgetContainer* ZamGadgetContainer::panelShownBy(const ZamGraphic* object) {
  if (auto* notebook = dynamic_cast<const ZamNotebook*>(object)) {
    ZamNotebookPage* page = notebook->getSelectedPage();
    return page != nullptr ? dynamic_cast<ZamGadgetContainer*>(page->peekView()) : nullptr;
  }
  if (auto* rectangle = dynamic_cast<const ZamGadgetContainerRectangle*>(object))
    return dynamic_cast<ZamGadgetContainer*>(rectangle->viewIfMade());
  return nullptr;
}

ZamGraphic* ZamGadgetContainer::placeOfPanel(const ZamGadgetContainer* panel) const {
  for (ZamGraphic* object : getObjects())
    if (panelShownBy(object) == panel) return object;
  return nullptr;
}

bool ZamGadgetContainer::isStop(const ZamGraphic* object) const {
  if (isFocusEligible(object)) return true;
  ZamGadgetContainer* panel = isEligible(object) ? panelShownBy(object) : nullptr;
  return panel != nullptr && panel->hasStop();
}

bool ZamGadgetContainer::hasStop() const {
  if (!focusAllowed_) return false;
  for (ZamGraphic* object : getObjects())
    if (isStop(object)) return true;
  return false;
}

// Follows the names from object to object; a name that leads back to an
// object already visited ends the chain.
ZamGraphic* ZamGadgetContainer::chainFocus(ZamGraphic* from, bool forward) const {
  ZamSymbol* key = forward ? ZamGraphicSymbols::get().nextFocus : ZamGraphicSymbols::get().prevFocus;
  std::set<const ZamGraphic*> visited{from};
  ZamGraphic* at = from;
  for (;;) {
    auto* name = ZamFromWord<ZamSymbol>(at->getProperty(key));
    ZamGraphic* next = name ? getObject(name->getName()) : nullptr;
    if (next == nullptr || !visited.insert(next).second) return nullptr;
    if (isStop(next)) return next;
    at = next;
  }
}

// The traversal order: by row, then column; of objects at the same place
// the later one in the list comes first. Each object has its own place in
// the order, so that Tab visits every eligible object once per round.
std::tuple<std::int32_t, std::int32_t, int> ZamGadgetContainer::orderKey(const ZamGraphic* object) const {
  ZamRect box = ZamBoundingBoxOf(*object);
  return {box.y, box.x, -getIndex(object)};
}

ZamGraphic* ZamGadgetContainer::geometricFocus(const ZamGraphic* from, bool forward) const {
  auto start = orderKey(from);
  ZamGraphic* best = nullptr;
  std::tuple<std::int32_t, std::int32_t, int> bestKey;
  for (ZamGraphic* object : getObjects()) {
    if (object == from || !isStop(object)) continue;
    auto key = orderKey(object);
    if (forward ? !(start < key) : !(key < start)) continue;
    if (best == nullptr || (forward ? key < bestKey : bestKey < key)) {
      best = object;
      bestKey = key;
    }
  }
  return best;
}

ZamGraphic* ZamGadgetContainer::extremeFocus(bool first) const {
  ZamGraphic* best = nullptr;
  std::tuple<std::int32_t, std::int32_t, int> bestKey;
  for (ZamGraphic* object : getObjects()) {
    if (!isStop(object)) continue;
    auto key = orderKey(object);
    if (best == nullptr || (first ? key < bestKey : bestKey < key)) {
      best = object;
      bestKey = key;
    }
  }
  return best;
}

ZamGraphic* ZamGadgetContainer::getNextFocus(ZamGraphic* from) const {
  if (getObjects().empty()) return nullptr;
  if (from == nullptr) return getFirstFocus();
  if (from->hasNoNextFocus()) return nullptr;
  if (ZamGraphic* chained = chainFocus(from, true)) return chained;
  return geometricFocus(from, true);
}

ZamGraphic* ZamGadgetContainer::getPreviousFocus(ZamGraphic* from) const {
  if (getObjects().empty()) return nullptr;
  if (from == nullptr) return getLastFocus();
  if (from->hasNoPrevFocus()) return nullptr;
  if (ZamGraphic* chained = chainFocus(from, false)) return chained;
  return geometricFocus(from, false);
}

// The marked ends of the chain stay its ends, but whether an end takes input is asked as
// the key comes: one greyed, made inactive or hidden since the panel was shown (a "Next"
// button on a wizard's last step) hands on to its neighbour along the chain, so that Tab
// round the ends, or out of a panel inside this one, never leaves the keyboard on nothing.
ZamGraphic* ZamGadgetContainer::getFirstFocus() const {
  for (ZamGraphic* object : getObjects())
    if (object->hasNoPrevFocus()) return isEligible(object) ? object : getNextFocus(object);
  return extremeFocus(true);
}

ZamGraphic* ZamGadgetContainer::getLastFocus() const {
  for (ZamGraphic* object : getObjects())
    if (object->hasNoNextFocus()) return isEligible(object) ? object : getPreviousFocus(object);
  return extremeFocus(false);
}
