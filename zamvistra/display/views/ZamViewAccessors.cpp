// The value interface of views: their accessors, methods and the current-view switch.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamRectValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

namespace {

struct ViewSymbols {
  ZamSymbol *x, *y, *width, *height, *background, *backgroundBitmap, *boundingBox, *globalBBox, *grab, *scrolled,
      *sensitive, *sizeVisible, *move, *resize, *ensurePointVisible, *ensureRectVisible, *raise, *lower, *visible,
      *title, *iconified, *isModal, *showModal, *position, *area, *systemModal, *returned, *holder;
};

const ViewSymbols& symbols() {
  static const ViewSymbols s = [] {
    auto sym = [](const char* name) { return ZamGetSymbol(name, 1); };
    return ViewSymbols{sym("x"),
                       sym("y"),
                       sym("width"),
                       sym("height"),
                       sym("background"),
                       sym("backgroundBitmap"),
                       sym("boundingBox"),
                       sym("globalBBox"),
                       sym("grab"),
                       sym("scrolled"),
                       sym("sensitive"),
                       sym("sizeVisible"),
                       sym("move"),
                       sym("resize"),
                       sym("ensurePointVisible"),
                       sym("ensureRectVisible"),
                       sym("raise"),
                       sym("lower"),
                       sym("visible"),
                       sym("title"),
                       sym("iconified"),
                       sym("isModal"),
                       sym("showModal"),
                       sym("position"),
                       sym("area"),
                       sym("systemModal"),
                       sym("return"),
                       sym("_zamHolder")};
  }();
  return s;
}

void abstractViewAccessors(ZamAccessorList& list) {
  const ViewSymbols& s = symbols();
  list.add(s.x, ZamValueType(ZamTypeCode::Int));
  list.add(s.y, ZamValueType(ZamTypeCode::Int));
  list.add(s.width, ZamValueType(ZamTypeCode::UInt));
  list.add(s.height, ZamValueType(ZamTypeCode::UInt));
  list.add(s.background, ZamValueType(ZamTypeCode::Color));
  list.add(s.backgroundBitmap, ZamValueType(ZamTypeCode::Bitmap));
  list.add(s.boundingBox, ZamValueType(ZamTypeCode::Object));
  list.add(s.globalBBox, ZamValueType(ZamTypeCode::Object));
  list.add(s.grab, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.scrolled, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.sensitive, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.sizeVisible, ZamValueType(ZamTypeCode::Object));
  for (ZamSymbol* method : {s.move, s.resize, s.ensurePointVisible, s.ensureRectVisible, s.raise, s.lower})
    list.add(method, ZamValueType(ZamTypeCode::Method));
}

void viewAccessors(ZamAccessorList& list) {
  const ViewSymbols& s = symbols();
  list.add(s.visible, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.title, ZamValueType(ZamTypeCode::String));
  list.add(s.iconified, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.isModal, ZamValueType(ZamTypeCode::Boolean));
  list.add(s.showModal, ZamValueType(ZamTypeCode::Method));
}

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

void ZamAbstractView::queryValue(ZamValue& value) {
  const ViewSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.x)
    value = std::int32_t(x_);
  else if (name == s.y)
    value = std::int32_t(y_);
  else if (name == s.width)
    value = std::uint32_t(width_);
  else if (name == s.height)
    value = std::uint32_t(height_);
  else if (name == s.background)
    value.setColor(background_);
  else if (name == s.backgroundBitmap)
    value.setBitmap(backgroundBitmap_);
  else if (name == s.boundingBox)
    value = boundingBox();
  else if (name == s.globalBBox)
    value = globalBBox();
  else if (name == s.grab)
    value = keepCapture_;
  else if (name == s.scrolled)
    value = isScrolled();
  else if (name == s.sensitive)
    value = isSensitive();
  else if (name == s.sizeVisible)
    value = visibleBBox();
  else
    ZamValueInterface::queryValue(value);
}

bool ZamAbstractView::getValueDescriptor(ZamValue& value) {
  const ViewSymbols& s = symbols();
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
  const ViewSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.x) {
    move(value.toInt(), y_);
    return true;
  }
  if (name == s.y) {
    move(x_, value.toInt());
    return true;
  }
  if (name == s.width) {
    resize(value.toUInt(), height_);
    return true;
  }
  if (name == s.height) {
    resize(width_, value.toUInt());
    return true;
  }
  if (name == s.background) {
    setBackground(static_cast<ZamColor*>(value.toColor(display_)));
    plat::windowSystem().invalidateRect(window_, nullptr, true);
    return true;
  }
  if (name == s.backgroundBitmap) {
    setBackgroundBitmap(static_cast<ZamBitmap*>(value.toBitmap(display_)));
    return true;
  }
  if (name == s.sensitive) {
    setSensitive(value.toBoolean());
    return true;
  }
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

void ZamView::queryValue(ZamValue& value) {
  const ViewSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.visible)
    value = visible_;
  else if (name == s.title)
    value = title_.c_str();
  else if (name == s.iconified)
    value = const_cast<ZamView*>(this)->isIconified();
  else if (name == s.isModal)
    value = topView_ && modal_ != 0;
  else
    ZamAbstractView::queryValue(value);
}

bool ZamView::getValueDescriptor(ZamValue& value) {
  const ViewSymbols& s = symbols();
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
  const ViewSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.visible) {
    if (value.toBoolean())
      show();
    else
      hide();
    return true;
  }
  if (name == s.title) {
    setTitle(value.toString());
    return true;
  }
  if (name == s.iconified) {
    if (value.toBoolean())
      iconify();
    else
      show();
    return true;
  }
  if (name == s.showModal && value.getTypeCode() == ZamTypeCode::Method) {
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
