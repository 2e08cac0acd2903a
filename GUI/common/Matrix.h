#pragma once
// The program's table: a scrolled matrix whose arrow, Home, End and page keys move the
// selected cell over the cells that are not fixed, bring it into sight and tell the
// table's main callbacks; with no cell selected, Up and Down start from the cursor.
// Without a cell that is not fixed (no row or no column after the fixed ones) they
// change nothing. In a cell open for typing Home and End move the text cursor.
// Presses on the last fixed row or column do nothing. A page step (0: the rows in sight)
// sets how far the page keys go. Registered with the toolkit as "Matrix", so panel files
// may name it.

#include "zamvistra/menus/matrix/ZamScrolledMatrix.h"

#include <cstdint>

struct ZamEvent;

class Matrix : public ZamScrolledMatrix {
 public:
  Matrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows, std::uint32_t columnWidth,
         std::uint32_t rowHeight, std::uint16_t thickness, bool horizontalBar, bool verticalBar,
         ZamPalette* palette = nullptr);
  // The scrolled matrix's entry followed by the page step.
  Matrix(ZamInputFile& input, ZamPalette* palette);
  Matrix(const Matrix& other);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override;
  void write(ZamOutputFile& output) const override;
  bool handleEvent(ZamEvent& event) override;

  void setPageStep(std::uint16_t step) { pageStep_ = step; }
  // The page step, or the number of rows in sight when it is 0.
  std::uint16_t pageStep() const;

 private:
  bool handleKey(ZamEvent& event);
  // The arrows, Home, End and the page keys.
  static bool isNavigationKey(std::uint16_t key);
  bool hasDataCell() const;
  // The column brought among those that are not fixed.
  std::uint16_t dataColumn(std::uint16_t column) const;
  bool stepRow(bool down);
  bool stepFromCursor(bool down);
  bool goHome();
  bool goEnd();
  bool pageUp();
  bool pageDown();
  bool onLastFixedCell(const ZamEvent& event) const;
  std::uint16_t visibleRowCount() const;
  // Moves the selection (and, selecting whole rows, the row's) from one cell to another.
  void moveSelection(bool selected, std::uint16_t column, std::uint16_t row, std::uint16_t toColumn,
                     std::uint16_t toRow);
  // Brings the cell into sight, redraws and tells the main callbacks; the key is taken.
  bool finish(std::uint16_t column, std::uint16_t row);

  std::uint16_t pageStep_ = 0;
};
