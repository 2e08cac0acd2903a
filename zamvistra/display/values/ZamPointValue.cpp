#include "zamvistra/display/values/ZamPointValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"

namespace {

struct PointSymbols {
  ZamSymbol* x = ZamGetSymbol("x", 1);
  ZamSymbol* y = ZamGetSymbol("y", 1);
};

const PointSymbols& symbols() {
  static const PointSymbols made;
  return made;
}

}  // namespace

ZamClassInfo* ZamPointValue::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamPointValue", nullptr, addOwnAccessors);
  return record;
}

void ZamPointValue::unLock() {
  if (--count_ <= 0) delete this;
}

const ZamPropertyTable<ZamPointValue>& ZamPointValue::propertyTable() {
  using P = ZamPointValue;
  using V = ZamValue;
  static const ZamPropertyTable<ZamPointValue> table{
      {"x", ZamTypeOf<ZamTypeCode::Int>, [](P& p, V& v) { v = p.x_; }, [](P& p, V& v) { p.x_ = v.toInt(); }},
      {"y", ZamTypeOf<ZamTypeCode::Int>, [](P& p, V& v) { v = p.y_; }, [](P& p, V& v) { p.y_ = v.toInt(); }},
      // A method: described by getValueDescriptor and run by applyValue.
      {"constructor", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
  };
  return table;
}

void ZamPointValue::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamPointValue::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamValueInterface::queryValue(value);
}

bool ZamPointValue::applyValue(ZamValue& value) {
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  if (value.getName() != ZamValueSymbols::get().constructor || value.getTypeCode() != ZamTypeCode::Method)
    return ZamValueInterface::applyValue(value);
  ZamValue* arguments = value.getArguments();
  if (!checkValue(value)) {
    if (arguments != nullptr) arguments[0].empty();
    return false;
  }
  auto* made = new ZamPointValue(arguments[1].toInt(), arguments[2].toInt());
  arguments[0].setObject(made, made->getClassInfo());
  return true;
}

bool ZamPointValue::getValueDescriptor(ZamValue& value) {
  if (value.getName() != ZamValueSymbols::get().constructor) return ZamValueInterface::getValueDescriptor(value);
  value.setMethod(3);
  ZamValue* arguments = value.getArguments();
  arguments[0].setName(ZamGetSymbol("return", 1));
  arguments[0].setObject(nullptr, getClassInfo());
  arguments[1].setName(symbols().x);
  arguments[1] = std::int32_t(0);
  arguments[2].setName(symbols().y);
  arguments[2] = std::int32_t(0);
  return true;
}
