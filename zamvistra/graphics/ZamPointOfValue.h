// The point a script value's point object stands for, as the methods and
// properties that take a point argument read it.
#pragma once

#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamValue.h"

// False, leaving point as it was, when the value holds no point object.
inline bool ZamPointOfValue(const ZamValue& value, ZamPoint& point) {
  auto* object = dynamic_cast<ZamPointValue*>(value.getObject());
  if (object == nullptr) return false;
  point = object->point();
  return true;
}
