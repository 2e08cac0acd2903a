// A point as an object with a value interface ("x", "y" and the method
// "constructor"), reference counted through lock and unLock.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/values/ZamConstructibleValue.h"

class ZamPointValue : public ZamConstructibleValue<ZamPointValue> {
 public:
  ZamPointValue(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}
  explicit ZamPointValue(const ZamPoint& point) : x_(point.x), y_(point.y) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();

  ZamPoint point() const { return ZamPoint{x_, y_}; }

 private:
  friend class ZamConstructibleValue<ZamPointValue>;
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The point's properties, one row each, and the constructor (x and y).
  static const ZamPropertyTable<ZamPointValue>& propertyTable();
  static ZamPointValue* construct(const ZamValue* arguments);

  std::int32_t x_;
  std::int32_t y_;
};
