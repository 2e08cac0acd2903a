#include "zamvistra/gadgets/internal/ZamArrowButton.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsArrowButtonLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamSymbol* directionSymbol() {
  static ZamSymbol* symbol = ZamGetSymbol("arrowDirection", 1);
  return symbol;
}

void addAccessors(ZamAccessorList& accessors) { accessors.add("arrowDirection", ZamTypeCode::Direction); }

ZamGraphic* readArrowButton(ZamInputFile& input, ZamPalette* palette) { return new ZamArrowButton(input, palette); }

}  // namespace

ZamArrowButton::ZamArrowButton(ZamDisplay* display, std::uint32_t direction, const ZamRect& rect,
                               std::uint16_t thickness, ZamPalette* palette)
    : ZamButton(display, "", rect, thickness, palette), direction_(direction) {}

ZamArrowButton::ZamArrowButton(ZamInputFile& input, ZamPalette* palette) : ZamButton(input, palette) {
  std::uint32_t direction = 2, boxed = 0;
  if (!input.readUInt(direction) || !input.readUInt(boxed)) return;
  direction_ = direction;
  boxed_ = boxed != 0;
}

ZamClassInfo* ZamArrowButton::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamArrowButton", ZamButton::classInfo(), addAccessors, readArrowButton);
  return record;
}

ZamClassInfo* ZamArrowButton::getClassInfo() { return classInfo(); }

std::uint32_t ZamArrowButton::drawnDirection() const {
  if (ZamGetRightToLeft() && (direction_ == 1 || direction_ == 2)) return 3 - direction_;
  return direction_;
}

void ZamArrowButton::queryValue(ZamValue& value) {
  if (value.getName() == directionSymbol())
    value = ZamDirection(direction_);
  else
    ZamButton::queryValue(value);
}

bool ZamArrowButton::applyValue(ZamValue& value) {
  if (value.getName() != directionSymbol()) return ZamButton::applyValue(value);
  direction_ = std::uint32_t(value.toDirection());
  return true;
}

void ZamArrowButton::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsArrowButtonLFHandler* handler = ZamWindowsArrowButtonLFHandler::of(this))
    handler->draw(this, port, transformer, clip);
}

void ZamArrowButton::write(ZamOutputFile& output) const {
  ZamButton::write(output);
  output.stream() << ' ' << direction_ << ' ' << (boxed_ ? 1 : 0);
}
