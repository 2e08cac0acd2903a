// A point as an object with a value interface ("x", "y" and the method
// "constructor"), reference counted through lock and unLock.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/values/ZamValueInterface.h"

template <class Object>
class ZamPropertyTable;

class ZamPointValue : public ZamValueInterface {
 public:
  ZamPointValue(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}
  explicit ZamPointValue(const ZamPoint& point) : x_(point.x), y_(point.y) {}

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  void lock() override { ++count_; }
  // Deletes the object when the last holder lets go.
  void unLock() override;

  ZamPoint point() const { return ZamPoint{x_, y_}; }
  std::int32_t getLockCount() const { return count_; }

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The point's properties, one row each.
  static const ZamPropertyTable<ZamPointValue>& propertyTable();

  std::int32_t x_;
  std::int32_t y_;
  std::int32_t count_ = 0;
};
