/*
 * Extends the push button with an arrow direction and a boxed flag, and carries both through the
 * panel file. Reading and writing mirror each other: the button's own record comes first, then the
 * direction, then 0 or 1 for the flag. Drawing is left to the arrow handler found for the button,
 * and nothing is drawn where there is none.
 */
#include "zamvistra/gadgets/internal/ZamArrowButton.h"

#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsArrowButtonLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readArrowButton(ZamInputFile& input, ZamPalette* palette) { return new ZamArrowButton(input, palette); }

}  // namespace

ZamArrowButton::ZamArrowButton(ZamDisplay* display, std::uint32_t direction, const ZamRect& rect,
                               std::uint16_t thickness, ZamPalette* palette)
    : ZamButton(display, "", rect, thickness, palette), direction_(direction) {}

ZamArrowButton::ZamArrowButton(ZamInputFile& input, ZamPalette* palette) : ZamButton(input, palette) {
  std::uint32_t direction = 2, boxed = 0;
  // Both numbers are read before either is stored, so a record that breaks off here changes
  // neither field.
  if (!input.readUInt(direction) || !input.readUInt(boxed)) return;
  direction_ = direction;
  boxed_ = boxed != 0;
}

ZamClassInfo* ZamArrowButton::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamArrowButton", ZamButton::classInfo(), addOwnAccessors, readArrowButton);
  return record;
}

ZamClassInfo* ZamArrowButton::getClassInfo() { return classInfo(); }

std::uint32_t ZamArrowButton::drawnDirection() const {
  // Right to left swaps only 1 and 2: 3 - 1 gives 2 and 3 - 2 gives 1. direction_ itself stays as
  // it is, so files and scripts see the unswapped value.
  if (ZamGetRightToLeft() && (direction_ == 1 || direction_ == 2)) return 3 - direction_;
  return direction_;
}

const ZamPropertyTable<ZamArrowButton>& ZamArrowButton::propertyTable() {
  using A = ZamArrowButton;
  using V = ZamValue;
  static const ZamPropertyTable<ZamArrowButton> table{
      {"arrowDirection", ZamTypeOf<ZamTypeCode::Direction>, [](A& a, V& v) { v = ZamDirection(a.direction_); },
       [](A& a, V& v) { a.direction_ = std::uint32_t(v.toDirection()); }},
  };
  return table;
}

void ZamArrowButton::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamArrowButton, ZamButton)

void ZamArrowButton::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  // Comes before the handler lookup, so that a changed look is taken in before anything is drawn
  // with it.
  checkLook();
  if (ZamWindowsArrowButtonLFHandler* handler = ZamWindowsArrowButtonLFHandler::of(this))
    handler->draw(this, port, transformer, clip);
}

void ZamArrowButton::write(ZamOutputFile& output) const {
  ZamButton::write(output);
  output.stream() << ' ' << direction_ << ' ' << (boxed_ ? 1 : 0);
}
