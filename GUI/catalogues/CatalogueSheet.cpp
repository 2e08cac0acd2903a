/*
 * Builds the table an editor shows in its panel and keeps its row selection consistent, with row 0
 * the header and data from row 1. The sheet is placed first, then given its header cells and
 * selection handler. Editors read the current row and test it before use, since 0 stands both for
 * the header and for no selection. A save ends here too: it closes the editor or reports the error
 * over it.
 */
#include "GUI/catalogues/CatalogueSheet.h"

#include "GUI/common/AntErrorDialog.h"
#include "GUI/catalogues/DatabaseErrorDialog.h"
#include "GUI/common/Matrix.h"
#include "GUI/common/MessageText.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

namespace {

constexpr std::uint16_t kThickness = 2;

}  // namespace

// With the header, 65534 entries make 65535 rows, the largest 16-bit count; one more entry would
// wrap the count to 0.
bool fitsInSheet(ZamView* window, std::size_t entries) {
  if (entries <= kMostSheetRows) return true;
  // The literal is cut after \xE9 because a hex escape swallows the hex digits that follow it,
  // here the e of "es" and the d of "diteur".
  const std::string message = formatMessage(
      "Le catalogue compte %zu entr\xE9"
      "es ; l'\xE9"
      "diteur ne peut en montrer que %zu.",
      entries, kMostSheetRows);
  AntErrorDialog dialog(window->getDisplay(), window, message.c_str());
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur");
  dialog.moveToView(window, ZamCenter, 0, 0, true);
  dialog.get();
  return false;
}

Matrix* placeCatalogueSheet(ZamGadgetContainer* panel, const char* placeholder, const char* name,
                            const std::uint32_t* widths, std::uint16_t columns, std::uint32_t rowHeight) {
  ZamRect box{0, 0, 0, 0};
  ZamGraphic* place = panel->getObject(placeholder);
  if (place != nullptr) place->boundingBox(box, nullptr);
  auto* sheet = new Matrix(panel->getDisplay(), box, columns, 1, widths[0], rowHeight, kThickness, false, true);
  // The scroll bars stand outside the cells: the whole takes the place, not the cells alone.
  sheet->reshape(box);
  // The constructor already took widths[0], so only the columns from 1 on are resized.
  for (std::uint16_t c = 1; c < columns; ++c) sheet->changeColumnSize(c, widths[c]);
  sheet->setFixedRowCount(1);
  sheet->setAutoLineSelection(true);
  sheet->setExclusive(true);
  sheet->setAllowEdition(false);
  if (place == nullptr) {
    panel->addObject(name, sheet, false);
    return sheet;
  }
  // The sheet takes the placeholder's attachments too: it grows with the dialog, as the
  // frame and the buttons below it move, instead of leaving an empty band.
  panel->replace(place, sheet, false);
  // Deleted only after replace has used it to find the slot. As replace is given no name, the
  // sheet receives its own next.
  delete place;
  panel->getHolder()->setObjectName(sheet, name);
  return sheet;
}

// labels must hold at least columnCount() entries, as the loop reads one for each column.
void setHeaderCells(Matrix* sheet, const char* const* labels) {
  ZamDisplay* display = sheet->getDisplay();
  ZamPalette* palette = display->getPalette(display->getColor("gray"), display->getColor("black"), nullptr, nullptr,
                                            display->getFont("bold"), nullptr, 0, 0, 0, 0);
  for (std::uint16_t c = 0; c < sheet->columnCount(); ++c) {
    sheet->set(c, 0, new ZamFilledLabelMatrixItem(palette, labels[c]));
    sheet->setItemSensitive(c, 0, false);
    sheet->setItemReadOnly(c, 0, true);
    // Insensitive cells are drawn greyed unless told otherwise: the header stays black.
    sheet->setItemGrayed(c, 0, false);
  }
}

void paintCell(Matrix* sheet, ZamAbstractMatrixItem* item, const char* colour) {
  ZamDisplay* display = sheet->getDisplay();
  ZamColor* text = display->getColor(colour);
  // A colour name the display does not know falls back to black.
  item->setForeground(text != nullptr ? text : display->getColor("black"));
  item->setBackground(display->getColor("white"));
}

std::uint16_t currentSheetRow(const Matrix* sheet) {
  std::uint16_t column = 0, row = 0;
  return sheet != nullptr && sheet->getFirstSelected(column, row) ? row : 0;
}

// With the header alone, rowCount() is 1 and no row passes. A null sheet is refused before it is
// read.
bool isDataRow(const Matrix* sheet, std::uint16_t row) {
  return sheet != nullptr && row > 0 && row < sheet->rowCount();
}

void selectSheetRow(Matrix* sheet, std::uint16_t row) {
  // Cleared before the row is tested, so that row 0 leaves nothing selected.
  sheet->deSelectAll();
  if (isDataRow(sheet, row)) {
    sheet->selectRow(row, true);
    // The first cell last: it is the cell the keys move from.
    sheet->selectItem(0, row, true);
    sheet->ensureVisible(0, row, false);
  }
  sheet->reDraw();
}

void onSheetSelection(Matrix* sheet, void (*handler)(ZamGraphic* sheet, std::uintptr_t editor), void* editor) {
  // The editor travels as an integer through void*, so the handler must cast it back to the exact
  // type that was passed.
  sheet->setCallback(ZamGraphicSymbols::get().genericCallback, handler, reinterpret_cast<std::uintptr_t>(editor));
}

void closeOrShowSaveError(ZamDialog* editor, int code, int errorNumber, const char* fileName) {
  if (code == 0) {
    editor->apply();
    return;
  }
  DatabaseErrorDialog dialog(editor->getDisplay(), editor, code, errorNumber, fileName);
  dialog.moveToView(editor, ZamCenter, 0, 0, true);
  dialog.get();
}
