#include "zamvistra/display/values/ZamPointValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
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

void describeAccessors(ZamAccessorList& accessors) {
  accessors.add(symbols().x, ZamValueType(ZamTypeCode::Int));
  accessors.add(symbols().y, ZamValueType(ZamTypeCode::Int));
  accessors.add(ZamValueSymbols::get().constructor, ZamValueType(ZamTypeCode::Method));
}

}  // namespace

ZamClassInfo* ZamPointValue::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamPointValue", nullptr, describeAccessors);
  return record;
}

void ZamPointValue::unLock() {
  if (--count_ <= 0) delete this;
}

void ZamPointValue::queryValue(ZamValue& value) {
  if (value.getName() == symbols().x)
    value = x_;
  else if (value.getName() == symbols().y)
    value = y_;
  else
    ZamValueInterface::queryValue(value);
}

bool ZamPointValue::applyValue(ZamValue& value) {
  if (value.getName() == symbols().x) {
    x_ = value.toInt();
    return true;
  }
  if (value.getName() == symbols().y) {
    y_ = value.toInt();
    return true;
  }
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
