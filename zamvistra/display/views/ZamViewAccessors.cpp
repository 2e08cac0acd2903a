// The value interface of views: their accessors, methods and the current-view switch.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

namespace {

// The names of the views' methods and of their arguments.
struct MethodSymbols {
  ZamSymbol *width, *height, *move, *resize, *ensurePointVisible, *ensureRectVisible, *raise, *lower, *showModal,
      *position, *area, *systemModal, *returned;
};

const MethodSymbols& methodSymbols() {
  static const MethodSymbols s = [] {
    auto sym = [](const char* name) { return ZamGetSymbol(name, 1); };
    return MethodSymbols{sym("width"),
                         sym("height"),
                         sym("move"),
                         sym("resize"),
                         sym("ensurePointVisible"),
                         sym("ensureRectVisible"),
                         sym("raise"),
                         sym("lower"),
                         sym("showModal"),
                         sym("position"),
                         sym("area"),
                         sym("systemModal"),
                         sym("return")};
  }();
  return s;
}

// A method's row: listed with its type, read and run by the class's branches.
template <class Object>
typename ZamPropertyTable<Object>::Row method(const char* name) {
  return {name, ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr};
}

void abstractViewAccessors(ZamAccessorList& list) { ZamAbstractView::propertyTable().addAccessors(list); }

void viewAccessors(ZamAccessorList& list) { ZamView::propertyTable().addAccessors(list); }

ZamPropClassInfo& abstractViewInfo() {
  static ZamPropClassInfo* info = new ZamPropClassInfo("ZamAbstractView", nullptr, abstractViewAccessors);
  return *info;
}

ZamPropClassInfo& viewInfo() {
  static ZamPropClassInfo* info = new ZamPropClassInfo("ZamView", &abstractViewInfo(), viewAccessors);
  return *info;
}

void nameArgument(ZamValue& argument, ZamSymbol* name) { argument.setName(name); }

}  // namespace

ZamClassInfo* ZamAbstractView::getClassInfo() { return &abstractViewInfo(); }
ZamClassInfo* ZamView::getClassInfo() { return &viewInfo(); }

const ZamPropertyTable<ZamAbstractView>& ZamAbstractView::propertyTable() {
  using A = ZamAbstractView;
  using V = ZamValue;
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
      method<A>("move"),
      method<A>("resize"),
      method<A>("ensurePointVisible"),
      method<A>("ensureRectVisible"),
      method<A>("raise"),
      method<A>("lower"),
  };
  return table;
}

void ZamAbstractView::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamValueInterface::queryValue(value);
}

bool ZamAbstractView::getValueDescriptor(ZamValue& value) {
  const MethodSymbols& s = methodSymbols();
  ZamSymbol* name = value.getName();
  int count = name == s.move || name == s.ensurePointVisible || name == s.ensureRectVisible ? 2
              : name == s.resize                                                            ? 3
              : name == s.raise || name == s.lower                                          ? 1
                                                                                            : 0;
  if (count == 0) return ZamValueInterface::getValueDescriptor(value);
  value.setMethod(std::uint16_t(count));
  ZamValue* arguments = value.getArguments();
  nameArgument(arguments[0], s.returned);
  if (name == s.resize) {
    nameArgument(arguments[1], s.width);
    arguments[1] = std::uint32_t(0);
    nameArgument(arguments[2], s.height);
    arguments[2] = std::uint32_t(0);
  } else if (count == 2) {
    nameArgument(arguments[1], name == s.ensureRectVisible ? s.area : s.position);
    arguments[1].setObject(nullptr);
  }
  return true;
}

bool ZamAbstractView::applyValue(ZamValue& value) {
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  const MethodSymbols& s = methodSymbols();
  ZamSymbol* name = value.getName();
  bool method = name == s.move || name == s.resize || name == s.ensurePointVisible || name == s.ensureRectVisible ||
                name == s.raise || name == s.lower;
  if (!method || value.getTypeCode() != ZamTypeCode::Method) return ZamValueInterface::applyValue(value);
  if (!checkValue(value)) return false;
  ZamValue* arguments = value.getArguments();
  if (name == s.raise)
    raise();
  else if (name == s.lower)
    lower();
  else if (name == s.resize)
    resize(arguments[1].toUInt(), arguments[2].toUInt());
  else if (name == s.ensureRectVisible) {
    auto* rect = dynamic_cast<ZamRectValue*>(arguments[1].getObject());
    if (rect) ensureRectVisible(rect->rect());
  } else {
    auto* point = dynamic_cast<ZamPointValue*>(arguments[1].getObject());
    if (point == nullptr) return false;
    if (name == s.move)
      move(point->point().x, point->point().y);
    else
      ensurePointVisible(point->point());
  }
  return true;
}

const ZamPropertyTable<ZamView>& ZamView::propertyTable() {
  using W = ZamView;
  using V = ZamValue;
  static const ZamPropertyTable<ZamView> table{
      {"visible", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.visible_; },
       [](W& w, V& v) {
         if (v.toBoolean())
           w.show();
         else
           w.hide();
       }},
      {"title", ZamTypeOf<ZamTypeCode::String>, [](W& w, V& v) { v = w.title_.c_str(); },
       [](W& w, V& v) { w.setTitle(v.toString()); }},
      {"iconified", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.isIconified(); },
       [](W& w, V& v) {
         if (v.toBoolean())
           w.iconify();
         else
           w.show();
       }},
      // Modal while shown by showModal: read only.
      {"isModal", ZamTypeOf<ZamTypeCode::Boolean>, [](W& w, V& v) { v = w.topView_ && w.modal_ != 0; }, nullptr},
      method<W>("showModal"),
  };
  return table;
}

void ZamView::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamAbstractView::queryValue(value);
}

bool ZamView::getValueDescriptor(ZamValue& value) {
  const MethodSymbols& s = methodSymbols();
  if (value.getName() != s.showModal) return ZamAbstractView::getValueDescriptor(value);
  value.setMethod(2);
  ZamValue* arguments = value.getArguments();
  nameArgument(arguments[0], s.returned);
  arguments[0] = false;
  nameArgument(arguments[1], s.systemModal);
  arguments[1] = false;
  return true;
}

bool ZamView::applyValue(ZamValue& value) {
  bool answer = false;
  if (propertyTable().apply(*this, value, answer)) return answer;
  if (value.getName() == methodSymbols().showModal && value.getTypeCode() == ZamTypeCode::Method) {
    if (!checkValue(value)) return false;
    ZamValue* arguments = value.getArguments();
    bool answer = showModal(arguments[1].toBoolean());
    arguments[0] = answer;
    return true;
  }
  return ZamAbstractView::applyValue(value);
}

int ZamAbstractView::setCurrent() {
  int answer = 0;
  ZamAbstractView* old = display_->getCurrentView();
  bool known = false;
  for (ZamAbstractView* view : display_->viewWindows()) known = known || view == old;
  if (old && old != this && known) {
    ZamEvent event;
    event.type = ZamCurrentViewChanged;
    event.window = old->window_;
    old->input(event);
    old->current_ = false;
    answer = 1;
  }
  current_ = true;
  display_->setCurrentView(this);
  return answer;
}
