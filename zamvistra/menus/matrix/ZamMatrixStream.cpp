// The matrix's panel-file form: its geometry and sizes, every stored item
// with its cell attributes and kind, then the edition, fixed counts, scroll
// bars and edition direction.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixItemFactory.h"

#include <istream>
#include <ostream>

namespace {

bool readFlag(ZamInputFile& input, bool& flag) {
  std::int32_t value = 0;
  // On failure the caller's flag keeps its earlier value.
  if (!input.readInt(value)) return false;
  flag = value != 0;
  return true;
}

bool readShort(ZamInputFile& input, std::uint16_t& value) {
  std::uint32_t number = 0;
  // A number beyond 16 bits is refused instead of being cut down: 65536 would otherwise become 0.
  // The stream is marked as failed, so later reads stop too.
  if (!input.readUInt(number) || number > 0xFFFF) {
    input.stream().setstate(std::ios::failbit);
    return false;
  }
  value = std::uint16_t(number);
  return true;
}

// Refuses what the file says, before anything is made of it.
bool refuseFile(ZamInputFile& input, const char* what) {
  ZamError("ZamMatrix::ZamMatrix: %s", what);
  // The failed state tells whoever reads on from this stream that the entry was bad, while the
  // false result stops the current reader.
  input.stream().setstate(std::ios::failbit);
  return false;
}

}  // namespace

ZamMatrix::ZamMatrix(ZamInputFile& input, ZamPalette* palette, bool alwaysScrollBars)
    : ZamAbstractMatrix(input, palette) {
  // The fields get their starting values before any reading, because a short or refused entry
  // leaves the rest of them as they are here.
  initFields();
  if (!input.stream() || !readFields(input)) {
    // Even a failed read leaves a store with one cell, replacing whatever readFields had begun.
    initStore(1, 1);
    return;
  }
  // The tail is read after a complete set of items; after a failed item the stream no longer
  // stands at the tail's start.
  if (readItems(input)) readTail(input, alwaysScrollBars);
  // However far the entry went, its first shown cell and bars are laid out
  // as they will be when its written form is read again.
  updateLayout();
}

bool ZamMatrix::readFields(ZamInputFile& input) {
  bool useRelief = true, showGrid = false, fillBackground = true;
  std::uint16_t firstColumn = 0, firstRow = 0, columns = 0, rows = 0;
  // The order must stay that of write, since the values carry no names. The chain stops at the
  // first one that fails.
  if (!(readFlag(input, useRelief) && readFlag(input, showGrid) && readShort(input, spacing_) &&
        input.readUInt(xGrid_) && input.readUInt(yGrid_) && readFlag(input, sameColumnWidth_) &&
        readFlag(input, sameRowHeight_) && readShort(input, firstColumn) && readShort(input, firstRow) &&
        readFlag(input, exclusive_) && readFlag(input, autoFitToSize_) && readFlag(input, fillBackground) &&
        readShort(input, columns) && readShort(input, rows)))
    return false;
  setUseRelief(useRelief);
  setShowGrid(showGrid);
  setFillBackground(fillBackground);
  // Checked before the store is made, so a huge count in the file allocates nothing. The product
  // is taken in 64 bits, and a count of 0 is reckoned as 1.
  if (std::uint64_t(columns ? columns : 1) * (rows ? rows : 1) > kMostCells) return refuseFile(input, "too many cells");
  // The store comes before the positions, because readPositions takes the number of edges to read
  // from the size of its table.
  initStore(columns, rows);
  if (!sameColumnWidth_ && !readPositions(input, false)) return false;
  if (!sameRowHeight_ && !readPositions(input, true)) return false;
  // A first shown cell outside the store falls back to 0, each direction on its own.
  setFirstCell(firstColumn < columnCount_ ? firstColumn : 0, firstRow < rowCount_ ? firstRow : 0);
  return true;
}

bool ZamMatrix::readPositions(ZamInputFile& input, bool rows) {
  std::vector<std::uint32_t>& positions = rows ? rowPositions_ : columnPositions_;
  // Edges are gathered in a copy, so a failed read leaves the table untouched. Edge 0 is not in
  // the file and stays 0.
  std::vector<std::uint32_t> read(positions.size(), 0);
  for (std::size_t i = 1; i < read.size(); ++i) {
    if (!input.readUInt(read[i])) return false;
    // Edges may repeat, which gives a line of size 0, but not go back: 20 followed by 15 would
    // make a size that wraps when subtracted.
    if (read[i] < read[i - 1]) return refuseFile(input, "negative size");
  }
  positions = read;
  return true;
}

bool ZamMatrix::readItems(ZamInputFile& input) {
  std::uint32_t count = 0;
  if (!input.readUInt(count)) return false;
  // Each cell holds at most one item, so a larger count cannot be honest and is refused before the
  // first item is read.
  if (count > std::uint32_t(columnCount_) * rowCount_) return refuseFile(input, "more items than cells");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t column = 0, row = 0;
    if (!readShort(input, column) || !readShort(input, row)) return false;
    if (column >= columnCount_ || row >= rowCount_) return refuseFile(input, "item outside the cells");
    // The cell's flags go through the factory together with the item, as they do in writeItems.
    ZamAbstractMatrixItem* item = ZamMatrixItemFactory::read(getDisplay(), input, itemFlags(column, row));
    // What was read so far stays; the rest of the entry is not read.
    if (item == nullptr) return false;
    set(column, row, item);
  }
  return true;
}

