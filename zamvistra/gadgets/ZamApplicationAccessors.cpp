// The script accessors of the application: the panel methods, "setState",
// "quit" and the read-only "rootState", "defaultMethod" and "enumMethod".
#include "zamvistra/gadgets/ZamApplication.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"

namespace {

ZamView* panelArgument(const ZamValue& value) { return dynamic_cast<ZamView*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamApplication::getClassInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamApplication", nullptr, addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamApplication>& ZamApplication::propertyTable() {
  using A = ZamApplication;
  using V = ZamValue;
  using Method = ZamPropertyTable<A>::Method;
  // The script's calls without a method name go to getPanel.
  auto getPanelByDefault = [](A&, V& v) { v = "getPanel"; };
  static const ZamPropertyTable<ZamApplication> table{
      // Panels are named by text and given as objects.
      Method{"getPanel",
             ZamInitiallyNoObject,
             {{"name", ZamInitiallyNoText}},
             [](A& a, V* slots) {
               ZamView* panel = a.getPanel(slots[1].toString());
               if (panel != nullptr)
                 slots[0].setObject(panel);
               else
                 slots[0].empty();
             }},
      Method{"addPanel",
             nullptr,
             {{"panel", ZamInitiallyNoObject}},
             [](A& a, V* slots) { a.addPanel(panelArgument(slots[1])); }},
      // The argument lets go of the panel before it is deleted.
      Method{"removePanel",
             nullptr,
             {{"panel", ZamInitiallyNoObject}},
             [](A& a, V* slots) {
               ZamView* panel = panelArgument(slots[1]);
               slots[1].empty();
               a.removePanel(panel, true);
             }},
      Method{"setState",
             ZamInitially<false>,
             {{"name", ZamInitiallyNoText}},
             [](A& a, V* slots) { slots[0] = a.setState(slots[1].toString()); }},
      Method{"quit", nullptr, {}, [](A& a, V*) { a.quit(); }},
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

ZAM_PROPERTY_TABLE_FIRST(ZamApplication, ZamValueInterface)
