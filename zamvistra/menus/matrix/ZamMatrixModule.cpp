/*
 * Registers the matrix classes with the toolkit at the first call and does nothing on later ones.
 * The gadget module is brought up first; then come the look handlers, the item array type, the
 * class records and the selector interactor.
 */
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"
#include "zamvistra/menus/internal/ZamMatrixItemArrayType.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/internal/ZamMatrixSelector.h"
#include "zamvistra/menus/matrix/ZamScrolledMatrix.h"
#include "zamvistra/menus/matrix/ZamSheet.h"
#include "zamvistra/menus/looks/ZamWin95MatrixLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

void ZamMatrixModuleInit() {
  // The work hangs on the initialiser of a local static, which the language runs once, even when
  // several threads call at the same time.
  static const bool done = [] {
    ZamGadgetModuleInit();
    // Both records get a handler factory for look 1 and look 2, four registrations in all.
    for (ZamClassInfo* record : {ZamAbstractMatrix::classInfo(), ZamMatrix::classInfo()}) {
      ZamRegisterLFHandlerFactory(record, 1, ZamWindowsMatrixLFHandler::make);
      ZamRegisterLFHandlerFactory(record, 2, ZamWin95MatrixLFHandler::make);
    }
    // The result is dropped: the call is made so that the type object exists from now on.
    ZamMatrixItemArrayType::get();
    // The item kinds, each under its superclass.
    ZamFilledLabelMatrixItem::classInfo();
    // As above, these calls are made for their effect, and the returned records are not used.
    ZamBitmapMatrixItem::classInfo();
    ZamFilledIntMatrixItem::classInfo();
    ZamFilledFloatMatrixItem::classInfo();
    ZamFilledDoubleMatrixItem::classInfo();
    ZamGadgetMatrixItem::classInfo();
    ZamScrolledMatrix::classInfo();
    ZamSheet::classInfo();
    ZamRegisterViewInteractor("MatrixSelector", ZamMatrixSelector::instance);
    return true;
  }();
  (void)done;
}
