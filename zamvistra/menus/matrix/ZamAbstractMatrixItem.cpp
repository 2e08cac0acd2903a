/*
 * Gives matrix cells the behaviour they share: class record, text measuring, alignment and choice
 * of palette. A subclass supplies getLabel, and both textSize and drawText work from that text, so
 * an item without one is measured at a small default and draws nothing. The cell's state is asked
 * of the matrix at each call, not stored in the item.
 */
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

ZamAbstractMatrixItem::ZamAbstractMatrixItem() { ZamMatrixModuleInit(); }

ZamClassInfo* ZamAbstractMatrixItem::classInfo() {
  // Made on the first call and kept for the rest of the program; subclasses pass it as their
  // parent record.
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamAbstractMatrixItem", nullptr);
  return record;
}

ZamClassInfo* ZamAbstractMatrixItem::getClassInfo() { return classInfo(); }

const char* ZamAbstractMatrixItem::className() { return getClassInfo()->getName(); }

void ZamAbstractMatrixItem::computeSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height) {
  textSize(matrix, width, height);
}

void ZamAbstractMatrixItem::textSize(ZamMatrix* matrix, std::uint32_t& width, std::uint32_t& height) const {
  const char* text = getLabel();
  ZamFont* font = matrix->getPalette()->font();
  // Null text, empty text and a missing font all end here, so the font calls below have both.
  if (text == nullptr || *text == '\0' || font == nullptr) {
    width = height = 4;
    return;
  }
  // Negative font measures become 0 before the cast, which would otherwise turn them into huge
  // unsigned sizes.
  width = std::uint32_t(std::max(font->stringWidth(text), 0));
  height = std::uint32_t(std::max(font->ascent() + font->descent(), 0));
}

int ZamAbstractMatrixItem::alignmentOf(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row) {
  int alignment = matrix->getItemAlignment(column, row);
  if (ZamGetRightToLeft() && alignment != ZamMatrix::kCentre)
    alignment = alignment == ZamMatrix::kLeft ? ZamMatrix::kRight : ZamMatrix::kLeft;
  return alignment;
}

ZamPalette* ZamAbstractMatrixItem::textPaletteOf(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row) {
  // The order sets the precedence: a cell both grayed and selected looks grayed, and one both
  // relief and selected keeps the matrix's own palette.
  if (matrix->isItemGrayed(column, row)) return matrix->getInsensitivePalette();
  bool relief = matrix->isItemRelief(column, row);
  if (relief) return matrix->getPalette();
  if (matrix->isItemSelected(column, row)) return matrix->selectionPalette();
  return matrix->textPalette();
}

void ZamAbstractMatrixItem::drawText(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                     ZamPalette* palette, const ZamRect& rect, const ZamRegion* clip) const {
  const char* text = getLabel();
  if (text == nullptr || *text == '\0') return;
  port->drawLabelString(palette, text, 0, rect, clip, alignmentOf(matrix, column, row));
}
