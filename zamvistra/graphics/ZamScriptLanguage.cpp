/*
 * Keeps the process-wide list of script languages and sends script calls to them. Registration,
 * lookup and the default all work on the one list from registry(), whose order is that of
 * registration. ZamCallScript finds the language first, then a context, and passes the call to
 * that context's callFunction.
 */
#include "zamvistra/graphics/ZamScriptLanguage.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamScriptContext.h"

#include <algorithm>

namespace {

std::vector<ZamScriptLanguage*>& registry() {
  // Allocated once and never deleted, so code that runs during program exit can still reach the
  // list.
  static auto* languages = new std::vector<ZamScriptLanguage*>;  // see ZamAtExit.h
  return *languages;
}

}  // namespace

void ZamRegisterScriptLanguage(ZamScriptLanguage* language) {
  if (language == nullptr) return;
  for (ZamScriptLanguage*& known : registry())
    if (known->getName() == language->getName()) {
      // The newcomer takes the old slot, so replacing the first language also changes the default.
      known = language;
      return;
    }
  registry().push_back(language);
}

void ZamUnregisterScriptLanguage(ZamScriptLanguage* language) {
  auto& languages = registry();
  languages.erase(std::remove(languages.begin(), languages.end(), language), languages.end());
}

// Names match by pointer, so equal text in two different ZamSymbol objects would not match.
ZamScriptLanguage* ZamFindScriptLanguage(ZamSymbol* name) {
  for (ZamScriptLanguage* language : registry())
    if (language->getName() == name) return language;
  return nullptr;
}

ZamScriptLanguage* ZamDefaultScriptLanguage() { return registry().empty() ? nullptr : registry().front(); }

const std::vector<ZamScriptLanguage*>& ZamScriptLanguages() { return registry(); }

void ZamCallScript(ZamGraphicHolder* holder, ZamGraphic* object, ZamSymbol* function, ZamSymbol* language,
                   const ZamValue* argument) {
  if (object == nullptr || function == nullptr) return;
  ZamScriptLanguage* found = ZamFindScriptLanguage(language);
  if (found == nullptr) {
    ZamError("Language %s not loaded", language != nullptr ? language->getName() : "");
    return;
  }
  ZamScriptContext* context = holder != nullptr ? holder->getScriptContext(language) : nullptr;
  if (context == nullptr) context = found->getGlobalContext();
  if (context == nullptr) {
    ZamError("No script context");
    return;
  }
  context->callFunction(function, object, argument);
}
