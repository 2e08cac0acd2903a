/*
 * Holds the two palettes of a filled item and paints a cell's background with one while answering
 * the other for its text. Each object keeps its own lock on both palettes, taken in the
 * constructors or in sharedLike and given back in the destructor. The setters go through replace,
 * which changes both together so that they stay mirror images.
 */
#include "zamvistra/menus/matrix/ZamMatrixItemFill.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

namespace {

ZamPalette* sharedLike(ZamPalette* model, ZamColor* background, ZamColor* foreground, ZamFont* font) {
  ZamPalette* made = model->getDisplay()->getPalette(background, foreground, model->pattern(), model->colorPattern(),
                                                     font, model->lineStyle(), model->lineWidth(), model->fillStyle(),
                                                     model->fillRule(), model->arcMode());
  // The palette comes back locked, and whoever calls this owes the matching unLock.
  made->lock();
  return made;
}

}  // namespace

ZamMatrixItemFill::ZamMatrixItemFill(ZamPalette* palette) {
  palette->lock();
  palette_ = palette;
  inverted_ = sharedLike(palette, palette->foreground(), palette->background(), palette->font());
}

ZamMatrixItemFill::ZamMatrixItemFill(const ZamMatrixItemFill& other)
    : palette_(other.palette_), inverted_(other.inverted_) {
  palette_->lock();
  inverted_->lock();
}

ZamMatrixItemFill::~ZamMatrixItemFill() {
  palette_->unLock();
  inverted_->unLock();
}

void ZamMatrixItemFill::replace(ZamColor* background, ZamColor* foreground, ZamFont* font) {
  ZamPalette* made = sharedLike(palette_, background, foreground, font);
  ZamPalette* inverted = sharedLike(made, foreground, background, font);
  // The old pair is released last: palette_ was the model for the new one, and the setters pass
  // colours and a font taken from it.
  palette_->unLock();
  inverted_->unLock();
  palette_ = made;
  inverted_ = inverted;
}

void ZamMatrixItemFill::setForeground(ZamColor* color) {
  if (color != palette_->foreground()) replace(palette_->background(), color, palette_->font());
}

void ZamMatrixItemFill::setBackground(ZamColor* color) {
  if (color != palette_->background()) replace(color, palette_->foreground(), palette_->font());
}

void ZamMatrixItemFill::setFont(ZamFont* font) {
  if (font != palette_->font()) replace(palette_->background(), palette_->foreground(), font);
}

ZamPalette* ZamMatrixItemFill::fill(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                    const ZamRect& rect, const ZamRegion* clip) const {
  bool inverse = matrix->isItemSelected(column, row) && !matrix->isItemRelief(column, row);
  // The rectangle is filled with the opposite palette to the text. With black text on white, a
  // normal cell is filled through inverted_, whose foreground is white; a selected one is filled
  // through palette_, in black, and its text uses inverted_.
  ZamPalette* fillPalette = inverse ? palette_ : inverted_;
  if (matrix->isItemFillingBackground(column, row)) {
    ZamClipGuard guard(fillPalette, clip);
    port->fillRectangle(fillPalette, rect);
  }
  // Graying overrides the text palette only; the fill above still follows the selection.
  if (matrix->isItemGrayed(column, row)) return matrix->getInsensitivePalette();
  return inverse ? inverted_ : palette_;
}
