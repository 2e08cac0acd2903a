// The value interface of menu items: their kind, flags, submenu, callback
// and content by name.
#include "zamvistra/menus/ZamMenuItem.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

struct ItemSymbols {
  ZamSymbol* type = ZamGetSymbol("type", 1);
  ZamSymbol* toggle = ZamGetSymbol("toggle", 1);
  ZamSymbol* checked = ZamGetSymbol("checked", 1);
  ZamSymbol* radio = ZamGetSymbol("radio", 1);
  ZamSymbol* sensitive = ZamGetSymbol("sensitive", 1);
  ZamSymbol* readOnly = ZamGetSymbol("readOnly", 1);
  ZamSymbol* menu = ZamGetSymbol("menu", 1);
  ZamSymbol* callbackName = ZamGetSymbol("callbackName", 1);
  ZamSymbol* callbackLanguage = ZamGetSymbol("callbackLanguage", 1);
  ZamSymbol* graphic = ZamGetSymbol("graphic", 1);
  ZamSymbol* bitmap = ZamGetSymbol("bitmap", 1);
  ZamSymbol* label = ZamGetSymbol("label", 1);
};

const ItemSymbols& symbols() {
  static const ItemSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  accessors.add("type", ZamTypeCode::Int);
  for (const char* flag : {"toggle", "checked", "radio", "sensitive", "readOnly"})
    accessors.add(flag, ZamTypeCode::Boolean);
  accessors.add("menu", ZamTypeCode::Object);
  accessors.add("callbackName", ZamTypeCode::String);
  accessors.add("callbackLanguage", ZamTypeCode::String);
  accessors.add("graphic", ZamTypeCode::Object);
  accessors.add("bitmap", ZamTypeCode::Bitmap);
  accessors.add("label", ZamTypeCode::String);
}

const char* nameOf(ZamSymbol* symbol) { return symbol ? symbol->getName() : ""; }

// The object a value carries; none for a value of another type.
ZamValueInterface* objectOf(const ZamValue& value) {
  return value.getTypeCode() == ZamTypeCode::Object ? value.getObject() : nullptr;
}

ZamSymbol* symbolOf(const char* text) { return text && *text ? ZamGetSymbol(text, 1) : nullptr; }

}  // namespace

ZamClassInfo* ZamMenuItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamMenuItem", nullptr, addAccessors);
  return record;
}

ZamClassInfo* ZamMenuItem::getClassInfo() { return classInfo(); }

void ZamMenuItem::queryValue(ZamValue& value) {
  const ItemSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.type)
    value = std::int32_t(kind_);
  else if (name == s.toggle)
    value = toggle_;
  else if (name == s.checked)
    value = checked_;
  else if (name == s.radio)
    value = radio_;
  else if (name == s.sensitive)
    value = sensitive_;
  else if (name == s.readOnly)
    value = readOnly_;
  else if (name == s.menu)
    value.setObject(subMenu_, subMenu_ ? subMenu_->getClassInfo() : nullptr);
  else if (name == s.callbackName)
    value = nameOf(callbackName_);
  else if (name == s.callbackLanguage)
    value = nameOf(callbackLanguage_);
  else if (name == s.graphic)
    value.setObject(getGraphic(), getGraphic() ? getGraphic()->getClassInfo() : nullptr);
  else if (name == s.bitmap)
    value.setBitmap(getBitmap());
  else if (name == s.label)
    value = getLabel();
  else
    ZamValueInterface::queryValue(value);
}

bool ZamMenuItem::applyValue(ZamValue& value) {
  const ItemSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.toggle)
    setToggle(value.toBoolean());
  else if (name == s.checked)
    setChecked(value.toBoolean());
  else if (name == s.radio)
    setRadio(value.toBoolean());
  else if (name == s.sensitive)
    setSensitive(value.toBoolean());
  else if (name == s.readOnly)
    setReadOnly(value.toBoolean());
  else if (name == s.menu)
    setSubMenu(dynamic_cast<ZamPopupMenu*>(objectOf(value)), true);
  else if (name == s.callbackName)
    setCallbackName(symbolOf(value.toString()));
  else if (name == s.callbackLanguage)
    callbackLanguage_ = symbolOf(value.toString());
  else if (name == s.graphic) {
    // The item owns its graphic: it takes a copy of the script's one.
    auto* graphic = dynamic_cast<ZamGraphic*>(objectOf(value));
    setGraphic(graphic ? graphic->copy() : nullptr);
  } else if (name == s.bitmap)
    setBitmap(
        dynamic_cast<ZamBitmap*>(value.getTypeCode() == ZamTypeCode::Bitmap ? value.getObject() : objectOf(value)));
  else if (name == s.label)
    setLabel(value.toString(), true);
  else
    return ZamValueInterface::applyValue(value);
  return true;
}
