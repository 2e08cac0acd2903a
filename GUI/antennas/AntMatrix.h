#pragma once
// The base of the program's antenna tables (gains by angle, ITU-R parameters): a sheet whose
// row 0, and column 0 unless it is opened, are headers that neither the keys nor the pointer
// reach. Return opens the cursor cell for typing, typing opens it too, one cell is selected
// at a time, and it is shown selected only while the table has the keyboard focus. Built in
// code by the panels that use it; not registered with the toolkit.

#include "zamvistra/menus/matrix/ZamSheet.h"

#include <cstdint>

struct ZamEvent;

class AntMatrix : public ZamSheet {
 public:
  // Both scroll bars are always there. column0Open: column 0 is an ordinary column.
  AntMatrix(ZamDisplay* display, const ZamRect& rect, bool column0Open, std::uint16_t columns, std::uint16_t rows,
            std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, ZamPalette* palette = nullptr);

  bool handleEvent(ZamEvent& event) override;
  void drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& cell,
                const ZamRegion* clip) override;
  void focusIn() override;
  void focusOut() override;
  // A cell open for typing is committed before the table scrolls; a value refused then
  // opens its cell again, and the table stays under it.
  void scrollTo(std::uint16_t column, std::uint16_t row) override;

  bool isColumn0Open() const { return column0Open_; }
  // A value refused by its cell's check: the table takes the keyboard back in its panel,
  // the cell becomes the cursor and opens again for typing, its text all selected.
  void typeAgainIn(std::uint16_t column, std::uint16_t row);

 private:
  // True when the key is taken here and goes no further.
  bool stopsKey(const ZamEvent& event);
  bool onHeader(const ZamEvent& event) const;
  // A press away from the open cell commits it first; true when the commit was refused
  // and the cell opened again, which keeps the press from moving the cursor away.
  bool refusedOnPress(const ZamEvent& event);
  std::uint16_t firstColumn() const { return column0Open_ ? 0 : 1; }

  bool column0Open_ = false;
};
