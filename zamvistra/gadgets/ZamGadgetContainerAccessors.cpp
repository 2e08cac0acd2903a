// The script accessors of a gadget container: the focus and grab methods,
// "allowFocus" and "autoResize".
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/display/ZamValue.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

struct Symbols {
  ZamSymbol* setFocus = ZamGetSymbol("setFocus", 1);
  ZamSymbol* getFocus = ZamGetSymbol("getFocus", 1);
  ZamSymbol* allowFocus = ZamGetSymbol("allowFocus", 1);
  ZamSymbol* getGrab = ZamGetSymbol("getGrab", 1);
  ZamSymbol* setGrab = ZamGetSymbol("setGrab", 1);
  ZamSymbol* removeGrab = ZamGetSymbol("removeGrab", 1);
  ZamSymbol* autoResize = ZamGetSymbol("autoResize", 1);
  ZamSymbol* returned = ZamGetSymbol("return", 1);
  ZamSymbol* object = ZamGetSymbol("object", 1);
};

const Symbols& symbols() {
  static const Symbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  const Symbols& s = symbols();
  accessors.add(s.setFocus, ZamValueType(ZamTypeCode::Method));
  accessors.add(s.getFocus, ZamValueType(ZamTypeCode::Method));
  accessors.add(s.allowFocus, ZamValueType(ZamTypeCode::Boolean));
  for (ZamSymbol* method : {s.getGrab, s.setGrab, s.removeGrab})
    accessors.add(method, ZamValueType(ZamTypeCode::Method));
  accessors.add(s.autoResize, ZamValueType(ZamTypeCode::Boolean));
}

ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamGadgetContainer::getClassInfo() {
  // The container's record is made with the first container.
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamGadgetContainer", ZamContainer::getClassInfo(), addAccessors);
  return record;
}

void ZamGadgetContainer::queryValue(ZamValue& value) {
  const Symbols& s = symbols();
  if (value.getName() == s.allowFocus)
    value = focusAllowed_;
  else if (value.getName() == s.autoResize)
    value = autoResize_;
  else
    ZamContainer::queryValue(value);
}

bool ZamGadgetContainer::getValueDescriptor(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  bool takesObject = name == s.setFocus || name == s.setGrab;
  if (!takesObject && name != s.getFocus && name != s.getGrab && name != s.removeGrab)
    return ZamContainer::getValueDescriptor(value);
  value.setMethod(takesObject ? 2 : 1);
  ZamValue* a = value.getArguments();
  a[0].setName(s.returned);
  if (name == s.getFocus || name == s.getGrab) a[0].setObject(nullptr, ZamGraphic::classInfo());
  if (takesObject) {
    a[1].setName(s.object);
    a[1].setObject(nullptr, ZamGraphic::classInfo());
  }
  return true;
}

bool ZamGadgetContainer::applyValue(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.allowFocus) {
    allowFocus(value.toBoolean());
    return true;
  }
  if (name == s.autoResize) {
    autoResize_ = value.toBoolean();
    return true;
  }
  bool method = name == s.setFocus || name == s.getFocus || name == s.getGrab || name == s.setGrab ||
                name == s.removeGrab;
  if (!method || value.getTypeCode() != ZamTypeCode::Method) return ZamContainer::applyValue(value);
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
