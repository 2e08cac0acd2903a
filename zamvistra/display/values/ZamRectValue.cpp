#include "zamvistra/display/values/ZamRectValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"

namespace {

struct RectSymbols {
  ZamSymbol* x = ZamGetSymbol("x", 1);
  ZamSymbol* y = ZamGetSymbol("y", 1);
  ZamSymbol* width = ZamGetSymbol("width", 1);
  ZamSymbol* height = ZamGetSymbol("height", 1);
};

const RectSymbols& rectSymbols() {
  static const RectSymbols made;
  return made;
}

}  // namespace

ZamClassInfo* ZamRectValue::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamRectValue", nullptr, addOwnAccessors);
  return record;
}

void ZamRectValue::unLock() {
  if (--count_ <= 0) delete this;
}

const ZamPropertyTable<ZamRectValue>& ZamRectValue::propertyTable() {
  using R = ZamRectValue;
  using V = ZamValue;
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
      // A method: described by getValueDescriptor and run by applyValue.
      {"constructor", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
  };
  return table;
}

void ZamRectValue::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamRectValue::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamValueInterface::queryValue(value);
}

bool ZamRectValue::applyValue(ZamValue& value) {
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  if (value.getName() != ZamValueSymbols::get().constructor || value.getTypeCode() != ZamTypeCode::Method)
    return ZamValueInterface::applyValue(value);
  ZamValue* arguments = value.getArguments();
  if (!checkValue(value)) {
    if (arguments != nullptr) arguments[0].empty();
    return false;
  }
  auto* made =
      new ZamRectValue(arguments[1].toInt(), arguments[2].toInt(), arguments[3].toUInt(), arguments[4].toUInt());
  arguments[0].setObject(made, made->getClassInfo());
  return true;
}

bool ZamRectValue::getValueDescriptor(ZamValue& value) {
  if (value.getName() != ZamValueSymbols::get().constructor) return ZamValueInterface::getValueDescriptor(value);
  value.setMethod(5);
  ZamValue* arguments = value.getArguments();
  const RectSymbols& s = rectSymbols();
  arguments[0].setName(ZamGetSymbol("return", 1));
  arguments[0].setObject(nullptr, getClassInfo());
  ZamSymbol* names[] = {s.x, s.y, s.width, s.height};
  std::int32_t initial[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    arguments[i + 1].setName(names[i]);
    arguments[i + 1] = initial[i];
  }
  return true;
}
