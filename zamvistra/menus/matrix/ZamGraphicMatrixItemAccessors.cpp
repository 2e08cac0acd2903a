// Script access to the items that show an object: the graphic and its
// colours and font, the gadget's focus cell, the bitmap and its colours.
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

namespace {

// Looked up on the first call and kept, so the descriptor methods below can compare names by
// pointer.
ZamSymbol* graphicSymbol() {
  static ZamSymbol* const graphic = ZamGetSymbol("graphic", 1);
  return graphic;
}

// The item owns its graphic: it takes a copy of the script's one.
ZamGraphic* copyOfObject(const ZamValue& value) {
  // A null object and one that is not a graphic both give null.
  auto* graphic = dynamic_cast<ZamGraphic*>(value.getObject());
  return graphic != nullptr ? graphic->copy() : nullptr;
}

// A null object paired with a class tells the reader which kind of object the property takes,
// without giving one.
void describeGraphic(ZamValue& value, ZamClassInfo* kind) {
  value.empty();
  value.setObject(nullptr, kind);
}

void queryGraphic(ZamGraphicMatrixItem& item, ZamValue& value) {
  // The class given is the graphic's own, which may be more derived than the one the descriptor
  // names.
  if (ZamGraphic* graphic = item.getGraphic())
    value.setObject(graphic, graphic->getClassInfo());
  else
    value.empty();
}

// Colours and font go to the graphic; only a simple graphic has colours and
// a font of its own to take them.
bool graphicDisplay(ZamGraphicMatrixItem& item, ZamDisplay*& display) {
  // An item with no graphic fails here as well, so setting a colour or font on it reports an
  // error.
  auto* simple = dynamic_cast<ZamSimpleGraphic*>(item.getGraphic());
  if (simple == nullptr) {
    ZamSetValueError(kZamValueNotAPlainValue, 0);
    return false;
  }
  display = simple->getDisplay();
  return true;
}

}  // namespace

// The item's rows, built on the first call and shared by all items. The graphic row leaves the
// plain setter null and uses the last function instead, which can refuse a value by returning
// false.
const ZamPropertyTable<ZamGraphicMatrixItem>& ZamGraphicMatrixItem::propertyTable() {
  using I = ZamGraphicMatrixItem;
  using V = ZamValue;
  using Palette = ZamPaletteRows<I, graphicDisplay>;
  static const ZamPropertyTable<ZamGraphicMatrixItem> table{
      Palette::foreground(),
      Palette::background(),
      Palette::font(),
      {"graphic", ZamTypeOf<ZamTypeCode::Object>, queryGraphic, nullptr,
       [](I& i, V& v) {
         // Checked before anything is copied, so a refused value leaves the present graphic in
         // place.
         if (!i.checkValue(v)) return false;
         // setGraphic deletes the old graphic and takes over the copy; a null copy leaves the item
         // empty.
         i.setGraphic(copyOfObject(v));
         return true;
       }},
  };
  return table;
}

void ZamGraphicMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamGraphicMatrixItem::queryValue(ZamValue& value) {
  // The item's own rows are tried first; a name they do not hold goes on to the base class.
  if (!propertyTable().query(*this, value)) ZamAbstractMatrixItem::queryValue(value);
}

bool ZamGraphicMatrixItem::applyValue(ZamValue& value) {
  // Two results are kept apart: apply returns whether a row took the name, and answer whether the
  // value was accepted. A value refused by its own row is thus a failure, and is not offered to
  // the base class.
  bool answer = false;
  return propertyTable().apply(*this, value, answer) ? answer : ZamAbstractMatrixItem::applyValue(value);
}

// Only the graphic needs its class named here; other properties are described by the base class.
bool ZamGraphicMatrixItem::getValueDescriptor(ZamValue& value) {
  if (value.getName() != graphicSymbol()) return ZamAbstractMatrixItem::getValueDescriptor(value);
  describeGraphic(value, ZamGraphic::classInfo());
  return true;
}

