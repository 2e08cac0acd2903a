// The script accessors of the application: the panel methods, "setState",
// "quit" and the read-only "rootState", "defaultMethod" and "enumMethod".
#include "zamvistra/gadgets/ZamApplication.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"

namespace {

struct Symbols {
  ZamSymbol* getPanel = ZamGetSymbol("getPanel", 1);
  ZamSymbol* addPanel = ZamGetSymbol("addPanel", 1);
  ZamSymbol* removePanel = ZamGetSymbol("removePanel", 1);
  ZamSymbol* setState = ZamGetSymbol("setState", 1);
};

const Symbols& symbols() {
  static const Symbols s;
  return s;
}

// Panels are named by text and given as objects.
const ZamMethodTable<ZamApplication>& applicationMethods() {
  static const ZamMethodTable<ZamApplication> table{
      {"getPanel", ZamInitiallyNoObject, {{"name", ZamInitiallyNoText}}},
      {"addPanel", nullptr, {{"panel", ZamInitiallyNoObject}}},
      {"removePanel", nullptr, {{"panel", ZamInitiallyNoObject}}},
      {"setState", ZamInitially<false>, {{"name", ZamInitiallyNoText}}},
      {"quit", nullptr, {}},
  };
  return table;
}

ZamView* panelArgument(const ZamValue& value) { return dynamic_cast<ZamView*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamApplication::getClassInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamApplication", nullptr, addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamApplication>& ZamApplication::propertyTable() {
  using A = ZamApplication;
  using V = ZamValue;
  // The script's calls without a method name go to getPanel.
  auto getPanelByDefault = [](A&, V& v) { v = "getPanel"; };
  static const ZamPropertyTable<ZamApplication> table{
      // Methods: described by getValueDescriptor and run by applyValue.
      {"getPanel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"addPanel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"removePanel", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"setState", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      {"quit", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
      // Read only.
      {"rootState", ZamTypeOf<ZamTypeCode::Object>,
       [](A& a, V& v) {
         ZamValueInterface* root = a.getRootState();
         if (root != nullptr)
           v.setObject(root);
         else
           v.empty();
       },
       nullptr},
      {"defaultMethod", ZamTypeOf<ZamTypeCode::String>, getPanelByDefault, nullptr},
      {"enumMethod", ZamTypeOf<ZamTypeCode::String>, getPanelByDefault, nullptr},
  };
  return table;
}

void ZamApplication::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamApplication::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamValueInterface::queryValue(value);
}

bool ZamApplication::getValueDescriptor(ZamValue& value) {
  return applicationMethods().describe(value) || ZamValueInterface::getValueDescriptor(value);
}

bool ZamApplication::applyValue(ZamValue& value) {
  const Symbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (!applicationMethods().calls(value)) {
    bool answer = false;
    return propertyTable().apply(*this, value, answer) ? answer : ZamValueInterface::applyValue(value);
  }
  if (!checkValue(value)) return false;
  ZamValue* a = value.getArguments();
  if (name == s.getPanel) {
    ZamView* panel = getPanel(a[1].toString());
    if (panel != nullptr)
      a[0].setObject(panel);
    else
      a[0].empty();
  } else if (name == s.addPanel) {
    addPanel(panelArgument(a[1]));
  } else if (name == s.removePanel) {
    // The argument lets go of the panel before it is deleted.
    ZamView* panel = panelArgument(a[1]);
    a[1].empty();
    removePanel(panel, true);
  } else if (name == s.setState) {
    a[0] = setState(a[1].toString());
  } else {
    quit();
  }
  return true;
}
