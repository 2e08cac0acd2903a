/*
 * Registers classes and image readers through the initializer of a local static, which the
 * language runs once only; later calls do nothing. The classInfo() results are dropped: the calls
 * are made for their effect.
 */
#include "GUI/PanelFileClasses.h"

#include "GUI/common/ComboBox.h"
#include "GUI/common/Matrix.h"
#include "zamvistra/display/images/ZamBitmapReaders.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

void registerPanelFileClasses() {
  static const bool registered = [] {
    ZamMenuModuleInit();
    ZamMatrixModuleInit();
    ComboBox::classInfo();
    Matrix::classInfo();
    ZamRegisterBitmapReader("gif", ZamReadGifBitmap);
    ZamRegisterBitmapReader("bmp", ZamReadBMPBitmap);
    return true;
  }();
  (void)registered;
}
