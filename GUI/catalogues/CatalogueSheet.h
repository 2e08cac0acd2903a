#pragma once
// What the station and IR5 catalogue editors share: the sheet that takes the place of a
// placeholder rectangle of their panel, with a header row and whole rows selected one at
// a time, and the report of a catalogue that could not be written.

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

#include <cstddef>
#include <cstdint>

class Matrix;
class ZamView;
class ZamAbstractMatrixItem;
class ZamGadgetContainer;
class ZamGraphic;

// The most data rows a sheet holds: its rows are counted in 16 bits, the header among
// them.
constexpr std::size_t kMostSheetRows = 65534;

// True when a catalogue of that many entries fits in a sheet. Otherwise an error dialog
// centred on the window says so: an editor that showed a part of a catalogue would save
// that part only.
bool fitsInSheet(ZamView* window, std::size_t entries);

// A sheet of one header row and no data row in the bounding box of the placeholder, which
// it replaces (the placeholder is destroyed) under the name given. Its cells are not
// edited in place: the editors change rows through their fields. widths: one per column.
Matrix* placeCatalogueSheet(ZamGadgetContainer* panel, const char* placeholder, const char* name,
                            const std::uint32_t* widths, std::uint16_t columns, std::uint32_t rowHeight);

// Header cells in bold black on grey, neither selectable nor editable.
void setHeaderCells(Matrix* sheet, const char* const* labels);

// A data cell's look: text colour on white.
void paintCell(Matrix* sheet, ZamAbstractMatrixItem* item, const char* colour);

// The row of the first selected cell; 0 (the header) when nothing is selected.
std::uint16_t currentSheetRow(const Matrix* sheet);
// A data row of the sheet (not the header, not past the end).
bool isDataRow(const Matrix* sheet, std::uint16_t row);

// Only that row selected, as a whole, its first cell the cursor, brought into sight;
// the sheet redrawn. Any other row (the header, one past the end) clears the selection.
void selectSheetRow(Matrix* sheet, std::uint16_t row);

// The sheet's main callback: the handler of the editor runs when the selection moves.
void onSheetSelection(Matrix* sheet, void (*handler)(ZamGraphic* sheet, std::uintptr_t editor), void* editor);

// After a catalogue save: with code 0 the editor closes as applied; otherwise the error
// dialog of the code, with the system's error number and the file, is centred on the
// editor and waited for, and the editor stays open.
void closeOrShowSaveError(ZamDialog* editor, int code, int errorNumber, const char* fileName);

// The close box and Escape run the editor's cancel handler, F1 its help handler.
template <typename Editor>
void bindEditorKeys(Editor* editor) {
  editor->addCloseCallback(
      [](ZamView*, void* self) {
        static_cast<Editor*>(self)->onCancel(nullptr);
        return 1;
      },
      editor);
  editor->addAccelerator([](ZamContainer*, ZamEvent&, void* self) { static_cast<Editor*>(self)->onCancel(nullptr); },
                         ZamKeyDown, ZamKeyEscape, 0, editor);
  editor->addAccelerator([](ZamContainer*, ZamEvent&, void* self) { static_cast<Editor*>(self)->onHelp(nullptr); },
                         ZamKeyDown, ZamKeyF1, 0, editor);
}
