// The script accessors of a container: "doubleBuffering", "cardinal" and
// the methods on its objects and its view.
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

struct ContainerSymbols {
  ZamSymbol* getObject = ZamGetSymbol("getObject", 1);
  ZamSymbol* getObjectAt = ZamGetSymbol("getObjectAt", 1);
  ZamSymbol* getIndex = ZamGetSymbol("getIndex", 1);
  ZamSymbol* removeObject = ZamGetSymbol("removeObject", 1);
  ZamSymbol* removeObjects = ZamGetSymbol("removeObjects", 1);
  ZamSymbol* contains = ZamGetSymbol("contains", 1);
  ZamSymbol* swap = ZamGetSymbol("swap", 1);
  ZamSymbol* translateView = ZamGetSymbol("translateView", 1);
  ZamSymbol* zoomView = ZamGetSymbol("zoomView", 1);
  ZamSymbol* fitToContents = ZamGetSymbol("fitToContents", 1);
  ZamSymbol* fit = ZamGetSymbol("fit", 1);
  ZamSymbol* redraw = ZamGetSymbol("redraw", 1);
};

const ContainerSymbols& symbols() {
  static const ContainerSymbols s;
  return s;
}

// A panel script, set as any object: a value that holds none clears it.
template <int which>
ZamPropertyTable<ZamContainer>::Row panelScriptRow(const char* name) {
  return {name, ZamTypeOf<ZamTypeCode::Object>,
          [](ZamContainer& c, ZamValue& v) { v.setObject(c.getPanelScript(ZamContainer::PanelScript(which))); },
          [](ZamContainer& c, ZamValue& v) {
            c.setPanelScript(ZamContainer::PanelScript(which),
                             v.getTypeCode() == ZamTypeCode::Object ? v.getObject() : nullptr);
          }};
}

ZamClassInfo* pointClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// Objects are given by index, by name or themselves; the view moves by steps and zooms
// around a point.
const ZamMethodTable<ZamContainer>& containerMethods() {
  constexpr auto graphic = ZamInitiallyObject<ZamGraphic::classInfo>;
  constexpr auto point = ZamInitiallyObject<pointClass>;
  static const ZamMethodTable<ZamContainer> table{
      {"getObject", nullptr, {{"name", ZamInitiallyText}}},
      {"getObjectAt", nullptr, {{"index", ZamInitially<std::int32_t(0)>}}},
      {"getIndex", nullptr, {{"object", graphic}}},
      {"removeObject", nullptr, {{"object", graphic}}},
      {"removeObjects", nullptr, {{"destroy", ZamInitially<true>}}},
      {"contains", nullptr, {{"position", point}}},
      {"swap", nullptr, {{"object1", graphic}, {"object2", graphic}}},
      {"translateView", nullptr, {{"dx", ZamInitially<std::int32_t(0)>}, {"dy", ZamInitially<std::int32_t(0)>}}},
      {"zoomView",
       nullptr,
       {{"center", point}, {"scaleX", [](ZamValue& v) { v = 1.0f; }}, {"scaleY", [](ZamValue& v) { v = 0.0f; }}}},
      {"fitToContents", nullptr, {}},
      {"fit", nullptr, {}},
      {"redraw", nullptr, {}},
      {"readFile", nullptr, {{"file", ZamInitiallyText}}},
  };
  return table;
}

ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamContainer::getClassInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamContainer", ZamSizeKeepingView::getClassInfo(), addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamContainer>& ZamContainer::propertyTable() {
  using C = ZamContainer;
  using V = ZamValue;
  // Methods are described by getValueDescriptor and run by applyValue.
  auto method = [](const char* name) {
    return ZamPropertyTable<ZamContainer>::Row{name, ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr};
  };
  static const ZamPropertyTable<ZamContainer> table{
      // Refused, without an error, when the buffer cannot be had.
      {"doubleBuffering", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.doubleBuffering_; }, nullptr,
       [](C& c, V& v) { return c.setDoubleBuffering(v.toBoolean()) == v.toBoolean(); }},
      {"cardinal", ZamTypeOf<ZamTypeCode::UInt>, [](C& c, V& v) { v = std::uint32_t(c.objects_.size()); }, nullptr},
      method("getObject"),
      method("getObjectAt"),
      method("getIndex"),
      method("removeObject"),
      method("removeObjects"),
      method("contains"),
      method("swap"),
      method("translateView"),
      method("zoomView"),
      method("fitToContents"),
      method("fit"),
      method("redraw"),
      method("readFile"),
      panelScriptRow<kOnShow>("onShow"),
      panelScriptRow<kOnHide>("onHide"),
      panelScriptRow<kOnClose>("onClose"),
  };
  return table;
}

void ZamContainer::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamContainer::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamSizeKeepingView::queryValue(value);
}

bool ZamContainer::getValueDescriptor(ZamValue& value) {
  return containerMethods().describe(value) || ZamSizeKeepingView::getValueDescriptor(value);
}

bool ZamContainer::applyValue(ZamValue& value) {
  const ContainerSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  // Only the container's own methods are run here: asking the (virtual) descriptor would also
  // take in the view's methods, which would then fall through to the last branch.
  if (!containerMethods().calls(value)) return ZamSizeKeepingView::applyValue(value);
  if (!checkValue(value)) return false;
  ZamValue* a = value.getArguments();
  if (name == s.getObject) {
    a[0].setObject(getObject(a[1].toString()), ZamGraphic::classInfo());
  } else if (name == s.getObjectAt) {
    std::int32_t index = a[1].toInt();
    bool inside = index >= 0 && std::size_t(index) < objects_.size();
    a[0].setObject(inside ? objects_[std::size_t(index)] : nullptr, ZamGraphic::classInfo());
  } else if (name == s.getIndex) {
    a[0] = std::int32_t(getIndex(graphicOf(a[1])));
  } else if (name == s.removeObject) {
    // The object goes back to whoever asked, as with removeObject itself.
    a[0] = removeObject(graphicOf(a[1]), false);
  } else if (name == s.removeObjects) {
    removeObjects(a[1].toBoolean(), true);
  } else if (name == s.contains) {
    auto* point = dynamic_cast<ZamPointValue*>(a[1].getObject());
    a[0].setObject(point ? getObjectAt(point->point()) : nullptr, ZamGraphic::classInfo());
  } else if (name == s.swap) {
    swap(graphicOf(a[1]), graphicOf(a[2]));
  } else if (name == s.translateView) {
    translateView(a[1].toInt(), a[2].toInt(), true);
  } else if (name == s.zoomView) {
    auto* point = dynamic_cast<ZamPointValue*>(a[1].getObject());
    if (point == nullptr) return false;
    zoomView(point->point(), a[2].toFloat(), a[3].toFloat(), true);
  } else if (name == s.fitToContents) {
    fitToContents();
  } else if (name == s.fit) {
    fitTransformerToContents(true);
  } else if (name == s.redraw) {
    reDraw(nullptr);
  } else {
    bool read = readFile(a[1].toString());
    if (read) reDraw(nullptr);
    a[0] = read;
  }
  return true;
}
