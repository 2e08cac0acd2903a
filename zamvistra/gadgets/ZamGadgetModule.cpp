#include "zamvistra/gadgets/ZamGadgetModule.h"

#include "zamvistra/display/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamWin95GadgetLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

void registerLooks(ZamClassInfo* record, ZamLFHandlerFactory windows, ZamLFHandlerFactory win95) {
  ZamRegisterLFHandlerFactory(record, 1, windows);
  ZamRegisterLFHandlerFactory(record, 2, win95);
}

}  // namespace

void ZamGadgetModuleInit() {
  static const bool done = [] {
    ZamGraphicModuleInit();
    ZamGadgetSymbols::get();
    registerLooks(ZamGadget::classInfo(), ZamWindowsGadgetLFHandler::make, ZamWin95GadgetLFHandler::make);
    return true;
  }();
  (void)done;
}
