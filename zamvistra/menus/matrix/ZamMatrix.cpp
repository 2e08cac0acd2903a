/*
 * Builds, copies and tears down the matrix's store of cells, and keeps its palettes and contained
 * graphics in step with it. The store is a vector of columns, each with an item pointer and a flag
 * word per row, beside two arrays of column and row positions. Selection and look cell palettes
 * come from the look handler when first asked for and are dropped when the look changes. Holder,
 * mode and attribute changes are passed on to the graphics inside the cells, which the matrix
 * reaches through their items.
 */
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <algorithm>

namespace {

// The reader given to the class record, which creates a matrix from an input file.
ZamGraphic* readMatrix(ZamInputFile& input, ZamPalette* palette) { return new ZamMatrix(input, palette, false); }

// Gives up the matrix's lock and clears the pointer, so that a second release does nothing and the
// lazy getters make a new palette.
void release(ZamPalette*& palette) {
  if (palette) palette->unLock();
  palette = nullptr;
}

}  // namespace

ZamMatrix::ZamMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
                     std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, ZamPalette* palette)
    : ZamAbstractMatrix(display, rect, thickness, palette), xGrid_(columnWidth), yGrid_(rowHeight) {
  // The grid sizes are already set by the initialisers, as initStore needs them to lay out the
  // positions.
  initFields();
  initStore(columns, rows);
}

ZamMatrix::ZamMatrix(const ZamMatrix& other)
    : ZamAbstractMatrix(other),
      sameColumnWidth_(other.sameColumnWidth_),
      sameRowHeight_(other.sameRowHeight_),
      spacing_(other.spacing_),
      xGrid_(other.xGrid_),
      yGrid_(other.yGrid_),
      exclusive_(other.exclusive_),
      autoFitToSize_(other.autoFitToSize_),
      editedColumn_(other.editedColumn_),
      editedRow_(other.editedRow_),
      allowEdition_(other.allowEdition_),
      adjustLast_(other.adjustLast_),
      editionDirection_(other.editionDirection_),
      extendedSelectionOrientation_(other.extendedSelectionOrientation_),
      autoLineSelection_(other.autoLineSelection_),
      autoColumnSelection_(other.autoColumnSelection_) {
  initFields();
  // Goes through the setter so that the copy holds its own lock on the shared palette.
  setGridPalette(other.gridPalette_);
  copyStore(other);
}

void ZamMatrix::copyStore(const ZamMatrix& other) {
  // Held over initStore, which runs the hooks on this matrix, so that the copied flags stand at
  // the end.
  bool sameWidths = sameColumnWidth_, sameHeights = sameRowHeight_;
  initStore(other.columnCount_, other.rowCount_);
  sameColumnWidth_ = sameWidths;
  sameRowHeight_ = sameHeights;
  // These replace the even spacing that initStore has just laid out.
  columnPositions_ = other.columnPositions_;
  rowPositions_ = other.rowPositions_;
  for (std::uint16_t c = 0; c < columnCount_; ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r) {
      ZamAbstractMatrixItem* item = other.columns_[c].items[r];
      // Empty cells keep the null item and zero flags given by initStore.
      if (item == nullptr) continue;
      set(c, r, item->copy());
      columns_[c].flags[r] = other.columns_[c].flags[r];
    }
}

void ZamMatrix::initFields() {
  ZamMatrixModuleInit();
  // Called for their side effect: each getter fills its palette if the look handler can make one.
  selectionPalette();
  lookCellPalette();
}

ZamMatrix::~ZamMatrix() {
  hideTextField();
  freeItems();
  release(selectionPalette_);
  release(lookCellPalette_);
  release(gridPalette_);
}

void ZamMatrix::freeItems() {
  // The size test stops the loop if the store holds fewer columns than the count says.
  for (std::uint16_t c = 0; c < columnCount_ && c < columns_.size(); ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r)
      if (columns_[c].items[r] != nullptr) remove(c, r, true);
  callbacks_.clear();
}

ZamClassInfo* ZamMatrix::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamMatrix", ZamAbstractMatrix::classInfo(), addAccessors, readMatrix);
  return record;
}

ZamClassInfo* ZamMatrix::getClassInfo() { return classInfo(); }

// Lays out an empty store with even spacing. It overwrites the item pointers without deleting what
// they point to, so a filled matrix must go through freeItems first.
void ZamMatrix::initStore(std::uint16_t columns, std::uint16_t rows) {
  // A matrix has at least one column and one row; zero is raised to 1.
  columnCount_ = columns == 0 ? 1 : columns;
  rowCount_ = rows == 0 ? 1 : rows;
  // One more position than columns, the last being the far edge: 3 columns of 50 give 0, 50, 100,
  // 150.
  columnPositions_.assign(columnCount_ + 1u, 0);
  rowPositions_.assign(rowCount_ + 1u, 0);
  // The index is wider than the count, since a 16-bit one could never pass a count of 65535.
  for (std::uint32_t i = 0; i <= columnCount_; ++i) columnPositions_[i] = i * xGrid_;
  for (std::uint32_t i = 0; i <= rowCount_; ++i) rowPositions_[i] = i * yGrid_;
  columns_.assign(columnCount_, Column{});
  for (Column& column : columns_) {
    column.items.assign(rowCount_, nullptr);
    column.flags.assign(rowCount_, 0);
  }
  // Run last, so that the hooks find a complete store.
  callHooks();
}

