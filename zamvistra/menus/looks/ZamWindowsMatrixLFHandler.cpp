/*
 * Works out where the frame, contents and scroll bars of a matrix go, and paints the frame. The
 * bars lie directly outside the gadget's bounding box, and the inner rectangle gives up its border
 * on the side where a bar stands. Colours come from the windows look when there is one, otherwise
 * from the display or the matrix. drawFrame paints the background and border first and then has
 * drawSheetOutline mark off the bars.
 */
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"
#include "zamvistra/menus/matrix/ZamShrunkSize.h"

ZamLFHandler* ZamWindowsMatrixLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsMatrixLFHandler(display, look);
}

// The cast gives null when the look is of another kind, so callers test the result before using
// it.
ZamWindowsLook* ZamWindowsMatrixLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

ZamPalette* ZamWindowsMatrixLFHandler::palette() const {
  ZamWindowsLook* look = windowsLook();
  return look ? look->buttonShadow() : getDisplay()->getDefaultPalette();
}

ZamPalette* ZamWindowsMatrixLFHandler::framePalette(const ZamAbstractMatrix* matrix) const {
  ZamWindowsLook* look = windowsLook();
  // A matrix with colours of its own keeps them: the look's palette is used only while the
  // defaults are in place.
  if (look != nullptr && ZamWindowsGadgetLFHandler::keepsDefaultColors(matrix)) return look->inverseText();
  return matrix->getInversePalette();
}

void ZamWindowsMatrixLFHandler::innerRect(const ZamAbstractMatrix* matrix, ZamRect& rect,
                                          const ZamTransformer* transformer) const {
  // The qualified call takes the plain gadget's box and bypasses any override in the matrix class.
  matrix->ZamGadget::boundingBox(rect, transformer);
  if (!matrix->getUseRelief()) return;
  bool vertical = matrix->getScrollBar(ZamScrollBar::kVertical) != nullptr;
  bool horizontal = matrix->getScrollBar(ZamScrollBar::kHorizontal) != nullptr;
  // Beside a bar the frame's line is the bar's own edge.
  if (!(vertical && ZamGetRightToLeft())) rect.x += 1;
  rect.y += 1;
  rect.width = ZamShrunkSize(rect.width, vertical ? 1 : 2);
  rect.height = ZamShrunkSize(rect.height, horizontal ? 1 : 2);
}

void ZamWindowsMatrixLFHandler::scrollBarRect(const ZamAbstractMatrix* matrix, std::uint32_t direction, ZamRect& rect,
                                              const ZamTransformer* transformer) const {
  ZamRect box;
  matrix->ZamGadget::boundingBox(box, transformer);
  ZamScrollBar* bar = matrix->getScrollBar(direction);
  if (direction == ZamScrollBar::kVertical) {
    // An existing bar keeps its own width; before there is one, the system size stands in, so the
    // place can be asked for in advance.
    std::uint32_t width = bar ? bar->getRect().width : ZamScrollBar::systemCrossSize(getDisplay(), direction);
    std::int32_t x = ZamGetRightToLeft() ? box.x - std::int32_t(width) : std::int32_t(box.right());
    rect = ZamRect{x, box.y, width, box.height};
  } else {
    std::uint32_t height = bar ? bar->getRect().height : ZamScrollBar::systemCrossSize(getDisplay(), direction);
    rect = ZamRect{box.x, std::int32_t(box.bottom()), box.width, height};
  }
}

void ZamWindowsMatrixLFHandler::setDrawingMode(ZamAbstractMatrix*, std::int32_t mode) {
  // The mode is set on the look's palette, not on the matrix, so it holds for whatever else draws
  // with that palette.
  if (ZamWindowsLook* look = windowsLook()) look->inverseText()->setMode(mode);
}

void ZamWindowsMatrixLFHandler::setPaletteAttribute(ZamAbstractMatrix*, std::int32_t word) {
  if (ZamWindowsLook* look = windowsLook()) look->inverseText()->setAttribute(word);
}

void ZamWindowsMatrixLFHandler::drawFrame(ZamAbstractMatrix* matrix, ZamAbstractPort* port,
                                          const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect rect;
  matrix->ZamGadget::boundingBox(rect, transformer);
  ZamPalette* fill = framePalette(matrix);
  // With no thickness the border takes the fill's palette, so it merges with the background.
  ZamPalette* frame = matrix->getThickness() != 0 ? palette() : fill;
  port->drawFramedRectangle(frame, fill, rect, clip);
  const bool mirrored = ZamGetRightToLeft();
  // The outline is one pixel larger than the box, so its far edge falls on the first column or row
  // of the bar. Mirrored, x moves back by one because the vertical bar is on the left.
  drawSheetOutline(matrix, port, frame,
                   ZamRect{mirrored ? rect.x - 1 : rect.x, rect.y, rect.width + 1, rect.height + 1}, clip);
}

void ZamWindowsMatrixLFHandler::drawSheetOutline(ZamAbstractMatrix* matrix, ZamAbstractPort* port, ZamPalette* palette,
                                                 const ZamRect& rect, const ZamRegion* clip) const {
  // Sizes below 2 leave no room for an outline, and a size of 0 would wrap when one is subtracted
  // below.
  if (matrix->getThickness() == 0 || rect.width < 2 || rect.height < 2) return;
  if (!ZamClassInfo::isSubtypeOf(matrix->getClassInfo(), "ZamSheet")) return;
  if (matrix->getScrollBar(ZamScrollBar::kVertical) == nullptr &&
      matrix->getScrollBar(ZamScrollBar::kHorizontal) == nullptr)
    return;
  // This drawRectangle call takes no clip, so the guard applies it through the palette.
  ZamClipGuard guard(palette, clip);
  // The port's rectangle takes its far edges inside: one less each way.
  port->drawRectangle(palette, ZamRect{rect.x, rect.y, rect.width - 1, rect.height - 1});
}
