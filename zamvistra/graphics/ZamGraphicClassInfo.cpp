/*
 * Builds the class record of a graphic class and finds such records by name.
 */
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

ZamGraphicClassInfo::ZamGraphicClassInfo(const char* name, ZamClassInfo* superclass, ZamAccessorInitializer initializer,
                                         ZamGraphicReadFactory factory)
    : ZamPropClassInfo(name, superclass, initializer), factory_(factory) {}

ZamGraphicClassInfo* ZamGraphicClassInfo::find(const char* name) {
  if (name == nullptr) return nullptr;
  // Records of classes that are not graphic ones come out of the cast as null.
  return dynamic_cast<ZamGraphicClassInfo*>(ZamClassInfo::getClassInfo(name));
}
