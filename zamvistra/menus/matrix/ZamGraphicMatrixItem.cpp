/*
 * Lets a matrix cell show a graphic that the item owns: the item deletes it, and copies it when
 * the item is copied. Colours and font set on the item are passed on to the graphic. At draw time
 * the graphic stays as it is; a transformer maps its box into the cell, by scaling if it is
 * zoomable and by moving it otherwise, and drawGraphic clips the result to the cell.
 */
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"

#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <ostream>

ZamGraphicMatrixItem::ZamGraphicMatrixItem(ZamGraphic* graphic) : graphic_(graphic) {}

// The graphic is copied too, since both items delete their own in the destructor.
ZamGraphicMatrixItem::ZamGraphicMatrixItem(const ZamGraphicMatrixItem& other)
    : ZamAbstractMatrixItem(other), graphic_(other.graphic_ ? other.graphic_->copy() : nullptr) {}

ZamGraphicMatrixItem::~ZamGraphicMatrixItem() { delete graphic_; }

ZamClassInfo* ZamGraphicMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamGraphicMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamGraphicMatrixItem::setGraphic(ZamGraphic* graphic) {
  // Without this test, setting the same graphic again would delete it and keep a dangling pointer.
  if (graphic == graphic_) return;
  delete graphic_;
  graphic_ = graphic;
}

// A null item, as in an empty cell, gives null, so callers can pass any cell's content.
ZamGraphic* ZamGraphicMatrixItem::graphicOf(ZamAbstractMatrixItem* item) {
  auto* graphicItem = dynamic_cast<ZamGraphicMatrixItem*>(item);
  return graphicItem ? graphicItem->graphic_ : nullptr;
}

// Gives the graphic only of gadget items; a gadget shown by a plain graphic item gives null.
ZamGraphic* ZamGraphicMatrixItem::gadgetOf(ZamAbstractMatrixItem* item) {
  return dynamic_cast<ZamGadgetMatrixItem*>(item) ? graphicOf(item) : nullptr;
}

void ZamGraphicMatrixItem::setForeground(ZamColor* color) {
  if (graphic_) graphic_->setForeground(color);
}

void ZamGraphicMatrixItem::setBackground(ZamColor* color) {
  if (graphic_) graphic_->setBackground(color);
}

void ZamGraphicMatrixItem::setFont(ZamFont* font) {
  if (graphic_) graphic_->setFont(font);
}

void ZamGraphicMatrixItem::computeSize(ZamMatrix*, std::uint32_t& width, std::uint32_t& height) {
  // A zoomable graphic takes whatever size the cell has, so it asks for a token 4 by 4, as does an
  // item with no graphic.
  if (graphic_ == nullptr || graphic_->zoomable()) {
    width = height = 4;
    return;
  }
  ZamRect box;
  graphic_->boundingBox(box, nullptr);
  width = box.width;
  height = box.height;
}

// Needs a graphic: draw returns before this call when there is none.
void ZamGraphicMatrixItem::drawGraphic(ZamAbstractPort* port, const ZamTransformer& transformer, const ZamRect& rect,
                                       const ZamRegion* clip) const {
  ZamRegion region(rect);
  if (clip != nullptr) {
    region = *clip;
    region.intersection(rect);
  }
  // Nothing is drawn when the clip and the cell do not meet.
  if (region.count() != 0) graphic_->draw(port, &transformer, &region);
}

void ZamGraphicMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                const ZamRect& rect, const ZamRegion* clip) {
  if (graphic_ == nullptr) return;
  ZamRect box;
  graphic_->boundingBox(box, nullptr);
  ZamTransformer transformer;
  if (graphic_->zoomable()) {
    ZamFitTransformer(box, rect, transformer);
  } else {
    // Alignment acts across the cell only; any value but left and right centres, and the height is
    // always centred. For a cell at x 10, 50 wide, and a box at x 3, 20 wide, the centred x is 10
    // + 25 - 10 = 25.
    int alignment = alignmentOf(matrix, column, row);
    std::int64_t x = alignment == ZamMatrix::kLeft    ? rect.x
                     : alignment == ZamMatrix::kRight ? rect.right() - box.width
                                                      : rect.x + std::int64_t(rect.width / 2) - box.width / 2;
    std::int64_t y = rect.y + std::int64_t(rect.height / 2) - box.height / 2;
    // The move is relative to the graphic's own box: in that example, 25 - 3 = 22 to the right.
    transformer.setTranslation(double(x - box.x), double(y - box.y));
  }
  drawGraphic(port, transformer, rect, clip);
}

void ZamGraphicMatrixItem::write(ZamOutputFile& output) const {
  output.stream() << ' ';
  output.enterMembers();
  // An item with no graphic still writes the enclosing members, with nothing between them.
  if (graphic_ != nullptr) output.writeObject(graphic_);
  output.leaveMembers();
}
