// The value interface of menu items: their kind, flags, submenu, callback
// and content by name.
#include "zamvistra/menus/ZamMenuItem.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

const char* nameOf(ZamSymbol* symbol) { return symbol ? symbol->getName() : ""; }

// The object a value carries; none for a value of another type.
ZamValueInterface* objectOf(const ZamValue& value) {
  // The type is tested before the object is fetched, so setters given a number or a string see
  // null rather than a misread payload.
  return value.getTypeCode() == ZamTypeCode::Object ? value.getObject() : nullptr;
}

// Null and empty text both give no symbol, so a script clears a callback name by writing an empty
// string.
ZamSymbol* symbolOf(const char* text) { return text && *text ? ZamGetSymbol(text, 1) : nullptr; }

}  // namespace

ZamClassInfo* ZamMenuItem::classInfo() {
  // Made on the first call and never deleted, so the record stays valid for items used while the
  // program is shutting down.
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamMenuItem", nullptr, addOwnAccessors);
  return record;
}

ZamClassInfo* ZamMenuItem::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamMenuItem>& ZamMenuItem::propertyTable() {
  using I = ZamMenuItem;
  using V = ZamValue;
  // Each row gives a name, a type, a reader and a writer. Writers go through the public setters,
  // so a change is reported to the hook; callbackLanguage is the exception and stores its symbol
  // silently. Writing graphic, bitmap or label replaces the content, which changes what type reads
  // and clears the accelerator and aux texts. A script should therefore write the content first.
  // The menu writer copies, so the value's own menu stays with its owner.
  static const ZamPropertyTable<ZamMenuItem> table{
      // The kind is given when the item is made: read only.
      {"type", ZamTypeOf<ZamTypeCode::Int>, [](I& i, V& v) { v = std::int32_t(i.kind_); }, nullptr},
      {"toggle", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.toggle_; },
       [](I& i, V& v) { i.setToggle(v.toBoolean()); }},
      {"checked", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.checked_; },
       [](I& i, V& v) { i.setChecked(v.toBoolean()); }},
      {"radio", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.radio_; },
       [](I& i, V& v) { i.setRadio(v.toBoolean()); }},
      {"sensitive", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.sensitive_; },
       [](I& i, V& v) { i.setSensitive(v.toBoolean()); }},
      {"readOnly", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.readOnly_; },
       [](I& i, V& v) { i.setReadOnly(v.toBoolean()); }},
      {"menu", ZamTypeOf<ZamTypeCode::Object>,
       [](I& i, V& v) { v.setObject(i.subMenu_, i.subMenu_ ? i.subMenu_->getClassInfo() : nullptr); },
       [](I& i, V& v) { i.setSubMenu(dynamic_cast<ZamPopupMenu*>(objectOf(v)), true); }},
      {"callbackName", ZamTypeOf<ZamTypeCode::String>, [](I& i, V& v) { v = nameOf(i.callbackName_); },
       [](I& i, V& v) { i.setCallbackName(symbolOf(v.toString())); }},
      {"callbackLanguage", ZamTypeOf<ZamTypeCode::String>, [](I& i, V& v) { v = nameOf(i.callbackLanguage_); },
       [](I& i, V& v) { i.callbackLanguage_ = symbolOf(v.toString()); }},
      {"graphic", ZamTypeOf<ZamTypeCode::Object>,
       [](I& i, V& v) { v.setObject(i.getGraphic(), i.getGraphic() ? i.getGraphic()->getClassInfo() : nullptr); },
       [](I& i, V& v) {
         // The item owns its graphic: it takes a copy of the script's one.
         auto* graphic = dynamic_cast<ZamGraphic*>(objectOf(v));
         // A value that holds no graphic still makes the item a graphic one, with nothing to draw.
         i.setGraphic(graphic ? graphic->copy() : nullptr);
       }},
      {"bitmap", ZamTypeOf<ZamTypeCode::Bitmap>, [](I& i, V& v) { v.setBitmap(i.getBitmap()); },
       [](I& i, V& v) {
         // Accepts a bitmap value as well as a plain object value that happens to be a bitmap.
         // Anything else casts to null, which leaves a bitmap item without a bitmap; getBitmap()
         // then returns null.
         i.setBitmap(dynamic_cast<ZamBitmap*>(v.getTypeCode() == ZamTypeCode::Bitmap ? v.getObject() : objectOf(v)));
       }},
      {"label", ZamTypeOf<ZamTypeCode::String>, [](I& i, V& v) { v = i.getLabel(); },
       [](I& i, V& v) { i.setLabel(v.toString(), true); }},
  };
  return table;
}

// Given to the class record in classInfo(), so that the names in the table become the accessors
// listed for the class.
void ZamMenuItem::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamMenuItem, ZamValueInterface)
