/*
 * Extends the general class record with the factory that reads a data set.
 */
#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"

ZamChartDataClassInfo::ZamChartDataClassInfo(const char* name, ZamClassInfo* superclass,
                                             ZamChartDataReadFactory factory)
    : ZamClassInfo(name, superclass), factory_(factory) {}

ZamChartDataClassInfo* ZamChartDataClassInfo::find(const char* name) {
  if (name == nullptr) return nullptr;
  // A name that belongs to another kind of record fails the cast and gives null.
  return dynamic_cast<ZamChartDataClassInfo*>(ZamClassInfo::getClassInfo(name));
}
