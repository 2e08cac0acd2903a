// A rectangle as an object with a value interface ("x", "y", "width",
// "height", the read-only "right" and "bottom" edges and the method
// "constructor"), reference counted through lock and unLock.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/values/ZamValueInterface.h"

template <class Object>
class ZamPropertyTable;

class ZamRectValue : public ZamValueInterface {
 public:
  ZamRectValue(std::int32_t x, std::int32_t y, std::uint32_t width, std::uint32_t height)
      : rect_{x, y, width, height} {}
  explicit ZamRectValue(const ZamRect& rect) : rect_(rect) {}

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  void lock() override { ++count_; }
  void unLock() override;

  const ZamRect& rect() const { return rect_; }

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The rectangle's properties, one row each.
  static const ZamPropertyTable<ZamRectValue>& propertyTable();

  ZamRect rect_;
  std::int32_t count_ = 0;
};
