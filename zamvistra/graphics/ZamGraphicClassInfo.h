// The class record of a graphic class: the accessor initialiser of its
// value interface and the read factory that builds an object of the class
// from its fields in a panel file.
#pragma once

#include "zamvistra/display/ZamPropClassInfo.h"

class ZamGraphic;
class ZamInputFile;
class ZamPalette;

// Builds an object from the class fields of an object entry; none on failure.
using ZamGraphicReadFactory = ZamGraphic* (*)(ZamInputFile& input, ZamPalette* palette);

class ZamGraphicClassInfo : public ZamPropClassInfo {
 public:
  ZamGraphicClassInfo(const char* name, ZamClassInfo* superclass, ZamAccessorInitializer initializer,
                      ZamGraphicReadFactory factory);

  ZamGraphicReadFactory getReadFactory() const { return factory_; }

  // The graphic record registered under a name, or none.
  static ZamGraphicClassInfo* find(const char* name);

 private:
  ZamGraphicReadFactory factory_;
};
