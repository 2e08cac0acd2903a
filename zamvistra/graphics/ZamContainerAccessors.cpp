// The script accessors of a container: "doubleBuffering", "cardinal" and
// the methods on its objects and its view.
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

struct ContainerSymbols {
  ZamSymbol* doubleBuffering = ZamGetSymbol("doubleBuffering", 1);
  ZamSymbol* cardinal = ZamGetSymbol("cardinal", 1);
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
  ZamSymbol* readFile = ZamGetSymbol("readFile", 1);
  ZamSymbol* returned = ZamGetSymbol("return", 1);
  ZamSymbol* name = ZamGetSymbol("name", 1);
  ZamSymbol* index = ZamGetSymbol("index", 1);
  ZamSymbol* object = ZamGetSymbol("object", 1);
  ZamSymbol* destroy = ZamGetSymbol("destroy", 1);
  ZamSymbol* position = ZamGetSymbol("position", 1);
  ZamSymbol* object1 = ZamGetSymbol("object1", 1);
  ZamSymbol* object2 = ZamGetSymbol("object2", 1);
  ZamSymbol* dx = ZamGetSymbol("dx", 1);
  ZamSymbol* dy = ZamGetSymbol("dy", 1);
  ZamSymbol* center = ZamGetSymbol("center", 1);
  ZamSymbol* scaleX = ZamGetSymbol("scaleX", 1);
  ZamSymbol* scaleY = ZamGetSymbol("scaleY", 1);
  ZamSymbol* file = ZamGetSymbol("file", 1);
  ZamSymbol* panelScripts[3] = {ZamGetSymbol("onShow", 1), ZamGetSymbol("onHide", 1), ZamGetSymbol("onClose", 1)};
};

const ContainerSymbols& symbols() {
  static const ContainerSymbols s;
  return s;
}

// Which panel script the name is, or -1.
int panelScriptOf(ZamSymbol* name) {
  for (int i = 0; i < 3; ++i)
    if (symbols().panelScripts[i] == name) return i;
  return -1;
}

void addContainerAccessors(ZamAccessorList& accessors) {
  const ContainerSymbols& s = symbols();
  accessors.add(s.doubleBuffering, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(s.cardinal, ZamValueType(ZamTypeCode::UInt));
  for (ZamSymbol* method : {s.getObject, s.getObjectAt, s.getIndex, s.removeObject, s.removeObjects, s.contains, s.swap,
                            s.translateView, s.zoomView, s.fitToContents, s.fit, s.redraw, s.readFile})
    accessors.add(method, ZamValueType(ZamTypeCode::Method));
  for (ZamSymbol* script : s.panelScripts) accessors.add(script, ZamValueType(ZamTypeCode::Object));
}

ZamClassInfo* pointClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// Names the argument and gives it a type through a sample value.
template <typename T>
void argument(ZamValue& value, ZamSymbol* name, T sample) {
  value.setName(name);
  value = sample;
}

void objectArgument(ZamValue& value, ZamSymbol* name, ZamClassInfo* record) {
  value.setName(name);
  value.setObject(nullptr, record);
}

ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamContainer::getClassInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamContainer", ZamSizeKeepingView::getClassInfo(), addContainerAccessors);
  return record;
}

void ZamContainer::queryValue(ZamValue& value) {
  const ContainerSymbols& s = symbols();
  if (value.getName() == s.doubleBuffering)
    value = doubleBuffering_;
  else if (value.getName() == s.cardinal)
    value = std::uint32_t(objects_.size());
  else if (int script = panelScriptOf(value.getName()); script >= 0)
    value.setObject(panelScripts_[script]);
  else
    ZamSizeKeepingView::queryValue(value);
}

bool ZamContainer::getValueDescriptor(ZamValue& value) {
  const ContainerSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  ZamClassInfo* graphic = ZamGraphic::classInfo();
  auto method = [&value, &s](std::uint16_t count) {
    value.setMethod(count);
    value.getArguments()[0].setName(s.returned);
    return value.getArguments();
  };
  if (name == s.getObject) {
    argument(method(2)[1], s.name, "");
  } else if (name == s.getObjectAt) {
    argument(method(2)[1], s.index, std::int32_t(0));
  } else if (name == s.getIndex || name == s.removeObject) {
    objectArgument(method(2)[1], s.object, graphic);
  } else if (name == s.removeObjects) {
    argument(method(2)[1], s.destroy, true);
  } else if (name == s.contains) {
    objectArgument(method(2)[1], s.position, pointClass());
  } else if (name == s.swap) {
    ZamValue* arguments = method(3);
    objectArgument(arguments[1], s.object1, graphic);
    objectArgument(arguments[2], s.object2, graphic);
  } else if (name == s.translateView) {
    ZamValue* arguments = method(3);
    argument(arguments[1], s.dx, std::int32_t(0));
    argument(arguments[2], s.dy, std::int32_t(0));
  } else if (name == s.zoomView) {
    ZamValue* arguments = method(4);
    objectArgument(arguments[1], s.center, pointClass());
    argument(arguments[2], s.scaleX, 1.0f);
    argument(arguments[3], s.scaleY, 0.0f);
  } else if (name == s.fitToContents || name == s.fit || name == s.redraw) {
    method(1);
  } else if (name == s.readFile) {
    argument(method(2)[1], s.file, "");
  } else {
    return ZamSizeKeepingView::getValueDescriptor(value);
  }
  return true;
}

bool ZamContainer::applyValue(ZamValue& value) {
  const ContainerSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.doubleBuffering) return setDoubleBuffering(value.toBoolean()) == value.toBoolean();
  if (int script = panelScriptOf(name); script >= 0) {
    setPanelScript(PanelScript(script), value.getTypeCode() == ZamTypeCode::Object ? value.getObject() : nullptr);
    return true;
  }
  ZamValue descriptor(name);
  if (value.getTypeCode() != ZamTypeCode::Method || !getValueDescriptor(descriptor) ||
      descriptor.getTypeCode() != ZamTypeCode::Method)
    return ZamSizeKeepingView::applyValue(value);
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
