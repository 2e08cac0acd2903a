#include "zamvistra/graphics/ZamGraphicHolder.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/ZamHolderLink.h"

ZamGraphicHolder::ZamGraphicHolder() = default;
ZamGraphicHolder::~ZamGraphicHolder() = default;

void ZamGraphicHolder::setParent(ZamGraphicHolder* parent) {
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

void ZamGraphicHolder::registerCallback(const char* name, ZamCallbackFunction function) {
  if (name == nullptr) return;
  if (function == nullptr)
    callbacks_.erase(name);
  else
    callbacks_[name] = function;
}

ZamCallbackFunction ZamGraphicHolder::getCallback(const char* name) const {
  if (name == nullptr) return nullptr;
  auto found = callbacks_.find(name);
  return found == callbacks_.end() ? nullptr : found->second;
}
