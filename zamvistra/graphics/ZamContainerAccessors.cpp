// The script accessors of a container: "doubleBuffering", "cardinal" and
// the methods on its objects and its view.
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphic.h"

namespace {

// A panel script, set as any object: a value that holds none clears it.
template <int which>
ZamPropertyTable<ZamContainer>::Row panelScriptRow(const char* name) {
  // The index is a template argument, so both lambdas use it without capturing anything; each
  // instantiation serves one script slot.
  return {name, ZamTypeOf<ZamTypeCode::Object>,
          [](ZamContainer& c, ZamValue& v) { v.setObject(c.getPanelScript(ZamContainer::PanelScript(which))); },
          [](ZamContainer& c, ZamValue& v) {
            c.setPanelScript(ZamContainer::PanelScript(which),
                             v.getTypeCode() == ZamTypeCode::Object ? v.getObject() : nullptr);
          }};
}

// Class information is reached through an object, so one static point is built on the first call
// just to be asked for it. Being a plain function, this can serve as a template argument in the
// table below.
ZamClassInfo* pointClass() {
  static ZamPointValue sample(0, 0);
  return sample.getClassInfo();
}

// Gives null for a null object and for one that is not a graphic. The rows for getIndex,
// removeObject and swap pass that null on as it is.
ZamGraphic* graphicOf(const ZamValue& value) { return dynamic_cast<ZamGraphic*>(value.getObject()); }

}  // namespace

ZamClassInfo* ZamContainer::getClassInfo() {
  // Built once, on the first call, and kept for the life of the program. The base is named
  // explicitly because an unqualified getClassInfo() would be a virtual call back into this
  // function while its static is still being initialised.
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamContainer", ZamSizeKeepingView::getClassInfo(), addOwnAccessors);
  return record;
}

// Builds the table on the first call and returns the same one afterwards. In the method rows a[0]
// receives the result and the arguments follow from a[1] in the order declared, so reordering an
// argument list means renumbering its lambda.
const ZamPropertyTable<ZamContainer>& ZamContainer::propertyTable() {
  using C = ZamContainer;
  using V = ZamValue;
  using Method = ZamPropertyTable<C>::Method;
  // These three give arguments their initial values, and several rows share them.
  constexpr auto graphic = ZamInitiallyObject<ZamGraphic::classInfo>;
  constexpr auto point = ZamInitiallyObject<pointClass>;
  constexpr auto offset = ZamInitially<std::int32_t(0)>;
  static const ZamPropertyTable<ZamContainer> table{
      // Refused, without an error, when the buffer cannot be had.
      {"doubleBuffering", ZamTypeOf<ZamTypeCode::Boolean>, [](C& c, V& v) { v = c.doubleBuffering_; }, nullptr,
       [](C& c, V& v) { return c.setDoubleBuffering(v.toBoolean()) == v.toBoolean(); }},
      {"cardinal", ZamTypeOf<ZamTypeCode::UInt>, [](C& c, V& v) { v = std::uint32_t(c.objects_.size()); }, nullptr},
      // Objects are given by index, by name or themselves; the view moves by steps and
      // zooms around a point.
      Method{"getObject",
             nullptr,
             {{"name", ZamInitiallyText}},
             [](C& c, V* a) { a[0].setObject(c.getObject(a[1].toString()), ZamGraphic::classInfo()); }},
      Method{"getObjectAt",
             nullptr,
             {{"index", offset}},
             [](C& c, V* a) {
               std::int32_t index = a[1].toInt();
               // Vector indexing does not check its range, so the test comes first. With three
               // objects, 0 to 2 give an object, while -1 and 3 give null.
               bool inside = index >= 0 && std::size_t(index) < c.objects_.size();
               a[0].setObject(inside ? c.objects_[std::size_t(index)] : nullptr, ZamGraphic::classInfo());
             }},
      Method{"getIndex",
             nullptr,
             {{"object", graphic}},
             [](C& c, V* a) { a[0] = std::int32_t(c.getIndex(graphicOf(a[1]))); }},
      // The object goes back to whoever asked, as with removeObject itself.
      Method{"removeObject",
             nullptr,
             {{"object", graphic}},
             [](C& c, V* a) { a[0] = c.removeObject(graphicOf(a[1]), false); }},
      Method{"removeObjects",
             nullptr,
             {{"destroy", ZamInitially<true>}},
             [](C& c, V* a) { c.removeObjects(a[1].toBoolean(), true); }},
      Method{"contains",
             nullptr,
             {{"position", point}},
             [](C& c, V* a) {
               // Answers the object found at the position rather than a yes or no; an argument
               // that is not a point gives null, just like a spot with no object.
               auto* at = dynamic_cast<ZamPointValue*>(a[1].getObject());
               a[0].setObject(at ? c.getObjectAt(at->point()) : nullptr, ZamGraphic::classInfo());
             }},
      Method{"swap",
             nullptr,
             {{"object1", graphic}, {"object2", graphic}},
             [](C& c, V* a) { c.swap(graphicOf(a[1]), graphicOf(a[2])); }},
      Method{"translateView",
             nullptr,
             {{"dx", offset}, {"dy", offset}},
             [](C& c, V* a) { c.translateView(a[1].toInt(), a[2].toInt(), true); }},
      Method{"zoomView",
             nullptr,
             {{"center", point}, {"scaleX", [](V& v) { v = 1.0f; }}, {"scaleY", [](V& v) { v = 0.0f; }}},
             nullptr,
             [](C& c, V* a) {
               // This row uses the callback that returns success: without a point as centre
               // nothing is zoomed and the result is false. The initial scaleY is 0, not 1, and
               // goes to zoomView unchanged, so what 0 means is decided there.
               auto* center = dynamic_cast<ZamPointValue*>(a[1].getObject());
               if (center != nullptr) c.zoomView(center->point(), a[2].toFloat(), a[3].toFloat(), true);
               return center != nullptr;
             }},
      Method{"fitToContents", nullptr, {}, [](C& c, V*) { c.fitToContents(); }},
      Method{"fit", nullptr, {}, [](C& c, V*) { c.fitTransformerToContents(true); }},
      Method{"redraw", nullptr, {}, [](C& c, V*) { c.reDraw(nullptr); }},
      Method{"readFile",
             nullptr,
             {{"file", ZamInitiallyText}},
             [](C& c, V* a) {
               // The whole view is drawn again only after a successful read. A failed one may
               // still have added objects, and those do not appear through this call.
               bool read = c.readFile(a[1].toString());
               if (read) c.reDraw(nullptr);
               a[0] = read;
             }},
      panelScriptRow<kOnShow>("onShow"),
      panelScriptRow<kOnHide>("onHide"),
      panelScriptRow<kOnClose>("onClose"),
  };
  return table;
}

// Passed to the class record in getClassInfo() as the callback that lists this class's own
// accessors.
void ZamContainer::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamContainer, ZamSizeKeepingView)
