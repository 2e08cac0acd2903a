#include "zamvistra/display/values/ZamRectValue.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"

namespace {

struct RectSymbols {
  ZamSymbol* x = ZamGetSymbol("x", 1);
  ZamSymbol* y = ZamGetSymbol("y", 1);
  ZamSymbol* width = ZamGetSymbol("width", 1);
  ZamSymbol* height = ZamGetSymbol("height", 1);
  ZamSymbol* right = ZamGetSymbol("right", 1);
  ZamSymbol* bottom = ZamGetSymbol("bottom", 1);
};

const RectSymbols& symbols() {
  static const RectSymbols made;
  return made;
}

void describeAccessors(ZamAccessorList& accessors) {
  accessors.add(symbols().x, ZamValueType(ZamTypeCode::Int));
  accessors.add(symbols().y, ZamValueType(ZamTypeCode::Int));
  accessors.add(symbols().width, ZamValueType(ZamTypeCode::UInt));
  accessors.add(symbols().height, ZamValueType(ZamTypeCode::UInt));
  accessors.add(symbols().right, ZamValueType(ZamTypeCode::Int));
  accessors.add(symbols().bottom, ZamValueType(ZamTypeCode::Int));
  accessors.add(ZamValueSymbols::get().constructor, ZamValueType(ZamTypeCode::Method));
}

}  // namespace

ZamClassInfo* ZamRectValue::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamRectValue", nullptr, describeAccessors);
  return record;
}

void ZamRectValue::unLock() {
  if (--count_ <= 0) delete this;
}

void ZamRectValue::queryValue(ZamValue& value) {
  const RectSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.x)
    value = rect_.x;
  else if (name == s.y)
    value = rect_.y;
  else if (name == s.width)
    value = rect_.width;
  else if (name == s.height)
    value = rect_.height;
  else if (name == s.right)
    value = static_cast<std::int32_t>(rect_.right());
  else if (name == s.bottom)
    value = static_cast<std::int32_t>(rect_.bottom());
  else
    ZamValueInterface::queryValue(value);
}

bool ZamRectValue::applyValue(ZamValue& value) {
  const RectSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.x)
    rect_.x = value.toInt();
  else if (name == s.y)
    rect_.y = value.toInt();
  else if (name == s.width)
    rect_.width = value.toUInt();
  else if (name == s.height)
    rect_.height = value.toUInt();
  else if (name == s.right || name == s.bottom) {
    ZamSetValueError(kZamValueNotWritable, 0);
    return false;
  } else if (name == ZamValueSymbols::get().constructor && value.getTypeCode() == ZamTypeCode::Method) {
    ZamValue* arguments = value.getArguments();
    if (!checkValue(value)) {
      if (arguments != nullptr) arguments[0].empty();
      return false;
    }
    auto* made =
        new ZamRectValue(arguments[1].toInt(), arguments[2].toInt(), arguments[3].toUInt(), arguments[4].toUInt());
    arguments[0].setObject(made, made->getClassInfo());
  } else {
    return ZamValueInterface::applyValue(value);
  }
  return true;
}

bool ZamRectValue::getValueDescriptor(ZamValue& value) {
  if (value.getName() != ZamValueSymbols::get().constructor) return ZamValueInterface::getValueDescriptor(value);
  value.setMethod(5);
  ZamValue* arguments = value.getArguments();
  const RectSymbols& s = symbols();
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
