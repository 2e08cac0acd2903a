// The value interface of gadgets: thickness, active, transparent, inverted,
// focusable and the redraw method.
#include "zamvistra/gadgets/ZamGadget.h"

#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readGadget(ZamInputFile& input, ZamPalette* palette) { return new ZamGadget(input, palette); }

}  // namespace

ZamClassInfo* ZamGadget::classInfo() {
  // The record is built on the first call and kept from then on. The superclass's own record is
  // asked for as an argument, so the parent exists before the child is made.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGadget", ZamSimpleGraphic::classInfo(), addOwnAccessors, readGadget);
  return record;
}

ZamClassInfo* ZamGadget::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamGadget>& ZamGadget::propertyTable() {
  using G = ZamGadget;
  using V = ZamValue;
  using Method = ZamPropertyTable<G>::Method;
  // The table is built once and shared by all gadgets. Its setters go through the gadget's
  // methods, several of them virtual, so a subclass that overrides setThickness, setTransparent or
  // invert also sees writes made through properties.
  static const ZamPropertyTable<ZamGadget> table{
      {"thickness", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = std::uint32_t(g.thickness_); },
       [](G& g, V& v) {
         std::uint32_t thickness = v.toUInt();
         // Larger numbers stop at the 16-bit limit instead of wrapping: 70000 is stored as 65535,
         // where a bare cast would give 4464.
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
         // invert toggles the state, so writing true to a gadget already inverted would turn it
         // back without this test.
         if (wanted != g.isInverted()) g.invert(wanted);
       }},
      {"focusable", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.isFocusable(); },
       [](G& g, V& v) { g.setFocusable(v.toBoolean()); }},
      // Any call redraws, whatever its slots hold.
      Method{"redraw", nullptr, {}, [](G& g, V*) { g.reDraw(); }, nullptr, [](G&, V&) { return true; }},
  };
  return table;
}

void ZamGadget::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamGadget, ZamSimpleGraphic)
