/*
 * Makes the matrix classes known to the rest of the program in one call. After the gadget module's
 * own set-up it registers the look handlers, touches the class and type records so that they
 * exist, and registers the selector interactor by name.
 */
#include "zamvistra/menus/ZamMatrixModule.h"

#include "zamvistra/display/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamAbstractMatrix.h"
#include "zamvistra/menus/ZamMatrix.h"
#include "zamvistra/menus/ZamMatrixItemArrayType.h"
#include "zamvistra/menus/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/ZamMatrixSelector.h"
#include "zamvistra/menus/ZamScrolledMatrix.h"
#include "zamvistra/menus/ZamSheet.h"
#include "zamvistra/menus/ZamWin95MatrixLFHandler.h"
#include "zamvistra/menus/ZamWindowsMatrixLFHandler.h"

void ZamMatrixModuleInit() {
  // The initializer of a local static runs once, so repeated calls of this function register
  // nothing twice.
  static const bool done = [] {
    ZamGadgetModuleInit();
    for (ZamClassInfo* record : {ZamAbstractMatrix::classInfo(), ZamMatrix::classInfo()}) {
      // Both records get both factories, under look 1 and look 2, which makes four registrations.
      ZamRegisterLFHandlerFactory(record, 1, ZamWindowsMatrixLFHandler::make);
      ZamRegisterLFHandlerFactory(record, 2, ZamWin95MatrixLFHandler::make);
    }
    // The result is dropped on purpose: the first call creates the type object.
    ZamMatrixItemArrayType::get();
    // The item kinds, each under its superclass.
    ZamFilledLabelMatrixItem::classInfo();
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
