/*
 * Makes the ranges panel at the place's corner, in its fixed size whatever the place measures.
 */
#include "GUI/antennas/ACParamsArea.h"

#include "GUI/antennas/ACParams.h"

ZamView* ACParamsArea::createView(ZamAbstractView* parent, const ZamRect& rect) {
  const ZamRect box{rect.x, rect.y, kPanelWidth, kPanelHeight};
  return new ACParams(parent, &box);
}

ACParams* ACParamsArea::panel() { return dynamic_cast<ACParams*>(getGadgetContainer()); }
