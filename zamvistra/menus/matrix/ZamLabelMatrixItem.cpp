/*
 * Stores a cell's text as a heap buffer that the item owns, either duplicated from the caller's
 * text or adopted from it. The constructor goes through setLabel, so ownership is settled in one
 * place. Null is kept as null.
 */
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cstring>

namespace {

char* duplicate(const char* text) {
  if (text == nullptr) return nullptr;
  std::size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  // The extra byte brings the terminator along.
  std::memcpy(copy, text, length + 1);
  return copy;
}

}  // namespace

ZamLabelMatrixItem::ZamLabelMatrixItem(const char* label, bool copy) { setLabel(label, copy); }

// Sharing the buffer would have both destructors delete it.
ZamLabelMatrixItem::ZamLabelMatrixItem(const ZamLabelMatrixItem& other)
    : ZamAbstractMatrixItem(other), label_(duplicate(other.label_)) {}

ZamLabelMatrixItem::~ZamLabelMatrixItem() { delete[] label_; }

ZamClassInfo* ZamLabelMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamLabelMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamLabelMatrixItem::setLabel(const char* text, bool copy) {
  // The copy is made before the old text is deleted, so the item's own label may be passed in with
  // copy true.
  char* taken = copy ? duplicate(text) : const_cast<char*>(text);
  delete[] label_;
  label_ = taken;
}

void ZamLabelMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                              const ZamRect& rect, const ZamRegion* clip) {
  drawText(matrix, column, row, port, textPaletteOf(matrix, column, row), rect, clip);
}

void ZamLabelMatrixItem::write(ZamOutputFile& output) const { ZamWriteQuoted(output.stream(), label_); }
