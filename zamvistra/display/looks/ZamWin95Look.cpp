/*
 * Builds on the windows palettes, stippling the scroll bar when its colour matches the buttons,
 * and draws a relief frame.
 */
#include "zamvistra/display/looks/ZamWin95Look.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamPalette.h"

void ZamWin95Look::makePalettes() {
  // Must run first: the two palettes compared below are null before it.
  ZamWindowsLook::makePalettes();
  if (scrollBar_->foreground() == inverseButton_->foreground()) scrollBar_->setPattern(display_->getPattern("gray"));
}

void ZamWin95Look::drawReliefFrame(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  port->drawReliefRectangle(nullptr, nullptr, buttonShadow(), buttonHighlight(), rect, 2, clip);
}
