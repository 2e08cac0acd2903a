// The script methods of graphics: move, reshape, translate, boundingBox,
// contains, intersects, inside and setCallback.
#include "zamvistra/graphics/ZamGraphic.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamPointOfValue.h"

#include <cstring>

namespace {

struct MethodSymbols {
  ZamSymbol* move = ZamGetSymbol("move", 1);
  ZamSymbol* reshape = ZamGetSymbol("reshape", 1);
  ZamSymbol* translate = ZamGetSymbol("translate", 1);
  ZamSymbol* boundingBox = ZamGetSymbol("boundingBox", 1);
  ZamSymbol* contains = ZamGetSymbol("contains", 1);
  ZamSymbol* intersects = ZamGetSymbol("intersects", 1);
  ZamSymbol* inside = ZamGetSymbol("inside", 1);
  ZamSymbol* setCallback = ZamGetSymbol("setCallback", 1);
};

const MethodSymbols& methods() {
  static const MethodSymbols symbols;
  return symbols;
}

ZamClassInfo* pointValueClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

ZamClassInfo* rectValueClass() {
  static ZamRectValue sample(0, 0, 0, 0);
  return sample.getClassInfo();
}

// Places and boxes are given as point and rectangle objects; the tests answer a flag.
const ZamMethodTable<ZamGraphic>& graphicMethods() {
  constexpr auto point = ZamInitiallyObject<pointValueClass>;
  constexpr auto rect = ZamInitiallyObject<rectValueClass>;
  constexpr auto no = ZamInitially<false>;
  static const ZamMethodTable<ZamGraphic> table{
      {"move", nullptr, {{"position", point}}},
      {"reshape", nullptr, {{"position", rect}}},
      {"translate", nullptr, {{"dx", ZamInitially<std::int32_t(0)>}, {"dy", ZamInitially<std::int32_t(0)>}}},
      {"boundingBox", rect, {}},
      {"contains", no, {{"point", point}}},
      {"intersects", no, {{"rect", rect}}},
      {"inside", no, {{"rect", rect}}},
      {"setCallback",
       nullptr,
       {{"type", ZamInitiallyText}, {"callback", ZamInitiallyText}, {"language", [](ZamValue& v) { v = "Xoscript"; }}}},
  };
  return table;
}

bool rectOf(const ZamValue& value, ZamRect& rect) {
  auto* object = dynamic_cast<ZamRectValue*>(value.getObject());
  if (object != nullptr) rect = object->rect();
  return object != nullptr;
}

}  // namespace

bool ZamGraphic::getValueDescriptor(ZamValue& value) {
  return graphicMethods().describe(value) || ZamValueInterface::getValueDescriptor(value);
}

bool ZamGraphic::applyMethod(ZamValue& value, bool& handled) {
  const MethodSymbols& m = methods();
  ZamSymbol* name = value.getName();
  handled = graphicMethods().calls(value);
  if (!handled || !checkValue(value)) return false;
  ZamValue* arguments = value.getArguments();
  ZamGraphicHolder* holder = getHolder();
  ZamRect box;
  boundingBox(box, nullptr);
  if (name == m.move || name == m.translate) {
    ZamPoint point;
    if (name == m.translate)
      point = ZamPoint{arguments[1].toInt(), arguments[2].toInt()};
    else if (!ZamPointOfValue(arguments[1], point))
      return false;
    // With a holder, so that it can redraw (and a manager record the change).
    if (holder == nullptr && name == m.move)
      move(point.x, point.y);
    else if (holder == nullptr)
      translate(point.x, point.y);
    else if (name == m.move)
      holder->moveObject(this, point, true);
    else
      holder->translateObject(this, point.x, point.y, true);
    return true;
  }
  if (name == m.boundingBox) {
    arguments[0] = box;
    return true;
  }
  if (name == m.contains) {
    ZamPoint point;
    if (!ZamPointOfValue(arguments[1], point)) return false;
    arguments[0] = contains(point, point, nullptr);
    return true;
  }
  ZamRect r;
  if (name == m.setCallback) {
    std::vector<const char*> names;
    std::vector<ZamSymbol*> types;
    getCallbackTypes(names, types);
    const char* type = arguments[1].toString();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (type != nullptr && std::strcmp(type, names[i]) == 0) {
        const char* language = arguments[3].toString();
        setCallback(types[i], ZamGetSymbol(arguments[2].toString(), 1),
                    language && *language ? ZamGetSymbol(language, 1) : nullptr);
        return true;
      }
    ZamSetValueError(kZamValueNull, 0);
    return false;
  }
  if (!rectOf(arguments[1], r)) return false;
  if (name == m.reshape) {
    if (holder != nullptr)
      holder->reshapeObject(this, r, true);
    else
      reshape(r);
  } else if (name == m.intersects) {
    arguments[0] = !(box.x >= r.right() || box.right() <= r.x || box.y >= r.bottom() || box.bottom() <= r.y);
  } else {
    arguments[0] = box.x >= r.x && box.right() <= r.right() && box.y >= r.y && box.bottom() <= r.bottom();
  }
  return true;
}
