// The geometric half of the grid gadget: a table of cells in rows and
// columns of their own sizes, fixed rows at the top and fixed columns at the
// start that never scroll, a scrolled area whose first row and column move,
// scroll bars kept in step with it, a grid and a relief frame. What the
// cells hold, how many there are and how large is left to subclasses; the
// geometry of any block of cells is the cell table's.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

#include <cstdint>
#include <memory>
#include <utility>

class ZamMatrixTable;
class ZamScrollBar;
class ZamWindowsMatrixLFHandler;

// The four areas of a matrix: the corner of fixed cells, the band of fixed
// rows, the band of fixed columns and the scrolled area.
struct ZamMatrixAreas {
  ZamRect corner, fixedRows, fixedColumns, scrolled;
};

template <class Object>
class ZamPropertyTable;

class ZamAbstractMatrix : public ZamGadget {
 public:
  // Flags: the scroll bars come and go as the contents need them.
  static constexpr std::uint32_t kVerticalAsNeeded = 2;
  static constexpr std::uint32_t kHorizontalAsNeeded = 4;

  ZamAbstractMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t thickness, ZamPalette* palette);
  ZamAbstractMatrix(ZamInputFile& input, ZamPalette* palette);
  ZamAbstractMatrix(const ZamAbstractMatrix& other);
  ~ZamAbstractMatrix() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setBackground(ZamColor* color) override;
  void setMode(std::int32_t mode) override;
  void setAttribute(std::int32_t word) override;
  void setPalette(ZamPalette* palette) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return nullptr; }
  void write(ZamOutputFile& output) const override;
  void setHolder(ZamGraphicHolder* holder) override;
  bool defaultFocusable() const override { return true; }
  void drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) override {}
  void computeHighlightRegion(ZamRegion&, const ZamTransformer*) override {}
  bool handleEvent(ZamEvent& event) override;
  // The scroll bars' share of the events: true when a bar took this one.
  bool offerToBars(ZamEvent& event, bool& handled) { return routeToBars(event, handled); }
  void lookChanged() override;

  virtual std::uint16_t rowCount() const = 0;
  virtual std::uint16_t columnCount() const = 0;
  virtual ZamPalette* gridPalette() const;
  virtual bool sameRowHeights() const = 0;
  virtual bool sameColumnWidths() const = 0;
  virtual std::uint32_t rowHeight(std::uint16_t row) const = 0;
  virtual std::uint32_t columnWidth(std::uint16_t column) const = 0;
  virtual std::uint32_t rowsHeight(std::uint16_t count) const { return rowsHeight(0, count); }
  virtual std::uint32_t columnsWidth(std::uint16_t count) const { return columnsWidth(0, count); }
  virtual std::uint32_t columnsWidth(std::uint16_t from, std::uint16_t to) const;
  virtual std::uint32_t rowsHeight(std::uint16_t from, std::uint16_t to) const;
  virtual void visibleCells(std::uint16_t& firstColumn, std::uint16_t& lastColumn, std::uint16_t& firstRow,
                            std::uint16_t& lastRow, const ZamTransformer* transformer) const;
  virtual void verticalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const;
  virtual void horizontalScrollBarRect(ZamRect& rect, const ZamTransformer* transformer) const;
  virtual ZamScrollBar* createScrollBar(std::uint32_t direction);
  virtual void addScrollBar(std::uint32_t direction);
  virtual void removeScrollBar(std::uint32_t direction);
  virtual void adjustScrollBars();
  virtual void scrollBarAdjusted(std::uint16_t, std::uint32_t) {}
  virtual void scrollTo(std::uint16_t column, std::uint16_t row);
  virtual bool rowBBox(std::uint16_t row, ZamRect& rect, const ZamTransformer* transformer) const;
  virtual bool columnBBox(std::uint16_t column, ZamRect& rect, const ZamTransformer* transformer) const;
  virtual bool cellBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                        const ZamTransformer* transformer) const;
  virtual bool pointToCell(const ZamPoint& point, std::uint16_t& column, std::uint16_t& row,
                           const ZamTransformer* transformer) const;
  virtual void ensureVisible(std::uint16_t column, std::uint16_t row, bool redraw);
  virtual void cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn, std::uint16_t& firstRow,
                        std::uint16_t& columnSpan, std::uint16_t& rowSpan) const;
  virtual void drawCells(const ZamRect& clip, ZamAbstractPort* port, const ZamTransformer* transformer);
  virtual void drawCell(ZamAbstractPort*, std::uint16_t, std::uint16_t, const ZamRect&, const ZamRegion*) {}
  virtual void reDrawColumn(std::uint16_t column);
  virtual void reDrawRow(std::uint16_t row);
  virtual void reDrawRect(const ZamRect& rect);
  // Moves the pixels of the window and of the holder's buffer; false, with
  // nothing moved, when the window does not show the whole source.
  virtual bool copyArea(const ZamRect& source, const ZamPoint& destination);
  virtual bool handleCellEvent(ZamEvent&) { return false; }
  // The four areas of the inner rectangle.
  virtual void computeAreas(ZamMatrixAreas& areas, const ZamTransformer* transformer) const;

  void setFixedRowCount(std::uint16_t count);
  void setFixedColumnCount(std::uint16_t count);
  void scrollToRow(std::uint16_t row) { scrollTo(firstColumn_, row); }
  void scrollToColumn(std::uint16_t column) { scrollTo(column, firstRow_); }
  // 64 gives the vertical bar, any other value the horizontal one.
  ZamScrollBar* getScrollBar(std::uint32_t direction) const;
  void setScrollBarsAsNeeded(bool vertical, bool horizontal);
  void getScrollBarsAsNeeded(bool& vertical, bool& horizontal) const;
  // After rows or columns went away or shrank: brings back the cells that
  // now fit after the last one.
  void fitFirstCell(bool redraw);
  // The gadget's rectangle less the look's relief.
  void innerRect(ZamRect& rect, const ZamTransformer* transformer) const;

  ZamMatrixTable* table() const { return table_.get(); }
  bool getAllowCellMode() const { return allowCellMode_; }
  void setAllowCellMode(bool flag) { allowCellMode_ = flag; }
  bool getShowGrid() const { return showGrid_; }
  void setShowGrid(bool flag) { showGrid_ = flag; }
  bool getUseRelief() const { return useRelief_; }
  void setUseRelief(bool flag) { useRelief_ = flag; }
  bool getFillBackground() const { return fillBackground_; }
  void setFillBackground(bool flag) { fillBackground_ = flag; }
  std::uint16_t getFixedRowCount() const { return fixedRowCount_; }
  std::uint16_t getFixedColumnCount() const { return fixedColumnCount_; }
  std::uint16_t getFirstRow() const { return firstRow_; }
  std::uint16_t getFirstColumn() const { return firstColumn_; }

 protected:
  ZamWindowsMatrixLFHandler* lookHandler() const;
  // Scrolls the rows by the wheel's turn, no further than the vertical bar goes.
  bool turnWheel(const ZamEvent& event);
  // The first cell a scroll to (column, row) shows, as scrollTo limits it; true when it
  // is not the one shown now.
  bool scrollTarget(std::uint16_t& column, std::uint16_t& row) const;
  // Stores the first shown cell without scrolling.
  void setFirstCell(std::uint16_t column, std::uint16_t row) {
    firstColumn_ = column;
    firstRow_ = row;
  }
  // The box a bar of that direction takes, through the two virtual
  // operations; lookBarRect: the look's place for it.
  void barRect(std::uint32_t direction, ZamRect& rect, const ZamTransformer* transformer) const;
  void lookBarRect(std::uint32_t direction, ZamRect& rect, const ZamTransformer* transformer) const;
  void moveBars();
  // Makes the bar of that direction if it is missing, without the as-needed
  // pass that addScrollBar runs after it; true when it was made.
  bool attachScrollBar(std::uint32_t direction);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The matrix's properties, one row each.
  static const ZamPropertyTable<ZamAbstractMatrix>& propertyTable();
  void showScrollBar(std::uint32_t direction, bool on);
  // Whether the vertical and the horizontal bar follow the need.
  std::pair<bool, bool> barsAsNeeded() const;
  void init();
  void adoptBar(ZamScrollBar* bar);
  static void barMoved(ZamGraphic* bar, ZamWord data);
  void scrollBarMoved(ZamScrollBar* bar);
  bool adjustAsNeeded();
  void adjustBar(ZamScrollBar* bar, bool vertical);
  std::uint16_t indexAtPosition(bool rows, std::int64_t position) const;
  std::uint16_t fitFirst(bool rows, std::int64_t extent) const;
  std::uint16_t firstToShow(bool rows, std::uint16_t index, std::int64_t extent) const;
  void setFirstOrScroll(std::uint16_t column, std::uint16_t row, bool redraw);
  bool routeToBars(ZamEvent& event, bool& handled);

  std::unique_ptr<ZamMatrixTable> table_;
  bool allowCellMode_ = false;
  bool showGrid_ = false;
  bool useRelief_ = true;
  bool fillBackground_ = true;
  std::uint16_t fixedRowCount_ = 0;
  std::uint16_t fixedColumnCount_ = 0;
  std::uint16_t firstRow_ = 0;
  std::uint16_t firstColumn_ = 0;
  ZamScrollBar* verticalBar_ = nullptr;
  ZamScrollBar* horizontalBar_ = nullptr;
  bool verticalGrab_ = false;
  bool horizontalGrab_ = false;
};
