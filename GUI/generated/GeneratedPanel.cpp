#include "GUI/generated/GeneratedPanel.h"

#include "GUI/ComboBox.h"
#include "GUI/Matrix.h"
#include "zamvistra/display/ZamClassInfo.h"
#include "zamvistra/display/ZamErrorHandler.h"
#include "zamvistra/display/images/ZamBitmapReaders.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/ZamMatrixModule.h"
#include "zamvistra/menus/ZamMenuModule.h"

#include <string>

ZamRect panelRectangle(const char* className, const ZamRect* rect) {
  if (rect != nullptr) return *rect;
  const PanelEntry* entry = findPanelEntry(className);
  ZamRect sized;
  if (entry != nullptr) {
    sized.width = entry->width;
    sized.height = entry->height;
  }
  return sized;
}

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

void readPanelFile(ZamContainer* container, const char* className) {
  registerPanelFileClasses();
  const std::string file = std::string(className) + ".zam";
  container->readFile(file.c_str());
}

void showDefaultHandlerText(ZamGraphic* graphic, const char* callback) {
  ZamClassInfo* info = graphic != nullptr ? graphic->getClassInfo() : nullptr;
  ZamPrint(" %s : %s method ...", info != nullptr ? info->getName() : "", callback);
}
