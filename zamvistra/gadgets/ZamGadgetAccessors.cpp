// The value interface of gadgets: thickness, active, transparent, inverted,
// focusable and the redraw method.
#include "zamvistra/gadgets/ZamGadget.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

void addGadgetAccessors(ZamAccessorList& accessors) {
  accessors.add("thickness", ZamTypeCode::UInt);
  accessors.add("active", ZamTypeCode::Boolean);
  accessors.add("transparent", ZamTypeCode::Boolean);
  accessors.add("focusable", ZamTypeCode::Boolean);
  accessors.add("redraw", ZamTypeCode::Method);
}

ZamGraphic* readGadget(ZamInputFile& input, ZamPalette* palette) { return new ZamGadget(input, palette); }

}  // namespace

ZamClassInfo* ZamGadget::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGadget", ZamSimpleGraphic::classInfo(), addGadgetAccessors, readGadget);
  return record;
}

ZamClassInfo* ZamGadget::getClassInfo() { return classInfo(); }

void ZamGadget::queryValue(ZamValue& value) {
  const ZamGadgetSymbols& s = ZamGadgetSymbols::get();
  ZamSymbol* name = value.getName();
  if (name == s.thickness)
    value = std::uint32_t(thickness_);
  else if (name == s.active)
    value = isActive();
  else if (name == s.transparent)
    value = isTransparent();
  else if (name == s.inverted)
    value = isInverted();
  else if (name == s.focusable)
    value = isFocusable();
  else
    ZamSimpleGraphic::queryValue(value);
}

bool ZamGadget::applyValue(ZamValue& value) {
  const ZamGadgetSymbols& s = ZamGadgetSymbols::get();
  ZamSymbol* name = value.getName();
  if (name == s.thickness) {
    std::uint32_t thickness = value.toUInt();
    setThickness(std::uint16_t(thickness > 0xFFFF ? 0xFFFF : thickness));
  } else if (name == s.active) {
    setActive(value.toBoolean());
  } else if (name == s.transparent) {
    setTransparent(value.toBoolean());
  } else if (name == s.inverted) {
    bool wanted = value.toBoolean();
    if (wanted != isInverted()) invert(wanted);
  } else if (name == s.focusable) {
    setFocusable(value.toBoolean());
  } else if (name == s.redraw) {
    reDraw();
  } else {
    return ZamSimpleGraphic::applyValue(value);
  }
  return true;
}

bool ZamGadget::getValueDescriptor(ZamValue& value) {
  if (value.getName() != ZamGadgetSymbols::get().redraw) return ZamSimpleGraphic::getValueDescriptor(value);
  value.setMethod(1);
  value.getArguments()[0].setName(ZamGetSymbol("return", 1));
  return true;
}
