// A rectangle as an object with a value interface ("x", "y", "width",
// "height", the read-only "right" and "bottom" edges and the method
// "constructor"), reference counted through lock and unLock.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/values/ZamConstructibleValue.h"

class ZamRectValue : public ZamConstructibleValue<ZamRectValue> {
 public:
  ZamRectValue(std::int32_t x, std::int32_t y, std::uint32_t width, std::uint32_t height)
      : rect_{x, y, width, height} {}
  explicit ZamRectValue(const ZamRect& rect) : rect_(rect) {}

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();

  const ZamRect& rect() const { return rect_; }

 private:
  friend class ZamConstructibleValue<ZamRectValue>;
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The rectangle's properties, one row each, and the constructor (x, y, width and height).
  static const ZamPropertyTable<ZamRectValue>& propertyTable();
  static ZamRectValue* construct(const ZamValue* arguments);

  ZamRect rect_;
};