// The gadget's own rows. Because this table is asked before the base class's, its graphic row
// hides the one in ZamGraphicMatrixItem, while the colours and font still come from there.
const ZamPropertyTable<ZamGadgetMatrixItem>& ZamGadgetMatrixItem::propertyTable() {
  using I = ZamGadgetMatrixItem;
  using V = ZamValue;
  // The graphic is listed again, described as a gadget.
  static const ZamPropertyTable<ZamGadgetMatrixItem> table{
      {"graphic", ZamTypeOf<ZamTypeCode::Object>, [](I& i, V& v) { queryGraphic(i, v); }, nullptr,
       [](I& i, V& v) {
         if (!i.checkValue(v)) return false;
         // Goes through setGadget rather than setGraphic, so that the class test applies to
         // scripts too.
         i.setGadget(copyOfObject(v));
         return true;
       }},
      {"interactive", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.interactive_; },
       [](I& i, V& v) { i.interactive_ = v.toBoolean(); }},
      // Read only: the matrix keeps them.
      {"hasFocus", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.hasFocus_; }, nullptr},
      {"focusRow", ZamTypeOf<ZamTypeCode::UInt>, [](I& i, V& v) { v = std::uint32_t(i.focusRow_); }, nullptr},
      {"focusColumn", ZamTypeOf<ZamTypeCode::UInt>, [](I& i, V& v) { v = std::uint32_t(i.focusColumn_); }, nullptr},
  };
  return table;
}

void ZamGadgetMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamGadgetMatrixItem::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamGraphicMatrixItem::queryValue(value);
}

// Follows the same rule as the base class: answer counts only when a row here took the name.
bool ZamGadgetMatrixItem::applyValue(ZamValue& value) {
  bool answer = false;
  return propertyTable().apply(*this, value, answer) ? answer : ZamGraphicMatrixItem::applyValue(value);
}

bool ZamGadgetMatrixItem::getValueDescriptor(ZamValue& value) {
  // Names other than the graphic's are passed up; the graphic itself is described as a ZamGadget,
  // narrower than the base class's ZamGraphic.
  if (value.getName() != graphicSymbol()) return ZamGraphicMatrixItem::getValueDescriptor(value);
  describeGraphic(value, ZamGadget::classInfo());
  return true;
}

// The palette's display comes first, then the bitmap's; with neither the result is null.
ZamDisplay* ZamBitmapMatrixItem::display() const {
  if (palette_ != nullptr) return palette_->getDisplay();
  return bitmap_ != nullptr ? bitmap_->getDisplay() : nullptr;
}

// The display lookup that the colour rows are built on, the counterpart of graphicDisplay for
// bitmap items.
bool ZamBitmapMatrixItem::paletteDisplay(ZamBitmapMatrixItem& item, ZamDisplay*& display) {
  display = item.display();
  return true;
}

// Colours are written on the item's display; a bitmap item has no font.
const ZamPropertyTable<ZamBitmapMatrixItem>& ZamBitmapMatrixItem::propertyTable() {
  using I = ZamBitmapMatrixItem;
  using V = ZamValue;
  using Palette = ZamPaletteRows<I, paletteDisplay>;
  static const ZamPropertyTable<ZamBitmapMatrixItem> table{
      Palette::foreground(),
      Palette::background(),
      {"bitmap", ZamTypeOf<ZamTypeCode::Bitmap>,
       [](I& i, V& v) {
         // An item without a bitmap answers with an empty value, as queryGraphic does without a
         // graphic.
         if (i.bitmap_ != nullptr)
           v.setBitmap(i.bitmap_);
         else
           v.empty();
       },
       nullptr,
       [](I& i, V& v) {
         if (!i.checkValue(v)) return false;
         // The conversion is given the item's display, and its result must be a ZamBitmap.
         auto* bitmap = dynamic_cast<ZamBitmap*>(v.toBitmap(i.display()));
         // Returning before setBitmap keeps the present bitmap when the conversion yields nothing
         // usable.
         if (bitmap == nullptr) {
           ZamSetValueError(kZamValueNull, 0);
           return false;
         }
         i.setBitmap(bitmap);
         return true;
       }},
      {"transparent", ZamTypeOf<ZamTypeCode::Boolean>, [](I& i, V& v) { v = i.transparent_; },
       [](I& i, V& v) { i.transparent_ = v.toBoolean(); }},
  };
  return table;
}

void ZamBitmapMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamBitmapMatrixItem, ZamAbstractMatrixItem)
