// The value interface of views: their accessors, methods and the current-view switch.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamValue.h"

namespace {

// The point or rectangle a view's method is given; none for another object.
ZamPointValue* viewPointArgument(const ZamValue& value) { return dynamic_cast<ZamPointValue*>(value.getObject()); }
ZamRectValue* viewRectArgument(const ZamValue& value) { return dynamic_cast<ZamRectValue*>(value.getObject()); }

void abstractViewAccessors(ZamAccessorList& list) { ZamAbstractView::propertyTable().addAccessors(list); }

void viewAccessors(ZamAccessorList& list) { ZamView::propertyTable().addAccessors(list); }

// The record is made on the first call and is never deleted, so references to it stay good until
// the program ends, even while other statics are being destroyed.
ZamPropClassInfo& abstractViewInfo() {
  static ZamPropClassInfo* info = new ZamPropClassInfo("ZamAbstractView", nullptr, abstractViewAccessors);
  return *info;
}

// Taking the address of abstractViewInfo() makes the base record first if nobody has asked for it
// yet, so the order in which the classes are first used does not matter.
ZamPropClassInfo& viewInfo() {
  static ZamPropClassInfo* info = new ZamPropClassInfo("ZamView", &abstractViewInfo(), viewAccessors);
  return *info;
}

}  // namespace

ZamClassInfo* ZamAbstractView::getClassInfo() { return &abstractViewInfo(); }
ZamClassInfo* ZamView::getClassInfo() { return &viewInfo(); }

// Each property row gives a name, a type, a getter and a setter, and a null setter makes it read
// only. A method row gives a name, the initial result, the arguments and a function: slots[0] is
// the result and the arguments start at slots[1]. The fourth place holds a function that cannot
// fail; where that is null, the fifth holds one that returns false to refuse the call.
const ZamPropertyTable<ZamAbstractView>& ZamAbstractView::propertyTable() {
  using A = ZamAbstractView;
  using V = ZamValue;
  using Method = ZamPropertyTable<A>::Method;
  constexpr auto size = ZamInitially<std::uint32_t(0)>;
  // Built once, on the first call, and shared by all views: the lambdas capture nothing and get
  // the view they work on as their first argument.
  static const ZamPropertyTable<ZamAbstractView> table{
      {"x", ZamTypeOf<ZamTypeCode::Int>, [](A& a, V& v) { v = std::int32_t(a.x_); },
       [](A& a, V& v) { a.move(v.toInt(), a.y_); }},
      {"y", ZamTypeOf<ZamTypeCode::Int>, [](A& a, V& v) { v = std::int32_t(a.y_); },
       [](A& a, V& v) { a.move(a.x_, v.toInt()); }},
      {"width", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.width_); },
       [](A& a, V& v) { a.resize(v.toUInt(), a.height_); }},
      {"height", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.height_); },
       [](A& a, V& v) { a.resize(a.width_, v.toUInt()); }},
      {"background", ZamTypeOf<ZamTypeCode::Color>, [](A& a, V& v) { v.setColor(a.background_); },
       [](A& a, V& v) {
         // The colour is stored before the window is invalidated with erasing on, so the erase
         // that follows already finds the new background.
         a.setBackground(static_cast<ZamColor*>(v.toColor(a.display_)));
         plat::windowSystem().invalidateRect(a.window_, nullptr, true);
       }},
      {"backgroundBitmap", ZamTypeOf<ZamTypeCode::Bitmap>, [](A& a, V& v) { v.setBitmap(a.backgroundBitmap_); },
       [](A& a, V& v) { a.setBackgroundBitmap(static_cast<ZamBitmap*>(v.toBitmap(a.display_))); }},
      // The boxes, the capture and the scrolling are read only.
      {"boundingBox", ZamTypeOf<ZamTypeCode::Object>, [](A& a, V& v) { v = a.boundingBox(); }, nullptr},
      {"globalBBox", ZamTypeOf<ZamTypeCode::Object>, [](A& a, V& v) { v = a.globalBBox(); }, nullptr},
      {"grab", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.keepCapture_; }, nullptr},
      {"scrolled", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.isScrolled(); }, nullptr},
      {"sensitive", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.isSensitive(); },
       [](A& a, V& v) { a.setSensitive(v.toBoolean()); }},
      {"sizeVisible", ZamTypeOf<ZamTypeCode::Object>, [](A& a, V& v) { v = a.visibleBBox(); }, nullptr},
      // Places are given as point and rectangle objects; a move to none is refused.
      Method{"move",
             nullptr,
             {{"position", ZamInitiallyNoObject}},
             nullptr,
             [](A& a, V* slots) {
               // The cast gives null both for an empty value and for an object of another class.
               // Either way the view stays where it is and false reports the refusal.
               ZamPointValue* point = viewPointArgument(slots[1]);
               if (point != nullptr) a.move(point->point().x, point->point().y);
               return point != nullptr;
             }},
      Method{"resize",
             nullptr,
             {{"width", size}, {"height", size}},
             [](A& a, V* slots) { a.resize(slots[1].toUInt(), slots[2].toUInt()); }},
      Method{"ensurePointVisible",
             nullptr,
             {{"position", ZamInitiallyNoObject}},
             nullptr,
             [](A& a, V* slots) {
               // The same rule as for move: without a point nothing scrolls and the call is
               // refused.
               ZamPointValue* point = viewPointArgument(slots[1]);
               if (point != nullptr) a.ensurePointVisible(point->point());
               return point != nullptr;
             }},
      Method{"ensureRectVisible",
             nullptr,
             {{"area", ZamInitiallyNoObject}},
             [](A& a, V* slots) {
               // Unlike the two point methods, this one has no way to refuse: an argument that is
               // no rectangle is passed over silently.
               if (ZamRectValue* rect = viewRectArgument(slots[1])) a.ensureRectVisible(rect->rect());
             }},
      Method{"raise", nullptr, {}, [](A& a, V*) { a.raise(); }},
      Method{"lower", nullptr, {}, [](A& a, V*) { a.lower(); }},
  };
  return table;
}

