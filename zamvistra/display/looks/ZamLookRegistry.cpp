/*
 * Keeps the look-and-feel tables of gadget classes as properties of their class records: one list
 * from look to factory, and one from look to an inner list from display to handler. Lists are made
 * on request, and a delete callback added along with the property frees them. A record that is not
 * a ZamPropClassInfo gets no list.
 */
#include "zamvistra/display/looks/ZamLookRegistry.h"

#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <vector>

namespace {

ZamSymbol* factoriesKey() { return ZamGetSymbol("__Zam_CLFHL", 1); }
ZamSymbol* handlersKey() { return ZamGetSymbol("__Zam_LFHL", 1); }

void freeFactories(ZamClassInfo*, void* list) { delete static_cast<ZamAList*>(list); }

// Deletes every handler the table still holds, then the lists.
void freeHandlers(ZamClassInfo*, void* list) {
  auto* table = static_cast<ZamAList*>(list);
  std::vector<ZamLFHandler*> handlers;
  for (ZamALink* look = table->first(); look; look = look->next)
    for (ZamALink* cell = ZamFromWord<ZamAList>(look->value)->first(); cell; cell = cell->next)
      if (cell->value) handlers.push_back(ZamFromWord<ZamLFHandler>(cell->value));
  for (ZamLFHandler* handler : handlers) {
    // With no handled class, the destructor's handlersOf call answers none, so it does not change
    // the lists being freed here.
    handler->setHandledClass(nullptr);
    delete handler;
  }
  // The inner lists are reached through the table's cells, so the table goes last.
  for (ZamALink* look = table->first(); look; look = look->next) delete ZamFromWord<ZamAList>(look->value);
  delete table;
}

}  // namespace

ZamAList* ZamLookRegistry::factoriesOf(ZamClassInfo* record, bool create) {
  auto* prop = dynamic_cast<ZamPropClassInfo*>(record);
  if (prop == nullptr) return nullptr;
  auto* list = ZamFromWord<ZamAList>(prop->getProperty(factoriesKey(), false));
  if (list == nullptr && create) {
    list = new ZamAList;
    prop->addProperty(factoriesKey(), ZamToWord(list));
    prop->addDeleteCallback(freeFactories, list);
  }
  return list;
}

ZamAList* ZamLookRegistry::handlersOf(ZamClassInfo* record, int look, bool create) {
  auto* prop = dynamic_cast<ZamPropClassInfo*>(record);
  if (prop == nullptr) return nullptr;
  auto* table = ZamFromWord<ZamAList>(prop->getProperty(handlersKey(), false));
  if (table == nullptr) {
    // A caller that passes false, as the handler's destructor does, gets none and leaves no new
    // empty lists behind.
    if (!create) return nullptr;
    table = new ZamAList;
    prop->addProperty(handlersKey(), ZamToWord(table));
    prop->addDeleteCallback(freeHandlers, table);
  }
  ZamWord inner = 0;
  if (!table->find(ZamWord(look), &inner)) {
    if (!create) return nullptr;
    inner = ZamToWord(new ZamAList);
    table->append(ZamWord(look), inner);
  }
  return ZamFromWord<ZamAList>(inner);
}
