/*
 * Draws the label of an insensitive tab twice to emboss it and leaves other labels to the
 * inherited handler.
 */
#include "zamvistra/gadgets/looks/ZamWin95NotebookLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

ZamLFHandler* ZamWin95NotebookLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95NotebookLFHandler(display, look);
}

void ZamWin95NotebookLFHandler::drawTabText(ZamNotebook* notebook, ZamAbstractPort* port, ZamNotebookPage* page,
                                            const char* label, const ZamRect& rect, const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  // The emboss needs two colours from the windows look, so without one even an insensitive page
  // takes the inherited path.
  if (page->isSensitive() || look == nullptr) {
    ZamWindowsNotebookLFHandler::drawTabText(notebook, port, page, label, rect, clip);
    return;
  }
  // Embossed: light one pixel down and right, then the shadow in place.
  drawTabLabel(notebook, port, look->buttonHighlight(), label, ZamRect{rect.x + 1, rect.y + 1, rect.width, rect.height},
               clip);
  // Drawn second so that the shadow text lies on top and the highlight shows only along its lower
  // right side. Swapping the two calls would put the light copy over the dark one.
  drawTabLabel(notebook, port, look->buttonShadow(), label, rect, clip);
}
