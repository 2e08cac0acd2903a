// Script access to the text and number items: their label, value and
// format by name, one table each (the filled ones take their colours and
// font from their template's table), and the writing of colours and fonts
// resolved by name.
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <string>

namespace {

// The label of any of these items, a number item's in its format; an item
// without one reads as empty.
template <class Item>
typename ZamPropertyTable<Item>::Row labelRow() {
  // The fourth entry, the plain setter of the value rows below, stays null, and the fifth is used
  // instead: it answers a bool, because a label write can be refused.
  return {"label", ZamTypeOf<ZamTypeCode::String>,
          [](Item& item, ZamValue& value) {
            if (const char* label = item.getLabel())
              value = label;
            else
              value.empty();
          },
          nullptr,
          [](Item& item, ZamValue& value) {
            // A value the item does not accept leaves its label as it was, and the false answer
            // reports that to the caller.
            if (!item.checkValue(value)) return false;
            // The string is copied to get a terminated text for setLabel; the temporary lives
            // until that call returns.
            item.setLabel(std::string(value.toString()).c_str());
            return true;
          }};
}

}  // namespace

// The resource is resolved first and the item changed last, so a failed write leaves the item as
// it was. Without a display nothing can be resolved, and the write fails in the same way as for a
// name that gives no font or color: the error is set and false returned.
bool ZamMatrixItemAccessors::writePalette(ZamAbstractMatrixItem& item, ZamDisplay* display, ZamValue& value,
                                          Slot slot) {
  if (slot == Slot::Font) {
    auto* font = display != nullptr ? dynamic_cast<ZamFont*>(value.toFont(display)) : nullptr;
    if (font == nullptr) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    item.setFont(font);
    return true;
  }
  auto* color = display != nullptr ? dynamic_cast<ZamColor*>(value.toColor(display)) : nullptr;
  if (color == nullptr) {
    ZamSetValueError(kZamValueNull, 0);
    return false;
  }
  // Font has returned above, so whatever is not the foreground is written as the background.
  if (slot == Slot::Foreground)
    item.setForeground(color);
  else
    item.setBackground(color);
  return true;
}

const ZamPropertyTable<ZamLabelMatrixItem>& ZamLabelMatrixItem::propertyTable() {
  // Built on the first call and shared by all label items from then on. Being local to the
  // function, it is ready whenever it is first asked for, whatever the order in which static
  // objects of other sources are set up.
  static const ZamPropertyTable<ZamLabelMatrixItem> table{labelRow<ZamLabelMatrixItem>()};
  return table;
}

const ZamPropertyTable<ZamIntMatrixItem>& ZamIntMatrixItem::propertyTable() {
  using I = ZamIntMatrixItem;
  using V = ZamValue;
  // The value row reads and writes the member itself, bypassing the label's check. Nothing here
  // redraws the cell, so a caller that changes a value on the screen has to see to that.
  static const ZamPropertyTable<ZamIntMatrixItem> table{
      labelRow<I>(),
      {"value", ZamTypeOf<ZamTypeCode::Int>, [](I& i, V& v) { v = i.value_; },
       [](I& i, V& v) { i.value_ = v.toInt(); }},
  };
  return table;
}

// The format is the class's: read only.
const ZamPropertyTable<ZamFloatMatrixItem>& ZamFloatMatrixItem::propertyTable() {
  using I = ZamFloatMatrixItem;
  using V = ZamValue;
  // The number arrives as a double and is narrowed to the float the item holds, so it may read
  // back slightly changed: 0.1 comes back as about 0.100000001. A null setter is what makes the
  // format row read only.
  static const ZamPropertyTable<ZamFloatMatrixItem> table{
      labelRow<I>(),
      {"value", ZamTypeOf<ZamTypeCode::Float>, [](I& i, V& v) { v = i.value_; },
       [](I& i, V& v) { i.value_ = float(v.toDouble()); }},
      {"format", ZamTypeOf<ZamTypeCode::String>, [](I& i, V& v) { v = i.getFormat(); }, nullptr},
  };
  return table;
}

const ZamPropertyTable<ZamDoubleMatrixItem>& ZamDoubleMatrixItem::propertyTable() {
  using I = ZamDoubleMatrixItem;
  using V = ZamValue;
  // Same rows as the float item's, but the value is stored at full width, so a double reads back
  // exactly as written.
  static const ZamPropertyTable<ZamDoubleMatrixItem> table{
      labelRow<I>(),
      {"value", ZamTypeOf<ZamTypeCode::Double>, [](I& i, V& v) { v = i.value_; },
       [](I& i, V& v) { i.value_ = v.toDouble(); }},
      {"format", ZamTypeOf<ZamTypeCode::String>, [](I& i, V& v) { v = i.getFormat(); }, nullptr},
  };
  return table;
}

// Each class adds the rows of its own table, so a row added to one table above is listed for that
// class without a change here.
void ZamLabelMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
void ZamIntMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
void ZamFloatMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }
void ZamDoubleMatrixItem::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamLabelMatrixItem, ZamAbstractMatrixItem)

ZAM_PROPERTY_TABLE_FIRST(ZamIntMatrixItem, ZamAbstractMatrixItem)

ZAM_PROPERTY_TABLE_FIRST(ZamFloatMatrixItem, ZamAbstractMatrixItem)

ZAM_PROPERTY_TABLE_FIRST(ZamDoubleMatrixItem, ZamAbstractMatrixItem)
