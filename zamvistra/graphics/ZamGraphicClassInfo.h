// The class record of a graphic class: the accessor initialiser of its
// value interface and the read factory that builds an object of the class
// from its fields in a panel file.
#pragma once

#include "zamvistra/display/values/ZamPropClassInfo.h"

#include "zamvistra/graphics/ZamNamedProperty.h"

class ZamGraphic;
class ZamInputFile;
class ZamPalette;
class ZamSmartSet;

// Builds an object from the class fields of an object entry; none on failure.
using ZamGraphicReadFactory = ZamGraphic* (*)(ZamInputFile& input, ZamPalette* palette);
// Builds a smart set from its line of a "SmartSets" section.
using ZamSmartSetReadFactory = ZamSmartSet* (*)(ZamInputFile& input);

class ZamGraphicClassInfo : public ZamPropClassInfo {
 public:
  ZamGraphicClassInfo(const char* name, ZamClassInfo* superclass, ZamAccessorInitializer initializer,
                      ZamGraphicReadFactory factory);

  ZamGraphicReadFactory getReadFactory() const { return factory_; }
  // Classes of named properties and of smart sets read their entries
  // through these.
  ZamNamedPropertyReadFactory getNamedPropertyFactory() const { return namedPropertyFactory_; }
  void setNamedPropertyFactory(ZamNamedPropertyReadFactory factory) { namedPropertyFactory_ = factory; }
  ZamSmartSetReadFactory getSmartSetFactory() const { return smartSetFactory_; }
  void setSmartSetFactory(ZamSmartSetReadFactory factory) { smartSetFactory_ = factory; }

  // The graphic record registered under a name, or none.
  static ZamGraphicClassInfo* find(const char* name);

 private:
  ZamGraphicReadFactory factory_;
  ZamNamedPropertyReadFactory namedPropertyFactory_ = nullptr;
  ZamSmartSetReadFactory smartSetFactory_ = nullptr;
};
