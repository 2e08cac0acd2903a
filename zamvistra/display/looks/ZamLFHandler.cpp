/*
 * Ties a look-and-feel handler to the two places that point at it, its look object's cache and its
 * class's handler table, and stores in the class record the factories that
 * ZamLookFeel::getLFHandler calls.
 */
#include "zamvistra/display/looks/ZamLFHandler.h"

#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamLookRegistry.h"
#include "zamvistra/display/support/ZamAList.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"

ZamLFHandler::ZamLFHandler(ZamDisplay* display, ZamLookFeel* look) : display_(display), look_(look) {}

ZamLFHandler::~ZamLFHandler() {
  if (look_) look_->forgetHandler(this);
  // Without a handled class this lookup yields none; an entry is removed only if it still names
  // this handler.
  if (ZamAList* inner = ZamLookRegistry::handlersOf(handledClass_, look_ ? look_->getLookNumber() : -1, false)) {
    ZamWord value = 0;
    if (inner->find(ZamToWord(display_), &value) && value == ZamToWord(this)) inner->remove(ZamToWord(display_));
  }
}

int ZamRegisterLFHandlerFactory(ZamClassInfo* record, int look, ZamLFHandlerFactory factory) {
  ZamAList* factories = ZamLookRegistry::factoriesOf(record, true);
  if (factories == nullptr) return 0;
  factories->append(ZamWord(look), reinterpret_cast<ZamWord>(factory));
  return 1;
}
