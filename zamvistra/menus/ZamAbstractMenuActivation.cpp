// Choosing a menu item: its callback runs in the context of the holder of
// the menu's top menu, and nothing of the menu is touched afterwards when
// the callback deleted it.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGlobalHook.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <algorithm>
#include <vector>

namespace {

// The menus whose item callbacks run, innermost last; a deleted menu
// leaves a none entry.
std::vector<ZamAbstractMenu*>& activations() {
  static auto* list = new std::vector<ZamAbstractMenu*>;  // see ZamAtExit.h
  return *list;
}

}  // namespace

ZamAbstractMenu* ZamAbstractMenu::runningActivation() { return activations().empty() ? nullptr : activations().back(); }

void ZamAbstractMenu::forgetActivations(ZamAbstractMenu* menu) {
  std::replace(activations().begin(), activations().end(), menu, static_cast<ZamAbstractMenu*>(nullptr));
}

void ZamAbstractMenu::callItemCallback(ZamMenuItem* item, ZamGraphicHolder* holder, ZamWord argument) {
  if (item == nullptr) return;
  if (ZamCallbackFunction function = item->getCallback()) {
    function(this, argument);
    return;
  }
  ZamSymbol* name = item->getCallbackName();
  if (name == nullptr) return;
  ZamSymbol* language = item->getCallbackLanguage();
  // A script asking which language called it learns the item's; nothing is
  // put back afterwards, as no menu callback runs inside another's set-up.
  ZamGraphic::setCurrentCallbackLanguage(language);
  if (!ZamCallCallbackHook(holder, this, name, argument) && holder != nullptr) {
    if (language != nullptr) {
      ZamCallScript(holder, this, name, language, nullptr);
    } else {
      for (ZamGraphicHolder* h = holder; h != nullptr; h = h->getParent())
        if (ZamCallbackFunction found = h->getCallback(name->getName())) {
          found(this, argument);
          break;
        }
    }
  }
  ZamGraphic::setCurrentCallbackLanguage(nullptr);
}

void ZamAbstractMenu::activateItem(std::int32_t index) {
  ZamMenuItem* item = index < 0 ? nullptr : getItem(std::uint16_t(index));
  if (item == nullptr || item->getSubMenu() != nullptr) return;
  if (item->getKind() == ZamMenuItem::kTearOff) {
    tearOff();
    return;
  }
  ZamAbstractMenu* menu = getSourceMenu();
  if (menu != this) item = menu->getItem(std::uint16_t(index));
  if (item == nullptr) return;
  ZamGraphicHolder* holder = menu->getTopMenu()->getHolder();
  const bool held = menu->liesInContainer();
  // The menu takes the top menu's holder for the call.
  ZamHolderLink* lent = nullptr;
  ZamHolderLink* former = nullptr;
  if (holder != nullptr && menu->getHolder() != holder) {
    lent = new ZamHolderLink(ZamHolderLink::kInitialFlags | ZamHolderLink::kFree, holder);
    former = menu->setHolderRecord(lent);
  }
  std::uint16_t formerSelection = menu->selectedIndex_;
  if (menu != this) menu->selectedIndex_ = selectedIndex_;
  activations().push_back(menu);
  // The menu's own callbacks stand for the items of a menu that no panel
  // holds (a pop-up, a cascade); an item of a held menu answers for itself.
  bool ownCallback = item->getCallback() != nullptr || item->getCallbackName() != nullptr;
  ZamGlobalHook* hook = nullptr;
  if (!ownCallback && !held) {
    menu->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  } else {
    hook = ZamGetNotificationHook();
    if (hook != nullptr) {
      hook->setCurrentObject(ZamGetSymbol("ZamPopupMenu", 1), menu);
      hook->startCallback();
      hook->callCallback(menu, item->getClientData());
    }
    menu->callItemCallback(item, holder, item->getClientData());
  }
  bool alive = activations().back() == menu;
  activations().pop_back();
  if (hook != nullptr && alive) hook->endCallback();
  if (!alive) {
    // The deleted menu took the lent record with it; its own goes too.
    if (former != nullptr && former->isFree()) delete former;
    return;
  }
  menu->selectedIndex_ = formerSelection;
  if (lent != nullptr) {
    menu->setHolderRecord(former);
    delete lent;
  }
}

void ZamAbstractMenu::callHighlightCallbacks(std::int32_t index) {
  ZamSymbol* type = ZamGraphicSymbols::get().secondaryCallback;
  if (getCallbackCount(type) == 0) return;
  ZamWord saved = getClientData();
  std::int32_t argument = index;
  setClientData(ZamToWord(&argument));
  activations().push_back(this);
  callCallbacks(type);
  bool alive = activations().back() == this;
  activations().pop_back();
  if (alive) setClientData(saved);
}

bool ZamAbstractMenu::activatePostedItem() {
  ZamSymbol* key = ZamGetSymbol("_MB_postm", 1);
  auto* posted = ZamFromWord<ZamAbstractMenu>(getProperty(key));
  if (posted == nullptr) return false;
  removeProperty(key);
  posted->activateItem(posted->getSelectedItemIndex() == kNoItem ? -1 : posted->getSelectedItemIndex());
  return true;
}
