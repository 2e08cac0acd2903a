/*
 * Describes the point object to the value interface through a single table of rows. The base
 * template reads, sets and calls through that table, and the class record lists its accessors from
 * the same rows. Record and table are each made on first use.
 */
#include "zamvistra/display/values/ZamPointValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"

ZamClassInfo* ZamPointValue::classInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamPointValue", nullptr, addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamPointValue>& ZamPointValue::propertyTable() {
  using P = ZamPointValue;
  using V = ZamValue;
  constexpr auto zero = ZamInitially<std::int32_t(0)>;
  static const ZamPropertyTable<ZamPointValue> table{
      {"x", ZamTypeOf<ZamTypeCode::Int>, [](P& p, V& v) { v = p.x_; }, [](P& p, V& v) { p.x_ = v.toInt(); }},
      {"y", ZamTypeOf<ZamTypeCode::Int>, [](P& p, V& v) { v = p.y_; }, [](P& p, V& v) { p.y_ = v.toInt(); }},
      constructorRow({{"x", zero}, {"y", zero}}),
  };
  return table;
}

// Receives the slots after the return slot, in the order of constructorRow: x, then y.
ZamPointValue* ZamPointValue::construct(const ZamValue* arguments) {
  return new ZamPointValue(arguments[0].toInt(), arguments[1].toInt());
}

void ZamPointValue::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
