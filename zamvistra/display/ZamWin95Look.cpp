/*
 * Adjusts the general Windows look in two places: the scroll bar's fill and the edges of relief
 * frames.
 */
#include "zamvistra/display/ZamWin95Look.h"

#include "zamvistra/display/ZamAbstractPort.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamPalette.h"

void ZamWin95Look::makePalettes() {
  ZamWindowsLook::makePalettes();
  // Runs after the base has made both palettes; with equal foregrounds the two would look alike.
  if (scrollBar_->foreground() == inverseButton_->foreground()) scrollBar_->setPattern(display_->getPattern("gray"));
}

void ZamWin95Look::drawReliefFrame(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  // Shadow is passed as the light edge and highlight as the dark one, so the frame looks sunken.
  port->drawReliefRectangle(nullptr, nullptr, buttonShadow(), buttonHighlight(), rect, 2, clip);
}