ZAM_PROPERTY_TABLE_FIRST(ZamAbstractView, ZamValueInterface)

const ZamPropertyTable<ZamView>& ZamView::propertyTable() {
  using W = ZamView;
  using V = ZamValue;
  using Method = ZamPropertyTable<W>::Method;
  static const ZamPropertyTable<ZamView> table{
      {"visible", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.visible_; },
       [](W& w, V& v) {
         // The setter goes through show and hide instead of writing visible_, so that the window
         // follows the property.
         if (v.toBoolean())
           w.show();
         else
           w.hide();
       }},
      {"title", ZamTypeOf<ZamTypeCode::String>, [](W& w, V& v) { v = w.title_.c_str(); },
       [](W& w, V& v) { w.setTitle(v.toString()); }},
      {"iconified", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.isIconified(); },
       [](W& w, V& v) {
         // Clearing the property calls show(), the same call that setting visible to true makes.
         if (v.toBoolean())
           w.iconify();
         else
           w.show();
       }},
      // Modal while shown by showModal: read only.
      {"isModal", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.topView_ && w.modal_ != 0; }, nullptr},
      // Answers the answer the view was closed with.
      Method{"showModal",
             ZamInitially<false>,
             {{"systemModal", ZamInitially<false>}},
             [](W& w, V* slots) { slots[0] = w.showModal(slots[1].toBoolean()); }},
  };
  return table;
}

ZAM_PROPERTY_TABLE_FIRST(ZamView, ZamAbstractView)

int ZamAbstractView::setCurrent() {
  // Becomes 1 when another view was told that it is no longer current. It stays 0 when there was
  // no such view, when this view was current already, or when the old one is not among the
  // display's windows.
  int answer = 0;
  ZamAbstractView* old = display_->getCurrentView();
  bool known = false;
  // The remembered pointer is compared by address with the display's list before anything is read
  // through it. An old view that is not listed gets no event and is not touched.
  for (ZamAbstractView* view : display_->viewWindows()) known = known || view == old;
  if (old && old != this && known) {
    // The old view hears of the change while its own flag and the display's current view still
    // name it, so its handler sees the state from before the switch.
    ZamEvent event;
    event.type = ZamCurrentViewChanged;
    event.window = old->window_;
    old->input(event);
    old->current_ = false;
    answer = 1;
  }
  // Done in every case, also when nothing was announced, so that the flag and the display's record
  // agree afterwards.
  current_ = true;
  display_->setCurrentView(this);
  return answer;
}
