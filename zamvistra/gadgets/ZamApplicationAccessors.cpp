// The script accessors of the application: the panel methods, "setState",
// "quit" and the read-only "rootState", "defaultMethod" and "enumMethod".
#include "zamvistra/gadgets/ZamApplication.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"

namespace {

struct Symbols {
  ZamSymbol* getPanel = ZamGetSymbol("getPanel", 1);
  ZamSymbol* addPanel = ZamGetSymbol("addPanel", 1);
  ZamSymbol* removePanel = ZamGetSymbol("removePanel", 1);
  ZamSymbol* setState = ZamGetSymbol("setState", 1);
  ZamSymbol* quit = ZamGetSymbol("quit", 1);
  ZamSymbol* rootState = ZamGetSymbol("rootState", 1);
  ZamSymbol* returned = ZamGetSymbol("return", 1);
  ZamSymbol* name = ZamGetSymbol("name", 1);
  ZamSymbol* panel = ZamGetSymbol("panel", 1);
};

const Symbols& symbols() {
  static const Symbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  const Symbols& s = symbols();
  for (ZamSymbol* method : {s.getPanel, s.addPanel, s.removePanel, s.setState, s.quit})
    accessors.add(method, ZamValueType(ZamTypeCode::Method));
  accessors.add(s.rootState, ZamValueType(ZamTypeCode::Object));
  accessors.add(ZamValueSymbols::get().defaultMethod, ZamValueType(ZamTypeCode::String));
  accessors.add(ZamValueSymbols::get().enumMethod, ZamValueType(ZamTypeCode::String));
}

bool isMethod(const Symbols& s, ZamSymbol* name) {
  return name == s.getPanel || name == s.addPanel || name == s.removePanel || name == s.setState || name == s.quit;
}

ZamView* viewOf(const ZamValue& value) { return dynamic_cast<ZamView*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamApplication::getClassInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamApplication", nullptr, addAccessors);
  return record;
}

void ZamApplication::queryValue(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.rootState) {
    ZamValueInterface* root = getRootState();
    if (root != nullptr)
      value.setObject(root);
    else
      value.empty();
  } else if (name == ZamValueSymbols::get().defaultMethod || name == ZamValueSymbols::get().enumMethod) {
    value = "getPanel";
  } else {
    ZamValueInterface::queryValue(value);
  }
}

bool ZamApplication::getValueDescriptor(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (!isMethod(s, name)) return ZamValueInterface::getValueDescriptor(value);
  bool takesArgument = name != s.quit;
  value.setMethod(takesArgument ? 2 : 1);
  ZamValue* a = value.getArguments();
  a[0].setName(s.returned);
  if (name == s.getPanel) a[0].setObject(nullptr);
  if (name == s.setState) a[0] = false;
  if (!takesArgument) return true;
  if (name == s.getPanel || name == s.setState) {
    a[1].setName(s.name);
    a[1] = static_cast<const char*>(nullptr);
  } else {
    a[1].setName(s.panel);
    a[1].setObject(nullptr);
  }
  return true;
}

bool ZamApplication::applyValue(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (!isMethod(s, name) || value.getTypeCode() != ZamTypeCode::Method) return ZamValueInterface::applyValue(value);
  if (!checkValue(value)) return false;
  ZamValue* a = value.getArguments();
  if (name == s.getPanel) {
    ZamView* panel = getPanel(a[1].toString());
    if (panel != nullptr)
      a[0].setObject(panel);
    else
      a[0].empty();
  } else if (name == s.addPanel) {
    addPanel(viewOf(a[1]));
  } else if (name == s.removePanel) {
    // The argument lets go of the panel before it is deleted.
    ZamView* panel = viewOf(a[1]);
    a[1].empty();
    removePanel(panel, true);
  } else if (name == s.setState) {
    a[0] = setState(a[1].toString());
  } else {
    quit();
  }
  return true;
}
