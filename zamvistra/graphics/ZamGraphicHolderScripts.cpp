// The script contexts of a holder, one per language.
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"

// A single 0 on the way up forbids scripts; the walk ends because setParent refuses loops.
bool ZamGraphicHolder::scriptsAllowedInChain() const {
  for (const ZamGraphicHolder* h = this; h != nullptr; h = h->getParent())
    if (h->getScriptsAllowed() == 0) return false;
  return true;
}

ZamScriptContext* ZamGraphicHolder::getScriptContext(ZamSymbol* language) const {
  if (language == nullptr) {
    ZamScriptLanguage* first = ZamDefaultScriptLanguage();
    if (first == nullptr) return nullptr;
    language = first->getName();
  }
  // Languages are compared by symbol pointer, not by text.
  for (const auto& entry : scriptContexts_)
    if (entry.first == language) return entry.second.get();
  return nullptr;
}

ZamScriptContext* ZamGraphicHolder::getOrCreateScriptContext(ZamSymbol* language) {
  if (ZamScriptContext* known = getScriptContext(language)) return known;
  // Reached with null when no default language exists or its context is not made yet; none is made
  // for a null language.
  if (language == nullptr) return nullptr;
  ZamScriptLanguage* loaded = ZamFindScriptLanguage(language);
  // The parent holder's context is only looked up, not created, so it may be null. It is fixed
  // here; a later setParent does not change it.
  ZamScriptContext* parent = nullptr;
  if (getParent() != nullptr)
    parent = getParent()->getScriptContext(language);
  else if (loaded != nullptr)
    parent = loaded->getGlobalContext();
  ZamScriptContext* context =
      loaded != nullptr ? loaded->createContext(parent) : new ZamScriptContext(language, parent);
  // The holder owns the context; callers get a borrowed pointer, which stays valid when the vector
  // grows.
  scriptContexts_.emplace_back(language, std::unique_ptr<ZamScriptContext>(context));
  return context;
}

void ZamGraphicHolder::forEachScriptContext(ZamOutputFile& output) {
  for (auto& entry : scriptContexts_) entry.second->write(output);
}
