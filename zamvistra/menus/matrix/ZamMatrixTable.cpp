/*
 * Lets generic table code work on a matrix: questions about sizes, spans, the grid and cell mode,
 * and requests to draw, repaint or copy pixels, go straight to the object behind matrix_. These
 * methods keep no results of their own, so a changed row height or span shows in the next call.
 * The reading direction is the exception, as it comes from the program-wide ZamGetRightToLeft().
 */
#include "zamvistra/menus/internal/ZamMatrixTable.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

bool ZamMatrixTable::showGrid() const { return matrix_->getShowGrid(); }
bool ZamMatrixTable::sameRowHeights() const { return matrix_->sameRowHeights(); }
bool ZamMatrixTable::sameColumnWidths() const { return matrix_->sameColumnWidths(); }
std::uint32_t ZamMatrixTable::rowHeight(std::uint16_t row) const { return matrix_->rowHeight(row); }
std::uint32_t ZamMatrixTable::columnWidth(std::uint16_t column) const { return matrix_->columnWidth(column); }

std::uint32_t ZamMatrixTable::columnsWidth(std::uint16_t from, std::uint16_t to) const {
  return matrix_->columnsWidth(from, to);
}

std::uint32_t ZamMatrixTable::rowsHeight(std::uint16_t from, std::uint16_t to) const {
  return matrix_->rowsHeight(from, to);
}

bool ZamMatrixTable::cellMode() const { return matrix_->getAllowCellMode(); }

void ZamMatrixTable::cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn,
                              std::uint16_t& firstRow, std::uint16_t& columnSpan, std::uint16_t& rowSpan) const {
  matrix_->cellSpan(column, row, firstColumn, firstRow, columnSpan, rowSpan);
}

void ZamMatrixTable::drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                              const ZamRegion* clip) {
  matrix_->drawCell(port, column, row, rect, clip);
}

// The port is dropped here and in copyArea, because the matrix's calls take only the geometry.
void ZamMatrixTable::reDrawRect(ZamAbstractPort*, const ZamRect& rect) { matrix_->reDrawRect(rect); }

// The result must be passed back: ZamTable::scrollTo repaints its whole area when a copy returns
// false.
bool ZamMatrixTable::copyArea(ZamAbstractPort*, const ZamRect& source, const ZamPoint& destination) {
  return matrix_->copyArea(source, destination);
}

bool ZamMatrixTable::isRightToLeft() const { return ZamGetRightToLeft(); }