void ZamMatrix::readTail(ZamInputFile& input, bool alwaysScrollBars) {
  std::istream& in = input.stream();
  if (!readFlag(input, allowEdition_)) return;
  ZamSkipSpaces(in);
  // The mark is an optional L followed by Y or N. In "1 L N 0 0" the L sets adjustLast_ and the
  // next mark is fetched; in "1 N 0 0" the first mark is already the one for the edition.
  int mark = in.get();
  adjustLast_ = mark == 'L';
  if (adjustLast_) {
    ZamSkipSpaces(in);
    mark = in.get();
  }
  std::uint16_t column = 0, row = 0;
  if (!readShort(input, column) || !readShort(input, row)) return;
  setEditedCell(column, row);
  // Y means that a text field was open when the matrix was written, so the edition starts again in
  // that cell.
  if (mark == 'Y') startEdition(column, row);
  // These flags tell which of the optional values follow. Testing them in another order than write
  // puts the values out would misread the rest.
  std::uint32_t flags = getFlags();
  if (flags & kFixedCountsStored) {
    std::uint16_t fixedColumns = 0, fixedRows = 0;
    if (!readShort(input, fixedColumns) || !readShort(input, fixedRows)) return;
    setFixedRowCount(fixedRows);
    setFixedColumnCount(fixedColumns);
  }
  // The caller can demand the two bar values even when the flag for them is absent.
  if ((flags & kScrollBarsStored) || alwaysScrollBars) {
    bool vertical = false, horizontal = false;
    if (!readFlag(input, vertical) || !readFlag(input, horizontal)) return;
    addBars(vertical, horizontal);
  }
  std::int32_t direction = 0;
  // Without the flag, or if the read fails, the direction set by initFields remains.
  if ((flags & kDirectionStored) && input.readInt(direction)) editionDirection_ = direction;
}

void ZamMatrix::write(ZamOutputFile& output) const {
  // Writing is const for the caller, yet it sets flags and moves the rectangle for a moment, hence
  // the cast.
  auto* self = const_cast<ZamMatrix*>(this);
  // The flags are set before the base class writes, so that the entry announces the three optional
  // parts that are put out at the end. They stay set afterwards.
  self->setFlag(kScrollBarsStored | kFixedCountsStored | kDirectionStored, true);
  ZamScrollBar* vertical = getScrollBar(ZamScrollBar::kVertical);
  ZamScrollBar* horizontal = getScrollBar(ZamScrollBar::kHorizontal);
  // Right to left the file keeps the x of the matrix without its bar.
  std::int32_t shift = vertical && ZamGetRightToLeft() ? std::int32_t(vertical->getRect().width) : 0;
  ZamRect rect = getRect();
  // With x at 100 and a bar 16 wide, the file gets 84, and addBars adds the 16 again on reading.
  // The true rectangle is put back right after the base class has written.
  self->setRect(ZamRect{rect.x - shift, rect.y, rect.width, rect.height});
  ZamAbstractMatrix::write(output);
  self->setRect(rect);
  std::ostream& out = output.stream();
  // This sequence is what readFields expects, value for value; a change in one needs the same
  // change in the other.
  out << ' ' << int(getUseRelief()) << ' ' << int(getShowGrid()) << ' ' << spacing_ << ' ' << xGrid_ << ' ' << yGrid_
      << ' ' << int(sameColumnWidth_) << ' ' << int(sameRowHeight_) << ' ' << getFirstColumn() << ' ' << getFirstRow()
      << ' ' << int(exclusive_) << ' ' << int(autoFitToSize_) << ' ' << int(getFillBackground()) << ' ' << columnCount_
      << ' ' << rowCount_;
  // Edges are written when the sizes differ, which the flag above has already told the reader.
  // Equal sizes follow from the grid values.
  if (!sameColumnWidth_)
    for (std::uint32_t i = 1; i <= columnCount_; ++i) out << ' ' << columnPositions_[i];
  if (!sameRowHeight_)
    for (std::uint32_t i = 1; i <= rowCount_; ++i) out << ' ' << rowPositions_[i];
  writeItems(output);
  // The tail in the order of readTail: the L is left out when unset, and the fixed columns come
  // before the fixed rows.
  out << ' ' << int(allowEdition_) << ' ' << (adjustLast_ ? "L " : "") << (textField_ ? 'Y' : 'N') << ' '
      << editedColumn_ << ' ' << editedRow_ << ' ' << getFixedColumnCount() << ' ' << getFixedRowCount() << ' '
      << (vertical ? "1 " : "0 ") << (horizontal ? "1 " : "0 ") << editionDirection_;
}

void ZamMatrix::writeItems(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  std::uint32_t count = 0;
  // The count goes ahead of the items, because the reader loops by it; it must equal the number of
  // records written below.
  for (const Column& column : columns_)
    for (ZamAbstractMatrixItem* item : column.items) count += item != nullptr;
  out << ' ' << count;
  for (std::uint16_t c = 0; c < columnCount_; ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r) {
      ZamAbstractMatrixItem* item = columns_[c].items[r];
      if (item == nullptr) continue;
      // Each record starts with its own column and row, since empty cells are skipped and the
      // place cannot be told from the order.
      out << '\n' << c << ' ' << r << ' ';
      ZamMatrixItemFactory::write(output, item, columns_[c].flags[r]);
    }
}
