// The script accessors of a gadget container: the constructor method, the
// focus and grab methods, "allowFocus" and "autoResize".
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

// The arguments' types against the constructor's descriptor; none of them is
// refused for holding none (the window stood for may be none; the size is
// refused when the panel is made).
bool constructorArgumentsFit(const ZamValue& value, const ZamValue& descriptor) {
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
  using Method = ZamPropertyTable<C>::Method;
  constexpr auto graphic = ZamInitiallyObject<ZamGraphic::classInfo>;
  static const ZamPropertyTable<ZamGadgetContainer> table{
      // Makes a panel of a name, a title, a size (a rectangle), with or without
      // accelerators, standing for a window.
      Method{"constructor",
             ZamInitiallyNoObject,
             {{"name", ZamInitiallyText},
              {"title", ZamInitiallyText},
              {"size", ZamInitiallyNoObject},
              {"useacc", ZamInitially<true>},
              {"transientFor", ZamInitiallyNoObject}},
             nullptr,
             [](C& c, V* a) {
               ZamGadgetContainer* made = construct(c.getDisplay(), a);
               if (made != nullptr) a[0].setObject(made, made->getClassInfo());
               return made != nullptr;
             },
             [](C&, V& call) {
               ZamValue descriptor(call.getName());
               propertyTable().describe(descriptor);
               return constructorArgumentsFit(call, descriptor);
             }},
      // The others take or give a graphic.
      Method{"setFocus", nullptr, {{"object", graphic}}, [](C& c, V* a) { c.setFocus(graphicOf(a[1]), true); }},
      Method{"getFocus", graphic, {}, [](C& c, V* a) { a[0].setObject(c.getFocus(), ZamGraphic::classInfo()); }},
      {"allowFocus", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.focusAllowed_; },
       [](C& c, V& v) { c.allowFocus(v.toBoolean()); }},
      Method{"getGrab", graphic, {}, [](C& c, V* a) { a[0].setObject(c.getGrab(), ZamGraphic::classInfo()); }},
      Method{"setGrab", nullptr, {{"object", graphic}}, [](C& c, V* a) { c.setGrab(graphicOf(a[1])); }},
      Method{"removeGrab", nullptr, {}, [](C& c, V*) { c.removeGrab(); }},
      {"autoResize", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.autoResize_; },
       [](C& c, V& v) { c.autoResize_ = v.toBoolean(); }},
  };
  return table;
}

void ZamGadgetContainer::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamGadgetContainer, ZamContainer)
