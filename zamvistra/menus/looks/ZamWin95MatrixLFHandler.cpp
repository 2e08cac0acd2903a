/*
 * Gives a matrix a sunken frame two pixels thick and moves its contents and scroll bars inward to
 * suit. The rectangle methods make room for the frame only when the matrix uses relief, while
 * drawFrame goes by the thickness instead. Cells get their own relief, turned inside out when
 * selected.
 */
#include "zamvistra/menus/looks/ZamWin95MatrixLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

namespace {

// Sizes are unsigned, so a plain subtraction would wrap to a huge value; a size of 3 shrunk by 4
// gives 0.
std::uint32_t shrink(std::uint32_t size, std::uint32_t by) { return size > by ? size - by : 0; }

}  // namespace

ZamLFHandler* ZamWin95MatrixLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MatrixLFHandler(display, look);
}

void ZamWin95MatrixLFHandler::innerRect(const ZamAbstractMatrix* matrix, ZamRect& rect,
                                        const ZamTransformer* transformer) const {
  matrix->ZamGadget::boundingBox(rect, transformer);
  if (!matrix->getUseRelief()) return;
  // Two pixels go on each side: a box 100 wide at x 0 gives x 2 and width 96.
  rect = ZamRect{rect.x + 2, rect.y + 2, shrink(rect.width, 4), shrink(rect.height, 4)};
}

void ZamWin95MatrixLFHandler::scrollBarRect(const ZamAbstractMatrix* matrix, std::uint32_t direction, ZamRect& rect,
                                            const ZamTransformer* transformer) const {
  ZamWindowsMatrixLFHandler::scrollBarRect(matrix, direction, rect, transformer);
  if (!matrix->getUseRelief()) return;
  // Set into the sunken frame.
  if (direction == ZamScrollBar::kVertical) {
    // The base puts the bar just outside the box, and this pulls it back over the frame. Left to
    // right, a box 100 by 80 at the origin has its vertical bar at x 98, y 2, with height 76.
    rect.x += ZamGetRightToLeft() ? 2 : -2;
    rect.y += 2;
    rect.height = shrink(rect.height, 4);
  } else {
    rect.x += 2;
    rect.y -= 2;
    rect.width = shrink(rect.width, 4);
  }
}

void ZamWin95MatrixLFHandler::drawFrame(ZamAbstractMatrix* matrix, ZamAbstractPort* port,
                                        const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect rect;
  matrix->ZamGadget::boundingBox(rect, transformer);
  ZamPalette* fill = framePalette(matrix);
  ZamRect inside{rect.x + 1, rect.y + 1, shrink(rect.width, 2), shrink(rect.height, 2)};
  if (!inside.isEmpty()) {
    ZamClipGuard guard(fill, clip);
    port->fillRectangle(fill, inside);
  }
  // With no thickness the background is still filled, but neither relief nor outline follows.
  if (matrix->getThickness() == 0) return;
  ZamPalette *face, *light, *dark;
  reliefPalettes(matrix, face, light, dark);
  // Dark comes before light here, the reverse of drawRelief's order for an unselected cell, which
  // makes the frame look sunken.
  port->drawReliefRectangle(nullptr, nullptr, dark, light, rect, 2, clip);
  ZamRect outline{rect.x + 1, rect.y + 1, shrink(rect.width, ZamGetRightToLeft() ? 3 : 2), shrink(rect.height, 2)};
  drawSheetOutline(matrix, port, windowsLook() ? windowsLook()->frame() : fill, outline, clip);
}

void ZamWin95MatrixLFHandler::drawRelief(ZamMatrix* matrix, ZamAbstractPort* port, std::uint16_t column,
                                         std::uint16_t row, const ZamRect& rect, const ZamRegion* clip) {
  ZamPalette *face, *light, *dark;
  reliefPalettes(matrix, face, light, dark);
  if (matrix->isItemSelected(column, row)) std::swap(light, dark);
  port->drawReliefRectangle(nullptr, face, light, dark, rect, matrix->getThickness(), clip);
}