void ZamMatrix::callHooks() {
  // Walks a copy of the list, so a hook may add or remove hooks while it runs.
  for (ZamMatrixHook hook : std::vector<ZamMatrixHook>(hooks_)) hook(this);
}

ZamTextField* ZamMatrix::makeTextField() {
  return new ZamTextField(getDisplay(), "", ZamRect{0, 0, 100, 100}, getThickness(), getPalette());
}

void ZamMatrix::setGridPalette(ZamPalette* palette) {
  if (palette == gridPalette_) return;
  // The new palette is locked before the old one is released.
  if (palette) palette->lock();
  release(gridPalette_);
  gridPalette_ = palette;
}

ZamPalette* ZamMatrix::gridPalette() const { return gridPalette_ ? gridPalette_ : ZamAbstractMatrix::gridPalette(); }

// Made on first use and kept. Without a look handler the inverse palette stands in, but is not
// stored, so a later call tries again and the matrix never unlocks a palette it did not obtain
// here.
ZamPalette* ZamMatrix::selectionPalette() {
  if (selectionPalette_ == nullptr)
    if (ZamWindowsMatrixLFHandler* look = lookHandler()) selectionPalette_ = look->makeSelectionPalette();
  return selectionPalette_ ? selectionPalette_ : getInversePalette();
}

// Works as selectionPalette does, with the matrix's own palette standing in.
ZamPalette* ZamMatrix::lookCellPalette() {
  if (lookCellPalette_ == nullptr)
    if (ZamWindowsMatrixLFHandler* look = lookHandler()) lookCellPalette_ = look->makeLookCellPalette();
  return lookCellPalette_ ? lookCellPalette_ : getPalette();
}

ZamPalette* ZamMatrix::textPalette() {
  return ZamWindowsGadgetLFHandler::keepsDefaultColors(this) ? lookCellPalette() : getPalette();
}

void ZamMatrix::lookChanged() {
  // Both must be cleared first, or the getters below would return the old look's palettes.
  release(selectionPalette_);
  release(lookCellPalette_);
  selectionPalette();
  lookCellPalette();
  ZamAbstractMatrix::lookChanged();
}

// Calls the function on the graphic of each cell that has one; empty cells and text items are
// passed over. The argument carries the caller's data, so a lambda without captures will do.
void ZamMatrix::applyToGraphics(ZamObjectFunction function, void* argument) {
  for (Column& column : columns_)
    for (ZamAbstractMatrixItem* item : column.items)
      if (ZamGraphic* graphic = ZamGraphicMatrixItem::graphicOf(item)) function(graphic, argument);
}

void ZamMatrix::setHolder(ZamGraphicHolder* holder) {
  ZamAbstractMatrix::setHolder(holder);
  // An edit field that a container holds keeps that container's holder until the
  // edit ends and takes it out: dropped here, it would stay in the container unseen
  // by the removal.
  const ZamHolderLink* link = textField_ != nullptr ? textField_->getHolderLink() : nullptr;
  // A field with no link, or a free one, is in no container and follows the matrix.
  if (textField_ != nullptr && (link == nullptr || link->isFree())) textField_->setHolder(holder);
  for (Column& column : columns_)
    for (ZamAbstractMatrixItem* item : column.items)
      if (ZamGraphic* gadget = ZamGraphicMatrixItem::gadgetOf(item)) gadget->setHolder(holder);
}

void ZamMatrix::setMode(std::int32_t mode) {
  ZamAbstractMatrix::setMode(mode);
  // A palette not made yet is null and is skipped, not created for this.
  for (ZamPalette* p : {selectionPalette_, lookCellPalette_})
    if (p) p->setMode(mode);
  applyToGraphics([](ZamGraphic* g, void* a) { g->setMode(*static_cast<std::int32_t*>(a)); }, &mode);
}

void ZamMatrix::setAttribute(std::int32_t word) {
  ZamAbstractMatrix::setAttribute(word);
  for (ZamPalette* p : {selectionPalette_, lookCellPalette_})
    if (p) p->setAttribute(word);
  // The word's address is used only during this call, so passing a local is enough.
  applyToGraphics([](ZamGraphic* g, void* a) { g->setAttribute(*static_cast<std::int32_t*>(a)); }, &word);
}
