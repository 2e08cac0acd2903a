// The windows look's handler for matrices of cells: relief and selection of
// a cell, the four areas, and the palettes of cell text.
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

namespace {

// Null passes through untouched; any other palette comes back with one more lock, taken here on
// behalf of the caller.
ZamPalette* locked(ZamPalette* palette) {
  if (palette) palette->lock();
  return palette;
}

}  // namespace

// When windowsLook() gives null the display's default palette stands in, and it is locked just
// like the look's own, so a caller can treat both results alike.
ZamPalette* ZamWindowsMatrixLFHandler::makeSelectionPalette() const {
  ZamWindowsLook* look = windowsLook();
  return locked(look ? look->selection() : getDisplay()->getDefaultPalette());
}

ZamPalette* ZamWindowsMatrixLFHandler::makeLookCellPalette() const {
  ZamWindowsLook* look = windowsLook();
  return locked(look ? look->text() : getDisplay()->getDefaultPalette());
}

// Only the face depends on whether the matrix keeps its default colours. The two edge palettes
// come from the look whenever there is one, so a matrix with colours of its own still gets the
// look's edges around its own face.
void ZamWindowsMatrixLFHandler::reliefPalettes(const ZamAbstractMatrix* matrix, ZamPalette*& face, ZamPalette*& light,
                                               ZamPalette*& dark) const {
  ZamWindowsLook* look = windowsLook();
  bool lookColors = look != nullptr && ZamWindowsGadgetLFHandler::keepsDefaultColors(matrix);
  face = lookColors ? look->inverseButton() : matrix->getInversePalette();
  light = look ? look->buttonHighlight() : matrix->getReliefPalette1();
  dark = look ? look->buttonShadow() : matrix->getReliefPalette2();
}

void ZamWindowsMatrixLFHandler::drawRelief(ZamMatrix* matrix, ZamAbstractPort* port, std::uint16_t column,
                                           std::uint16_t row, const ZamRect& rect, const ZamRegion* clip) {
  ZamPalette *face, *light, *dark;
  reliefPalettes(matrix, face, light, dark);
  // Pressed: the shadow along the top and left, the face elsewhere.
  if (matrix->isItemSelected(column, row)) {
    // The order matters: light has to take the old shadow before dark is overwritten with the
    // face, or both edges would end up as the face.
    light = dark;
    dark = face;
  }
  port->drawReliefRectangle(nullptr, face, light, dark, rect, matrix->getThickness(), clip);
}

void ZamWindowsMatrixLFHandler::fillSelection(ZamMatrix* matrix, ZamAbstractPort* port, const ZamRect& rect,
                                              const ZamRegion* clip) {
  if (rect.isEmpty()) return;
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = look ? look->inverseSelection() : matrix->getPalette();
  // fillRectangle takes no clip, so the guard has to hold the clip on the fill palette while the
  // call runs.
  ZamClipGuard guard(fill, clip);
  port->fillRectangle(fill, rect);
}

// Cuts the inner rectangle at cp, the width of the fixed columns, and rp, the height of the fixed
// rows. Right to left, the fixed columns and the corner move to the right edge.
void ZamWindowsMatrixLFHandler::areas(const ZamAbstractMatrix* matrix, ZamMatrixAreas& areas,
                                      const ZamTransformer* transformer) const {
  ZamRect box;
  matrix->innerRect(box, transformer);
  std::uint32_t cp = matrix->columnsWidth(matrix->getFixedColumnCount());
  std::uint32_t rp = matrix->rowsHeight(matrix->getFixedRowCount());
  // The test keeps the unsigned subtraction from wrapping when the fixed rows fill the box. With a
  // height of 100 and rp 20, h is 81, so the lower areas end one pixel past the inner rectangle.
  std::uint32_t h = box.height > rp + 1 ? box.height - rp + 1 : 0;
  std::int32_t x = box.x, y = box.y, below = box.y + std::int32_t(rp);
  if (!ZamGetRightToLeft()) {
    std::uint32_t w = box.width > cp + 1 ? box.width - cp + 1 : 0;
    areas.corner = ZamRect{x, y, cp, rp};
    areas.fixedRows = ZamRect{x + std::int32_t(cp), y, w, rp};
    areas.fixedColumns = ZamRect{x, below, cp, h};
    areas.scrolled = ZamRect{x + std::int32_t(cp), below, w, h};
    return;
  }
  // No extra pixel is added in this direction: a width of 200 and cp 50 give w 150, and the
  // scrolled part stops where the fixed columns start.
  std::uint32_t w = box.width > cp ? box.width - cp : 0;
  std::int32_t fixedX = std::int32_t(box.right() - cp);
  areas.corner = ZamRect{fixedX, y, cp, rp};
  areas.fixedRows = ZamRect{x, y, w, rp};
  areas.fixedColumns = ZamRect{fixedX, below, cp, h};
  areas.scrolled = ZamRect{x, below, w, h};
}
