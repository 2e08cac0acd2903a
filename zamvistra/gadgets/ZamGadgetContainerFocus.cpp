// The keyboard focus of a gadget container: setting it, Tab and Shift-Tab,
// explicit focus chains and the geometric order.
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamToolTip.h"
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

void ZamGadgetContainer::focusNext(bool redraw) {
  focusReason = ZamFocusForward;
  if (ZamGraphic* next = getNextFocus(focus_)) {
    setFocus(next, redraw);
  } else if (ZamGadgetContainer* parent = parentContainer()) {
    parent->focusFirst();
  } else if (ZamGraphic* first = getNextFocus(nullptr); first != nullptr && first != focus_) {
    setFocus(first, redraw);
  }
}

void ZamGadgetContainer::focusPrevious(bool redraw) {
  focusReason = ZamFocusBackward;
  if (ZamGraphic* previous = getPreviousFocus(focus_)) {
    setFocus(previous, redraw);
  } else if (ZamGadgetContainer* parent = parentContainer()) {
    parent->focusLast();
  } else if (ZamGraphic* last = getPreviousFocus(nullptr); last != nullptr && last != focus_) {
    setFocus(last, redraw);
  }
}

void ZamGadgetContainer::focusFirst() {
  if (ZamGraphic* first = getFirstFocus()) setFocus(first, true);
}

void ZamGadgetContainer::focusLast() {
  if (ZamGraphic* last = getLastFocus()) setFocus(last, true);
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
    if (isFocusEligible(next)) return next;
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
    if (object == from || !isFocusEligible(object)) continue;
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
    if (!isFocusEligible(object)) continue;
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
