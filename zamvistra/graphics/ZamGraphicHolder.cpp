/*
 * Changes to a graphic's place are packed as a small function and a pointer to its argument and
 * handed to applyToObject, which the subclass wraps in its redraw bookkeeping. The application's
 * functions sit in a map by name. A successful getCallback also notes its holder in one pointer
 * shared by all holders, which ZamGetCurrentCallbackHolder reads and callObjectCallback clears
 * around each call.
 */
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

ZamGraphicHolder::ZamGraphicHolder() = default;
ZamGraphicHolder::~ZamGraphicHolder() = default;

void ZamGraphicHolder::setParent(ZamGraphicHolder* parent) {
  // With A under B, B.setParent(A) walks A, then B, meets itself and leaves B without parent. A
  // null parent skips the loop and just clears the link.
  for (ZamGraphicHolder* h = parent; h != nullptr; h = h->parent_)
    if (h == this) {
      parent_ = nullptr;
      return;
    }
  parent_ = parent;
}

bool ZamGraphicHolder::isVisible(ZamGraphic* graphic) {
  const ZamHolderLink* link = graphic->getHolderLink();
  return link == nullptr || link->isVisible();
}

void ZamGraphicHolder::setObjectName(ZamGraphic* graphic, const char* name) { graphic->setName(name); }

const char* ZamGraphicHolder::getObjectName(ZamGraphic* graphic) { return graphic->getName(); }

ZamViewInteractor* ZamGraphicHolder::gadgetInteractorOf(ZamGraphic* graphic, const char* warning) {
  if (!ZamClassInfo::isSubtypeOf(graphic->getClassInfo(), "ZamGadget")) {
    ZamWarning("%s", warning);
    return nullptr;
  }
  return ZamViewInteractor::of(graphic);
}

namespace {

void moveTo(ZamGraphic* graphic, void* point) {
  const auto* p = static_cast<const ZamPoint*>(point);
  graphic->move(p->x, p->y);
}

void translateBy(ZamGraphic* graphic, void* delta) {
  const auto* d = static_cast<const ZamPoint*>(delta);
  graphic->translate(d->x, d->y);
}

}  // namespace

void ZamGraphicHolder::moveObject(ZamGraphic* graphic, const ZamPoint& point, bool redraw) {
  // applyToObject takes a plain void pointer, so it gets a local copy, which lives only until this
  // call returns.
  ZamPoint p = point;
  applyToObject(graphic, moveTo, &p, redraw);
}

void ZamGraphicHolder::translateObject(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, bool redraw) {
  ZamPoint d{dx, dy};
  applyToObject(graphic, translateBy, &d, redraw);
}

void ZamGraphicHolder::registerCallback(const char* name, ZamCallbackFunction function) {
  if (name == nullptr) return;
  // A null function removes the entry, so the map holds no null functions.
  if (function == nullptr)
    callbacks_.erase(name);
  else
    callbacks_[name] = function;
}

namespace {

ZamGraphicHolder* currentCallbackHolder = nullptr;

}  // namespace

ZamGraphicHolder* ZamGetCurrentCallbackHolder() { return currentCallbackHolder; }

ZamCallbackFunction ZamGraphicHolder::getCallback(const char* name) const {
  if (name == nullptr) return nullptr;
  auto found = callbacks_.find(name);
  if (found == callbacks_.end()) return nullptr;
  // A failed lookup returns earlier and leaves the former holder in place.
  currentCallbackHolder = const_cast<ZamGraphicHolder*>(this);
  return found->second;
}

void ZamGraphicHolder::callObjectCallback(ZamSymbol* type, ZamGraphic* object) {
  // Cleared first, so that a function reached without getCallback does not see the holder of an
  // earlier lookup.
  currentCallbackHolder = nullptr;
  if (object != nullptr) object->callCallbacks(type);
  currentCallbackHolder = nullptr;
}
