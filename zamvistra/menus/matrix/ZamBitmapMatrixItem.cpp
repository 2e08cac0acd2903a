/*
 * Shows a bitmap in a matrix cell, with an optional palette of its own and optional transparency.
 * The item holds one lock on its bitmap and one on its palette from construction to destruction,
 * and the setters move these locks when they swap either. Transparency is settled at construction,
 * but drawing tests the current bitmap again, since setBitmap can replace it. Writing records the
 * bitmap's name, not its picture.
 */
#include "zamvistra/menus/internal/ZamBitmapMatrixItem.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamResourceWriters.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <ostream>

ZamBitmapMatrixItem::ZamBitmapMatrixItem(ZamBitmap* bitmap, bool transparent, ZamPalette* palette)
    : palette_(palette), bitmap_(bitmap), transparent_(transparent) {
  if (bitmap_) bitmap_->lock();
  if (palette_) palette_->lock();
  if (transparent_ && !canBeTransparent(bitmap_)) {
    ZamWarning("ZamBitmapMatrixItem::ZamBitmapMatrixItem: bitmap will not be transparent");
    transparent_ = false;
  }
}

ZamBitmapMatrixItem::ZamBitmapMatrixItem(const ZamBitmapMatrixItem& other)
    : ZamAbstractMatrixItem(other), palette_(other.palette_), bitmap_(other.bitmap_), transparent_(other.transparent_) {
  // The copy takes locks of its own, because its destructor releases one of each.
  if (bitmap_) bitmap_->lock();
  if (palette_) palette_->lock();
}

ZamBitmapMatrixItem::~ZamBitmapMatrixItem() {
  if (bitmap_) bitmap_->unLock();
  if (palette_) palette_->unLock();
}

ZamClassInfo* ZamBitmapMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamBitmapMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

// Null, one-bit and masked bitmaps pass at once. For others it calls setTransparency on the bitmap
// itself and takes a resulting mask as success, so a mask made here stays with the bitmap.
bool ZamBitmapMatrixItem::canBeTransparent(ZamBitmap* bitmap) {
  if (bitmap == nullptr || bitmap->depth() <= 1 || bitmap->getMask() != nullptr) return true;
  bitmap->setTransparency();
  return bitmap->getMask() != nullptr;
}

void ZamBitmapMatrixItem::setBitmap(ZamBitmap* bitmap) {
  if (bitmap == bitmap_) return;
  // The new bitmap is locked before the old one is released; null just clears the field.
  if (bitmap) bitmap->lock();
  if (bitmap_) bitmap_->unLock();
  bitmap_ = bitmap;
}

// Gets a palette that differs from the current one only in the colours given; a null colour keeps
// the old one. An item without a palette starts from the display's default, reached through the
// bitmap, so with neither of them the call does nothing.
void ZamBitmapMatrixItem::replacePalette(ZamColor* background, ZamColor* foreground) {
  ZamPalette* model = palette_;
  if (model == nullptr && bitmap_ != nullptr) model = bitmap_->getDisplay()->getDefaultPalette();
  if (model == nullptr) return;
  ZamPalette* made = model->getDisplay()->getPalette(
      background ? background : model->background(), foreground ? foreground : model->foreground(), model->pattern(),
      model->colorPattern(), model->font(), model->lineStyle(), model->lineWidth(), model->fillStyle(),
      model->fillRule(), model->arcMode());
  // The same palette came back, and its lock is already held.
  if (made == palette_) return;
  made->lock();
  if (palette_) palette_->unLock();
  palette_ = made;
}

void ZamBitmapMatrixItem::setForeground(ZamColor* color) { replacePalette(nullptr, color); }
void ZamBitmapMatrixItem::setBackground(ZamColor* color) { replacePalette(color, nullptr); }

void ZamBitmapMatrixItem::computeSize(ZamMatrix*, std::uint32_t& width, std::uint32_t& height) {
  width = bitmap_ ? bitmap_->width() : 0;
  height = bitmap_ ? bitmap_->height() : 0;
}

void ZamBitmapMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                               const ZamRect& rect, const ZamRegion* clip) {
  if (bitmap_ == nullptr) return;
  // Graying overrides the item's own palette; the matrix's palette serves when the item has none.
  ZamPalette* palette = matrix->isItemGrayed(column, row) ? matrix->getInsensitivePalette() : palette_;
  if (palette == nullptr) palette = matrix->getPalette();
  // Signed 64-bit sizes let a bitmap larger than the cell be centred: 32 wide in a cell at x 10,
  // 20 wide, starts at 10 + (20 - 32) / 2 = 4. The region below cuts off what sticks out.
  std::int64_t width = bitmap_->width(), height = bitmap_->height();
  int alignment = alignmentOf(matrix, column, row);
  std::int64_t x = alignment == ZamMatrix::kLeft    ? rect.x
                   : alignment == ZamMatrix::kRight ? rect.right() - width
                                                    : rect.x + (std::int64_t(rect.width) - width) / 2;
  std::int64_t y = rect.y + (std::int64_t(rect.height) - height) / 2;
  ZamRegion region(rect);
  if (clip != nullptr) {
    region = *clip;
    region.intersection(rect);
  }
  if (region.count() == 0) return;
  ZamClipGuard guard(palette, &region);
  ZamRect source{0, 0, bitmap_->width(), bitmap_->height()};
  ZamPoint at{std::int32_t(x), std::int32_t(y)};
  // A deeper bitmap without a mask, as setBitmap may have brought in, is drawn opaque.
  if (transparent_ && (bitmap_->getMask() != nullptr || bitmap_->depth() == 1))
    port->drawTransparentBitmap(palette, bitmap_, source, at);
  else
    port->drawBitmap(palette, bitmap_, source, at);
}

void ZamBitmapMatrixItem::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // A sum of 1 for transparent and 2 for a palette, so 3 means both. The palette's resources
  // follow only when the 2 is present.
  out << ((transparent_ ? 1 : 0) + (palette_ ? 2 : 0)) << ' ';
  if (palette_) ZamWritePaletteResources(out, palette_);
  const char* name = bitmap_ ? bitmap_->getName() : nullptr;
  if (name == nullptr || *name == '\0') {
    ZamWarning("ZamBitmapMatrixItem::write: bitmap has no name");
    name = "noname";
  }
  ZamWriteQuoted(out, name);
}
