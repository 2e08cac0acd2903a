/*
 * Supplies a text field's palettes and paints its frame, background and cursor. Background and
 * text turn on whether the field still has the default colours: if so the look's colours apply,
 * otherwise the field's own palettes. The make methods combine the look's colours with the field's
 * font, and the getters later read the results back from the field. Without a windows look the
 * make methods answer null.
 */
#include "zamvistra/gadgets/looks/ZamWindowsTextFieldLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

ZamLFHandler* ZamWindowsTextFieldLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsTextFieldLFHandler(display, look);
}

// Asks the field's display for the handler of text fields; the answer is null when that handler is
// of another kind, so callers must test it.
ZamWindowsTextFieldLFHandler* ZamWindowsTextFieldLFHandler::of(const ZamTextField* field) {
  return dynamic_cast<ZamWindowsTextFieldLFHandler*>(
      field->getDisplay()->getLookFeelHandler(ZamTextField::classInfo()));
}

ZamWindowsLook* ZamWindowsTextFieldLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

bool ZamWindowsTextFieldLFHandler::hasDefaultColors(const ZamTextField* field) {
  return ZamWindowsGadgetLFHandler::keepsDefaultColors(field);
}

// The colours must not be null; both callers check for the look before they pass one of its
// palettes.
ZamPalette* ZamWindowsTextFieldLFHandler::withColors(ZamTextField* field, ZamPalette* colours) {
  ZamPalette* main = field->getPalette();
  return field->getDisplay()->getPalette(colours->background(), colours->foreground(), nullptr, nullptr, main->font(),
                                         main->lineStyle(), main->lineWidth(), 0, 0, 0);
}

ZamPalette* ZamWindowsTextFieldLFHandler::makeSelectionPalette(ZamTextField* field) {
  ZamWindowsLook* look = windowsLook();
  return look ? withColors(field, look->selection()) : nullptr;
}

ZamPalette* ZamWindowsTextFieldLFHandler::makeFieldPalette(ZamTextField* field) {
  ZamWindowsLook* look = windowsLook();
  return look ? withColors(field, look->text()) : nullptr;
}

ZamPalette* ZamWindowsTextFieldLFHandler::getSelectionBackgroundPalette(ZamTextField* field) {
  ZamWindowsLook* look = windowsLook();
  return look ? look->inverseSelection() : field->getPalette();
}

// Uses the same test as drawFrame does for the background, so that text and background colours
// stay a pair; change both together.
ZamPalette* ZamWindowsTextFieldLFHandler::getTextPalette(ZamTextField* field) {
  return hasDefaultColors(field) ? field->getFieldPalette() : field->getPalette();
}

ZamPalette* ZamWindowsTextFieldLFHandler::getSelectionPalette(ZamTextField* field) {
  return field->getSelectionPalette();
}

void ZamWindowsTextFieldLFHandler::drawFrame(ZamTextField* field, ZamAbstractPort* port, const ZamRect& rect,
                                             const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = look && hasDefaultColors(field) ? look->inverseText() : field->getInversePalette();
  ZamPalette* frame = look ? look->frame() : field->getPalette();
  ZamClipGuard guard({fill, frame}, clip);
  if (!field->isTransparent()) port->fillRectangle(fill, rect);
  // Comes after the fill, which covers the same rectangle and would hide it. Any thickness but 0
  // gives the same line.
  if (field->getThickness() != 0) port->drawRectangle(frame, rect);
}

void ZamWindowsTextFieldLFHandler::drawCursor(ZamTextField* field, ZamAbstractPort* port, std::int32_t x,
                                              std::int32_t top, std::uint32_t height) {
  ZamPalette* palette = getTextPalette(field);
  // The last row is top + height - 1: a cursor at 10 with a height of 12 runs from 10 to 21.
  port->drawLine(palette, ZamPoint{x, top}, ZamPoint{x, top + std::int32_t(height) - 1});
}
