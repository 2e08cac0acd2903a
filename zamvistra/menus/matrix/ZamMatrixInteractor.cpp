/*
 * Stands between a holder and its matrices, handing events and edit requests on to the matrix or
 * sheet that does the work. An edit starts in the matrix, which looks up its interactor through
 * of, and comes back to the matrix's own startEdition or validateEdition. Events reach a matrix
 * only while it is active.
 */
#include "zamvistra/menus/internal/ZamMatrixInteractor.h"

#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"
#include "zamvistra/menus/matrix/ZamSheet.h"

bool ZamMatrixInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* matrix = dynamic_cast<ZamMatrix*>(object);
  return matrix != nullptr && matrix->isActive() && matrix->handleEvent(event);
}

void ZamMatrixInteractor::startEdition(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row) {
  matrix->startEdition(column, row);
}

void ZamMatrixInteractor::validateEdition(ZamMatrix* matrix) { matrix->validateEdition(); }

bool ZamMatrixInteractor::dragRowSeparator(ZamSheet* sheet, ZamEvent& event) { return sheet->dragRowSeparator(event); }

bool ZamMatrixInteractor::dragColumnSeparator(ZamSheet* sheet, ZamEvent& event) {
  return sheet->dragColumnSeparator(event);
}

bool ZamMatrixInteractor::handleSheetCells(ZamSheet* sheet, ZamEvent& event) { return sheet->handleCells(event); }

// Null without a holder, or when the holder's interactor for this matrix is of another class; the
// matrix then does the edit directly.
ZamMatrixInteractor* ZamMatrixInteractor::of(ZamMatrix* matrix) {
  ZamGraphicHolder* holder = matrix->getHolder();
  return holder ? dynamic_cast<ZamMatrixInteractor*>(holder->getHGadgetInteractor(matrix)) : nullptr;
}
