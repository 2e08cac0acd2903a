// The script accessors of a gadget container: the constructor method, the
// focus and grab methods, "allowFocus" and "autoResize".
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

struct ContainerSymbols {
  ZamSymbol* setFocus = ZamGetSymbol("setFocus", 1);
  ZamSymbol* getFocus = ZamGetSymbol("getFocus", 1);
  ZamSymbol* setGrab = ZamGetSymbol("setGrab", 1);
  ZamSymbol* removeGrab = ZamGetSymbol("removeGrab", 1);
};

const ContainerSymbols& containerSymbols() {
  static const ContainerSymbols s;
  return s;
}

ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

// The constructor makes a panel of a name, a title, a size (a rectangle), with or without
// accelerators, standing for a window; the others take or give a graphic.
const ZamMethodTable<ZamGadgetContainer>& gadgetContainerMethods() {
  constexpr auto graphic = ZamInitiallyObject<ZamGraphic::classInfo>;
  static const ZamMethodTable<ZamGadgetContainer> table{
      {"constructor",
       ZamInitiallyNoObject,
       {{"name", ZamInitiallyText},
        {"title", ZamInitiallyText},
        {"size", ZamInitiallyNoObject},
        {"useacc", ZamInitially<true>},
        {"transientFor", ZamInitiallyNoObject}}},
      {"setFocus", nullptr, {{"object", graphic}}},
      {"getFocus", graphic, {}},
      {"getGrab", graphic, {}},
      {"setGrab", nullptr, {{"object", graphic}}},
      {"removeGrab", nullptr, {}},
  };
  return table;
}

// The arguments' types; the window stood for may be none, the others not.
bool constructorArgumentsFit(const ZamValue& value) {
  ZamValue descriptor(value.getName());
  gadgetContainerMethods().describe(descriptor);
  if (value.getTypeCode() != ZamTypeCode::Method || value.getArgumentCount() != descriptor.getArgumentCount()) {
    ZamSetValueError(kZamValueWrongArgumentCount, 0);
    return false;
  }
  for (int i = 1; i < descriptor.getArgumentCount(); ++i) {
    const ZamValue& argument = value.getArguments()[i];
    if (!ZamValueConverts(argument, descriptor.getArguments()[i])) {
      ZamSetValueError(kZamValueMethodOrBadArgument, i);
      return false;
    }
  }
  return true;
}

// A new hidden panel on the display, over the window it stands for when
// one is given.
ZamGadgetContainer* construct(ZamDisplay* display, const ZamValue* a) {
  auto* size = dynamic_cast<ZamRectValue*>(a[3].getObject());
  if (size == nullptr) {
    ZamSetValueError(kZamValueNull, 3);
    return nullptr;
  }
  ZamRect rect = size->rect();
  auto* owner = dynamic_cast<ZamAbstractView*>(a[5].getObject());
  const char* name = a[1].toString();
  const char* title = a[2].toString();
  return new ZamGadgetContainer(display, name, title, rect, 0, false, owner ? owner->getSystemView() : 0,
                                a[4].toBoolean());
}

}  // namespace

ZamClassInfo* ZamGadgetContainer::getClassInfo() {
  // The container's record is made with the first container.
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamGadgetContainer", ZamContainer::getClassInfo(), addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamGadgetContainer>& ZamGadgetContainer::propertyTable() {
  using C = ZamGadgetContainer;
  using V = ZamValue;
  // Methods are described by getValueDescriptor and run by applyValue.
  auto method = [](const char* name) {
    return ZamPropertyTable<ZamGadgetContainer>::Row{name, ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr};
  };
  static const ZamPropertyTable<ZamGadgetContainer> table{
      method("constructor"),
      method("setFocus"),
      method("getFocus"),
      {"allowFocus", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.focusAllowed_; },
       [](C& c, V& v) { c.allowFocus(v.toBoolean()); }},
      method("getGrab"),
      method("setGrab"),
      method("removeGrab"),
      {"autoResize", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.autoResize_; },
       [](C& c, V& v) { c.autoResize_ = v.toBoolean(); }},
  };
  return table;
}

void ZamGadgetContainer::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamGadgetContainer::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamContainer::queryValue(value);
}

bool ZamGadgetContainer::getValueDescriptor(ZamValue& value) {
  return gadgetContainerMethods().describe(value) || ZamContainer::getValueDescriptor(value);
}

bool ZamGadgetContainer::applyValue(ZamValue& value) {
  const ContainerSymbols& s = containerSymbols();
  ZamSymbol* name = value.getName();
  if (name == ZamValueSymbols::get().constructor && value.getTypeCode() == ZamTypeCode::Method) {
    if (!constructorArgumentsFit(value)) return false;
    ZamValue* a = value.getArguments();
    ZamGadgetContainer* made = construct(getDisplay(), a);
    if (made == nullptr) return false;
    a[0].setObject(made, made->getClassInfo());
    return true;
  }
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  if (!gadgetContainerMethods().calls(value)) return ZamContainer::applyValue(value);
  if (!checkValue(value)) return false;
  ZamValue* a = value.getArguments();
  if (name == s.setFocus)
    setFocus(graphicOf(a[1]), true);
  else if (name == s.setGrab)
    setGrab(graphicOf(a[1]));
  else if (name == s.removeGrab)
    removeGrab();
  else
    a[0].setObject(name == s.getFocus ? getFocus() : getGrab(), ZamGraphic::classInfo());
  return true;
}
