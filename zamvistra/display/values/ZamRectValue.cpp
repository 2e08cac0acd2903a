/*
 * Presents a rectangle to the value interface as four settable properties, two computed edges and
 * a constructor method, all from one table. The base template serves reads, settings and calls
 * from the rows, and the class record lists accessors in row order.
 */
#include "zamvistra/display/values/ZamRectValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"

ZamClassInfo* ZamRectValue::classInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamRectValue", nullptr, addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamRectValue>& ZamRectValue::propertyTable() {
  using R = ZamRectValue;
  using V = ZamValue;
  constexpr auto zero = ZamInitially<std::int32_t(0)>;
  // Zero and one are both signed, so all four constructor slots start out signed, width and height
  // included; construct converts those two with toUInt.
  constexpr auto one = ZamInitially<std::int32_t(1)>;
  static const ZamPropertyTable<ZamRectValue> table{
      {"x", ZamTypeOf<ZamTypeCode::Int>, [](R& r, V& v) { v = r.rect_.x; }, [](R& r, V& v) { r.rect_.x = v.toInt(); }},
      {"y", ZamTypeOf<ZamTypeCode::Int>, [](R& r, V& v) { v = r.rect_.y; }, [](R& r, V& v) { r.rect_.y = v.toInt(); }},
      {"width", ZamTypeOf<ZamTypeCode::UInt>, [](R& r, V& v) { v = r.rect_.width; },
       [](R& r, V& v) { r.rect_.width = v.toUInt(); }},
      {"height", ZamTypeOf<ZamTypeCode::UInt>, [](R& r, V& v) { v = r.rect_.height; },
       [](R& r, V& v) { r.rect_.height = v.toUInt(); }},
      // The edges follow from the others: read only.
      {"right", ZamTypeOf<ZamTypeCode::Int>, [](R& r, V& v) { v = static_cast<std::int32_t>(r.rect_.right()); },
       nullptr},
      {"bottom", ZamTypeOf<ZamTypeCode::Int>, [](R& r, V& v) { v = static_cast<std::int32_t>(r.rect_.bottom()); },
       nullptr},
      // A new rectangle is one unit wide and high unless told otherwise.
      constructorRow({{"x", zero}, {"y", zero}, {"width", one}, {"height", one}}),
  };
  return table;
}

// Arguments 3, 4, 10 and 20 make a rectangle at x 3, y 4, 10 wide and 20 high. It starts with a
// lock count of 0, so one lock followed by one unLock deletes it.
ZamRectValue* ZamRectValue::construct(const ZamValue* arguments) {
  return new ZamRectValue(arguments[0].toInt(), arguments[1].toInt(), arguments[2].toUInt(), arguments[3].toUInt());
}

void ZamRectValue::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
