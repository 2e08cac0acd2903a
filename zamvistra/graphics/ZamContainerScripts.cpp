// ZamContainer: the panel's show, hide and close scripts, and "OnLoad"
// after a panel file is read.
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGlobalHook.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"

#include <algorithm>

// The new script is locked before the old one is unlocked, so setting the same script again cannot
// release its last lock in between. Null empties the slot.
void ZamContainer::setPanelScript(PanelScript which, ZamValueInterface* script) {
  if (script != nullptr) script->lock();
  if (panelScripts_[which] != nullptr) panelScripts_[which]->unLock();
  panelScripts_[which] = script;
}

// Applies the script to a call of two arguments: the first is named for the result, the second
// carries this panel. The result is not read, so a script cannot stop the hide or close that
// follows.
void ZamContainer::runPanelScript(PanelScript which) {
  ZamValueInterface* script = panelScripts_[which];
  if (script == nullptr) return;
  ZamValue call(ZamGetSymbol("defaultMethod", 1));
  call.setMethod(2);
  call.getArguments()[0].setName(ZamGetSymbol("return", 1));
  call.getArguments()[1].setName(ZamGetSymbol("panel", 1));
  call.getArguments()[1].setObject(this, getClassInfo());
  script->applyValue(call);
}

void ZamContainer::show() {
  runPanelScript(kOnShow);
  ZamSizeKeepingView::show();
}

void ZamContainer::hide() {
  runPanelScript(kOnHide);
  ZamSizeKeepingView::hide();
}

// The script runs first, while the panel is still open.
int ZamContainer::close() {
  runPanelScript(kOnClose);
  return ZamSizeKeepingView::close();
}

// Null stands for all languages; an empty list runs none. A language without a script context here
// is passed over.
void ZamContainer::runOnLoad(const std::vector<ZamSymbol*>* languages) {
  // Scripts wait while any panel around this one forbids them.
  if (!holder_.scriptsAllowedInChain()) return;
  for (ZamScriptLanguage* language : ZamScriptLanguages()) {
    ZamSymbol* name = language->getName();
    if (languages != nullptr && std::find(languages->begin(), languages->end(), name) == languages->end()) continue;
    if (ZamScriptContext* context = holder_.getScriptContext(name)) ZamCallOnLoadHook(context, this);
  }
}
