// EditIR5Dlg: the sheet's rows, read from the IR5 table and written back to it.
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/IR5TypeItem.h"
#include "GUI/common/Matrix.h"
#include "GUI/catalogues/MonthItem.h"
#include "model/IR5Table.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"

#include <algorithm>

namespace {

// Moves months between the IR5 table and the sheet's cells: fillSheet copies the records in,
// insertRecord adds a month at the row placeOf finds, and rebuildTable reads the rows back through
// entry. Row 0 is the header, so entries run from row 1 to rowCount(). placeOf relies on the rows
// being in (year, month) order, and insertRecord keeps them so.
enum Column : std::uint16_t { kYear, kMonth, kIR5, kType };

int cellInt(const Matrix* sheet, std::uint16_t column, std::uint16_t row) {
  // A missing cell, or one of another class, reads as 0.
  const auto* item = dynamic_cast<const ZamIntMatrixItem*>(sheet->getItem(column, row));
  return item != nullptr ? item->getValue() : 0;
}

}  // namespace

void EditIR5Dlg::fillSheet() {
  // The opener makes sure that the table fits (fitsInSheet).
  const auto count = static_cast<std::uint16_t>(std::min(table_.count(), kMostSheetRows));
  if (count == 0) return;
  sheet_->insertRow(1, count);
  std::uint16_t row = 1;
  std::uint16_t selected = 0;
  for (const IR5Record* record : table_.records()) {
    if (row > count) break;
    // Row 0 is the header, so 0 can stand for "no predicted month found yet".
    if (selected == 0 && record->isPredicted()) selected = row;
    setRow(row++, record->year(), record->month(), record->value(), record->predicted());
  }
  // Without a predicted month the last row is selected: with 300 observed months, row 300.
  selectSheetRow(sheet_, selected != 0 ? selected : std::uint16_t(rowCount()));
  showSelectedRow(sheet_);
}

int EditIR5Dlg::rowCount() const { return sheet_->rowCount() - 1; }

EditIR5Dlg::Entry EditIR5Dlg::entry(std::uint16_t row) const {
  Entry shown;
  shown.year = cellInt(sheet_, kYear, row);
  // The cell shows a name, so the number is taken from the MonthItem itself.
  if (const auto* month = dynamic_cast<const MonthItem*>(sheet_->getItem(kMonth, row))) shown.month = month->month();
  shown.ir5 = cellInt(sheet_, kIR5, row);
  if (const auto* type = dynamic_cast<const IR5TypeItem*>(sheet_->getItem(kType, row))) shown.type = type->type();
  return shown;
}

// Skips the earlier years, then the earlier months of the same year. With rows 2023/11, 2023/12
// and 2024/2, 2024/1 gets row 3; a month after all of them gets sheet_->rowCount(), one past the
// last row.
std::uint16_t EditIR5Dlg::placeOf(int year, int month, bool& present) const {
  std::uint16_t row = 1;
  while (row < sheet_->rowCount() && entry(row).year < year) ++row;
  while (row < sheet_->rowCount() && entry(row).year == year && entry(row).month < month) ++row;
  // The bound is tested first because row may be one past the last.
  present = row < sheet_->rowCount() && entry(row).year == year && entry(row).month == month;
  return row;
}

std::uint16_t EditIR5Dlg::insertRecord(int year, int month, int ir5, int type) {
  bool present = false;
  const std::uint16_t row = placeOf(year, month, present);
  // A month already there keeps its values; the new ones are dropped.
  if (present) {
    ZamPrint("erreur : deja dans le tableau");
    return row;
  }
  sheet_->insertRow(row, 1);
  setRow(row, year, month, ir5, type);
  return row;
}

void EditIR5Dlg::setRow(std::uint16_t row, int year, int month, int ir5, int type) {
  ZamPalette* palette = sheet_->getPalette();
  // The order must be that of Column, which indexes this array below.
  ZamAbstractMatrixItem* cells[] = {
      new ZamFilledIntMatrixItem(palette, year), new MonthItem(palette, static_cast<std::uint8_t>(month)),
      new ZamFilledIntMatrixItem(palette, ir5), new IR5TypeItem(palette, static_cast<std::uint8_t>(type))};
  const char* colour = colourOf(year, month, type);
  for (std::uint16_t column = kYear; column <= kType; ++column) {
    paintCell(sheet_, cells[column], colour);
    sheet_->set(column, row, cells[column]);
  }
}

// From the last row up; the table orders what it is given.
void EditIR5Dlg::rebuildTable() {
  // entry reads the cells, not the table, so clearing first loses nothing the sheet holds, and
  // months deleted there leave the table too.
  table_.clear();
  for (std::uint16_t row = sheet_->rowCount() - 1; row >= 1; --row) {
    const Entry shown = entry(row);
    table_.add(shown.year, static_cast<std::uint16_t>(shown.month), static_cast<std::uint16_t>(shown.ir5),
               static_cast<std::uint8_t>(shown.type));
  }
}
