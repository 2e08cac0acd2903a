// The value interface of gadgets: thickness, active, transparent, inverted,
// focusable and the redraw method.
#include "zamvistra/gadgets/ZamGadget.h"

#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readGadget(ZamInputFile& input, ZamPalette* palette) { return new ZamGadget(input, palette); }

}  // namespace

ZamClassInfo* ZamGadget::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGadget", ZamSimpleGraphic::classInfo(), addOwnAccessors, readGadget);
  return record;
}

ZamClassInfo* ZamGadget::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamGadget>& ZamGadget::propertyTable() {
  using G = ZamGadget;
  using V = ZamValue;
  static const ZamPropertyTable<ZamGadget> table{
      {"thickness", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = std::uint32_t(g.thickness_); },
       [](G& g, V& v) {
         std::uint32_t thickness = v.toUInt();
         g.setThickness(std::uint16_t(thickness > 0xFFFF ? 0xFFFF : thickness));
       }},
      {"active", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.isActive(); },
       [](G& g, V& v) { g.setActive(v.toBoolean()); }},
      {"transparent", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.isTransparent(); },
       [](G& g, V& v) { g.setTransparent(v.toBoolean()); }},
      // Answered and written, not listed: inverts only when the state differs.
      {"inverted", nullptr, [](G& g, V& v) { v = g.isInverted(); },
       [](G& g, V& v) {
         bool wanted = v.toBoolean();
         if (wanted != g.isInverted()) g.invert(wanted);
       }},
      {"focusable", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.isFocusable(); },
       [](G& g, V& v) { g.setFocusable(v.toBoolean()); }},
      // A method: described by getValueDescriptor and run by applyValue.
      {"redraw", ZamTypeOf<ZamTypeCode::Method>, nullptr, nullptr},
  };
  return table;
}

void ZamGadget::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamGadget::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamSimpleGraphic::queryValue(value);
}

bool ZamGadget::applyValue(ZamValue& value) {
  // Only a call redraws; a plain value of the name is refused as the root refuses it.
  if (value.getName() == ZamGadgetSymbols::get().redraw && value.getTypeCode() == ZamTypeCode::Method) {
    reDraw();
    return true;
  }
  bool answer = false;
  return propertyTable().apply(*this, value, answer) ? answer : ZamSimpleGraphic::applyValue(value);
}

bool ZamGadget::getValueDescriptor(ZamValue& value) {
  if (value.getName() != ZamGadgetSymbols::get().redraw) return ZamSimpleGraphic::getValueDescriptor(value);
  value.setMethod(1);
  value.getArguments()[0].setName(ZamGetSymbol("return", 1));
  return true;
}
