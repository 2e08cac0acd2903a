#include "zamvistra/menus/ZamMatrixModule.h"

#include "zamvistra/display/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamAbstractMatrix.h"
#include "zamvistra/menus/ZamMatrix.h"
#include "zamvistra/menus/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/ZamLabelMatrixItem.h"
#include "zamvistra/menus/ZamWin95MatrixLFHandler.h"
#include "zamvistra/menus/ZamWindowsMatrixLFHandler.h"

void ZamMatrixModuleInit() {
  static const bool done = [] {
    ZamGadgetModuleInit();
    for (ZamClassInfo* record : {ZamAbstractMatrix::classInfo(), ZamMatrix::classInfo()}) {
      ZamRegisterLFHandlerFactory(record, 1, ZamWindowsMatrixLFHandler::make);
      ZamRegisterLFHandlerFactory(record, 2, ZamWin95MatrixLFHandler::make);
    }
    for (ZamClassInfo* record : {ZamAbstractMatrixItem::classInfo(), ZamLabelMatrixItem::classInfo(),
                                 ZamGraphicMatrixItem::classInfo(), ZamGadgetMatrixItem::classInfo()})
      (void)record;
    return true;
  }();
  (void)done;
}
