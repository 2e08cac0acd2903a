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

ZamClassInfo* pointValueClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

ZamClassInfo* rectValueClass() {
  static ZamRectValue sample(0, 0, 0, 0);
  return sample.getClassInfo();
}

bool rectOf(const ZamValue& value, ZamRect& rect) {
  auto* object = dynamic_cast<ZamRectValue*>(value.getObject());
  if (object != nullptr) rect = object->rect();
  return object != nullptr;
}

ZamRect boxOf(ZamGraphic& graphic) {
  ZamRect box;
  graphic.boundingBox(box, nullptr);
  return box;
}

// The box against the rectangle argument; false when the argument holds none.
template <bool (*test)(const ZamRect& box, const ZamRect& rect)>
bool answerBoxTest(ZamGraphic& graphic, ZamValue* slots) {
  ZamRect rect;
  if (!rectOf(slots[1], rect)) return false;
  slots[0] = test(boxOf(graphic), rect);
  return true;
}

bool boxIntersects(const ZamRect& box, const ZamRect& r) {
  return !(box.x >= r.right() || box.right() <= r.x || box.y >= r.bottom() || box.bottom() <= r.y);
}

bool boxWithin(const ZamRect& box, const ZamRect& r) {
  return box.x >= r.x && box.right() <= r.right() && box.y >= r.y && box.bottom() <= r.bottom();
}

}  // namespace

// Places and boxes are given as point and rectangle objects, refused when the argument
// holds none; the tests answer a flag. With a holder, a graphic is moved and reshaped
// through it, so that it can redraw (and a manager record the change).
const ZamMethodTable<ZamGraphic>& ZamGraphic::methodTable() {
  using G = ZamGraphic;
  using V = ZamValue;
  constexpr auto point = ZamInitiallyObject<pointValueClass>;
  constexpr auto rect = ZamInitiallyObject<rectValueClass>;
  constexpr auto no = ZamInitially<false>;
  static const ZamMethodTable<ZamGraphic> table{
      {"move",
       nullptr,
       {{"position", point}},
       nullptr,
       [](G& g, V* a) {
         ZamPoint to;
         if (!ZamPointOfValue(a[1], to)) return false;
         if (ZamGraphicHolder* holder = g.getHolder())
           holder->moveObject(&g, to, true);
         else
           g.move(to.x, to.y);
         return true;
       }},
      {"reshape",
       nullptr,
       {{"position", rect}},
       nullptr,
       [](G& g, V* a) {
         ZamRect to;
         if (!rectOf(a[1], to)) return false;
         if (ZamGraphicHolder* holder = g.getHolder())
           holder->reshapeObject(&g, to, true);
         else
           g.reshape(to);
         return true;
       }},
      {"translate",
       nullptr,
       {{"dx", ZamInitially<std::int32_t(0)>}, {"dy", ZamInitially<std::int32_t(0)>}},
       [](G& g, V* a) {
         if (ZamGraphicHolder* holder = g.getHolder())
           holder->translateObject(&g, a[1].toInt(), a[2].toInt(), true);
         else
           g.translate(a[1].toInt(), a[2].toInt());
       }},
      {"boundingBox", rect, {}, [](G& g, V* a) { a[0] = boxOf(g); }},
      {"contains",
       no,
       {{"point", point}},
       nullptr,
       [](G& g, V* a) {
         ZamPoint at;
         if (!ZamPointOfValue(a[1], at)) return false;
         a[0] = g.contains(at, at, nullptr);
         return true;
       }},
      {"intersects", no, {{"rect", rect}}, nullptr, answerBoxTest<boxIntersects>},
      {"inside", no, {{"rect", rect}}, nullptr, answerBoxTest<boxWithin>},
      // The type is one of the graphic's callback types, by name; an empty language is none.
      {"setCallback",
       nullptr,
       {{"type", ZamInitiallyText}, {"callback", ZamInitiallyText}, {"language", [](V& v) { v = "Xoscript"; }}},
       nullptr,
       [](G& g, V* a) {
         std::vector<const char*> names;
         std::vector<ZamSymbol*> types;
         g.getCallbackTypes(names, types);
         const char* type = a[1].toString();
         for (std::size_t i = 0; i < names.size(); ++i)
           if (type != nullptr && std::strcmp(type, names[i]) == 0) {
             const char* language = a[3].toString();
             g.setCallback(types[i], ZamGetSymbol(a[2].toString(), 1),
                           language && *language ? ZamGetSymbol(language, 1) : nullptr);
             return true;
           }
         ZamSetValueError(kZamValueNull, 0);
         return false;
       }},
  };
  return table;
}
