// The grid gadget with its cells: an abstract matrix that owns a
// rectangular store of items, a word of attributes per cell, the sizes of
// its columns and rows as tables of positions, per-item callbacks, the
// palettes of its look, and the switches its event handling and in-place
// editing read.
#pragma once

#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class ZamAbstractMatrixItem;
class ZamMatrix;
class ZamTextField;
template <class Object>
class ZamMethodTable;
template <class Object>
class ZamPropertyTable;

// A callback of one item: called with the matrix, the cell and the argument.
using ZamMatrixItemFunction = void (*)(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, void* argument);
struct ZamMatrixItemCallback {
  ZamMatrixItemFunction function = nullptr;
  void* argument = nullptr;
};
// The cell a committed edit reports to the value attributes.
struct ZamMatrixCell {
  std::uint16_t column, row;
};
// Called after every (re)initialisation of the cell store.
using ZamMatrixHook = void (*)(ZamMatrix* matrix);

class ZamMatrix : public ZamAbstractMatrix {
 public:
  // Cell attributes.
  static constexpr std::uint32_t kSelected = 0x01, kReadOnly = 0x02, kAlignLeft = 0x08, kAlignRight = 0x10,
                                 kInsensitive = 0x20, kRelief = 0x40, kNotGrayed = 0x80, kNoBackground = 0x100;
  // Alignments: the toolkit's position constants.
  static constexpr int kLeft = 1, kRight = 2, kCentre = 16;
  // Flags: browse selection is off while this bit is set; direct edition.
  static constexpr std::uint32_t kNoBrowseSelect = 1, kDirectEdition = 32;
  // Flags: the optional fields the stream form holds.
  static constexpr std::uint32_t kScrollBarsStored = 8, kFixedCountsStored = 16, kDirectionStored = 64;
  // The largest store a panel file may describe.
  static constexpr std::uint32_t kMostCells = 1u << 22;

  ZamMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
            std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, ZamPalette* palette);
  // The class fields of a panel file's entry; alwaysScrollBars: the scroll
  // bar field is there whatever the flags say.
  ZamMatrix(ZamInputFile& input, ZamPalette* palette, bool alwaysScrollBars = false);
  ZamMatrix(const ZamMatrix& other);
  ~ZamMatrix() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamGraphic* copy() const override { return new ZamMatrix(*this); }
  void write(ZamOutputFile& output) const override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void setHolder(ZamGraphicHolder* holder) override;
  void setMode(std::int32_t mode) override;
  void setAttribute(std::int32_t word) override;
  void applyTransform(const ZamTransformer& transformer) override;
  void lookChanged() override;

  std::uint16_t rowCount() const override { return rowCount_; }
  std::uint16_t columnCount() const override { return columnCount_; }
  ZamPalette* gridPalette() const override;
  bool sameRowHeights() const override { return sameRowHeight_; }
  bool sameColumnWidths() const override { return sameColumnWidth_; }
  std::uint32_t rowHeight(std::uint16_t row) const override { return rowSize(row); }
  std::uint32_t columnWidth(std::uint16_t column) const override { return columnSize(column); }
  std::uint32_t columnsWidth(std::uint16_t from, std::uint16_t to) const override;
  std::uint32_t rowsHeight(std::uint16_t from, std::uint16_t to) const override;
  using ZamAbstractMatrix::columnsWidth;
  using ZamAbstractMatrix::rowsHeight;
  void drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                const ZamRegion* clip) override;
  void computeAreas(ZamMatrixAreas& areas, const ZamTransformer* transformer) const override;
  bool handleCellEvent(ZamEvent& event) override;
  // A cell open for typing is committed before the table scrolls away under its field.
  void scrollTo(std::uint16_t column, std::uint16_t row) override;

  virtual void setXgrid(std::uint32_t width);
  virtual void setYgrid(std::uint32_t height);
  // The cell's box less the spacing (and the grid line).
  virtual bool itemBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                        const ZamTransformer* transformer) const;
  virtual bool rangeBBox(std::uint16_t column1, std::uint16_t row1, std::uint16_t column2, std::uint16_t row2,
                         ZamRect& rect, const ZamTransformer* transformer) const;
  virtual ZamAbstractMatrixItem* pointToItem(const ZamPoint& point, std::uint16_t& column, std::uint16_t& row,
                                             const ZamTransformer* transformer) const;
  // Sizes of one column or row, counted from 0.
  virtual void changeColumnSize(std::uint16_t column, std::uint32_t size);
  virtual void changeRowSize(std::uint16_t row, std::uint32_t size);
  virtual void fitWidthToSize();
  virtual void fitHeightToSize();
  // Empty columns (rows) of the default size before at (at the end past
  // it); an edit in a later one follows it.
  virtual void insertColumn(std::uint16_t at, std::uint16_t count);
  virtual void insertRow(std::uint16_t at, std::uint16_t count);
  // The last one when past the end; the only one is kept. An edit in the
  // removed one ends without a commit.
  virtual void removeColumn(std::uint16_t column, bool destroy = true);
  virtual void removeRow(std::uint16_t row, bool destroy = true);
  virtual void reinitialize(std::uint16_t columns, std::uint16_t rows);
  virtual void drawReliefCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                              const ZamRegion* clip);
  virtual void fillSelection(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  virtual ZamTextField* makeTextField();
  // Commits the edit into the cell's item.
  virtual void validateEdition();
  // Opens the in-place editor on a cell, brought into sight first.
  virtual void startEdition(std::uint16_t column, std::uint16_t row);
  // Calls the Generic callbacks.
  virtual void activate();
  // Sizes of one column or row, counted from 1 (0 does nothing).
  virtual void resizeColumn(std::uint16_t column, std::uint32_t size);
  virtual void resizeRow(std::uint16_t row, std::uint32_t size);

  // Cells (column first). Out of range: getItem answers none, set does
  // nothing, an attribute reads as clear and is never set (so no cell
  // outside the store is selected or becomes the cursor). itemSlot and
  // itemFlags trust their caller.
  ZamAbstractMatrixItem* getItem(std::uint16_t column, std::uint16_t row) const;
  ZamAbstractMatrixItem** itemSlot(std::uint16_t column, std::uint16_t row) { return &columns_[column].items[row]; }
  std::uint32_t* itemFlags(std::uint16_t column, std::uint16_t row) { return &columns_[column].flags[row]; }
  std::uint32_t getItemFlags(std::uint16_t column, std::uint16_t row) const { return columns_[column].flags[row]; }
  void set(std::uint16_t column, std::uint16_t row, ZamAbstractMatrixItem* item);
  void add(ZamAbstractMatrixItem* item);
  bool remove(std::uint16_t column, std::uint16_t row, bool destroy = true);
  const ZamMatrixItemCallback* getItemCallback(std::uint16_t column, std::uint16_t row) const;
  void setItemCallback(std::uint16_t column, std::uint16_t row, ZamMatrixItemFunction function, void* argument);
  int getItemAlignment(std::uint16_t column, std::uint16_t row) const;
  void setItemAlignment(std::uint16_t column, std::uint16_t row, int alignment);
  bool isItemSensitive(std::uint16_t column, std::uint16_t row) const { return !hasFlag(column, row, kInsensitive); }
  void setItemSensitive(std::uint16_t column, std::uint16_t row, bool sensitive);
  bool isItemGrayed(std::uint16_t column, std::uint16_t row) const;
  void setItemGrayed(std::uint16_t column, std::uint16_t row, bool grayed);
  bool isItemFillingBackground(std::uint16_t column, std::uint16_t row) const {
    return !hasFlag(column, row, kNoBackground);
  }
  void setItemFillingBackground(std::uint16_t c, std::uint16_t r, bool on) { putFlag(c, r, kNoBackground, !on); }
  bool isItemReadOnly(std::uint16_t column, std::uint16_t row) const { return hasFlag(column, row, kReadOnly); }
  void setItemReadOnly(std::uint16_t c, std::uint16_t r, bool on) { putFlag(c, r, kReadOnly, on); }
  bool isItemRelief(std::uint16_t column, std::uint16_t row) const { return hasFlag(column, row, kRelief); }
  void setItemRelief(std::uint16_t c, std::uint16_t r, bool on) { putFlag(c, r, kRelief, on); }
  bool isItemSelected(std::uint16_t column, std::uint16_t row) const { return hasFlag(column, row, kSelected); }
  void selectItem(std::uint16_t column, std::uint16_t row, bool selected);
  void selectRow(std::uint16_t row, bool selected);
  void selectColumn(std::uint16_t column, bool selected);
  void deSelectAll();
  bool getFirstSelected(std::uint16_t& column, std::uint16_t& row) const;
  ZamAbstractMatrixItem* getFirstSelectedItem(std::uint16_t& column, std::uint16_t& row) const;

  // Sizes: positions without range check, sizes 0 out of range.
  std::uint32_t columnPosition(std::uint16_t i) const { return columnPositions_[i]; }
  std::uint32_t rowPosition(std::uint16_t i) const { return rowPositions_[i]; }
  std::uint32_t columnSize(std::uint16_t i) const;
  std::uint32_t rowSize(std::uint16_t i) const;
  std::uint32_t getXgrid() const { return xGrid_; }
  std::uint32_t getYgrid() const { return yGrid_; }
  void fitToSize();
  void reDrawItem(std::uint16_t column, std::uint16_t row, const ZamTransformer* transformer);

  // Look and palettes.
  void setGridPalette(ZamPalette* palette);
  ZamPalette* getGridPalette() const { return gridPalette_; }
  ZamPalette* selectionPalette();
  ZamPalette* lookCellPalette();
  // The palette of item text: the look's while the matrix keeps the
  // display's colours, else its own.
  ZamPalette* textPalette();
  // Calls function(graphic, argument) for the graphic of every graphic or
  // gadget item, column by column.
  void applyToGraphics(ZamObjectFunction function, void* argument);
  void addHook(ZamMatrixHook hook) { hooks_.push_back(hook); }

  // The cursor and the selection (directions: 1 left, 2 right, 4 up, 8
  // down). A cell is selectable when it is sensitive and holds no gadget.
  bool isSelectable(std::uint16_t column, std::uint16_t row) const;
  // The next cell in that direction, wrapping around the store; insensitive
  // cells (or rows and columns without a selectable cell) are passed over.
  // Gives the start back when nothing else qualifies.
  void nextCell(std::uint16_t column, std::uint16_t row, int direction, std::uint16_t& outColumn,
                std::uint16_t& outRow) const;
  bool findSelectableInRow(std::uint16_t row, std::uint16_t& column) const;
  bool findSelectableInColumn(std::uint16_t column, std::uint16_t& row) const;
  void moveCursor(int direction);
  // The cell the keyboard cursor is on (the last one selected or moved to),
  // kept inside the store.
  void getCursor(std::uint16_t& column, std::uint16_t& row) const;
  void moveInEditionDirection() { moveCursor(editionDirection_); }
  void goToCell(std::uint16_t column, std::uint16_t row);
  void autoSelectCell(std::uint16_t column, std::uint16_t row, bool redraw);
  void extendSelection(std::uint16_t column, std::uint16_t row);
  void deSelectAllAndRedraw();
  // Selects or deselects the selectable cells; the boxes of those that
  // change join area.
  void selectRowCells(std::uint16_t row, bool select, ZamRect& area);
  void selectColumnCells(std::uint16_t column, bool select, ZamRect& area);
  // Gives the keyboard focus to a gadget item, or takes it away (none).
  void setFocusItem(ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row);
  static ZamGraphic* getItemGraphic(ZamAbstractMatrixItem* item);
  void focusIn() override;
  void focusOut() override;
  void getAnchor(std::uint16_t& column, std::uint16_t& row) const {
    column = anchorColumn_;
    row = anchorRow_;
  }

  // In-place editing. The hooks go through the matrix interactor that the
  // holder keeps for the matrix, else to the matrix's own operations.
  void callStartEdition(std::uint16_t column, std::uint16_t row);
  void callValidateEdition();
  // Opens a cell for typing as a typed key does, over its whole text; false
  // when the cell cannot be edited (read-only, insensitive, outside the
  // store, edition off) or the matrix takes no focus.
  bool editCell(std::uint16_t column, std::uint16_t row);
  // Without committing; the item keeps its text and no callback fires.
  void cancelEdition();
  void showTextField();
  void hideTextField();
  void setEditedItem(std::uint16_t column, std::uint16_t row) { setEditedCell(column, row); }
  bool isEditedByMouse() const { return editByMouse_; }
  // The cell's callback, else the Secondary callbacks.
  void callItemCallback(std::uint16_t column, std::uint16_t row);

  // Switches and state read by the event handling and editing.
  std::uint16_t getSpacing() const { return spacing_; }
  void setSpacing(std::uint16_t spacing) { spacing_ = spacing; }
  bool isExclusive() const { return exclusive_; }
  void setExclusive(bool flag) { exclusive_ = flag; }
  bool getAutoFitToSize() const { return autoFitToSize_; }
  void setAutoFitToSize(bool flag) { autoFitToSize_ = flag; }
  bool getAllowEdition() const { return allowEdition_; }
  void setAllowEdition(bool flag) { allowEdition_ = flag; }
  bool getAdjustLast() const { return adjustLast_; }
  void setAdjustLast(bool flag) { adjustLast_ = flag; }
  bool isBrowseSelect() const { return (getFlags() & kNoBrowseSelect) == 0; }
  void setBrowseSelect(bool flag) { setFlag(kNoBrowseSelect, !flag); }
  bool isDirectEdition() const { return (getFlags() & kDirectEdition) != 0; }
  void setDirectEdition(bool flag) { setFlag(kDirectEdition, flag); }
  std::uint16_t getEditedColumn() const { return editedColumn_; }
  std::uint16_t getEditedRow() const { return editedRow_; }
  ZamTextField* getTextField() const { return textField_; }
  int getEditionDirection() const { return editionDirection_; }
  void setEditionDirection(int direction) { editionDirection_ = direction; }
  int getExtendedSelectionOrientation() const { return extendedSelectionOrientation_; }
  void setExtendedSelectionOrientation(int direction) { extendedSelectionOrientation_ = direction; }
  bool getAutoLineSelection() const { return autoLineSelection_; }
  void setAutoLineSelection(bool flag) { autoLineSelection_ = flag; }
  bool getAutoColumnSelection() const { return autoColumnSelection_; }
  void setAutoColumnSelection(bool flag) { autoColumnSelection_ = flag; }
  ZamAbstractMatrixItem* getFocusedItem() const { return focusedItem_; }
  void getLastSelected(std::uint16_t& column, std::uint16_t& row) const {
    column = lastColumn_;
    row = lastRow_;
  }

 protected:
  struct Column {
    std::vector<ZamAbstractMatrixItem*> items;
    std::vector<std::uint32_t> flags;
  };
  void initStore(std::uint16_t columns, std::uint16_t rows);
  // Clears every reference to an item leaving the store.
  void forgetItem(ZamAbstractMatrixItem* item);
  void setEditedCell(std::uint16_t column, std::uint16_t row) {
    editedColumn_ = column;
    editedRow_ = row;
  }
  void setTextField(ZamTextField* field) { textField_ = field; }
  // Makes the bars asked for; right to left, the matrix moves right by the
  // vertical bar's width so that the bar takes the place it had.
  void addBars(bool vertical, bool horizontal);
  // The first shown cell refitted and the bars kept in step.
  void updateLayout();
  void callHooks();
  // The cell under the event's point (the first of its span in cell mode).
  bool eventCell(const ZamEvent& event, std::uint16_t& column, std::uint16_t& row) const;
  bool isEditable(std::uint16_t column, std::uint16_t row) const;
  void reDrawCell(std::uint16_t column, std::uint16_t row);
  // A part of the matrix drawn again, clipped to its inner rectangle.
  void reDrawArea(const ZamRect& area);
  // Hands an event to the gadget of a gadget item placed on its cell: with
  // itemBox the item's box, else the cell's; presses only inside it.
  bool sendToGadget(ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row, ZamEvent& event,
                    bool itemBox);

  ZamAbstractMatrixItem* focusedItem_ = nullptr;
  ZamAbstractMatrixItem* pointerItem_ = nullptr;
  ZamPoint pointerPoint_;
  ZamAbstractMatrixItem* grabbedItem_ = nullptr;
  std::uint16_t anchorColumn_ = 0, anchorRow_ = 0;

 private:
  void initFields();
  static void addAccessors(ZamAccessorList& accessors);
  // The matrix's own properties, one row each (ZamMatrixAccessors.cpp), and its
  // script methods after them (ZamMatrixMethods.cpp).
  static const ZamPropertyTable<ZamMatrix>& propertyTable();
  static const ZamMethodTable<ZamMatrix>& methodTable();
  void queryItems(ZamValue& value) const;
  void setAutoSelection(bool lines, bool on);
  void applyItems(const ZamValue& value);
  void applySizes(bool rows, const ZamValue& value);
  void applyGridColor(const ZamValue& value);
  void insertLines(bool rows, std::uint16_t at, std::uint16_t count);
  void removeLine(bool rows, std::uint16_t index, bool destroy);
  void keepCellsInside();
  // Events while no edit is active: an answer, or go on.
  static constexpr int kGoOn = -1;
  int idleEvent(ZamEvent& event);
  int idleKey(ZamEvent& event);
  int idlePress(ZamEvent& event);
  bool sendToFocused(ZamEvent& event);
  void pointerOver(ZamAbstractMatrixItem* item, const ZamEvent& event);
  // A shown tool tip comes again for the graphic under the pointer.
  void refreshToolTip();
  bool keyPressed(ZamEvent& event);
  // False when the key ended the edit.
  bool editKey(ZamEvent& event);
  bool homeOrEnd(bool home, std::uint16_t modifiers);
  void arrow(std::uint16_t key, std::uint16_t modifiers);
  bool typed(ZamEvent& event);
  bool pointerPressed(ZamEvent& event);
  void leftPressed(const ZamEvent& event, std::uint16_t column, std::uint16_t row);
  void toggleCell(std::uint16_t column, std::uint16_t row);
  bool pointerReleased(ZamEvent& event);
  void editClicked(ZamEvent& event, std::uint16_t column, std::uint16_t row);
  static void fieldValidated(ZamGraphic* field, ZamWord data);
  bool stepCell(std::uint16_t& column, std::uint16_t& row, int direction) const;
  enum Reached { kAccepted, kPassed, kBack };
  Reached reachCell(std::uint16_t& column, std::uint16_t& row, std::uint16_t startColumn, std::uint16_t startRow) const;
  void giveFocus(ZamAbstractMatrixItem* item, bool focus);
  // The gadget item of the cell gets the focus, else the cell is selected.
  void focusOrSelect(std::uint16_t column, std::uint16_t row);
  // Selects one cell, or gives the focus to its gadget item.
  void takeCell(std::uint16_t column, std::uint16_t row, ZamRect& area);
  void selectLineCells(bool rows, std::uint16_t index, bool select, ZamRect& area);
  void extendLines(bool rows, std::uint16_t target, ZamRect& area);
  void extendCells(std::uint16_t column, std::uint16_t row, ZamRect& area);
  bool inStore(std::uint16_t c, std::uint16_t r) const { return c < columnCount_ && r < rowCount_; }
  bool hasFlag(std::uint16_t c, std::uint16_t r, std::uint32_t bit) const {
    return inStore(c, r) && (columns_[c].flags[r] & bit) != 0;
  }
  void putFlag(std::uint16_t c, std::uint16_t r, std::uint32_t bit, bool on);
  void freeItems();
  void changeSize(bool rows, std::uint16_t index, std::uint32_t size);
  void fitToExtent(bool rows);
  void copyStore(const ZamMatrix& other);
  bool readFields(ZamInputFile& input);
  bool readPositions(ZamInputFile& input, bool rows);
  bool readItems(ZamInputFile& input);
  void readTail(ZamInputFile& input, bool alwaysScrollBars);
  void writeItems(ZamOutputFile& output) const;
  bool attachGadget(ZamAbstractMatrixItem* item, bool attach);

  std::vector<Column> columns_;
  std::uint16_t columnCount_ = 1;
  std::uint16_t rowCount_ = 1;
  std::vector<std::uint32_t> columnPositions_;
  std::vector<std::uint32_t> rowPositions_;
  bool sameColumnWidth_ = true;
  bool sameRowHeight_ = true;
  std::uint16_t spacing_ = 1;
  std::unordered_map<ZamAbstractMatrixItem*, ZamMatrixItemCallback> callbacks_;
  std::uint32_t xGrid_ = 1;
  std::uint32_t yGrid_ = 1;
  bool exclusive_ = false;
  bool autoFitToSize_ = false;
  std::vector<ZamMatrixHook> hooks_;
  std::uint16_t editedColumn_ = 0, editedRow_ = 0;
  ZamTextField* textField_ = nullptr;
  bool allowEdition_ = true;
  bool adjustLast_ = false;
  std::uint16_t lastColumn_ = 0, lastRow_ = 0;
  ZamPalette* selectionPalette_ = nullptr;
  ZamPalette* lookCellPalette_ = nullptr;
  int editionDirection_ = 0;
  ZamPalette* gridPalette_ = nullptr;
  int extendedSelectionOrientation_ = 32;
  bool autoLineSelection_ = false;
  bool autoColumnSelection_ = false;
  bool editByMouse_ = false;
  // Shared by all matrices: a release may open the editor; keys go to the
  // focused gadget item.
  static inline bool editOnRelease_ = true;
  static inline bool gadgetKeys_ = false;
};
